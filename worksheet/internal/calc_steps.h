// The fourteen steps of CalcWorksheet, one function each, and the small
// helpers they share. Internal to the engine: only the engine's own target
// (and its tests) has this folder on its include path; code outside uses
// worksheet/calc_worksheet.h.
#pragma once

#include <cstdint>

#include "worksheet/calc_worksheet.h"
#include "worksheet/worksheet.h"

namespace wendrel::calc {

// Truncates toward zero into a 64-bit integer; NaN gives 0 and values beyond
// +-1e15 are held there, so no conversion is ever undefined. Inline: the
// steps call it for every table column and count.
inline std::int64_t TruncToInt(double x) {
  constexpr double kLimit = 1e15;
  if (x > kLimit) return static_cast<std::int64_t>(kLimit);
  if (x < -kLimit) return -static_cast<std::int64_t>(kLimit);
  if (!(x == x)) return 0;  // NaN
  return static_cast<std::int64_t>(x);
}

// a / b, or 0 when b is exactly 0.
inline double DivOrZero(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

void Step1OverallDimensions(Worksheet& ws);
void Step2VentilationRate(Worksheet& ws);
void Step3HeatLosses(Worksheet& ws);
void Step4HotWaterDemand(Worksheet& ws);
void Step5SolarWaterHeating(Worksheet& ws);
void Step6WaterHeatingLosses(Worksheet& ws);
void Step7InternalGains(Worksheet& ws);
void Step8SolarAndUsefulGains(Worksheet& ws);
void Step9MeanInternalTemperature(Worksheet& ws);
void Step10DegreeDays(Worksheet& ws);
void Step11SpaceHeatingAndElectricity(Worksheet& ws);
void Step12FuelCosts(Worksheet& ws);
void Step13RatingAndBand(Worksheet& ws);
void Step14Co2Emissions(Worksheet& ws);

}  // namespace wendrel::calc
