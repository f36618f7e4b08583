// U-values worked out from constructions, as an assessor of the SAP 2005
// years did by hand:
// - walls, roofs and other elements layer by layer (BS EN ISO 6946): each
//   layer homogeneous (thickness ÷ λ), an air layer (unventilated, slightly
//   or well ventilated) or bridged (two materials side by side with their
//   area fractions, timber studs in insulation); surface resistances by the
//   direction of heat flow; where a layer is bridged the combined method:
//   R_upper over the heat-flow paths, R_lower layer by layer, U = 1 / their
//   mean;
// - ground floors (BS EN ISO 13370): a slab on the ground and a suspended
//   timber floor, from the floor area, exposed perimeter, wall thickness,
//   insulation and soil, with edge insulation of a slab.
// Every figure of the working is kept in plain structs for the window, the
// command line and the report. Bad input gives a fault (a message and the
// layer it is about) and no U. No window, no files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "language/message_ids.h"

namespace wendrel::construction {

// ---------------------------------------------------------------- layers

enum class HeatFlow { kUpward, kHorizontal, kDownward };

enum class LayerKind {
  kHomogeneous,  // one material
  kAir,          // an air layer
  kBridged,      // two materials side by side
};

enum class AirVentilation { kUnventilated, kSlightly, kWell };

struct Layer {
  LayerKind kind = LayerKind::kHomogeneous;
  double thickness_mm = 0;
  std::string name;    // the material; of a bridged layer the first one (the insulation)
  double lambda = 0;   // W/mK, not used for an air layer
  // A bridged layer: `fraction` of the area is `name`, `bridge_fraction` is
  // `bridge_name` (the studs, the mortar joints); the two add up to 1.
  double fraction = 1;
  std::string bridge_name;
  double bridge_lambda = 0;
  double bridge_fraction = 0;
  // An air layer.
  AirVentilation ventilation = AirVentilation::kUnventilated;
  double openings_mm2_per_m = 0;  // slightly ventilated: Av, 500 to 1500 mm² per m of length
};

// A construction of layers, from the outside to the inside.
struct LayeredInput {
  HeatFlow heat_flow = HeatFlow::kHorizontal;
  std::vector<Layer> layers;
};

// A fault of the input: the message says what is wrong (its text takes the
// layer number for %1), `layer` counts from 1 (0: the construction as a whole).
struct Fault {
  Msg message = Msg::kUvNoLayers;
  int layer = 0;
};

// Surface resistances (m²K/W): Rsi by the direction of heat flow, Rse.
double InsideSurfaceResistance(HeatFlow flow);
constexpr double kOutsideSurfaceResistance = 0.04;

// The thermal resistance of an unventilated air layer with high-emissivity
// faces, `thickness_mm` from 0 to 300, interpolated in straight lines
// between the columns 0, 5, 7, 10, 15, 25, 50, 100 and 300 mm of the
// standard's table.
double UnventilatedAirResistance(double thickness_mm, HeatFlow flow);

struct LayerWorking {
  double r = 0;         // m²K/W: the layer, or of a bridged layer its first material
  double r_bridge = 0;  // a bridged layer: the second material
  double r_combined = 0;  // a bridged layer: 1 / (f / R + f' / R'), as the lower limit takes it; else r
  bool ignored = false;   // outside a well-ventilated air layer
};

struct PathWorking {
  double fraction = 0;  // of the area
  double r_total = 0;   // Rsi + the layers along the path + Rse
};

struct LayeredWorking {
  double rse = kOutsideSurfaceResistance;  // Rsi of the direction behind a well-ventilated air layer
  double rsi = 0.13;
  std::vector<LayerWorking> layers;  // one for each input layer, in the same order
  bool bridged = false;              // a bridged layer counts: the combined method
  std::vector<PathWorking> paths;    // the heat-flow paths, when bridged
  double r_upper = 0;
  double r_lower = 0;
  // A slightly ventilated air layer: the total resistance with the layer
  // unventilated and well ventilated, weighted by the openings Av.
  bool slightly_ventilated = false;
  double openings_mm2_per_m = 0;
  double r_total_unventilated = 0;
  double r_total_ventilated = 0;
  double r_total = 0;  // R_T
  double u = 0;        // 1 / R_T, W/m²K
  bool outside_combined_range = false;  // R_upper / R_lower above 1.5
};

struct LayeredResult {
  std::optional<LayeredWorking> working;  // with a U when the input is good
  std::optional<Fault> fault;             // otherwise why not
};

LayeredResult WorkOutLayers(const LayeredInput& input);

// ---------------------------------------------------------------- ground floors

enum class FloorKind { kSlab, kSuspendedTimber };
enum class Soil { kClay, kSand, kRock };  // clay or silt, sand or gravel, homogeneous rock
enum class EdgeInsulation { kNone, kHorizontal, kVertical };

// λ of the unfrozen ground, W/mK: 1.5, 2.0, 3.5.
double SoilConductivity(Soil soil);

struct FloorInput {
  FloorKind kind = FloorKind::kSlab;
  double area = 0;             // m²
  double perimeter = 0;        // exposed perimeter, m
  double wall_thickness = 0.3; // of the walls around the floor, m
  double insulation_mm = 0;    // all-over insulation of the floor
  double insulation_lambda = 0.035;
  double other_r = 0;          // finishes and anything else above the ground, m²K/W
  Soil soil = Soil::kClay;
  // Edge insulation of a slab (not used for a suspended floor): a horizontal
  // strip `edge_length_m` wide or a vertical one that deep.
  EdgeInsulation edge = EdgeInsulation::kNone;
  double edge_length_m = 0;
  double edge_mm = 0;
  double edge_lambda = 0.035;
};

// The figures of a suspended floor's underfloor space (RdSAP's): height
// above the ground, U of its walls, openings per metre of perimeter, wind
// speed, wind shielding, and the resistance of the timber deck.
inline constexpr double kUnderfloorHeight = 0.3;
inline constexpr double kUnderfloorWallU = 1.5;
inline constexpr double kUnderfloorOpenings = 0.003;
inline constexpr double kWindSpeed = 5;
inline constexpr double kWindShielding = 0.05;
inline constexpr double kTimberDeckResistance = 0.2;
inline constexpr double kFloorInsideResistance = 0.17;

struct FloorWorking {
  FloorKind kind = FloorKind::kSlab;
  double soil_lambda = 1.5;
  double b_prime = 0;  // characteristic dimension A / (0.5 P), m
  double rf = 0;       // insulation and finishes, m²K/W
  // A slab.
  double d_t = 0;        // equivalent thickness, m
  bool thin = true;      // d_t < B': the logarithmic formula
  double u_plain = 0;    // before edge insulation
  double psi = 0;        // edge insulation's ψ, W/mK (0 without)
  double edge_term = 0;  // 2ψ / B'
  // A suspended floor.
  double d_g = 0;
  double u_g = 0;
  double u_x = 0;
  double u = 0;  // W/m²K
};

struct FloorResult {
  std::optional<FloorWorking> working;
  std::optional<Fault> fault;
};

FloorResult WorkOutFloor(const FloorInput& input);

// The two formulas of a slab alone, for the switch: d_t < B' the
// logarithmic one, else the one of a well-insulated floor.
double SlabU(double soil_lambda, double b_prime, double d_t);

}  // namespace wendrel::construction
