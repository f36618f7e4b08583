// BS EN ISO 13370 ground floors: a slab on the ground (with edge insulation,
// the standard's annex) and a suspended timber floor with RdSAP's figures
// for the underfloor space.
#include <cmath>
#include <numbers>

#include "construction/u_value.h"

namespace wendrel::construction {

namespace {

bool Finite(double v) { return std::isfinite(v); }

// Only the first fault is returned, in this order: area and perimeter positive, wall thickness
// from 0 to 2 m, insulation and other resistance not negative (lambda only needed with
// insulation), then edge figures positive for a slab with edge insulation.
std::optional<Fault> Check(const FloorInput& in) {
  if (!Finite(in.area) || in.area <= 0) return Fault{Msg::kUvFloorArea, 0};
  if (!Finite(in.perimeter) || in.perimeter <= 0) return Fault{Msg::kUvPerimeter, 0};
  if (!Finite(in.wall_thickness) || in.wall_thickness < 0 || in.wall_thickness > 2)
    return Fault{Msg::kUvWallThickness, 0};
  if (!Finite(in.insulation_mm) || in.insulation_mm < 0 || !Finite(in.other_r) || in.other_r < 0 ||
      (in.insulation_mm > 0 && !(Finite(in.insulation_lambda) && in.insulation_lambda > 0)))
    return Fault{Msg::kUvFloorInsulation, 0};
  if (in.kind == FloorKind::kSlab && in.edge != EdgeInsulation::kNone &&
      !(Finite(in.edge_length_m) && in.edge_length_m > 0 && Finite(in.edge_mm) && in.edge_mm > 0 &&
        Finite(in.edge_lambda) && in.edge_lambda > 0))
    return Fault{Msg::kUvEdgeInsulation, 0};
  return std::nullopt;
}

}  // namespace

double SoilConductivity(Soil soil) {
  switch (soil) {
    case Soil::kSand: return 2.0;
    case Soil::kRock: return 3.5;
    case Soil::kClay: break;
  }
  // Clay falls through to 1.5.
  return 1.5;
}

double SlabU(double soil_lambda, double b_prime, double d_t) {
  constexpr double pi = std::numbers::pi;
  // When d_t is below B' the floor counts as thin and takes the logarithmic form; at or above B'
  // it takes the linear form.
  if (d_t < b_prime) return 2 * soil_lambda / (pi * b_prime + d_t) * std::log(pi * b_prime / d_t + 1);
  return soil_lambda / (0.457 * b_prime + d_t);
}

FloorResult WorkOutFloor(const FloorInput& in) {
  FloorResult result;
  if (auto fault = Check(in)) {
    result.fault = fault;
    return result;
  }
  constexpr double pi = std::numbers::pi;
  FloorWorking w;
  w.kind = in.kind;
  const double lambda = SoilConductivity(in.soil);
  w.soil_lambda = lambda;
  // B' is the area over half the perimeter: 50 m² with a 30 m perimeter gives 50 / 15 = 3.33 m.
  w.b_prime = in.area / (0.5 * in.perimeter);
  // Rf is the insulation's thickness in metres over its lambda, plus other_r: 100 mm at 0.04 gives
  // 2.5 + other_r.
  w.rf = (in.insulation_mm > 0 ? in.insulation_mm / 1000 / in.insulation_lambda : 0) + in.other_r;
  if (in.kind == FloorKind::kSlab) {
    w.d_t = in.wall_thickness + lambda * (kFloorInsideResistance + w.rf + kOutsideSurfaceResistance);
    w.thin = w.d_t < w.b_prime;
    w.u_plain = SlabU(lambda, w.b_prime, w.d_t);
    if (in.edge != EdgeInsulation::kNone) {
      // The extra thickness of ground the edge insulation stands for: its
      // resistance less that of the ground it replaces, times λ.
      const double metres = in.edge_mm / 1000;
      const double d_extra = (metres / in.edge_lambda - metres / lambda) * lambda;
      // Vertical insulation counts twice its length as depth. For 50 mm at 0.035 on clay, d_extra
      // = (0.05/0.035 − 0.05/1.5) × 1.5 ≈ 2.09 m. psi then comes out negative and lowers U.
      const double depth = in.edge == EdgeInsulation::kVertical ? 2 * in.edge_length_m : in.edge_length_m;
      w.psi = -lambda / pi * (std::log(depth / w.d_t + 1) - std::log(depth / (w.d_t + d_extra) + 1));
      w.edge_term = 2 * w.psi / w.b_prime;
    }
    w.u = w.u_plain + w.edge_term;
  } else {
    // Rf is left out of the ground path here and added instead in the series sum for U.
    w.d_g = in.wall_thickness + lambda * (kFloorInsideResistance + kOutsideSurfaceResistance);
    w.u_g = 2 * lambda * std::log(pi * w.b_prime / w.d_g + 1) / (pi * w.b_prime + w.d_g);
    w.u_x = 2 * kUnderfloorHeight * kUnderfloorWallU / w.b_prime +
            1450 * kUnderfloorOpenings * kWindSpeed * kWindShielding / w.b_prime;
    // The inside resistances, Rf and the deck are added in series with the ground-and-underfloor
    // path, whose conductances u_g and u_x add in parallel.
    w.u = 1 / (2 * kFloorInsideResistance + w.rf + kTimberDeckResistance + 1 / (w.u_g + w.u_x));
  }
  // A U that is not finite or not positive is reported as an insulation fault, with no working.
  if (!Finite(w.u) || w.u <= 0) {
    result.fault = Fault{Msg::kUvFloorInsulation, 0};
    return result;
  }
  result.working = w;
  return result;
}

}  // namespace wendrel::construction
