/*
 * Turns yearly CO2 and floor area into the environmental impact rating and its band. The worksheet
 * overload only reads two boxes, so it needs a calculated worksheet but changes nothing.
 */
#include "worksheet/environmental_impact.h"

#include <cmath>

#include "worksheet/box_names.h"
#include "calc_steps.h"  // the engine's own steps (worksheet/internal/)
#include "worksheet/rating_band.h"

namespace wendrel {

namespace {
// SAP 2009 coefficients (SAP 2005's own were not at hand).
constexpr double kAreaOffset = 45;
constexpr double kThreshold = 28.3;
constexpr double kLinearSlope = 1.34;
constexpr double kLogOffset = 200;
constexpr double kLogSlope = 95;
constexpr long long kLowestRating = 1;
}  // namespace

EnvironmentalImpact EnvironmentalImpactOf(double co2_kg_per_year, double total_floor_area) {
  EnvironmentalImpact ei;
  // A zero or negative area, or any non-finite figure, returns the default result: not known, band
  // 0.
  if (!std::isfinite(co2_kg_per_year) || !std::isfinite(total_floor_area) || total_floor_area <= 0) return ei;
  ei.known = true;
  ei.carbon_factor = co2_kg_per_year / (total_floor_area + kAreaOffset);
  // For example, 3000 kg over 75 m² gives CF = 3000 / 120 = 25, so EI = 100 - 33.5 = 66.5 and the
  // rating is 66.
  ei.value = ei.carbon_factor < kThreshold ? 100 - kLinearSlope * ei.carbon_factor
                                           : kLogOffset - kLogSlope * std::log10(ei.carbon_factor);
  const long long whole = calc::TruncToInt(ei.value);
  ei.rating = whole < kLowestRating ? kLowestRating : whole;
  ei.band = BandOfWholeRating(ei.rating);
  return ei;
}

EnvironmentalImpact EnvironmentalImpactOf(const Worksheet& ws) {
  return EnvironmentalImpactOf(ws.Vals[box::kTotalCo2], ws.Vals[box::kTotalFloorArea]);
}

}  // namespace wendrel
