// Steps 7 and 8: internal gains (lines 53-55), solar gains and useful gains
// (lines 56-69). All gains in watts.
#include <cmath>

#include "worksheet/selectors.h"
#include "calc_steps.h"  // the engine's own steps (worksheet/internal/)

namespace wendrel::calc {

namespace {
constexpr double kFanGainPerM3 = 0.06;       // W per m3 of dwelling volume
constexpr double kBalancedFanFactor = 2.0;   // Opts[24] item 1
constexpr double kExtractFanFactor = 0.8;    // Opts[24] item 2
constexpr double kPumpGain = 10;             // W per central heating or oil pump
constexpr double kHoursPerYearInThousands = 8.76;  // kWh/year to W
constexpr double kSolarAccessFixedFactor = 0.9;
constexpr double kUtilisationConstant = 18;
}  // namespace

void Step7InternalGains(Worksheet& ws) {
  auto& V = ws.Vals;
  const auto& O = ws.Opts;
  const double n = AssumedOccupancy(V[13]);
  // (53) lights, appliances, cooking and metabolic
  V[107] = V[13] > 282 ? 824 + 75.5 * n : 74 + 2.66 * V[13] + 75.5 * n;
  V[110] = DivOrZero(V[109], V[108]);  // low-energy lighting ratio
  V[111] = 1 - 0.5 * V[110];           // (53a)
  V[113] = O[opt::kWarmAirGains] == 1 ? kFanGainPerM3 * V[14] : 0;
  double fan_factor = 0;
  switch (Selector<VentilationFans>(O[opt::kVentilationFans])) {
    case VentilationFans::BalancedWholeHouse: fan_factor = kBalancedFanFactor; break;
    case VentilationFans::MechanicalExtract: fan_factor = kExtractFanFactor; break;
    default: break;
  }
  V[114] = fan_factor * kFanGainPerM3 * V[14];
  V[115] = kPumpGain * V[112] + V[113] + V[114];  // (53b) overwrites anything typed
  V[116] = V[103] / kHoursPerYearInThousands;     // (54) water heating gains
  V[117] = V[107] + V[115] + V[116] - V[111];     // (55) total internal gains
}

void Step8SolarAndUsefulGains(Worksheet& ws) {
  auto& V = ws.Vals;
  V[174] = 0;  // (65) total solar gains
  for (int i = 0; i <= 8; ++i) {  // (56)..(64) North .. Northwest, rooflights
    const int k = 120 + 6 * i;
    // access factor %, area, flux, 0.9, transmittance, frame factor
    V[k + 5] = (V[k] / 100) * V[k + 1] * V[k + 2] * kSolarAccessFixedFactor * V[k + 3] * V[k + 4];
    V[174] += V[k + 5];
  }
  V[175] = V[117] + V[174];          // (66) total gains
  V[176] = DivOrZero(V[175], V[80]); // (67) gains to loss ratio
  // (68) a ratio at or below 0 (possible only with negative inputs) gives no
  // utilisation instead of an overflowing exponential.
  V[177] = V[176] > 0 ? 1 - std::exp(-kUtilisationConstant / V[176]) : 0;
  V[178] = V[177] * V[175];          // (69) useful gains
}

}  // namespace wendrel::calc
