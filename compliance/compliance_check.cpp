/*
 * Checks one worksheet against a compliance table. CheckCompliance calculates a copy of the
 * worksheet and reads its floor area, DER and main heating CO2 factor. It finds the fuel from that
 * factor, then builds and calculates the notional dwelling to get C_H and C_L, and from these
 * derives the TER and the verdict. The fabric and air checks run beside this on the same
 * calculated copy: one average and one worst U check per element type that has area, then the
 * pressure test. Every comparison is made on figures rounded to two decimals, as the report prints
 * them.
 */
#include "compliance/compliance_check.h"

#include <algorithm>
#include <cmath>

#include "compliance/compliance_inputs.h"
#include "compliance/notional_dwelling.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::compliance {

namespace {

// The page 3 rows of each element type.
using box::ElementRow;
constexpr ElementRow kWallRows[] = {box::kWalls1Row, box::kWalls2Row};
constexpr ElementRow kFloorRows[] = {box::kGroundFloorRow};
constexpr ElementRow kRoofRows[] = {box::kRoof1Row, box::kRoof2Row};
constexpr ElementRow kOpeningRows[] = {box::kDoorsRow, box::kWindows1Row, box::kWindows2Row, box::kRooflightsRow};
using box::kPressureTest, box::kSpaceAndWaterCo2, box::kPumpsFansCo2, box::kLightingCo2;

// Rounds through std::round of the value times 100, so 2.203 becomes 2.2 and 2.206 becomes 2.21.
double Round2(double x) { return std::round(x * 100) / 100; }

// A figure compared with its limit as the report prints both, to two
// decimals: an average of 2.203 shows as 2.20 and passes a limit of 2.2.
bool AtMost(double value, double limit) { return Round2(value) <= limit + 1e-9; }

// The "Other" row of line 31 counts with the element type the user says it
// is; when nothing is said its kind is a guess and it is not checked.
std::optional<ElementType> OtherRowType(const Worksheet& ws) {
  // `said` is set by OtherElementKind; when it stays false the guessed kind is ignored and the
  // Other row joins no element type.
  bool said = false;
  const OtherKind kind = OtherElementKind(ws, &said);
  if (!said) return std::nullopt;
  switch (kind) {
    case OtherKind::Wall: return ElementType::Walls;
    case OtherKind::Floor: return ElementType::Floors;
    case OtherKind::Roof: return ElementType::Roofs;
    // A party wall falls through to nullopt because it belongs to none of the four element types
    // that are checked.
    case OtherKind::PartyWall: break;
  }
  return std::nullopt;
}

// Takes the listed rows, plus the Other row when the user said it is of this type. Rows with an
// area of 0 or below are left out of both figures. Checks are added only if some row has area, so
// the division never has a zero area. Example: walls of 50 m² at U 0.30 and 30 m² at U 0.40 give
// an average of (15 + 12) / 80 = 0.3375 and a worst U of 0.40.
template <std::size_t N>
void AddElementChecks(const Worksheet& ws, const ElementRow (&listed)[N], ElementType type, const char* average_limit,
                      const char* worst_limit, const PartLTable& table, std::vector<Check>& checks) {
  std::vector<ElementRow> rows(std::begin(listed), std::end(listed));
  if (OtherRowType(ws) == type) rows.push_back(box::kOtherRow);
  double area = 0, au = 0, worst = 0;
  bool any = false;
  for (const ElementRow& r : rows) {
    const double a = ws.Vals[r.area];
    if (a <= 0) continue;
    any = true;
    area += a;
    au += a * ws.Vals[r.u];
    worst = std::max(worst, ws.Vals[r.u]);
  }
  if (!any) return;
  const double average = au / area;
  const double avg_limit = table.Value(average_limit);
  const double max_limit = table.Value(worst_limit);
  checks.push_back({CheckKind::AverageU, type, average, avg_limit, AtMost(average, avg_limit)});
  checks.push_back({CheckKind::WorstU, type, worst, max_limit, AtMost(worst, max_limit)});
}

}  // namespace

// Works in two passes. The first returns mains gas at once, whatever heat it supplies. The second
// keeps the first system with the strictly largest heat, so the earlier system wins a tie. Systems
// without a fuel are skipped in both passes.
const Fuel* DecidingFuel(const std::vector<MainSystem>& systems) {
  for (const MainSystem& s : systems)
    if (s.fuel != nullptr && s.fuel->key == "mains_gas") return s.fuel;
  const MainSystem* best = nullptr;
  for (const MainSystem& s : systems)
    if (s.fuel != nullptr && (best == nullptr || s.heat > best->heat)) best = &s;
  return best != nullptr ? best->fuel : nullptr;
}

// Returns the first fuel, in table order, that lies within fuel_match_tolerance of `co2`; where
// tolerances overlap, the earlier entry wins.
const Fuel* FuelByCo2(double co2, const PartLTable& table) {
  const double tolerance = table.Value("fuel_match_tolerance");
  for (const Fuel& f : table.fuels)
    if (std::fabs(f.co2 - co2) <= tolerance) return &f;
  return nullptr;
}

// Example: C_H 2000 kg, fuel factor 1.0, C_L 300 kg, 100 m² and improvement 0.2 give (2000 + 300)
// / 100 × 0.8 = 18.4. The floor area guard keeps the division from being by zero.
double TargetEmissionRate(double c_h, double c_l, double fuel_factor, double floor_area, double improvement) {
  if (floor_area <= 0) return 0;
  return (c_h * fuel_factor + c_l) / floor_area * (1 - improvement);
}

// Example: a DER of 18.404 and a TER of 18.40 both round to 18.40, so the dwelling passes. A DER
// of 20.00 against a TER of 16.00 fails with an excess of 4.00 and 25 %. A TER of 0 or below gives
// no percentage, so nothing is divided by it.
void Verdict(double der, double ter, bool& pass, double& excess, double& excess_percent) {
  const double d = Round2(der), t = Round2(ter);
  pass = d <= t;
  excess = pass ? 0 : d - t;
  excess_percent = pass || t <= 0 ? 0 : 100 * (d - t) / t;
}

// Adds the checks in a fixed order: walls, floors, roofs, openings, then air permeability. The
// report lists them in this order.
std::vector<Check> FabricAndAirChecks(const Worksheet& ws, const PartLTable& t) {
  std::vector<Check> checks;
  AddElementChecks(ws, kWallRows, ElementType::Walls, "limit_wall_average", "limit_wall_worst", t, checks);
  AddElementChecks(ws, kFloorRows, ElementType::Floors, "limit_floor_average", "limit_floor_worst", t, checks);
  AddElementChecks(ws, kRoofRows, ElementType::Roofs, "limit_roof_average", "limit_roof_worst", t, checks);
  AddElementChecks(ws, kOpeningRows, ElementType::Openings, "limit_openings_average", "limit_openings_worst", t,
                   checks);
  const double q50 = ws.Vals[kPressureTest];
  // Any non-zero pressure test value gives a check.
  if (q50 != 0) {
    const double limit = t.Value("limit_air_permeability");
    checks.push_back({CheckKind::AirPermeability, ElementType::Walls, q50, limit, AtMost(q50, limit)});
  }
  return checks;
}

// Also true for an empty list of checks, as std::all_of is.
bool ComplianceResult::AllChecksPass() const {
  return std::all_of(checks.begin(), checks.end(), [](const Check& c) { return c.pass; });
}

ComplianceResult CheckCompliance(const Worksheet& input, const PartLTable& table) {
  ComplianceResult r;
  // Works on a copy, so the caller's worksheet is left exactly as given.
  Worksheet actual = input;
  CalcWorksheet(actual);
  r.floor_area = actual.Vals[box::kTotalFloorArea];
  r.der = actual.Vals[box::kCo2EmissionRate];
  r.main_co2_factor = actual.Vals[box::kMainHeatingEmissionFactor];
  // The worksheet has one main heating system; the rule for two is the same.
  const Fuel* main = FuelByCo2(r.main_co2_factor, table);
  r.fuel_recognised = main != nullptr;
  // Passes a single system, with the actual dwelling's space heating requirement as its heat.
  r.fuel = DecidingFuel({{main, actual.Vals[box::kSpaceHeatingRequirement]}});
  // An unknown fuel falls back to mains gas; if the table has no mains gas either, the fuel factor
  // stays 1.
  if (r.fuel == nullptr) r.fuel = table.FindFuel("mains_gas");
  r.fuel_factor = r.fuel != nullptr ? r.fuel->fuel_factor : 1;
  // The notional dwelling is built from the calculated actual one and must be calculated itself
  // before its CO2 boxes are read.
  r.notional = NotionalWorksheet(actual, table);
  CalcWorksheet(r.notional);
  r.c_h = r.notional.Vals[kSpaceAndWaterCo2] + r.notional.Vals[kPumpsFansCo2];
  r.c_l = r.notional.Vals[kLightingCo2];
  // The checks are kept even with no floor area, although the report then prints none of them.
  r.checks = FabricAndAirChecks(actual, table);
  r.ok = r.floor_area > 0;
  // With no floor area, ter, improvement, pass and the excess figures keep their defaults, so pass
  // stays false.
  if (!r.ok) return r;
  r.improvement = table.Value("improvement");
  r.ter = TargetEmissionRate(r.c_h, r.c_l, r.fuel_factor, r.floor_area, r.improvement);
  Verdict(r.der, r.ter, r.pass, r.excess, r.excess_percent);
  return r;
}

ComplianceResult CheckCompliance(const Worksheet& actual) { return CheckCompliance(actual, BuiltInPartLTable()); }

}  // namespace wendrel::compliance
