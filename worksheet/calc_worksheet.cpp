#include "worksheet/calc_worksheet.h"

#include <cmath>
#include <limits>

#include "worksheet/box_names.h"
#include "worksheet/calc_steps.h"

namespace wendrel {

namespace calc {

std::int64_t TruncToInt(double x) {
  constexpr double kLimit = 1e15;
  if (std::isnan(x)) return 0;
  if (x > kLimit) return static_cast<std::int64_t>(kLimit);
  if (x < -kLimit) return -static_cast<std::int64_t>(kLimit);
  return static_cast<std::int64_t>(x);
}

}  // namespace calc

namespace {

// Sets every NaN or infinite box to 0. Written as a comparison (false for
// NaN) so the compiler turns the loop into a few vector instructions.
void ZeroNonFinite(Worksheet& ws) {
  double* v = ws.Vals.data();
  for (int i = 0; i < kBoxCount; ++i) {
    v[i] = std::fabs(v[i]) <= std::numeric_limits<double>::max() ? v[i] : 0.0;
  }
}

}  // namespace

void CalcWorksheet(Worksheet& ws) {
  calc::Step1OverallDimensions(ws);
  calc::Step2VentilationRate(ws);
  calc::Step3HeatLosses(ws);
  calc::Step4HotWaterDemand(ws);
  calc::Step5SolarWaterHeating(ws);
  calc::Step6WaterHeatingLosses(ws);
  calc::Step7InternalGains(ws);
  calc::Step8SolarAndUsefulGains(ws);
  calc::Step9MeanInternalTemperature(ws);
  calc::Step10DegreeDays(ws);
  calc::Step11SpaceHeatingAndElectricity(ws);
  calc::Step12FuelCosts(ws);
  calc::Step13RatingAndBand(ws);
  calc::Step14Co2Emissions(ws);
  ZeroNonFinite(ws);
}

int HeatingRowFirstBox(const Worksheet& ws, int row) {
  const int system = ws.Opts[opt::kHeatingSystemShown] == 1 ? 1 : 0;
  // Each system keeps three boxes per heating row, the main system's from box 300.
  return 300 + 3 * heating::kRows * system + 3 * (row - 1);
}

int HeatingRowTextIndex(const Worksheet& ws, int row) {
  const int system = ws.Opts[opt::kHeatingSystemShown] == 1 ? 1 : 0;
  return heating::DescriptionRowOf(system, row);
}

}  // namespace wendrel
