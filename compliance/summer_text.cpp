/*
 * Builds the text lines of the summer overheating check for the compliance report.
 * SummerReportLines gives the short section: a title, then either "not assessed" with what is
 * missing, or the region, the monthly and overall likelihood with the verdict, and the inputs the
 * result rests on. SummerWorkingLines gives the full working page with each window's factors and
 * the P values per month; it falls back to the report lines when the check was not assessed. Fixed
 * wording comes from message ids, and the names of choices, orientations and regions come from the
 * summer table in English or Dutch. Numbers are formatted with the caller's decimal character, and
 * the overloads without a table use the built-in one.
 */
#include "compliance/summer_text.h"

#include <cmath>

#include "compliance/compliance_text.h"
#include "language/message_ids.h"
#include "worksheet/box_names.h"

namespace wendrel::compliance {

namespace {

// Replaces only the first occurrence of `mark`; without it, the text comes back unchanged.
std::string Replace(std::string text, std::string_view mark, const std::string& with) {
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), with);
  return text;
}

// "  title ........ value", the value from column `width` (counted in
// displayed characters, as the rest of the report).
std::string Row(const std::string& title, const std::string& value, std::size_t width = kValueColumn) {
  return ColumnRow(title, value, width);
}

// Where the working page's values start: after its longest Dutch label.
constexpr std::size_t kWorkingColumn = 62;

// A value right-aligned in a column of `width` characters.
std::string Cell(const std::string& value, std::size_t width = 11) {
  // Right-aligns by display width. A value as wide as the cell or wider gets one leading space
  // instead, so adjacent cells stay apart but the column overflows. For width 11, a 5-character
  // value gets 6 spaces.
  const std::size_t n = DisplayWidth(value);
  return n >= width ? " " + value : std::string(width - n, ' ') + value;
}

std::string Say(wendrel::Msg id) { return MessageText(id); }

// Index 0, 1, 2 means June, July, August, the order of kSummerMonths and of SummerResult::months.
std::string MonthName(int index) {
  static constexpr wendrel::Msg kMonths[] = {wendrel::Msg::kSummerJune, wendrel::Msg::kSummerJuly,
                                             wendrel::Msg::kSummerAugust};
  return Say(kMonths[index]);
}

// Returns an empty string for a value outside the enum.
std::string MissingText(SummerMissing m) {
  switch (m) {
    case SummerMissing::Region: return Say(wendrel::Msg::kSummerMissingRegion);
    case SummerMissing::WindowOpening: return Say(wendrel::Msg::kSummerMissingOpening);
    case SummerMissing::ThermalMass: return Say(wendrel::Msg::kSummerMissingMass);
    case SummerMissing::Volume: return Say(wendrel::Msg::kSummerMissingVolume);
    case SummerMissing::HeatLoss: return Say(wendrel::Msg::kSummerMissingHeatLoss);
  }
  return {};
}

std::string Verdict(bool pass) { return TextOf(pass ? Text::kPasses : Text::kFails); }

// Shows "?" when the result has no region.
std::string RegionName(const SummerResult& r, bool dutch) {
  if (r.region == nullptr) return "?";
  return dutch ? r.region->name_nl : r.region->name_en;
}

// What a choice slot says, "(not entered)" added where the check took the
// default.
std::string ChoiceText(const SummerTable& t, const std::string& key, bool dutch, bool entered) {
  std::string text = t.Label(key, dutch);
  if (!entered) text += " (" + Say(wendrel::Msg::kSummerNotEntered) + ")";
  return text;
}

std::string OverhangText(const SummerWindow& w, const SummerTable& t, bool dutch, char decimal) {
  // The rooflights row never shows an overhang. The negated comparison also catches a zero,
  // negative or NaN ratio.
  if (w.row == solar::kRooflightsRow || !(w.overhang_ratio > 0)) return Say(wendrel::Msg::kSummerNoOverhang);
  std::string text = Replace(Say(wendrel::Msg::kSummerOverhang), "%1", Number(w.overhang_ratio, 2, decimal));
  // %1 is the ratio with two decimals; %2 is the width label, width_2 for a wide overhang and
  // width_1 otherwise.
  return Replace(text, "%2", t.Label(w.overhang_wide ? "width_2" : "width_1", dutch));
}

std::vector<std::string> Head(const SummerResult& r, bool dutch) {
  std::vector<std::string> lines;
  lines.push_back(Say(wendrel::Msg::kSummerTitle));
  if (!r.assessed) {
    std::string missing;
    // Joins the missing inputs with ", ", in the order the result lists them.
    for (const SummerMissing m : r.missing) missing += (missing.empty() ? "" : ", ") + MissingText(m);
    lines.push_back(Row(Say(wendrel::Msg::kSummerLikelihood), Say(wendrel::Msg::kSummerNotAssessed)));
    lines.push_back("  " + Say(wendrel::Msg::kSummerMissing) + missing);
    return lines;
  }
  lines.push_back(Row(Say(wendrel::Msg::kSummerRegion), RegionName(r, dutch)));
  return lines;
}

}  // namespace

std::string LikelihoodText(Likelihood l) {
  switch (l) {
    case Likelihood::NotSignificant: return MessageText(wendrel::Msg::kSummerNotSignificant);
    case Likelihood::Slight: return MessageText(wendrel::Msg::kSummerSlight);
    case Likelihood::Medium: return MessageText(wendrel::Msg::kSummerMedium);
    case Likelihood::High: return MessageText(wendrel::Msg::kSummerHigh);
  }
  return {};
}

const char* LikelihoodKey(Likelihood l) {
  switch (l) {
    case Likelihood::NotSignificant: return "not_significant";
    case Likelihood::Slight: return "slight";
    case Likelihood::Medium: return "medium";
    case Likelihood::High: return "high";
  }
  return "";
}

const char* MissingKey(SummerMissing m) {
  switch (m) {
    case SummerMissing::Region: return "region";
    case SummerMissing::WindowOpening: return "window_opening";
    case SummerMissing::ThermalMass: return "thermal_mass";
    case SummerMissing::Volume: return "volume";
    case SummerMissing::HeatLoss: return "heat_loss";
  }
  return "";
}

std::vector<std::string> SummerReportLines(const SummerResult& r, const SummerTable& t, bool dutch, char decimal) {
  std::vector<std::string> lines = Head(r, dutch);
  if (!r.assessed) return lines;
  // One entry per month: the month name, P7 with two decimals in °C, and that month's likelihood,
  // separated by commas.
  std::string months;
  for (int m = 0; m < 3; ++m) {
    if (m > 0) months += ", ";
    months += MonthName(m) + " " + Number(r.months[m].p7, 2, decimal) + " °C " + LikelihoodText(r.months[m].likelihood);
  }
  lines.push_back(Row(Say(wendrel::Msg::kSummerLikelihood), LikelihoodText(r.overall) + "  " + Verdict(r.pass)));
  lines.push_back("    " + months);
  lines.push_back("  " + Say(wendrel::Msg::kSummerBasedOn) + ":");
  const SummerInputs& in = r.inputs;
  // Overshading that was not entered is shown as the overshading_3 label plus "(not entered)".
  // Otherwise the enum's integer value picks the key, so those values must match the table's keys
  // 1 to 4.
  const bool shading_entered = in.overshading != SummerOvershading::NotEntered;
  lines.push_back(Row("  " + Say(wendrel::Msg::kSummerOvershading),
                      ChoiceText(t, shading_entered ? "overshading_" + std::to_string(static_cast<int>(in.overshading))
                                                    : "overshading_3",
                                 dutch, shading_entered)));
  lines.push_back("    " + Say(wendrel::Msg::kSummerWindows) + ":");
  for (const SummerWindow& w : r.windows) {
    lines.push_back(Row("    " + t.Label("orientation_" + std::to_string(w.row), dutch),
                        Number(w.area, 2, decimal) + " m², " + OverhangText(w, t, dutch, decimal)));
  }
  std::string ventilation = Number(r.air_change_rate, 2, decimal);
  // A typed rate shows only the opening_5 label. Otherwise the opening label is followed by the
  // storeys label (1 or 2) and the cross-ventilation label, cross_2 when there is cross
  // ventilation and cross_1 when there is not.
  if (in.opening == WindowOpening::Typed) {
    ventilation += " (" + t.Label("opening_5", dutch) + ")";
  } else {
    ventilation += " (" + t.Label("opening_" + std::to_string(static_cast<int>(in.opening)), dutch) + ", " +
                   t.Label(r.one_storey ? "storeys_1" : "storeys_2", dutch) + ", " +
                   t.Label(r.cross_ventilation ? "cross_2" : "cross_1", dutch) + ")";
  }
  lines.push_back(Row("  " + Say(wendrel::Msg::kSummerVentilation), ventilation));
  std::string blinds = t.Label("blinds_" + std::to_string(static_cast<int>(in.blinds)), dutch);
  // The closed share appears only when there are blinds that are not always closed, as a whole
  // percentage: 0.5 shows as 50.
  if (in.blinds != Blinds::None && in.blinds_closed < 1) {
    blinds += ", " + Replace(Say(wendrel::Msg::kSummerClosed), "%1", Number(in.blinds_closed * 100, 0, decimal));
  }
  lines.push_back(Row("  " + Say(wendrel::Msg::kSummerBlinds), blinds));
  // TMP with one decimal, followed by the mass choice label picked by the enum's integer value.
  const std::string mass =
      Number(r.tmp, 1, decimal) + " (" + t.Label("mass_" + std::to_string(static_cast<int>(in.mass)), dutch) + ")";
  lines.push_back(Row("  " + Say(wendrel::Msg::kSummerTmp), mass));
  return lines;
}

std::vector<std::string> SummerReportLines(const SummerResult& r, bool dutch, char decimal) {
  return SummerReportLines(r, BuiltInSummerTable(), dutch, decimal);
}

std::vector<std::string> SummerWorkingLines(const SummerResult& r, const SummerTable& t, bool dutch, char decimal) {
  // Not assessed: the page repeats the report's lines, which say what is missing.
  if (!r.assessed) return SummerReportLines(r, t, dutch, decimal);
  std::vector<std::string> lines;
  lines.push_back(Say(wendrel::Msg::kSummerWorking));
  lines.push_back(Row(Say(wendrel::Msg::kSummerRegion), RegionName(r, dutch), kWorkingColumn));
  lines.emplace_back();
  lines.push_back("  " + Say(wendrel::Msg::kSummerWindowHead));
  for (const SummerWindow& w : r.windows) {
    // Factors in a fixed order: area, g, frame factor, blinds factor, access, overhang factor,
    // then the summer factor with three decimals.
    lines.push_back("    " + t.Label("orientation_" + std::to_string(w.row), dutch) + ": " + Number(w.area, 2, decimal) +
                    ", " + Number(w.g, 2, decimal) + ", " + Number(w.frame_factor, 2, decimal) + ", " +
                    Number(w.z_blinds, 2, decimal) + ", " + Number(w.access, 2, decimal) + ", " +
                    Number(w.z_overhangs, 2, decimal) + ", " + Number(w.z_summer, 3, decimal));
    std::string gains;
    for (int m = 0; m < 3; ++m) gains += Cell(Number(w.gain[m], 2, decimal));
    lines.push_back(Row("      " + Say(wendrel::Msg::kSummerSolarRow), gains, kWorkingColumn));
  }
  lines.emplace_back();
  lines.push_back(Row(Say(wendrel::Msg::kSummerVolume), Cell(Number(r.volume, 2, decimal)), kWorkingColumn));
  lines.push_back(Row(Say(wendrel::Msg::kSummerVentilation), Cell(Number(r.air_change_rate, 2, decimal)), kWorkingColumn));
  lines.push_back(Row(Say(wendrel::Msg::kSummerP1), Cell(Number(r.p1, 2, decimal)), kWorkingColumn));
  lines.push_back(Row(Say(wendrel::Msg::kSummerFabric), Cell(Number(r.fabric_loss, 2, decimal)), kWorkingColumn));
  lines.push_back(Row(Say(wendrel::Msg::kSummerP2), Cell(Number(r.p2, 2, decimal)), kWorkingColumn));
  lines.push_back(Row(Say(wendrel::Msg::kSummerTmp), Cell(Number(r.tmp, 1, decimal)), kWorkingColumn));
  lines.push_back(Row(Say(wendrel::Msg::kSummerMassIncrement), Cell(Number(r.mass_increment, 3, decimal)), kWorkingColumn));
  lines.emplace_back();
  std::string head;
  // The month headings use the same 11-character cells as month_row, so each heading sits over its
  // column of values.
  for (int m = 0; m < 3; ++m) head += Cell(MonthName(m));
  lines.push_back(Row("", head, kWorkingColumn));
  // `value` reads one field of a SummerMonth, so each call below prints one P row across the three
  // months.
  const auto month_row = [&](wendrel::Msg label, auto value, int decimals) {
    std::string cells;
    for (const SummerMonth& month : r.months) cells += Cell(Number(value(month), decimals, decimal));
    lines.push_back(Row(Say(label), cells, kWorkingColumn));
  };
  month_row(wendrel::Msg::kSummerSolar, [](const SummerMonth& m) { return m.solar; }, 2);
  month_row(wendrel::Msg::kSummerInternal, [](const SummerMonth& m) { return m.internal; }, 2);
  month_row(wendrel::Msg::kSummerP5, [](const SummerMonth& m) { return m.p5; }, 2);
  month_row(wendrel::Msg::kSummerP6, [](const SummerMonth& m) { return m.p6; }, 2);
  month_row(wendrel::Msg::kSummerExternal, [](const SummerMonth& m) { return m.external; }, 2);
  month_row(wendrel::Msg::kSummerP7, [](const SummerMonth& m) { return m.p7; }, 2);
  std::string bands;
  // Unlike the report's month line, this gives only each month's likelihood, without P7.
  for (int m = 0; m < 3; ++m)
    bands += (m > 0 ? ", " : "") + MonthName(m) + " " + LikelihoodText(r.months[m].likelihood);
  lines.push_back(Row(Say(wendrel::Msg::kSummerLikelihood), bands, kWorkingColumn));
  lines.push_back(Row(Say(wendrel::Msg::kSummerOverall), LikelihoodText(r.overall) + "  " + Verdict(r.pass), kWorkingColumn));
  lines.emplace_back();
  lines.push_back(Say(wendrel::Msg::kSummerPassRule));
  lines.push_back(Say(wendrel::Msg::kSummerEditions));
  return lines;
}

std::vector<std::string> SummerWorkingLines(const SummerResult& r, bool dutch, char decimal) {
  return SummerWorkingLines(r, BuiltInSummerTable(), dutch, decimal);
}

}  // namespace wendrel::compliance
