/*
 * Compares a base worksheet with one variant: each input box and dwelling option whose stored
 * value differs, and the rating, band, total cost and CO2 of both. CompareWorksheets builds one
 * Comparison per variant, and ComparisonText and ComparisonCsv render a list of them under one
 * base name. Results are read straight from boxes of the worksheets as passed in, so they reflect
 * whatever calculation was last run on them.
 */
#include "cli/compare.h"

#include <cstdio>
#include <sstream>

#include "cli/one_line_text.h"
#include "cli/text_fields.h"
#include "worksheet/box_format.h"
#include "worksheet/box_table.h"
#include "worksheet/selectors.h"

namespace wendrel::cli {

namespace {

// Result boxes read by OutcomeOf; only their stored values are used, nothing is recalculated here.
constexpr int kSapRating = 252;
constexpr int kTotalCost = 245;
constexpr int kTotalCo2 = 289;

// Options that describe the dwelling, with their roles. The others hold the
// band (a result), the language, the report's Yes/No words, the colours and
// the project row mask: settings of the program, not of the dwelling.
struct OptionRole {
  int index;
  const char* role;
};
// Only these options are compared; a difference in any option not listed here is never reported.
constexpr OptionRole kDwellingOptions[] = {
    {opt::kInstantWaterHeating, "Instantaneous water heating"},
    {opt::kCommunityHeating, "Community heating"},
    {opt::kCylinderHasSolar, "Cylinder with solar storage"},
    {opt::kWarmAirGains, "Warm air heating gains"},
    {opt::kHeatingSystemShown, "Heating system shown"},
    {opt::kWarmAirFans, "Warm air system fans"},
    {opt::kSolarPump, "Solar pump"},
    {opt::kGrossArea, "Gross area"},
    {opt::kStructuralInfiltration, "Structural infiltration"},
    {opt::kFloorSealing, "Wooden floor sealing"},
    {opt::kDraughtLobby, "Draught lobby"},
    {opt::kVentilationFans, "Ventilation fans"},
    {opt::kVentilationType, "Ventilation type"},
    {opt::kMechanicalVentilation, "Mechanical ventilation"},
    {opt::kKeepHot, "Keep-hot facility"},
    {opt::kOnPeakColumn, "On-peak fraction column"},
    {opt::kCollectorType, "Collector type"},
    {opt::kWaterHeater, "Water heater"},
    {opt::kThermalBridging, "Thermal bridging"},
};

// Computed boxes are left out because they change whenever an input does. Input, ComputedOrInput
// and Held boxes count as inputs.
bool IsInputBox(int box) {
  const BoxKind kind = BoxInfoFor(box).kind;
  return kind == BoxKind::Input || kind == BoxKind::ComputedOrInput || kind == BoxKind::Held;
}

// Rounding can print a tiny change as "-0.000" or "+0.000": -0.0004 gives "-0.000". Any text made
// only of signs, zeros and points is shown as "0.000", while -0.0006 stays "-0.001".
std::string Signed(double change) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%+.3f", change);
  std::string text(buffer);
  if (text.find_first_not_of("+-0.") == std::string::npos) return "0.000";
  return text;
}

}  // namespace

Outcome OutcomeOf(const Worksheet& ws) {
  // Fields in the order sap, band, cost, co2, matching the members ComparisonText reads.
  return {ws.Vals[kSapRating], BandLetter(ws), ws.Vals[kTotalCost], ws.Vals[kTotalCo2]};
}

Comparison CompareWorksheets(const Worksheet& base, const Worksheet& variant, std::string variant_name) {
  Comparison c;
  c.variant_name = std::move(variant_name);
  for (int box = 1; box <= kBoxCount; ++box) {
    // The comparison is exact, so a difference of any size in the stored double is listed.
    if (!IsInputBox(box) || base.Vals[box] == variant.Vals[box]) continue;
    c.inputs.push_back({"box " + std::to_string(box), std::string(BoxInfoFor(box).label),
                        FormatRoundTrip(base.Vals[box]), FormatRoundTrip(variant.Vals[box])});
  }
  for (const OptionRole& o : kDwellingOptions) {
    if (base.Opts[o.index] == variant.Opts[o.index]) continue;
    // Option values are shown as whole numbers, the box values above as FormatRoundTrip text.
    c.inputs.push_back({"option " + std::to_string(o.index), o.role, std::to_string(base.Opts[o.index]),
                        std::to_string(variant.Opts[o.index])});
  }
  c.base = OutcomeOf(base);
  c.variant = OutcomeOf(variant);
  return c;
}

std::string ComparisonText(const std::string& base_name, const std::vector<Comparison>& comparisons) {
  std::ostringstream s;
  s << "Base: " << OneLineText(base_name) << "\n";
  for (const Comparison& c : comparisons) {
    s << "\nVariant: " << OneLineText(c.variant_name) << "\n";
    // The three result lines still follow, so an unchanged variant shows a zero change.
    if (c.inputs.empty()) s << "  no inputs differ\n";
    for (const InputDifference& d : c.inputs) {
      char line[256];
      // Fields are padded to widths 10, 45 and 14; a longer caption or value pushes the later
      // columns right instead of being cut to fit.
      std::snprintf(line, sizeof line, "  %-10s %-45s %14s -> %s", d.what.c_str(), d.caption.c_str(),
                    d.base.c_str(), d.variant.c_str());
      s << line << "\n";
    }
    char line[256];
    std::snprintf(line, sizeof line, "  SAP rating %s (%c) -> %s (%c), change %s\n", Fixed3(c.base.sap).c_str(),
                  c.base.band, Fixed3(c.variant.sap).c_str(), c.variant.band,
                  Signed(c.variant.sap - c.base.sap).c_str());
    s << line;
    std::snprintf(line, sizeof line, "  Total energy cost %s -> %s GBP/year, change %s\n",
                  Fixed3(c.base.cost).c_str(), Fixed3(c.variant.cost).c_str(),
                  Signed(c.variant.cost - c.base.cost).c_str());
    s << line;
    std::snprintf(line, sizeof line, "  CO2 emissions %s -> %s kg/year, change %s\n", Fixed3(c.base.co2).c_str(),
                  Fixed3(c.variant.co2).c_str(), Signed(c.variant.co2 - c.base.co2).c_str());
    s << line;
  }
  return s.str();
}

std::string ComparisonCsv(const std::string& base_name, const std::vector<Comparison>& comparisons) {
  // Eight columns. Input rows leave change empty, and result rows fill every column.
  std::string csv = "base,variant,kind,item,caption,base_value,variant_value,change\n";
  const std::string base = CsvField(base_name);
  for (const Comparison& c : comparisons) {
    const std::string variant = CsvField(c.variant_name);
    for (const InputDifference& d : c.inputs)
      csv += base + "," + variant + ",input," + CsvField(d.what) + "," + CsvField(d.caption) + "," + d.base + "," +
             d.variant + ",\n";
    // The item and caption are fixed literals without commas, so they are not passed through
    // CsvField.
    auto result = [&](const char* item, const std::string& caption, double from, double to) {
      csv += base + "," + variant + ",result," + item + "," + caption + "," + Fixed3(from) + "," + Fixed3(to) + "," +
             Signed(to - from) + "\n";
    };
    result("sap_rating", "SAP rating", c.base.sap, c.variant.sap);
    // The band has no numeric change, so its last field is empty, like the input rows.
    csv += base + "," + variant + ",result,band,Band," + c.base.band + "," + c.variant.band + ",\n";
    result("total_energy_cost_gbp", "Total energy cost", c.base.cost, c.variant.cost);
    result("co2_kg_per_year", "CO2 emissions", c.base.co2, c.variant.co2);
  }
  return csv;
}

}  // namespace wendrel::cli
