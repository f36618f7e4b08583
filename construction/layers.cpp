// BS EN ISO 6946 layer by layer, with the combined method for bridged layers.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "construction/u_value.h"

namespace wendrel::construction {

namespace {

constexpr int kMaxBridgedLayers = 8;  // 256 heat-flow paths
constexpr double kFractionTolerance = 0.001;
constexpr double kMaxAirLayerMm = 300;

// The unventilated air layer table (ISO 6946:2007 as open tools code it):
// thickness in mm, then R for upward, horizontal and downward heat flow.
constexpr std::array<double, 9> kAirThickness{0, 5, 7, 10, 15, 25, 50, 100, 300};
// Rows follow HeatFlow's order (upward, horizontal, downward) because the flow is cast to the row
// index; each row lines up with kAirThickness entry by entry.
constexpr std::array<std::array<double, 9>, 3> kAirResistance{{
    {0, 0.11, 0.13, 0.15, 0.16, 0.16, 0.16, 0.16, 0.16},
    {0, 0.11, 0.13, 0.15, 0.17, 0.18, 0.18, 0.18, 0.18},
    {0, 0.11, 0.13, 0.15, 0.17, 0.19, 0.21, 0.22, 0.23},
}};

bool Finite(double v) { return std::isfinite(v); }

// Every number is checked as finite whatever the layer's kind, so fields a kind does not use must
// still hold finite values. The fault carries the layer's number, counted from 1.
std::optional<Fault> Check(const Layer& layer, int number) {
  const auto fault = [&](Msg m) { return Fault{m, number}; };
  if (!Finite(layer.thickness_mm) || !Finite(layer.lambda) || !Finite(layer.fraction) ||
      !Finite(layer.bridge_lambda) || !Finite(layer.bridge_fraction) || !Finite(layer.openings_mm2_per_m))
    return fault(Msg::kUvNotANumber);
  if (layer.thickness_mm <= 0) return fault(Msg::kUvThickness);
  switch (layer.kind) {
    case LayerKind::kHomogeneous:
      if (layer.lambda <= 0) return fault(Msg::kUvLambda);
      break;
    case LayerKind::kAir:
      if (layer.thickness_mm > kMaxAirLayerMm) return fault(Msg::kUvAirTooThick);
      // 500 to 1500 mm²/m is the range over which the total resistance is weighted later.
      if (layer.ventilation == AirVentilation::kSlightly &&
          (layer.openings_mm2_per_m < 500 || layer.openings_mm2_per_m > 1500))
        return fault(Msg::kUvOpenings);
      break;
    case LayerKind::kBridged:
      if (layer.lambda <= 0 || layer.bridge_lambda <= 0) return fault(Msg::kUvLambda);
      // Each fraction must lie in 0..1 and the two must sum to 1 within 0.001: 0.85 and 0.15 pass,
      // but 0.85 and 0.14 do not.
      if (layer.fraction < 0 || layer.fraction > 1 || layer.bridge_fraction < 0 || layer.bridge_fraction > 1 ||
          std::fabs(layer.fraction + layer.bridge_fraction - 1) > kFractionTolerance)
        return fault(Msg::kUvFractions);
      break;
  }
  return std::nullopt;
}

// R_upper, R_lower and the paths of the layers from `first` on, with the
// surface resistances given.
struct Totals {
  double r_upper = 0;
  double r_lower = 0;
  std::vector<PathWorking> paths;
};

Totals Combine(const std::vector<LayerWorking>& rs, const std::vector<Layer>& layers, std::size_t first,
               double rse, double rsi, bool bridged) {
  Totals totals;
  double plain = rse + rsi;  // the homogeneous part, common to every path
  std::vector<std::size_t> bridges;
  for (std::size_t i = first; i < layers.size(); ++i) {
    // R_lower adds the layers in series, a bridged layer by its fraction-weighted parallel
    // resistance; both surface resistances are added after the loop.
    totals.r_lower += layers[i].kind == LayerKind::kBridged ? rs[i].r_combined : rs[i].r;
    if (layers[i].kind == LayerKind::kBridged)
      bridges.push_back(i);
    else
      plain += rs[i].r;
  }
  totals.r_lower += rse + rsi;
  if (!bridged || bridges.empty()) {
    totals.r_upper = totals.r_lower;
    return totals;
  }
  // Each bridged layer's two materials taken as independent of the other
  // bridged layers': a path for every choice, its fraction the product.
  const std::uint32_t count = std::uint32_t{1} << bridges.size();
  double conductance = 0;
  totals.paths.reserve(count);
  for (std::uint32_t choice = 0; choice < count; ++choice) {
    double fraction = 1;
    double r = plain;
    for (std::size_t b = 0; b < bridges.size(); ++b) {
      const Layer& layer = layers[bridges[b]];
      const bool second = (choice >> b) & 1u;
      fraction *= second ? layer.bridge_fraction : layer.fraction;
      r += second ? rs[bridges[b]].r_bridge : rs[bridges[b]].r;
    }
    totals.paths.push_back({fraction, r});
    conductance += fraction / r;
  }
  // R_upper is the inverse of the paths' conductances, each weighted by its fraction.
  totals.r_upper = 1 / conductance;
  return totals;
}

}  // namespace

double InsideSurfaceResistance(HeatFlow flow) {
  switch (flow) {
    case HeatFlow::kUpward: return 0.10;
    case HeatFlow::kDownward: return 0.17;
    case HeatFlow::kHorizontal: break;
  }
  // Horizontal falls through to 0.13.
  return 0.13;
}

double UnventilatedAirResistance(double thickness_mm, HeatFlow flow) {
  const auto& column = kAirResistance[static_cast<std::size_t>(flow)];
  // Zero, negative or NaN gives 0, and 300 mm or more gives the last value. In between the value
  // is interpolated: 20 mm horizontal lies between 15 and 25 mm, giving 0.17 + 0.01 × 5/10 =
  // 0.175.
  if (!(thickness_mm > 0)) return 0;
  if (thickness_mm >= kAirThickness.back()) return column.back();
  std::size_t i = 1;
  while (kAirThickness[i] < thickness_mm) ++i;
  const double t0 = kAirThickness[i - 1], t1 = kAirThickness[i];
  return column[i - 1] + (column[i] - column[i - 1]) * (thickness_mm - t0) / (t1 - t0);
}

LayeredResult WorkOutLayers(const LayeredInput& input) {
  LayeredResult result;
  if (input.layers.empty()) {
    result.fault = Fault{Msg::kUvNoLayers, 0};
    return result;
  }
  int bridged_layers = 0;
  int ventilated = -1;  // the ventilated air layer, if any
  for (std::size_t i = 0; i < input.layers.size(); ++i) {
    const Layer& layer = input.layers[i];
    const int number = static_cast<int>(i) + 1;
    if (auto fault = Check(layer, number)) {
      result.fault = fault;
      return result;
    }
    // Only bridged layers with a fraction below 1 are counted, because the increment is skipped
    // for all others.
    if (layer.kind == LayerKind::kBridged && layer.fraction < 1 && ++bridged_layers > kMaxBridgedLayers) {
      result.fault = Fault{Msg::kUvTooManyBridged, number};
      return result;
    }
    if (layer.kind == LayerKind::kAir && layer.ventilation != AirVentilation::kUnventilated) {
      // A second slightly or well ventilated air layer is a fault at its own number.
      if (ventilated >= 0) {
        result.fault = Fault{Msg::kUvTwoVentilated, number};
        return result;
      }
      ventilated = static_cast<int>(i);
    }
  }
  // A well ventilated innermost layer would leave no layer counted, so it is refused.
  if (ventilated >= 0 && input.layers[static_cast<std::size_t>(ventilated)].ventilation == AirVentilation::kWell &&
      static_cast<std::size_t>(ventilated) + 1 == input.layers.size()) {
    result.fault = Fault{Msg::kUvNothingInside, ventilated + 1};
    return result;
  }

  LayeredWorking w;
  w.rsi = InsideSurfaceResistance(input.heat_flow);
  w.layers.resize(input.layers.size());
  for (std::size_t i = 0; i < input.layers.size(); ++i) {
    const Layer& layer = input.layers[i];
    LayerWorking& r = w.layers[i];
    const double metres = layer.thickness_mm / 1000;
    switch (layer.kind) {
      case LayerKind::kHomogeneous:
        // 100 mm at lambda 0.04 gives 0.1 / 0.04 = 2.5.
        r.r = metres / layer.lambda;
        r.r_combined = r.r;
        break;
      case LayerKind::kAir:
        // Air takes the table value for the construction's heat flow whatever its ventilation;
        // ventilation is applied after the totals.
        r.r = UnventilatedAirResistance(layer.thickness_mm, input.heat_flow);
        r.r_combined = r.r;
        break;
      case LayerKind::kBridged:
        r.r = metres / layer.lambda;
        r.r_bridge = metres / layer.bridge_lambda;
        // r_combined is the fraction-weighted parallel resistance. The construction counts as
        // bridged only when both materials have a share.
        r.r_combined = 1 / (layer.fraction / r.r + layer.bridge_fraction / r.r_bridge);
        w.bridged = w.bridged || (layer.fraction < 1 && layer.bridge_fraction > 0);
        break;
    }
  }

  // With the ventilated layer unventilated (or without one).
  Totals totals = Combine(w.layers, input.layers, 0, w.rse, w.rsi, w.bridged);
  if (ventilated >= 0) {
    const Layer& air = input.layers[static_cast<std::size_t>(ventilated)];
    // Well ventilated: the layers outside it and the layer itself are not
    // counted, and the outside surface resistance is that of the inside.
    const std::size_t first = static_cast<std::size_t>(ventilated) + 1;
    bool bridged_inside = false;
    for (std::size_t i = first; i < input.layers.size(); ++i)
      bridged_inside = bridged_inside || (input.layers[i].kind == LayerKind::kBridged && input.layers[i].fraction < 1 &&
                                          input.layers[i].bridge_fraction > 0);
    // Only the layers inside the ventilated one, with the inside surface resistance at both faces.
    Totals outside_ignored = Combine(w.layers, input.layers, first, w.rsi, w.rsi, bridged_inside);
    if (air.ventilation == AirVentilation::kWell) {
      // Layers up to and including the ventilated one are marked ignored, and the inside-only
      // totals replace the full ones.
      for (std::size_t i = 0; i < first; ++i) w.layers[i].ignored = true;
      w.rse = w.rsi;
      w.bridged = bridged_inside;
      totals = std::move(outside_ignored);
    } else {
      w.slightly_ventilated = true;
      w.openings_mm2_per_m = air.openings_mm2_per_m;
      // Each total is the mean of its upper and lower limits and is kept for the weighting below.
      w.r_total_unventilated = (totals.r_upper + totals.r_lower) / 2;
      w.r_total_ventilated = (outside_ignored.r_upper + outside_ignored.r_lower) / 2;
    }
  }
  w.r_upper = totals.r_upper;
  w.r_lower = totals.r_lower;
  w.paths = std::move(totals.paths);
  if (w.slightly_ventilated) {
    const double av = w.openings_mm2_per_m;
    // The weights go from 1 and 0 at 500 mm²/m to 0 and 1 at 1500, so at 1000 each total counts
    // half.
    w.r_total = w.r_total_unventilated * (1500 - av) / 1000 + w.r_total_ventilated * (av - 500) / 1000;
  } else {
    // The mean of the two limits; without bridging they are equal, and the total is the plain
    // series sum.
    w.r_total = (w.r_upper + w.r_lower) / 2;
  }
  w.u = 1 / w.r_total;
  // Set only for a bridged construction whose R_upper exceeds 1.5 times its R_lower.
  w.outside_combined_range = w.bridged && w.r_upper > 1.5 * w.r_lower;
  result.working = std::move(w);
  return result;
}

}  // namespace wendrel::construction
