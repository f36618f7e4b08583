#include "compliance/notional_dwelling.h"

#include <algorithm>

#include "compliance/compliance_inputs.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/lighting_energy.h"
#include "worksheet/selectors.h"

namespace wendrel::compliance {

namespace {

using box::ElementRow;
using namespace box;

// The solar rows facing east and west (0 North .. 8 Rooflights).
constexpr int kEastRow = 2, kWestRow = 6;
// Table 4 rows of page 7: row 4a (efficiency, heating type, responsiveness),
// 4d (heating type, responsiveness, control type), 4e (control type,
// temperature adjustment).
constexpr int kRow4a = 1, kRow4d = 4, kRow4e = 5;

void SetElement(Worksheet& ws, ElementRow e, double area, double u) {
  ws.Vals[e.area] = area;
  ws.Vals[e.u] = u;
}

}  // namespace

NotionalOpenings NotionalOpeningsFor(double total_floor_area, double gross_wall, const PartLTable& table) {
  NotionalOpenings o;
  const double wall = std::max(gross_wall, 0.0);
  o.openings = std::clamp(table.Value("openings_fraction") * total_floor_area, 0.0, wall);
  o.door = std::min(table.Value("door_area"), o.openings);
  o.windows = std::max(o.openings - o.door, 0.0);
  o.net_wall = wall - o.openings;
  return o;
}

int NotionalFans(double total_floor_area, const PartLTable& table) {
  return static_cast<int>(total_floor_area > table.Value("fans_floor_area_limit") ? table.Value("fans_large")
                                                                                   : table.Value("fans_small"));
}

double GrossExposedWall(const Worksheet& a) {
  const auto& V = a.Vals;
  return V[kWalls1Row.area] + V[kWalls2Row.area] + V[kDoorsRow.area] + V[kWindows1Row.area] + V[kWindows2Row.area];
}

Worksheet NotionalWorksheet(const Worksheet& actual, const PartLTable& t) {
  Worksheet n = actual;
  auto& V = n.Vals;
  auto& O = n.Opts;
  const auto& A = actual.Vals;
  // Floors, storey heights and the living area (box 185) stay as they are.
  double tfa = 0;
  for (const int area : {box::kGroundFloorArea, box::kFirstFloorArea, box::kSecondFloorArea, box::kThirdFloorArea})
    tfa += A[area];

  // Page 2: natural ventilation with the notional fans and permeability.
  V[kChimneys] = 0;
  V[kOpenFlues] = 0;
  V[kFans] = NotionalFans(tfa, t);
  V[kFluelessFires] = 0;
  V[kPressureTest] = t.Value("air_permeability");
  V[kShelteredSides] = t.Value("sheltered_sides");
  O[opt::kVentilationType] = static_cast<std::int32_t>(t.Value("ventilation_choice"));
  O[opt::kVentilationFans] = static_cast<std::int32_t>(VentilationFans::None);
  O[opt::kMechanicalVentilation] = static_cast<std::int32_t>(MechanicalVentilation::None);

  // Page 3: the elements.
  const NotionalOpenings open = NotionalOpeningsFor(tfa, GrossExposedWall(actual), t);
  SetElement(n, kDoorsRow, open.door, t.Value("door_u"));
  SetElement(n, kWindows1Row, open.windows, t.Value("window_u"));
  SetElement(n, kWindows2Row, 0, 0);
  SetElement(n, kRooflightsRow, 0, 0);
  SetElement(n, kGroundFloorRow, A[kGroundFloorRow.area], t.Value("floor_u"));
  SetElement(n, kWalls1Row, open.net_wall, t.Value("wall_u"));
  SetElement(n, kWalls2Row, 0, 0);
  SetElement(n, kRoof1Row, A[kRoof1Row.area] + A[kRoof2Row.area] + A[kRooflightsRow.area], t.Value("roof_u"));
  SetElement(n, kRoof2Row, 0, 0);
  // The "Other" row by its kind: a party wall is no heat-loss element and
  // leaves the thermal-bridge total; a floor or roof takes its own U.
  switch (OtherElementKind(actual)) {
    case OtherKind::PartyWall: SetElement(n, kOtherRow, 0, 0); break;
    case OtherKind::Floor: SetElement(n, kOtherRow, A[kOtherRow.area], t.Value("floor_u")); break;
    case OtherKind::Roof: SetElement(n, kOtherRow, A[kOtherRow.area], t.Value("roof_u")); break;
    case OtherKind::Wall: SetElement(n, kOtherRow, A[kOtherRow.area], t.Value("wall_u")); break;
  }
  O[opt::kThermalBridging] = static_cast<std::int32_t>(ThermalBridging::TypedY);
  V[box::kThermalBridgesTyped] = t.Value("thermal_bridging_y");

  // Page 4: the boiler heats a 150-litre cylinder.
  O[opt::kInstantWaterHeating] = 0;
  O[opt::kCommunityHeating] = 0;
  O[opt::kCylinderHasSolar] = 0;
  O[opt::kCollectorType] = static_cast<std::int32_t>(CollectorType::None);
  O[opt::kSolarPump] = 0;
  V[kDeclaredLoss] = 0;
  V[kCylinderVolume] = t.Value("cylinder_volume");
  V[kStorageLossFactor] = t.Value("cylinder_loss_factor");
  V[kTemperatureFactor] = t.Value("cylinder_temperature_factor");
  V[kPrimaryLoss] = t.Value("primary_circuit_loss");
  V[kCombiLoss] = 0;

  // Page 5: lighting outlets, the pump's gain, no warm air.
  const double outlets = t.Value("lighting_outlets");
  V[kLightingOutlets] = outlets;
  V[kLowEnergyOutlets] = outlets * t.Value("low_energy_fraction");
  V[kCentralHeatingPumps] = t.Value("heating_pumps");
  O[opt::kWarmAirGains] = 0;
  O[opt::kWarmAirFans] = 0;

  // Page 6: the windows, half east and half west; every other row empty.
  for (int row = 0; row < solar::kRows; ++row)
    for (int c = 0; c < solar::kBoxesPerRow - 1; ++c) V[solar::FirstBoxOf(row) + c] = 0;
  for (const int row : {kEastRow, kWestRow}) {
    const int k = solar::FirstBoxOf(row);
    V[k] = t.Value("window_access_percent");
    V[k + 1] = open.windows / 2;
    V[k + 2] = t.Value("window_flux_east_west");
    V[k + 3] = t.Value("window_g");
    V[k + 4] = t.Value("window_frame_factor");
  }

  // Page 7: the gas boiler with radiators and its controls, both systems.
  for (int b = heating::FirstBoxOf(0, 1); b < heating::FirstBoxOf(2, 1); ++b) V[b] = 0;
  const int a = heating::FirstBoxOf(0, kRow4a);
  V[a] = t.Value("boiler_efficiency");
  V[a + 1] = t.Value("heating_type");
  V[a + 2] = t.Value("responsiveness");
  const int d = heating::FirstBoxOf(0, kRow4d);
  V[d] = t.Value("heating_type");
  V[d + 1] = t.Value("responsiveness");
  V[d + 2] = t.Value("control_type");
  const int e = heating::FirstBoxOf(0, kRow4e);
  V[e] = t.Value("control_type");
  V[e + 1] = t.Value("temperature_adjustment");
  const int s = heating::FirstBoxOf(1, kRow4a);
  V[s] = t.Value("secondary_efficiency");
  V[s + 1] = t.Value("heating_type");
  V[s + 2] = t.Value("responsiveness");
  // The descriptions of the actual dwelling's Table 4 picks don't describe these.
  for (int system = 0; system <= 1; ++system)
    for (const int row : heating::kAllRows) n.ProjData[heating::DescriptionRowOf(system, row)].SetText("");

  // Page 9: 10 % secondary heat, the boiler heats the water, pump and flue fan.
  V[box::kSecondaryFraction] = t.Value("secondary_fraction");
  V[box::kSecondaryHeatingCode] = 0;
  O[opt::kWaterHeater] = static_cast<std::int32_t>(WaterHeater::MainSystem);
  V[box::kSeparateWaterHeaterEfficiency] = 0;
  V[kHeatingPumps] = t.Value("heating_pumps");
  V[kFanFlues] = t.Value("flue_fans");
  O[opt::kKeepHot] = static_cast<std::int32_t>(KeepHot::None);
  O[opt::kOnPeakColumn] = 0;

  // Pages 10 and 12: the Appendix L lighting energy, no technology, the
  // SAP 2005 CO2 factors.
  LightingInputs light;
  light.total_floor_area = tfa;
  light.occupants = calc::AssumedOccupancy(tfa);
  light.fixed_outlets = V[kLightingOutlets];
  light.low_energy_outlets = V[kLowEnergyOutlets];
  light.daylight_factor =
      tfa > 0 ? DaylightContribution(open.windows, t.Value("window_light_transmittance"),
                                     t.Value("window_frame_factor"), t.Value("window_light_access")) / tfa
              : 0;
  const double lighting = LightingEnergy(light).energy;
  V[box::kLightingEnergy] = lighting;
  V[box::kLightingEnergyForCo2] = lighting;
  SetLightingEnergyTyped(n, true);  // its own figure, kept by the calculation
  V[box::kEnergyProducedOrSaved] = 0;
  V[kTechnologyEnergy] = 0;
  const double gas = t.Value("co2_mains_gas");
  const double electricity = t.Value("co2_electricity");
  V[box::kMainHeatingEmissionFactor] = gas;
  V[box::kWaterHeatingEmissionFactor] = gas;
  V[box::kSecondaryHeatingEmissionFactor] = electricity;
  V[box::kPumpsFansEmissionFactor] = electricity;
  V[box::kLightingEmissionFactor] = electricity;
  V[box::kProducedOrSavedEmissionFactor] = 0;
  V[box::kTechnologyEmissionFactor] = 0;
  return n;
}

}  // namespace wendrel::compliance
