/*
 * Builds the Regulations Compliance Report for a worksheet and renders it as lines of text.
 * MakeRegulationsReport calculates a copy of the worksheet and runs the Part L1A check on that
 * copy, while the services check reads the inputs as given. It also gathers the address, stage,
 * thermal-bridging basis, air permeability, key features, summer check and impact rating into one
 * RegulationsReport. OutcomeOf turns those results into each section's verdict.
 * RegulationsReportLines writes the sections in order, each as a heading, rows aligned at
 * kValueColumn and a verdict row, with a footnote when a printed limit carries a star.
 */
#include "compliance/regulations_report.h"

#include "compliance/summer_text.h"

#include <cmath>

#include "compliance/compliance_text.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/completeness.h"
#include "worksheet/rating_band.h"

namespace wendrel::compliance {

namespace {

// The project rows of the address: street, post code, town, county.
constexpr int kAddressRows[] = {4, 5, 6, 7};

std::string Row(const std::string& caption, const std::string& value) {
  return ColumnRow(caption, value, kValueColumn);
}

// A verdict is a row with no caption, so the outcome lines up under the values above it.
std::string Verdict(Outcome o) { return Row("", OutcomeText(o)); }

Outcome Of(bool pass) { return pass ? Outcome::Ok : Outcome::Fail; }

// The section title without its number ("7 Low energy lights" -> "Low energy lights").
std::string Unnumbered(Text id) {
  // Drops everything up to and including the first blank; a title with no blank is kept whole.
  const std::string t = TextOf(id);
  const std::size_t blank = t.find(' ');
  return blank == std::string::npos ? t : t.substr(blank + 1);
}

// A limit, starred when the table is not sure of it.
std::string Limit(double value, int decimals, Sureness sure, char decimal, bool& starred) {
  // Only Low sureness stars a limit; Medium and Unknown print plain. `starred` is only ever set,
  // never cleared, so it builds up across the whole report and decides the closing footnote.
  std::string text = Number(value, decimals, decimal);
  if (sure == Sureness::Low) {
    starred = true;
    text += "*";
  }
  return text;
}

std::string ElementText(ElementType e) {
  switch (e) {
    case ElementType::Walls: return TextOf(Text::kWalls);
    case ElementType::Floors: return TextOf(Text::kFloors);
    case ElementType::Roofs: return TextOf(Text::kRoofs);
    case ElementType::Openings: return TextOf(Text::kOpenings);
  }
  return {};
}

std::string YesNoText(YesNo v) {
  return TextOf(v == YesNo::Yes ? Text::kYes : v == YesNo::No ? Text::kNo : Text::kNotStated);
}

const char* LimitFigure(const Check& c) {
  if (c.kind == CheckKind::AirPermeability) return "limit_air_permeability";
  // Rows are indexed by ElementType's integer value and columns by kind, so the rows must follow
  // that enum's order. Every kind but WorstU takes the average column.
  static const char* const names[4][2] = {{"limit_wall_average", "limit_wall_worst"},
                                          {"limit_floor_average", "limit_floor_worst"},
                                          {"limit_roof_average", "limit_roof_worst"},
                                          {"limit_openings_average", "limit_openings_worst"}};
  return names[static_cast<int>(c.element)][c.kind == CheckKind::WorstU ? 1 : 0];
}

// Looks in the built-in table, whichever table the report was made with.
Sureness SurenessOf(const char* figure) {
  const Figure* f = BuiltInPartLTable().Find(figure);
  return f != nullptr ? f->about.sure : Sureness::Unknown;
}

// Section 9, the summer overheating check: its outcome, and the lines of
// its verdict and what it was based on (the working is a page of its own:
// SummerWorkingLines).
Outcome SummerOutcome(const SummerResult& summer) {
  if (!summer.assessed) return Outcome::NotAssessed;
  return summer.pass ? Outcome::Ok : Outcome::Fail;
}

std::vector<KeyFeature> KeyFeaturesOf(const Worksheet& ws, const ComplianceResult& c, const PartLTable& t,
                                      ThermalBridging bridging, double y) {
  std::vector<KeyFeature> out;
  const std::pair<ElementType, std::pair<Feature, const char*>> elements[] = {
      {ElementType::Walls, {Feature::WallsU, "wall_u"}},
      {ElementType::Floors, {Feature::FloorsU, "floor_u"}},
      {ElementType::Roofs, {Feature::RoofsU, "roof_u"}},
      {ElementType::Openings, {Feature::OpeningsU, "window_u"}}};
  // Each element's average-U check is compared with its notional U, and openings with the window
  // U. Only a value lower by more than 1e-9 counts, so an equal U is no key feature.
  for (const auto& [element, feature] : elements) {
    for (const Check& k : c.checks) {
      if (k.kind != CheckKind::AverageU || k.element != element) continue;
      const double notional = t.Value(feature.second);
      if (k.value < notional - 1e-9) out.push_back({feature.first, k.value, notional});
    }
  }
  // A pressure-test box of 0 means no figure was given, and it is skipped.
  const double q50 = ws.Vals[box::kPressureTest];
  if (q50 > 0 && q50 < t.Value("air_permeability")) out.push_back({Feature::AirPermeability, q50,
                                                                   t.Value("air_permeability")});
  // The main system's efficiency must be strictly above the notional boiler's.
  const double efficiency = ws.Vals[heating::FirstBoxOf(0, heating::kEfficiencyRow)];
  if (efficiency > t.Value("boiler_efficiency"))
    out.push_back({Feature::MainEfficiency, efficiency, t.Value("boiler_efficiency")});
  // y counts only when it is typed in or comes from accredited details; a default or psi-sum basis
  // has no y to compare.
  if ((bridging == ThermalBridging::AccreditedDetails || bridging == ThermalBridging::TypedY) &&
      y < t.Value("thermal_bridging_y") - 1e-9)
    out.push_back({Feature::ThermalBridgingY, y, t.Value("thermal_bridging_y")});
  const double outlets = ws.Vals[box::kLightingOutlets];
  // The share is a percentage. For example, 8 low-energy outlets out of 10 fixed ones give 80,
  // which is listed when 100 times the table's fraction is lower (30 for 0.3). With no outlets
  // there is no share.
  if (outlets > 0) {
    const double share = 100 * ws.Vals[box::kLowEnergyOutlets] / outlets;
    if (share > 100 * t.Value("low_energy_fraction") + 1e-9)
      out.push_back({Feature::LowEnergyShare, share, 100 * t.Value("low_energy_fraction")});
  }
  return out;
}

}  // namespace

std::string OutcomeText(Outcome o) {
  switch (o) {
    case Outcome::Ok: return TextOf(Text::kOk);
    case Outcome::Fail: return TextOf(Text::kFail);
    case Outcome::NotAssessed: return TextOf(Text::kNotAssessed);
    case Outcome::NotApplicable: return TextOf(Text::kNotApplicable);
  }
  return {};
}

// Fixed lower-case keys that don't change with the language, unlike OutcomeText.
const char* OutcomeKey(Outcome o) {
  switch (o) {
    case Outcome::Ok: return "ok";
    case Outcome::Fail: return "fail";
    case Outcome::NotAssessed: return "not_assessed";
    case Outcome::NotApplicable: return "not_applicable";
  }
  return "";
}

const char* SectionKey(Section s) {
  // Indexed by the Section's integer value, so the eleven keys must follow the enum's order, with
  // "2a" after "2".
  static const char* const keys[] = {"1", "2", "2a", "3", "4", "5", "6", "7", "8", "9", "10"};
  return keys[static_cast<int>(s)];
}

Outcome RegulationsReport::OutcomeOf(Section s) const {
  switch (s) {
    // Without a compliance result (c.ok false, shown as the no-floor-area line), TER and DER are
    // not assessed.
    case Section::TerDer: return !compliance.ok ? Outcome::NotAssessed : Of(compliance.pass);
    case Section::Fabric: {
      // Every U-value check must pass; air permeability has its own section. With no fabric check
      // at all, the section is not assessed.
      bool any = false, pass = true;
      for (const Check& c : compliance.checks) {
        if (c.kind == CheckKind::AirPermeability) continue;
        any = true;
        pass = pass && c.pass;
      }
      return any ? Of(pass) : Outcome::NotAssessed;
    }
    // Bridging and key features only state what was used or found, so they always read as ok.
    case Section::Bridging: return Outcome::Ok;
    case Section::Air:
      // The first air-permeability check decides; without one, the section is not assessed.
      for (const Check& c : compliance.checks)
        if (c.kind == CheckKind::AirPermeability) return Of(c.pass);
      return Outcome::NotAssessed;
    // The services result keeps its sections under their report numbers, 4 to 8.
    case Section::Heating: return services.SectionOutcome(4);
    case Section::Cylinder: return services.SectionOutcome(5);
    case Section::Controls: return services.SectionOutcome(6);
    case Section::Lighting: return services.SectionOutcome(7);
    case Section::Ventilation: return services.SectionOutcome(8);
    case Section::Overheating: return SummerOutcome(summer);
    case Section::KeyFeatures: return Outcome::Ok;
  }
  return Outcome::NotAssessed;
}

RegulationsReport MakeRegulationsReport(const Worksheet& ws, const PartLTable& table) {
  RegulationsReport r;
  // The check needs calculated boxes, so a copy is calculated and the caller's worksheet stays as
  // given. The services check below reads the uncalculated inputs.
  Worksheet actual = ws;
  CalcWorksheet(actual);
  r.compliance = CheckCompliance(actual, table);
  r.services = CheckServices(ws, table);
  r.stage = StageOf(actual);
  for (const int row : kAddressRows) {
    const std::string text = actual.ProjData[row].Text();
    // Address rows that are empty or all blanks are skipped; the rest are joined with ", ".
    if (text.find_first_not_of(' ') == std::string::npos) continue;
    if (!r.address.empty()) r.address += ", ";
    r.address += text;
  }
  r.dwelling_type = DwellingType(actual);
  r.bridging = Selector<ThermalBridging>(actual.Opts[opt::kThermalBridging]);
  // y as line 34 took it: the bridges' loss over the exposed area (box 75).
  const double exposed = actual.Vals[box::kTotalElementArea];
  const double bridges = actual.Vals[box::kThermalBridgesLoss];
  // y is the bridges' loss per m² of exposed element: 12 W/K over 200 m² gives 0.06, and with no
  // exposed area it is 0. A psi sum is shown as the loss itself. Any other selector is reported as
  // the default basis.
  switch (r.bridging) {
    case ThermalBridging::AccreditedDetails:
    case ThermalBridging::TypedY: r.bridging_value = exposed > 0 ? bridges / exposed : 0; break;
    case ThermalBridging::TypedPsiSum: r.bridging_value = bridges; break;
    default:
      r.bridging = ThermalBridging::Default;
      r.bridging_value = exposed > 0 ? bridges / exposed : 0;
      break;
  }
  r.air_permeability = actual.Vals[box::kPressureTest];
  r.air_measured = AirPermeabilityMeasured(actual);
  // Key features use the y just derived, so this must come after the bridging switch.
  r.key_features = KeyFeaturesOf(actual, r.compliance, table, r.bridging, r.bridging_value);
  r.summer = AssessSummerOverheating(actual);
  r.impact = EnvironmentalImpactOf(actual);
  r.rated = CheckRating(actual).Rated();
  return r;
}

RegulationsReport MakeRegulationsReport(const Worksheet& ws) { return MakeRegulationsReport(ws, BuiltInPartLTable()); }

std::vector<std::string> RegulationsReportLines(const RegulationsReport& r, bool dutch, char decimal,
                                                const std::string& date) {
  std::vector<std::string> lines;
  bool starred = false;
  const auto n = [decimal](double v, int d) { return Number(v, d, decimal); };
  lines.push_back(TextOf(Text::kReportTitle));
  lines.push_back(TextOf(Text::kReportScope));
  lines.emplace_back();
  lines.push_back(Row(TextOf(Text::kAddress), r.address.empty() ? TextOf(Text::kNotStated) : r.address));
  // The stage line has no caption, so it is indented by hand instead of going through Row.
  lines.push_back("  " + TextOf(r.stage == Stage::AsDesigned ? Text::kAsDesigned
                                : r.stage == Stage::AsBuilt  ? Text::kAsBuilt
                                                             : Text::kStageNotStated));
  lines.push_back(Row(TextOf(Text::kDate), date));
  lines.push_back(Row(TextOf(Text::kDwellingType), r.dwelling_type.empty() ? TextOf(Text::kNotStated)
                                                                            : r.dwelling_type));
  lines.push_back(Row(TextOf(Text::kFloorArea), n(r.compliance.floor_area, 2)));
  // Shows "-" when the rating is unknown. Otherwise the number appears, followed by a blank and
  // its BandLetter only when the dwelling is rated.
  lines.push_back(Row(TextOf(Text::kImpactRating),
                      !r.impact.known ? std::string("-")
                                      : std::to_string(r.impact.rating) +
                                            (r.rated ? std::string(" ") + BandLetter(r.impact.band) : std::string())));
  const auto head = [&lines](Text title) {
    lines.emplace_back();
    lines.push_back(TextOf(title));
  };

  // 1 TER and DER: the lines of the Part L1A check.
  head(Text::kSection1);
  const ComplianceResult& c = r.compliance;
  // Without a result, only the no-floor-area line is shown, and the verdict below reads not
  // assessed.
  if (!c.ok) {
    lines.push_back("  " + TextOf(Text::kNoFloorArea));
  } else {
    std::string fuel = FuelName(c.fuel, dutch);
    // An unrecognised fuel shows the main CO2 factor that was found, with three decimals.
    if (!c.fuel_recognised)
      fuel += " (" + Fill(TextOf(Text::kFuelNotRecognised), {n(c.main_co2_factor, 3)}) + ")";
    lines.push_back(Row(TextOf(Text::kFuel), fuel));
    lines.push_back(Row(TextOf(Text::kFuelFactor), n(c.fuel_factor, 2)));
    lines.push_back(Row(TextOf(Text::kTer), n(c.ter, 2) + " " + TextOf(Text::kPerM2)));
    lines.push_back(Row(TextOf(Text::kDer), n(c.der, 2) + " " + TextOf(Text::kPerM2)));
    // The excess, in kg/m² and as a percentage, is shown only on a fail.
    if (!c.pass)
      lines.push_back(Row("", Fill(TextOf(Text::kExcess), {n(c.excess, 2), n(c.excess_percent, 1)})));
  }
  lines.push_back(Verdict(r.OutcomeOf(Section::TerDer)));

  // 2 Fabric U-values, average and worst per element type.
  head(Text::kSection2);
  bool any = false;
  // One row per U-value check, such as "Walls, average U  0,35 (maximum 0,35*)  ok" with a comma
  // decimal mark. The star appears only for a Low-sure limit.
  for (const Check& k : c.checks) {
    if (k.kind == CheckKind::AirPermeability) continue;
    any = true;
    lines.push_back(Row(ElementText(k.element) + ", " +
                            TextOf(k.kind == CheckKind::AverageU ? Text::kAverageU : Text::kWorstU),
                        n(k.value, 2) + " (" + TextOf(Text::kMaximum) + " " +
                            Limit(k.limit, 2, SurenessOf(LimitFigure(k)), decimal, starred) + ")  " +
                            OutcomeText(Of(k.pass))));
  }
  if (!any) lines.push_back("  " + TextOf(Text::kNotChecked));
  lines.push_back(Verdict(r.OutcomeOf(Section::Fabric)));

  // 2a Thermal bridging: the basis of line 34.
  head(Text::kSection2a);
  // A typed y gets three decimals; the other y bases and the psi sum in W/K get two.
  switch (r.bridging) {
    case ThermalBridging::AccreditedDetails:
      lines.push_back("  " + Fill(TextOf(Text::kBridgingAccredited), {n(r.bridging_value, 2)}));
      break;
    case ThermalBridging::TypedY: lines.push_back("  " + Fill(TextOf(Text::kBridgingTypedY), {n(r.bridging_value, 3)})); break;
    case ThermalBridging::TypedPsiSum:
      lines.push_back("  " + Fill(TextOf(Text::kBridgingPsi), {n(r.bridging_value, 2)}));
      break;
    default: lines.push_back("  " + Fill(TextOf(Text::kBridgingDefault), {n(r.bridging_value, 2)})); break;
  }
  lines.push_back(Verdict(r.OutcomeOf(Section::Bridging)));

  // 3 Air permeability, design or measured.
  head(Text::kSection3);
  // With no air permeability entered, only that message is shown, yet the verdict still comes from
  // the check if there is one.
  if (r.air_permeability <= 0) {
    lines.push_back("  " + TextOf(Text::kNoAirPermeability));
  } else {
    for (const Check& k : c.checks) {
      if (k.kind != CheckKind::AirPermeability) continue;
      lines.push_back(Row(TextOf(Text::kAirPermeability),
                          n(k.value, 2) + " " + TextOf(r.air_measured ? Text::kMeasured : Text::kDesignValue) + " (" +
                              TextOf(Text::kMaximum) + " " +
                              Limit(k.limit, 2, SurenessOf(LimitFigure(k)), decimal, starred) + ")"));
    }
  }
  lines.push_back(Verdict(r.OutcomeOf(Section::Air)));

  // 4 to 8: the services.
  const auto service = [&](const ServiceLine& l) {
    std::string caption, value;
    int decimals = 2;
    switch (l.item) {
      case ServiceItem::MainEfficiency:
        caption = TextOf(Text::kMainHeating) + ", " + TextOf(Text::kEfficiency) + " %";
        decimals = 1;
        if (!r.services.boiler) value = TextOf(Text::kNotBoiler);
        break;
      case ServiceItem::SecondaryEfficiency:
        caption = TextOf(Text::kSecondaryHeating) + ", " + TextOf(Text::kEfficiency) + " %";
        decimals = 1;
        if (!l.numeric) value = TextOf(Text::kNone);
        break;
      case ServiceItem::CylinderInsulation:
        caption = TextOf(l.declared_loss ? Text::kCylinderDeclaredLoss : Text::kCylinderLossFactor);
        // A declared loss shows two decimals, a loss factor four.
        decimals = l.declared_loss ? 2 : 4;
        if (!r.services.cylinder) value = TextOf(Text::kNoCylinder);
        break;
      case ServiceItem::PrimaryPipework: caption = TextOf(Text::kPrimaryPipework); break;
      case ServiceItem::Programmer: caption = TextOf(Text::kProgrammer); break;
      case ServiceItem::RoomThermostat: caption = TextOf(Text::kRoomThermostat); break;
      case ServiceItem::Trvs: caption = TextOf(Text::kTrvs); break;
      case ServiceItem::BoilerInterlock: caption = TextOf(Text::kBoilerInterlock); break;
      case ServiceItem::CylinderThermostat: caption = TextOf(Text::kCylinderThermostat); break;
      case ServiceItem::WaterTiming: caption = TextOf(Text::kWaterTiming); break;
      case ServiceItem::LowEnergyLighting: caption = Unnumbered(Text::kSection7); decimals = 0; break;
      case ServiceItem::FanPower:
        caption = TextOf(Text::kFanPower);
        if (l.outcome == Outcome::NotApplicable) value = TextOf(Text::kNoMechanicalVentilation);
        break;
    }
    if (value.empty()) {
      // A numeric item that is not assessed gets no value, so only its outcome is shown. A
      // not-applicable numeric item shows its figure without a limit.
      if (l.numeric && l.outcome != Outcome::NotAssessed) {
        // Low-energy lighting fills both counts into its text, low-energy outlets first and fixed
        // outlets second.
        value = l.item == ServiceItem::LowEnergyLighting
                    ? Fill(TextOf(Text::kLowEnergyOutlets), {n(l.value, 0), n(l.total, 0)})
                    : n(l.value, decimals);
        if (l.outcome != Outcome::NotApplicable)
          value += " (" + TextOf(l.at_most ? Text::kMaximum : Text::kMinimum) + " " +
                   Limit(l.limit, decimals, l.sure, decimal, starred) + ")";
      } else if (!l.numeric) {
        value = YesNoText(l.has);
        if (l.zone_control) value += ", " + TextOf(Text::kZoneControl);
      }
    }
    // A yes/no item that doesn't apply shows only its outcome, hiding the yes/no text. Any other
    // row with a value ends in two blanks and the outcome.
    const bool yes_no_not_applicable = !l.numeric && l.outcome == Outcome::NotApplicable;
    lines.push_back(Row(caption, yes_no_not_applicable ? OutcomeText(l.outcome)
                                 : value.empty()        ? OutcomeText(l.outcome)
                                                        : value + "  " + OutcomeText(l.outcome)));
  };
  const std::pair<Section, Text> service_sections[] = {{Section::Heating, Text::kSection4},
                                                       {Section::Cylinder, Text::kSection5},
                                                       {Section::Controls, Text::kSection6},
                                                       {Section::Lighting, Text::kSection7},
                                                       {Section::Ventilation, Text::kSection8}};
  for (const auto& [section, title] : service_sections) {
    head(title);
    // Heating to Ventilation are consecutive enumerators, so Cylinder, one after Heating, gives 5.
    // SectionOf numbers the items the same way.
    const int number = static_cast<int>(section) - static_cast<int>(Section::Heating) + 4;
    for (const ServiceLine& l : r.services.lines)
      if (SectionOf(l.item) == number) service(l);
    lines.push_back(Verdict(r.OutcomeOf(section)));
  }

  // 9 Summertime temperature.
  head(Text::kSection9);
  // The check's lines without its own title: the section's heading names it.
  std::vector<std::string> summer = SummerReportLines(r.summer, dutch, decimal);
  // Starting at 1 skips the summer check's own title; an empty result adds nothing.
  for (std::size_t i = 1; i < summer.size(); ++i) lines.push_back(std::move(summer[i]));
  lines.push_back(Verdict(r.OutcomeOf(Section::Overheating)));

  // 10 Key features: the inputs better than the notional dwelling's.
  head(Text::kSection10);
  if (r.key_features.empty()) lines.push_back("  " + TextOf(Text::kKeyFeaturesNone));
  for (const KeyFeature& f : r.key_features) {
    std::string caption;
    int decimals = 2;
    switch (f.feature) {
      case Feature::WallsU: caption = ElementText(ElementType::Walls) + ", " + TextOf(Text::kAverageU); break;
      case Feature::FloorsU: caption = ElementText(ElementType::Floors) + ", " + TextOf(Text::kAverageU); break;
      case Feature::RoofsU: caption = ElementText(ElementType::Roofs) + ", " + TextOf(Text::kAverageU); break;
      case Feature::OpeningsU: caption = ElementText(ElementType::Openings) + ", " + TextOf(Text::kAverageU); break;
      case Feature::AirPermeability: caption = TextOf(Text::kAirPermeability); break;
      case Feature::MainEfficiency:
        caption = TextOf(Text::kMainHeating) + ", " + TextOf(Text::kEfficiency) + " %";
        decimals = 1;
        break;
      // The y caption takes three decimals, as typed y does in section 2a; the low-energy share is
      // a whole percentage.
      case Feature::ThermalBridgingY: caption = Unnumbered(Text::kSection2a) + ", y"; decimals = 3; break;
      case Feature::LowEnergyShare: caption = Unnumbered(Text::kSection7) + ", %"; decimals = 0; break;
    }
    lines.push_back(
        Row(caption, n(f.value, decimals) + " (" + Fill(TextOf(Text::kNotionalValue), {n(f.notional, decimals)}) + ")"));
  }
  lines.push_back(Verdict(r.OutcomeOf(Section::KeyFeatures)));
  // The footnote follows only when some limit in section 2, section 3 or the services was printed
  // with a star.
  if (starred) {
    lines.emplace_back();
    lines.push_back(TextOf(Text::kFootnote));
  }
  return lines;
}

}  // namespace wendrel::compliance
