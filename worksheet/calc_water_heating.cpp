// Steps 4 to 6: hot water demand (lines 39-40), solar water heating
// (lines H1-H17) and the storage, primary and combi losses (lines 41-52).
#include <algorithm>
#include <cmath>

#include "worksheet/selectors.h"
#include "calc_steps.h"  // the engine's own steps (worksheet/internal/)

namespace wendrel::calc {

namespace {

struct Collector {
  double zero_loss_efficiency;
  double heat_loss_coefficient;
  double aperture_to_gross;
};

// Opts[37] 1..3; 0 "None" has no row.
constexpr Collector kCollectorTable[] = {
    {0.6, 3.0, 0.72},   // evacuated tube
    {0.75, 6.0, 0.9},   // flat plate, glazed
    {0.9, 20.0, 1.0},   // flat plate, unglazed
};

constexpr double kDaysPerYear = 365;
constexpr double kCommunityCylinderLitres = 110;
constexpr double kCommunityLossFactor = 41.0 / 2700.0;

}  // namespace

double AssumedOccupancy(double total_floor_area) {
  const double a = total_floor_area;
  return a <= 420 ? 0.035 * a - 0.000038 * (a * a) : 8;
}

void Step4HotWaterDemand(Worksheet& ws) {
  auto& V = ws.Vals;
  const auto& O = ws.Opts;
  const double n = AssumedOccupancy(V[13]);
  V[85] = 25 * n + 38;                  // litres per day
  const double energy = (61 * n + 92) * 8.76;  // kWh/year
  V[86] = 0.85 * energy;                // (39) energy content of hot water
  V[87] = 0.15 * energy;                // (40) distribution loss
  if (O[opt::kInstantWaterHeating] == 1) V[87] = 0;
  if (O[opt::kCommunityHeating] == 1) V[87] = 0.15 * energy;
}

void Step5SolarWaterHeating(Worksheet& ws) {
  auto& V = ws.Vals;
  const auto& O = ws.Opts;
  const int type = O[opt::kCollectorType];
  const auto collector = Selector<CollectorType>(type);
  // A collector type outside the list (only from a damaged file) names no
  // collector and is treated as "None".
  if (collector != CollectorType::EvacuatedTube && collector != CollectorType::FlatPlateGlazed &&
      collector != CollectorType::FlatPlateUnglazed) {
    // Every box of the solar page but the typed 364, 365, 370 and 371.
    double* const solar = &V[360];
    std::fill(solar, solar + 4, 0.0);       // 360..363
    std::fill(solar + 6, solar + 10, 0.0);  // 366..369
    std::fill(solar + 12, solar + 17, 0.0); // 372..376
    return;
  }
  const Collector& c = kCollectorTable[type - 1];
  V[361] = c.zero_loss_efficiency;   // H2
  V[362] = c.heat_loss_coefficient;  // H3
  V[363] = DivOrZero(V[362], V[361]);  // H4 performance ratio
  double area = V[360];              // H1
  if (O[opt::kGrossArea] == 1) area = area * c.aperture_to_gross;
  V[366] = V[361] * area * V[364] * V[365];   // H7 solar energy available
  V[367] = DivOrZero(V[366], V[86] + V[87]);  // H8 solar-to-load ratio
  // H9: a ratio at or below 0 (possible only with negative inputs) gives no
  // utilisation instead of an overflowing exponential.
  V[368] = V[367] > 0 ? 1 - std::exp(-1 / V[367]) : 0;
  V[369] = 0.87 - 0.034 * V[363] + 0.0006 * (V[363] * V[363]);  // H10
  V[372] = V[371] == 0 ? V[370] : V[370] + 0.3 * (V[371] - V[370]);  // H13
  V[373] = V[85];                            // H14 daily hot water demand
  V[374] = DivOrZero(V[372], V[373]);        // H15 volume ratio
  // H16: no logarithm of a ratio at or below 0; the factor is then 0.
  V[375] = V[374] > 0 ? 1 + 0.2 * std::log(V[374]) : 0;
  V[376] = V[368] * V[366] * V[369] * V[375];  // H17 solar input
}

void Step6WaterHeatingLosses(Worksheet& ws) {
  auto& V = ws.Vals;
  const auto& O = ws.Opts;
  if (V[88] == 0) {  // no declared loss: (43)-(45) from the cylinder
    V[89] = 0;
    V[90] = 0;
    V[92] = V[91];
    if (V[91] == 0 && O[opt::kCommunityHeating] == 1) {
      V[92] = kCommunityCylinderLitres;
      V[93] = kCommunityLossFactor;
    }
    // (44a) volume factor; a volume at or below 0 has no factor.
    V[94] = V[92] > 0 ? std::pow(120 / V[92], 1.0 / 3.0) : 0;
    V[96] = kDaysPerYear * V[93] * V[92] * V[94] * V[95];  // (45)
  } else {  // (41)-(42) declared loss factor
    for (int box = 91; box <= 96; ++box) V[box] = 0;
    V[90] = V[89] * V[88] * kDaysPerYear;
  }
  V[97] = V[90] != 0 ? V[90] : V[96];  // (46)
  // (47) the dedicated solar storage's share of the loss is left out. A
  // declared loss clears box 91, so the cylinder volume is then the total
  // volume of the solar page (H12); with neither known the share is unknown
  // and the whole loss counts.
  const double cylinder = V[91] != 0 ? V[91] : V[371];
  if (O[opt::kCylinderHasSolar] == 1 && cylinder != 0) {
    V[98] = V[97] * (cylinder - V[370]) / cylinder;
  } else {
    V[98] = V[97];
  }
  V[101] = O[opt::kCylinderHasSolar] == 1 ? V[376] : 0;  // (50) solar DHW input
  V[102] = V[86] + V[87] + V[98] + V[99] + V[100] - V[101];  // (51) output from water heater
  V[103] = 0.8 * (V[87] + V[98] + V[99]) + 0.25 * (V[86] + V[100]);  // (52) heat gains
}

}  // namespace wendrel::calc
