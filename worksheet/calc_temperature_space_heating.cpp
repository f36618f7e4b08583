// Steps 9 to 11: mean internal temperature (lines 70-77), degree days
// (lines 78-80), space heating requirement, fuel requirements and the
// electricity for pumps and fans (lines 81-87).
#include "worksheet/calc_steps.h"
#include "worksheet/half_step_lookup.h"
#include "worksheet/selectors.h"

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

// Line (86): the efficiency of the system chosen in Opts[38] to heat the
// water; the main system's (box 300) unless another is chosen.
double WaterHeaterEfficiency(const Worksheet& ws) {
  switch (Selector<WaterHeater>(ws.Opts[opt::kWaterHeater])) {
    case WaterHeater::SecondarySystem: return ws.Vals[321];
    case WaterHeater::Separate: return ws.Vals[212];
    default: return ws.Vals[300];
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
  V[197] = V[300];  // (83) main system efficiency %
  V[198] = V[321];  // (84) secondary system efficiency %
  ApplySecondaryHeatingCode(ws);
  double fraction = V[196];  // (82) a value above 1 is a percentage
  if (fraction > 1) fraction = fraction / 100;
  V[199] = DivOrZero((1 - fraction) * V[195] * 100, V[197]);  // (85) main fuel
  V[200] = DivOrZero(V[195] * fraction * 100, V[198]);        // (85a) secondary fuel
  V[201] = WaterHeaterEfficiency(ws);                        // (86) water heater efficiency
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
