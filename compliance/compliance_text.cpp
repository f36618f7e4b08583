/*
 * Turns compliance results and the notional worksheet into aligned text lines. TextOf supplies
 * each caption: it prefers the loaded language's message for an id and falls back on the English
 * table here. Fill and Replace then put the figures into the %1, %2 marks. Number formats each
 * figure with the worksheet's box format and the chosen decimal mark. Captions are padded to a
 * column by DisplayWidth, which counts characters rather than UTF-8 bytes, so ², × and ≤ each take
 * one place.
 */
#include "compliance/compliance_text.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "language/messages.h"
#include "worksheet/box_format.h"
#include "worksheet/box_table.h"

namespace wendrel::compliance {

namespace {

// The English fallback for each Text id, searched in order by EnglishText; TextIndices returns the
// ids in this same order. The %1 to %4 marks are filled by Fill or Replace.
constexpr std::pair<Text, std::string_view> kEnglish[] = {
    {Text::kTitle, "Part L1A 2006 compliance"},
    {Text::kMandatoryNote,
     "Only DER ≤ TER is mandatory (Criterion 1); the other checks are reasonable provision."},
    {Text::kFuel, "Fuel for main heating"},
    {Text::kFuelNotRecognised, "not recognised from the CO2 factor %1; mains gas assumed"},
    {Text::kFuelFactor, "Fuel factor"},
    {Text::kTer, "Target CO2 Emission Rate (TER)"},
    {Text::kDer, "Dwelling CO2 Emission Rate (DER)"},
    {Text::kPerM2, "kg/m² a year"},
    {Text::kPasses, "passes"},
    {Text::kFails, "fails"},
    {Text::kVerdict, "DER ≤ TER"},
    {Text::kExcess, "excess emissions %1 kg/m² (%2 %)"},
    {Text::kNoFloorArea, "No total floor area: there is nothing to check."},
    {Text::kChecks, "Checks of Approved Document L1A 2006"},
    {Text::kWalls, "Walls"},
    {Text::kFloors, "Floors"},
    {Text::kRoofs, "Roofs"},
    {Text::kOpenings, "Windows, roof windows and doors"},
    {Text::kAverageU, "average U"},
    {Text::kWorstU, "worst element U"},
    {Text::kAirPermeability, "Air permeability at 50 Pa, m³/(h·m²)"},
    {Text::kLimit, "limit"},
    {Text::kNotional, "Notional dwelling (SAP 2005 Appendix R)"},
    {Text::kCh, "C_H space and water heating, pumps and fans"},
    {Text::kCl, "C_L lighting"},
    {Text::kPerYear, "kg/year"},
    {Text::kTerFormula, "TER: (C_H × FF + C_L) ÷ TFA × (1 − improvement)"},
    {Text::kFloorArea, "Total floor area (TFA), m²"},
    {Text::kSiteSummary, "Site summary"},
    {Text::kFile, "File"},
    {Text::kSapRating, "SAP rating"},
    {Text::kBand, "Band"},
    {Text::kPass, "DER ≤ TER"},
    {Text::kFailedChecks, "Failed checks"},
    {Text::kUnreadable, "not readable: "},
    {Text::kExportCsv, "Export CSV…"},
    {Text::kChooseFolder, "Choose a folder of data files"},
    {Text::kShowNotional, "Show the notional dwelling's worksheet"},
    {Text::kYes, "yes"},
    {Text::kNo, "no"},
    {Text::kPrint, "Print…"},
    {Text::kSaveCsvTitle, "Save the site summary as CSV"},
    {Text::kNoDataFiles, "No data files (.dbl) in this folder"},
    {Text::kNotChecked, "not checked"},
    {Text::kNotionalLine, "Worksheet of the notional dwelling"},
    {Text::kReportTitle, "Regulations Compliance Report, Approved Document L1A 2006"},
    {Text::kReportScope,
     "This report covers the items the SAP calculation includes; it is not a complete check of the Building "
     "Regulations."},
    {Text::kAddress, "Address"},
    {Text::kAsDesigned, "Dwelling as designed"},
    {Text::kAsBuilt, "Dwelling as built"},
    {Text::kStageNotStated, "As designed or as built: not stated"},
    {Text::kDate, "Date"},
    {Text::kDwellingType, "Dwelling type"},
    {Text::kOk, "OK"},
    {Text::kFail, "fail"},
    {Text::kNotAssessed, "not assessed"},
    {Text::kNotApplicable, "not applicable"},
    {Text::kSection1, "1 TER and DER"},
    {Text::kSection2, "2 Fabric U-values"},
    {Text::kSection2a, "2a Thermal bridging"},
    {Text::kSection3, "3 Air permeability"},
    {Text::kSection4, "4 Heating efficiency"},
    {Text::kSection5, "5 Cylinder insulation and primary pipework"},
    {Text::kSection6, "6 Controls"},
    {Text::kSection7, "7 Low energy lights"},
    {Text::kSection8, "8 Mechanical ventilation"},
    {Text::kSection9, "9 Summertime temperature"},
    {Text::kSection10, "10 Key features"},
    {Text::kBridgingDefault, "no junction details known: y %1"},
    {Text::kBridgingAccredited, "accredited construction details: y %1"},
    {Text::kBridgingTypedY, "y typed: %1"},
    {Text::kBridgingPsi, "sum of length × psi typed: %1 W/K"},
    {Text::kMeasured, "measured"},
    {Text::kDesignValue, "design value"},
    {Text::kNoAirPermeability, "no value in box 35"},
    {Text::kMainHeating, "Main heating"},
    {Text::kSecondaryHeating, "Secondary heating"},
    {Text::kMinimum, "minimum"},
    {Text::kMaximum, "maximum"},
    {Text::kNotBoiler, "not a gas or oil boiler"},
    {Text::kNone, "none"},
    {Text::kCylinderDeclaredLoss, "Cylinder declared loss, kWh/day"},
    {Text::kCylinderLossFactor, "Cylinder loss factor, kWh/(litre·day)"},
    {Text::kNoCylinder, "no hot-water cylinder"},
    {Text::kPrimaryPipework, "Primary pipework insulated"},
    {Text::kProgrammer, "Programmer"},
    {Text::kRoomThermostat, "Room thermostat"},
    {Text::kTrvs, "Thermostatic radiator valves"},
    {Text::kBoilerInterlock, "Boiler interlock"},
    {Text::kWaterTiming, "Hot water timed separately"},
    {Text::kCylinderThermostat, "Cylinder thermostat"},
    {Text::kNotStated, "not stated"},
    {Text::kZoneControl, "zone control instead"},
    {Text::kLowEnergyOutlets, "%1 of %2 fixed outlets"},
    {Text::kFanPower, "Specific fan power, W/(l/s)"},
    {Text::kNoMechanicalVentilation, "no mechanical ventilation"},
    {Text::kKeyFeaturesNone, "nothing better than the notional dwelling"},
    {Text::kFootnote,
     "* limit of a later edition or of secondary sources; the 2006 figure was not confirmed (compliance table)"},
    {Text::kSiteTests, "Air pressure tests (Approved Document L1A 2006, Table 4)"},
    {Text::kSiteTypeLine, "%1 plots, %2 tests needed, %3 tested, %4 still to test"},
    {Text::kApprovedDetailsNote, "approved construction details: one test per type"},
    {Text::kTestedPlots, "tested"},
    {Text::kUntestedPlots, "not tested"},
    {Text::kNotionalValue, "notional %1"},
    {Text::kEfficiency, "efficiency"},
    {Text::kImpactRating, "Environmental impact (CO2) rating"},
};

// Replaces only the first occurrence of `mark`; a text without the mark comes back unchanged.
std::string Replace(std::string text, std::string_view mark, const std::string& with) {
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), with);
  return text;
}

// "  title ............ value unit".
std::string Row(const std::string& title, const std::string& value, const std::string& unit = "") {
  // The unit follows the value, after one space, only when a unit is given; the value starts at
  // kValueColumn.
  return ColumnRow(title, unit.empty() ? value : value + " " + unit, kValueColumn);
}

// Any value outside the four listed gives an empty name.
std::string ElementName(ElementType e) {
  switch (e) {
    case ElementType::Walls: return TextOf(Text::kWalls);
    case ElementType::Floors: return TextOf(Text::kFloors);
    case ElementType::Roofs: return TextOf(Text::kRoofs);
    case ElementType::Openings: return TextOf(Text::kOpenings);
  }
  return {};
}

}  // namespace

// Counts one place per character. Continuation bytes add nothing, and the lead byte of a combining
// mark is skipped, so an accented letter built with one counts once. Example: "m²" is three bytes
// but has a width of 2.
std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte
    // U+0300..U+036F, combining marks: 0xCC 0x80 to 0xCD 0xAF.
    if (i + 1 < text.size() && (c == 0xCC || (c == 0xCD && static_cast<unsigned char>(text[i + 1]) <= 0xAF))) continue;
    ++width;
  }
  return width;
}

// The do-while always adds at least one space, so a caption that already reaches the column still
// stands apart from its value. Example: "  Fuel" has width 6; for column 10, four spaces are added
// and the value starts at place 10.
std::string ColumnRow(const std::string& caption, const std::string& value, std::size_t column) {
  std::string line = "  " + caption;
  std::size_t width = DisplayWidth(line);
  do {
    line += ' ';
    ++width;
  } while (width < column);
  return line + value;
}

// Replaces %1 with the first value, %2 with the second, and so on, each only at its first
// occurrence; a value with no mark in the text changes nothing.
std::string Fill(std::string text, std::initializer_list<std::string> values) {
  int n = 1;
  for (const std::string& v : values) text = Replace(text, "%" + std::to_string(n++), v);
  return text;
}

// A linear search of the table; an id that is not in it gives an empty view.
std::string_view EnglishText(Text id) {
  for (const auto& [key, text] : kEnglish)
    if (key == id) return text;
  return {};
}

// An empty language message counts as no translation, so the English text is used instead.
std::string TextOf(Text id) {
  const std::string& text = LanguageMessage(static_cast<int>(id));
  return text.empty() ? std::string(EnglishText(id)) : text;
}

std::vector<int> TextIndices() {
  std::vector<int> out;
  for (const auto& [key, text] : kEnglish) out.push_back(static_cast<int>(key));
  return out;
}

// Drops any leading spaces from the box format so the figure follows its padding directly; a text
// made only of spaces is returned as it is.
std::string Number(double value, int decimals, char decimal) {
  std::string text = FormatBoxValue(decimals, value, std::string(1, decimal));
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? text : text.substr(first);
}

// Returns "?" when no fuel is known; otherwise the Dutch or the English name.
std::string FuelName(const Fuel* fuel, bool dutch) {
  if (fuel == nullptr) return "?";
  return dutch ? fuel->name_nl : fuel->name_en;
}

// Element checks read as, for example, "Walls, average U"; the air permeability check has its own
// caption and no element.
std::string CheckName(const Check& c) {
  if (c.kind == CheckKind::AirPermeability) return TextOf(Text::kAirPermeability);
  return ElementName(c.element) + ", " + TextOf(c.kind == CheckKind::AverageU ? Text::kAverageU : Text::kWorstU);
}

// Builds the lines in the report's order. First come the title and the note on what is mandatory.
// Then the fuel, fuel factor, TER, DER and verdict. Next the notional dwelling, with the TER
// worked out, and last the fabric and air checks. With no floor area it stops after the note,
// adding one line that says there is nothing to check.
std::vector<std::string> ComplianceLines(const ComplianceResult& r, bool dutch, char decimal) {
  std::vector<std::string> lines;
  lines.push_back(TextOf(Text::kTitle));
  lines.push_back(TextOf(Text::kMandatoryNote));
  lines.emplace_back();
  if (!r.ok) {
    lines.push_back(TextOf(Text::kNoFloorArea));
    return lines;
  }
  std::string fuel = FuelName(r.fuel, dutch);
  // An unrecognised fuel is shown with the mains gas fallback and the CO2 factor to three
  // decimals.
  if (!r.fuel_recognised)
    fuel += " (" + Replace(TextOf(Text::kFuelNotRecognised), "%1", Number(r.main_co2_factor, 3, decimal)) + ")";
  lines.push_back(Row(TextOf(Text::kFuel), fuel));
  lines.push_back(Row(TextOf(Text::kFuelFactor), Number(r.fuel_factor, 2, decimal)));
  lines.push_back(Row(TextOf(Text::kTer), Number(r.ter, 2, decimal), TextOf(Text::kPerM2)));
  lines.push_back(Row(TextOf(Text::kDer), Number(r.der, 2, decimal), TextOf(Text::kPerM2)));
  std::string verdict = TextOf(r.pass ? Text::kPasses : Text::kFails);
  // On a fail, the excess in kg/m² and its percentage of the TER, to one decimal, follow the
  // verdict: "fails, excess emissions 4.00 kg/m² (25.0 %)".
  if (!r.pass) {
    std::string excess = Replace(TextOf(Text::kExcess), "%1", Number(r.excess, 2, decimal));
    verdict += ", " + Replace(excess, "%2", Number(r.excess_percent, 1, decimal));
  }
  lines.push_back(Row(TextOf(Text::kVerdict), verdict));
  lines.emplace_back();
  lines.push_back(TextOf(Text::kNotional));
  lines.push_back(Row(TextOf(Text::kFloorArea), Number(r.floor_area, 2, decimal)));
  lines.push_back(Row(TextOf(Text::kCh), Number(r.c_h, 2, decimal), TextOf(Text::kPerYear)));
  lines.push_back(Row(TextOf(Text::kCl), Number(r.c_l, 2, decimal), TextOf(Text::kPerYear)));
  lines.push_back("  " + TextOf(Text::kTerFormula));
  // The worked line shows each figure rounded as printed, and the TER was computed from unrounded
  // figures, so redoing the sum from the printed parts can differ in the last decimal.
  lines.push_back("    = (" + Number(r.c_h, 2, decimal) + " × " + Number(r.fuel_factor, 2, decimal) + " + " +
                  Number(r.c_l, 2, decimal) + ") ÷ " + Number(r.floor_area, 2, decimal) + " × " +
                  Number(1 - r.improvement, 2, decimal) + " = " + Number(r.ter, 2, decimal));
  lines.emplace_back();
  lines.push_back(TextOf(Text::kChecks));
  // An empty check list prints "not checked" under the heading.
  if (r.checks.empty()) lines.push_back("  " + TextOf(Text::kNotChecked));
  for (const Check& c : r.checks) {
    lines.push_back(Row(CheckName(c), Number(c.value, 2, decimal) + " (" + TextOf(Text::kLimit) + " " +
                                          Number(c.limit, 2, decimal) + ")  " +
                                          TextOf(c.pass ? Text::kPasses : Text::kFails)));
  }
  return lines;
}

// Lists every used box with a non-zero value, in box order. Each line has the number right-aligned
// in four places, then the caption from `caption` when it gives one (otherwise the box table's
// label), then the value with the box's decimals at kNotionalValueColumn.
std::vector<std::string> NotionalLines(const Worksheet& ws, char decimal,
                                       const std::function<std::string(int box)>& caption) {
  std::vector<std::string> lines;
  lines.push_back(TextOf(Text::kNotionalLine));
  for (int b = 1; b <= kBoxCount; ++b) {
    const BoxInfo& info = BoxInfoFor(b);
    if (info.kind == BoxKind::Unused || ws.Vals[b] == 0) continue;
    char head[16];
    std::snprintf(head, sizeof head, "%4d  ", b);
    std::string name = caption ? caption(b) : std::string();
    if (name.empty()) name = std::string(info.label);
    // A caption longer than its column ends in "…" before it.
    std::string line = std::string(head) + name;
    // A long line is cut only between whole UTF-8 characters, each a lead byte with its
    // continuation bytes, while its width stays at most the column minus 2. The ellipsis adds 1,
    // so at least one padding space remains before the value.
    if (DisplayWidth(line) >= kNotionalValueColumn) {
      std::string cut;
      for (std::size_t i = 0; i < line.size();) {
        std::size_t length = 1;
        while (i + length < line.size() && (static_cast<unsigned char>(line[i + length]) & 0xC0) == 0x80) ++length;
        if (DisplayWidth(cut + line.substr(i, length)) > kNotionalValueColumn - 2) break;
        cut += line.substr(i, length);
        i += length;
      }
      line = cut + "…";
    }
    for (std::size_t width = DisplayWidth(line); width < kNotionalValueColumn; ++width) line += ' ';
    lines.push_back(line + Number(ws.Vals[b], info.decimals, decimal));
  }
  return lines;
}

// The names of the failing checks, joined by "; " in check order; empty when all checks pass or
// there are none.
std::string FailedChecks(const ComplianceResult& r) {
  std::string out;
  for (const Check& c : r.checks) {
    if (c.pass) continue;
    if (!out.empty()) out += "; ";
    out += CheckName(c);
  }
  return out;
}

}  // namespace wendrel::compliance
