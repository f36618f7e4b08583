// Steps 9 to 11: mean internal temperature (lines 70-77), degree days
// (lines 78-80), space heating requirement, fuel requirements and the
// electricity for pumps and fans (lines 81-87).
#include "worksheet/half_step_lookup.h"
#include "worksheet/selectors.h"
#include "calc_steps.h"  // the engine's own steps (worksheet/internal/)

namespace wendrel::calc {

namespace {

constexpr double kKiloWattHoursPerDegreeDayWatt = 0.024;
constexpr double kPumpElectricity = 130;        // kWh/year per heating pump
constexpr double kFluedFanElectricity = 45;     // kWh/year per fan-assisted flue
constexpr double kWarmAirFanFactor = 0.6;       // kWh/year per m3
constexpr double kMechanicalVentFactor = 1.22;  // kWh/year per m3 and unit of SFP
constexpr double kKeepHotWithClock = 600, kKeepHotNoClock = 900;
constexpr double kSolarPumpElectricity = 75;
constexpr int kSecondaryCodeFixed = 23;         // box 219 code for a fixed 10 %

// Column 1..max from a table box, 1 when out of range.
int ColumnFrom(double box, int max) {
  const std::int64_t c = TruncToInt(box);
  return c >= 1 && c <= max ? static_cast<int>(c) : 1;
}

// Box 219, the secondary-heating code: integer part 0 is no code and box 196
// keeps what was typed or picked; 23 means 10 %; 24..26 read column 1..3 of
// the secondary fraction table at the HLP; codes above 26 name nothing; any
// other code is itself the fraction and replaces box 196.
void ApplySecondaryHeatingCode(Worksheet& ws) {
  auto& V = ws.Vals;
  const std::int64_t code = TruncToInt(V[219]);
  if (code == 0 || code > kSecondaryCodeFixed + 3) return;
  if (code == kSecondaryCodeFixed) {
    V[196] = 10;
  } else if (code > kSecondaryCodeFixed) {
    V[196] = HalfStepLookup(kSecondaryFractionTable, V[81],
                            static_cast<int>(code - kSecondaryCodeFixed));
  } else {
    V[196] = V[219];
  }
}

// Row 4c of the main system: box 306 adjusts the space heating efficiency,
// box 307 the water heating efficiency, and box 308 says how (the third
// value of each line of the Table 4c file).
enum class Table4cKind { None, Points, Factor };
constexpr double kTable4cPoints = 1;  // box 308: percentage points added
constexpr double kTable4cFactor = 2;  // box 308: a factor in % that multiplies

// The kind of a row-4c line picked before the Table 4c file said the kind of
// each line, so that box 308 was left 0. That older table held two kinds of
// line whose values never overlap: the boiler adjustments in percentage
// points, all within -5..+3 (underfloor heating and load or weather
// compensators +1.5 to +3 on space heating and 0 on water; no room
// thermostat or no boiler interlock -5, on water too for a regular boiler),
// and the factors in %, all within 70..110 (community heating charging 100
// to 110, heat pumps 70 to 100). Values that fit neither (a line typed into
// an edited table) are not applied.
Table4cKind KindOfOlderTable4cLine(double space, double water) {
  const auto points = [](double v) { return v >= -5 && v <= 3; };
  const auto factor = [](double v) { return v >= 70 && v <= 110; };
  if (points(space) && points(water)) return Table4cKind::Points;
  if (factor(space) && factor(water)) return Table4cKind::Factor;
  return Table4cKind::None;
}

// How row 4c of the main system applies: none when no line is picked (boxes
// 306 to 308 all 0, which rates as before) or box 308 names no kind.
Table4cKind MainTable4cKind(const Worksheet& ws) {
  const auto& V = ws.Vals;
  if (V[306] == 0 && V[307] == 0 && V[308] == 0) return Table4cKind::None;
  if (V[308] == kTable4cPoints) return Table4cKind::Points;
  if (V[308] == kTable4cFactor) return Table4cKind::Factor;
  if (V[308] == 0) return KindOfOlderTable4cLine(V[306], V[307]);
  return Table4cKind::None;
}

// The row-4a efficiency with a row-4c value: points are added, a factor in %
// multiplies. An efficiency of 0 (no row-4a line) has nothing to adjust, and
// a factor of 0 is no factor.
double AdjustedEfficiency(double efficiency, double adjustment, Table4cKind kind) {
  if (efficiency == 0) return efficiency;
  switch (kind) {
    case Table4cKind::Points: return efficiency + adjustment;
    case Table4cKind::Factor: return adjustment == 0 ? efficiency : efficiency * adjustment / 100;
    case Table4cKind::None: break;
  }
  return efficiency;
}

// Line (86): the efficiency of the system chosen in Opts[38] to heat the
// water; the main system's (box 300 with the water value of row 4c) unless
// another is chosen. The secondary system's row 4c is not applied.
double WaterHeaterEfficiency(const Worksheet& ws, Table4cKind main_kind) {
  switch (Selector<WaterHeater>(ws.Opts[opt::kWaterHeater])) {
    case WaterHeater::SecondarySystem: return ws.Vals[321];
    case WaterHeater::Separate: return ws.Vals[212];
    default: return AdjustedEfficiency(ws.Vals[300], ws.Vals[307], main_kind);
  }
}

}  // namespace

void Step9MeanInternalTemperature(Worksheet& ws) {
  auto& V = ws.Vals;
  // Heating type and responsiveness: the emitter's row 4d (boxes 309 and
  // 310) decides where it gives them, as for a boiler with underfloor
  // heating; otherwise the system's row 4a (boxes 301 and 302).
  const int heating_type = ColumnFrom(V[309] != 0 ? V[309] : V[301], 5);
  V[180] = HalfStepLookup(kLivingAreaTemperatureTable, V[81], heating_type);  // (70)
  V[181] = V[313];                                 // (71) temperature adjustment
  const double responsiveness = V[310] != 0 ? V[310] : V[302] != 0 ? V[302] : 1;
  V[182] = V[80] == 0 ? 0 : (V[178] / V[80] - 4) * 0.2 * responsiveness;  // (72)
  V[183] = V[180] + V[181] + V[182];               // (73)
  const int control = ColumnFrom(V[311], 3);
  V[184] = HalfStepLookup(kZoneTemperatureDifferenceTable, V[81], control);  // (74)
  V[186] = DivOrZero(100 * V[185], V[13]);          // (75) living area fraction %
  V[187] = 100 - V[186];                           // (76)
  V[188] = V[183] - (V[187] / 100) * V[184];       // (77) mean internal temperature
}

void Step10DegreeDays(Worksheet& ws) {
  auto& V = ws.Vals;
  V[190] = DivOrZero(V[178], V[80]);  // (78) temperature rise from gains
  V[191] = V[188] - V[190];           // (79) base temperature
  V[192] = HalfStepLookup(kDegreeDayTable, V[191]);  // (80) degree days
}

void Step11SpaceHeatingAndElectricity(Worksheet& ws) {
  auto& V = ws.Vals;
  const auto& O = ws.Opts;
  V[195] = kKiloWattHoursPerDegreeDayWatt * V[192] * V[80];  // (81)
  const Table4cKind main_kind = MainTable4cKind(ws);
  V[197] = AdjustedEfficiency(V[300], V[306], main_kind);  // (83) main system efficiency %, row 4a with 4c
  V[198] = V[321];  // (84) secondary system efficiency %
  ApplySecondaryHeatingCode(ws);
  double fraction = V[196];  // (82) a value above 1 is a percentage
  if (fraction > 1) fraction = fraction / 100;
  V[199] = DivOrZero((1 - fraction) * V[195] * 100, V[197]);  // (85) main fuel
  V[200] = DivOrZero(V[195] * fraction * 100, V[198]);        // (85a) secondary fuel
  V[201] = WaterHeaterEfficiency(ws, main_kind);             // (86) water heater efficiency
  V[202] = DivOrZero(100 * V[102], V[201]);                   // (86a)
  V[204] = static_cast<double>(TruncToInt(V[203])) * kPumpElectricity;      // (87a)
  V[206] = static_cast<double>(TruncToInt(V[205])) * kFluedFanElectricity;  // (87b)
  V[207] = O[opt::kWarmAirFans] != 0 ? kWarmAirFanFactor * V[14] : 0;       // (87c)
  const auto ventilation = Selector<MechanicalVentilation>(O[opt::kMechanicalVentilation]);  // (87d)
  if (ventilation == MechanicalVentilation::MechanicalExtract ||
      ventilation == MechanicalVentilation::BalancedWholeHouse ||
      ventilation == MechanicalVentilation::PositiveInputFromOutside) {
    const double sfp = V[318] == 0 ? 1 : V[318];
    V[208] = kMechanicalVentFactor * V[14] * sfp;
  } else {
    V[208] = 0;
  }
  switch (Selector<KeepHot>(O[opt::kKeepHot])) {  // (87e)
    case KeepHot::WithTimeClock: V[209] = kKeepHotWithClock; break;
    case KeepHot::NoTimeClock: V[209] = kKeepHotNoClock; break;
    default: V[209] = 0; break;
  }
  V[210] = O[opt::kSolarPump] == 1 ? kSolarPumpElectricity : 0;  // (87f)
  V[211] = V[204] + V[206] + V[207] + V[208] + V[209] + V[210];   // (87) total
}

}  // namespace wendrel::calc
