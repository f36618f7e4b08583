#include "worksheet/calc_worksheet.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "worksheet/box_names.h"
#include "worksheet/lighting_energy.h"
#include "calc_steps.h"  // the engine's own steps (worksheet/internal/)

namespace wendrel {

namespace {

// Whether any box is NaN or infinite. x - x is +0 for every finite x and NaN
// for an infinity or a NaN, and a sum that meets a NaN stays NaN: so the sums
// stay exactly 0 while every box is finite. Nothing is written, and with GCC
// and Clang the sums run a vector of boxes at a time in four independent
// chains: two boxes a step everywhere, four where the processor has AVX2
// (chosen when the program starts). The engine benchmark pays for it: a whole
// calculation of the example takes about 245 ns with the AVX2 lanes, 275 ns
// with two lanes only, and 450 to 530 ns with a plain loop of one or eight
// scalar sums (GCC 12, -O2: the plain loop is not vectorised).
#if defined(__GNUC__)
using Pair = double __attribute__((vector_size(16)));
using Quad = double __attribute__((vector_size(32)));

template <typename Lanes>
[[gnu::always_inline]] inline bool SumsStayZero(const double* v) {
  constexpr int kLanes = sizeof(Lanes) / sizeof(double);
  constexpr int kStep = 4 * kLanes;
  static_assert(kBoxCount % kStep == 0);
  Lanes a{}, b{}, c{}, d{};
  const auto add = [v](Lanes& sum, int i) {
    Lanes x;
    std::memcpy(&x, v + i, sizeof x);
    sum += x - x;
  };
  for (int i = 0; i < kBoxCount; i += kStep) {
    add(a, i);
    add(b, i + kLanes);
    add(c, i + 2 * kLanes);
    add(d, i + 3 * kLanes);
  }
  const Lanes lanes = (a + b) + (c + d);
  double total = 0;
  for (int i = 0; i < kLanes; ++i) total += lanes[i];
  return total == 0.0;
}
#endif

#if defined(__GNUC__) && defined(__x86_64__)
[[gnu::target("avx2")]] bool SumsStayZeroAvx2(const double* v) { return SumsStayZero<Quad>(v); }

bool AnyNonFinite(const double* v) {
  static const bool avx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
  return !(avx2 ? SumsStayZeroAvx2(v) : SumsStayZero<Pair>(v));
}
#elif defined(__GNUC__)
bool AnyNonFinite(const double* v) { return !SumsStayZero<Pair>(v); }
#else
bool AnyNonFinite(const double* v) {
  double sum = 0;
  for (int i = 0; i < kBoxCount; ++i) sum += v[i] - v[i];
  return sum != 0.0;
}
#endif

// Sets every NaN or infinite box to 0; after a calculation that is seldom
// needed, so the boxes are only looked at until then.
void ZeroNonFinite(Worksheet& ws) {
  double* v = ws.Vals.data();
  if (!AnyNonFinite(v)) return;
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
  calc::LightingEnergyLines(ws);  // boxes 235 and 280, unless typed
  calc::Step12FuelCosts(ws);
  calc::Step13RatingAndBand(ws);
  calc::Step14Co2Emissions(ws);
  ZeroNonFinite(ws);
}

int HeatingRowFirstBox(const Worksheet& ws, int row) {
  const int system = ws.Opts[opt::kHeatingSystemShown] == 1 ? 1 : 0;
  return heating::FirstBoxOf(system, row);
}

int HeatingRowTextIndex(const Worksheet& ws, int row) {
  const int system = ws.Opts[opt::kHeatingSystemShown] == 1 ? 1 : 0;
  return heating::DescriptionRowOf(system, row);
}

}  // namespace wendrel
