#include "compliance/compliance_text.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "language/messages.h"
#include "worksheet/box_format.h"
#include "worksheet/box_table.h"

namespace wendrel::compliance {

namespace {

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
};

std::string Replace(std::string text, std::string_view mark, const std::string& with) {
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), with);
  return text;
}

// "  title ............ value unit".
std::string Row(const std::string& title, const std::string& value, const std::string& unit = "") {
  std::string line = "  " + title;
  // Pad by characters, not bytes (the titles hold UTF-8).
  std::size_t chars = 0;
  for (const char c : line)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
  do {
    line += ' ';
    ++chars;
  } while (chars < 58);
  line += value;
  if (!unit.empty()) line += " " + unit;
  return line;
}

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

std::string_view EnglishText(Text id) {
  for (const auto& [key, text] : kEnglish)
    if (key == id) return text;
  return {};
}

std::string TextOf(Text id) {
  const std::string& text = Mes(static_cast<int>(id));
  return text.empty() ? std::string(EnglishText(id)) : text;
}

std::vector<int> TextIndices() {
  std::vector<int> out;
  for (const auto& [key, text] : kEnglish) out.push_back(static_cast<int>(key));
  return out;
}

std::string Number(double value, int decimals, char decimal) {
  std::string text = FormatBoxValue(decimals, value, std::string(1, decimal));
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? text : text.substr(first);
}

std::string FuelName(const Fuel* fuel, bool dutch) {
  if (fuel == nullptr) return "?";
  return dutch ? fuel->name_nl : fuel->name_en;
}

std::string CheckName(const Check& c) {
  if (c.kind == CheckKind::AirPermeability) return TextOf(Text::kAirPermeability);
  return ElementName(c.element) + ", " + TextOf(c.kind == CheckKind::AverageU ? Text::kAverageU : Text::kWorstU);
}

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
  if (!r.fuel_recognised)
    fuel += " (" + Replace(TextOf(Text::kFuelNotRecognised), "%1", Number(r.main_co2_factor, 3, decimal)) + ")";
  lines.push_back(Row(TextOf(Text::kFuel), fuel));
  lines.push_back(Row(TextOf(Text::kFuelFactor), Number(r.fuel_factor, 2, decimal)));
  lines.push_back(Row(TextOf(Text::kTer), Number(r.ter, 2, decimal), TextOf(Text::kPerM2)));
  lines.push_back(Row(TextOf(Text::kDer), Number(r.der, 2, decimal), TextOf(Text::kPerM2)));
  std::string verdict = TextOf(r.pass ? Text::kPasses : Text::kFails);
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
  lines.push_back("    = (" + Number(r.c_h, 2, decimal) + " × " + Number(r.fuel_factor, 2, decimal) + " + " +
                  Number(r.c_l, 2, decimal) + ") ÷ " + Number(r.floor_area, 2, decimal) + " × " +
                  Number(1 - r.improvement, 2, decimal) + " = " + Number(r.ter, 2, decimal));
  lines.emplace_back();
  lines.push_back(TextOf(Text::kChecks));
  if (r.checks.empty()) lines.push_back("  " + TextOf(Text::kNotChecked));
  for (const Check& c : r.checks) {
    lines.push_back(Row(CheckName(c), Number(c.value, 2, decimal) + " (" + TextOf(Text::kLimit) + " " +
                                          Number(c.limit, 2, decimal) + ")  " +
                                          TextOf(c.pass ? Text::kPasses : Text::kFails)));
  }
  return lines;
}

std::vector<std::string> NotionalLines(const Worksheet& ws, char decimal) {
  std::vector<std::string> lines;
  lines.push_back(TextOf(Text::kNotionalLine));
  for (int b = 1; b <= kBoxCount; ++b) {
    const BoxInfo& info = BoxInfoFor(b);
    if (info.kind == BoxKind::Unused || ws.Vals[b] == 0) continue;
    char head[16];
    std::snprintf(head, sizeof head, "%4d  ", b);
    std::string line = std::string(head) + std::string(info.label);
    while (line.size() < 60) line += ' ';
    lines.push_back(line + " " + Number(ws.Vals[b], info.decimals, decimal));
  }
  return lines;
}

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
