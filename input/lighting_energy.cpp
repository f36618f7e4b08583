/*
 * Computes the yearly lighting electricity as a base figure times a low-energy-lamp factor times a
 * daylight factor, keeping each part in the result beside the total.
 */
#include "input/lighting_energy.h"

#include <algorithm>
#include <cmath>

namespace wendrel {

namespace {
constexpr double kBaseCoefficient = 59.73;
constexpr double kBaseExponent = 0.4714;
constexpr double kLowEnergySaving = 0.50;
constexpr double kDaylightLimit = 0.095;
constexpr double kDaylightAboveLimit = 0.96;
constexpr double kGlazingFactor = 0.9;

// NaN, infinities and negatives all become 0, so pow never sees a negative base.
double NotNegative(double x) { return std::isfinite(x) && x > 0 ? x : 0; }
}  // namespace

LightingResult LightingEnergy(const LightingInputs& in) {
  LightingResult r;
  const double tfa = NotNegative(in.total_floor_area);
  const double n = NotNegative(in.occupants);
  r.base = kBaseCoefficient * std::pow(tfa * n, kBaseExponent);
  const double outlets = NotNegative(in.fixed_outlets);
  // Example: 10 outlets with 4 low-energy gives 1 - 0.5 x 4/10 = 0.8. With 12 low-energy, the
  // count is capped at 10, giving 0.5.
  if (outlets > 0) r.low_energy_factor = 1 - kLowEnergySaving * std::min(NotNegative(in.low_energy_outlets), outlets) / outlets;
  const double g = NotNegative(in.daylight_factor);
  // At g = 0.095 the quadratic gives about 0.96, so the two branches meet.
  r.daylight_factor = g <= kDaylightLimit ? 52.2 * g * g - 9.94 * g + 1.433 : kDaylightAboveLimit;
  r.energy = r.base * r.low_energy_factor * r.daylight_factor;
  return r;
}

double DaylightContribution(double area, double light_transmittance, double frame_factor, double access_factor) {
  return kGlazingFactor * NotNegative(area) * NotNegative(light_transmittance) * NotNegative(frame_factor) *
         NotNegative(access_factor);
}

}  // namespace wendrel
