/*
 * Works out lighting electricity by the formula in the header. LightingInputsOf gathers floor
 * area, occupancy, outlets and a daylight factor from the window rows, and LightingEnergy applies
 * the three factors. LightingEnergyLines writes the result into both lighting boxes unless
 * Opts[101] marks them typed, so a typed figure survives every recalculation.
 */
#include "worksheet/lighting_energy.h"

#include <algorithm>
#include <cmath>

#include "worksheet/box_names.h"
#include "calc_steps.h"  // the engine's own steps (worksheet/internal/)

namespace wendrel {

namespace {
constexpr double kBaseCoefficient = 59.73;
constexpr double kBaseExponent = 0.4714;
constexpr double kLowEnergySaving = 0.50;
constexpr double kDaylightLimit = 0.095;
constexpr double kDaylightAboveLimit = 0.96;
constexpr double kGlazingFactor = 0.9;


// NaN, infinities and negatives all become 0, so pow never gets a negative base and a bad figure
// adds nothing to a product.
double NotNegative(double x) { return std::isfinite(x) && x > 0 ? x : 0; }

// The light transmittance of the glazing, from the solar transmittance the
// row holds (the menu's values: single 0.85, double 0.63 to 0.76, triple
// 0.57 to 0.68).
double LightTransmittance(double solar) {
  if (solar >= 0.8) return 0.90;  // single glazed
  // For example, 0.63 gives 0.80 (double), while 0.68 fails both tests and gives 0.70 (triple).
  if (solar >= 0.70 || (solar > 0.6 && solar < 0.64)) return 0.80;  // double glazed
  return solar > 0 ? 0.70 : 0;  // triple glazed
}

// The light access factor for the overshading the access factor % stands for
// (heavy 30, more than average 54, average 77, very little 100).
double LightAccess(double access_percent) {
  if (access_percent >= 100) return 1.0;
  if (access_percent >= 77) return 0.83;
  if (access_percent >= 54) return 0.67;
  // Values between the listed ones fall to the next lower class, so 60 gives 0.67. A value of 0 or
  // less gives 0, which drops the row from G_L.
  return access_percent > 0 ? 0.5 : 0;
}

}  // namespace

LightingResult LightingEnergy(const LightingInputs& in) {
  LightingResult r;
  const double tfa = NotNegative(in.total_floor_area);
  const double n = NotNegative(in.occupants);
  // With no floor area or occupancy the base is 0, so the energy is 0 whatever C1 and C2 are.
  r.base = kBaseCoefficient * std::pow(tfa * n, kBaseExponent);
  const double outlets = NotNegative(in.fixed_outlets);
  // For example, 10 outlets with 4 low-energy give C1 = 1 - 0.5 × 4/10 = 0.8. With 12 low-energy,
  // the count is capped at 10 and C1 is 0.5.
  if (outlets > 0) r.low_energy_factor = 1 - kLowEnergySaving * std::min(NotNegative(in.low_energy_outlets), outlets) / outlets;
  const double g = NotNegative(in.daylight_factor);
  // For example, G_L = 0.05 gives 0.1305 - 0.497 + 1.433 = 1.0665.
  r.daylight_factor = g <= kDaylightLimit ? 52.2 * g * g - 9.94 * g + 1.433 : kDaylightAboveLimit;
  r.energy = r.base * r.low_energy_factor * r.daylight_factor;
  return r;
}

double DaylightContribution(double area, double light_transmittance, double frame_factor, double access_factor) {
  return kGlazingFactor * NotNegative(area) * NotNegative(light_transmittance) * NotNegative(frame_factor) *
         NotNegative(access_factor);
}

LightingInputs LightingInputsOf(const Worksheet& ws) {
  LightingInputs in;
  in.total_floor_area = ws.Vals[box::kTotalFloorArea];
  in.occupants = calc::AssumedOccupancy(in.total_floor_area);
  in.fixed_outlets = ws.Vals[box::kLightingOutlets];
  in.low_energy_outlets = ws.Vals[box::kLowEnergyOutlets];
  double sum = 0;
  using solar::Box;
  using solar::Column;
  for (int r = 0; r < solar::kRows; ++r)
    sum += DaylightContribution(ws.Vals[Box(r, Column::Area)], LightTransmittance(ws.Vals[Box(r, Column::Transmittance)]),
                                ws.Vals[Box(r, Column::FrameFactor)], LightAccess(ws.Vals[Box(r, Column::Access)]));
  // With no floor area, G_L is 0 rather than a division by zero.
  in.daylight_factor = in.total_floor_area > 0 ? sum / in.total_floor_area : 0;
  return in;
}

bool LightingEnergyTyped(const Worksheet& ws) {
  switch (ws.Opts[opt::kLightingEnergyMode]) {
    case static_cast<std::int32_t>(LightingEnergyMode::Typed): return true;
    case static_cast<std::int32_t>(LightingEnergyMode::WorkedOut): return false;
    // Mode 0 and any unknown value fall back to the figure itself: a non-zero box 235 counts as
    // typed.
    default: return ws.Vals[box::kLightingEnergy] != 0;
  }
}

void SetLightingEnergyTyped(Worksheet& ws, bool typed) {
  ws.Opts[opt::kLightingEnergyMode] =
      static_cast<std::int32_t>(typed ? LightingEnergyMode::Typed : LightingEnergyMode::WorkedOut);
}

void NoteTypedBox(Worksheet& ws, int typed_box) {
  if (typed_box == box::kLightingEnergy || typed_box == box::kLightingEnergyForCo2) SetLightingEnergyTyped(ws, true);
}

namespace calc {

void LightingEnergyLines(Worksheet& ws) {
  if (LightingEnergyTyped(ws)) return;
  // Reads the worksheet as it stands, so box 13 and the window rows must already hold their values
  // when this runs.
  const double energy = LightingEnergy(LightingInputsOf(ws)).energy;
  auto& V = ws.Vals;
  V[box::kLightingEnergy] = energy;       // (93)
  V[box::kLightingEnergyForCo2] = energy;  // (109)
  // Once it is more than 0 the figure alone would read as typed.
  if (energy != 0) SetLightingEnergyTyped(ws, false);
}

}  // namespace calc

}  // namespace wendrel
