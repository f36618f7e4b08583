// Walls and roofs layer by layer: the worked timber-frame wall of the
// combined method, a masonry wall and air layers worked by hand, and bad
// input that gets its message and no U.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "construction/u_value.h"
#include "construction/working_text.h"

namespace wendrel::construction {
namespace {

Layer Plain(double mm, double lambda, const char* name = "material") {
  Layer l;
  l.thickness_mm = mm;
  l.lambda = lambda;
  l.name = name;
  return l;
}

Layer Air(double mm, AirVentilation ventilation = AirVentilation::kUnventilated, double openings = 0) {
  Layer l;
  l.kind = LayerKind::kAir;
  l.thickness_mm = mm;
  l.ventilation = ventilation;
  l.openings_mm2_per_m = openings;
  return l;
}

Layer Bridged(double mm, double lambda, double fraction, double bridge_lambda, double bridge_fraction) {
  Layer l = Plain(mm, lambda, "insulation");
  l.kind = LayerKind::kBridged;
  l.fraction = fraction;
  l.bridge_name = "studs";
  l.bridge_lambda = bridge_lambda;
  l.bridge_fraction = bridge_fraction;
  return l;
}

// The layer of resistance `r` (m²K/W) as 100 mm of the λ that gives it.
Layer WithR(double r) { return Plain(100, 0.1 / r); }

// Public Scottish guidance's timber-frame wall: layers of 0.132, 0.180 and
// 0.069, then mineral wool (3.500, 85 %) between timber studs (1.167,
// 15 %), then 0.060, with Rse 0.04 and Rsi 0.13.
TEST(CombinedMethod, TheWorkedTimberFrameWall) {
  LayeredInput wall;
  wall.heat_flow = HeatFlow::kHorizontal;
  wall.layers = {WithR(0.132), WithR(0.180), WithR(0.069), Bridged(100, 0.1 / 3.5, 0.85, 0.1 / 1.167, 0.15),
                 WithR(0.060)};
  const LayeredResult result = WorkOutLayers(wall);
  ASSERT_TRUE(result.working) << FaultText(*result.fault);
  const LayeredWorking& w = *result.working;
  EXPECT_TRUE(w.bridged);
  ASSERT_EQ(w.paths.size(), 2u);
  EXPECT_NEAR(w.paths[0].fraction, 0.85, 1e-12);
  EXPECT_NEAR(w.paths[0].r_total, 4.111, 0.0005);
  EXPECT_NEAR(w.paths[1].r_total, 1.778, 0.0005);
  EXPECT_NEAR(w.r_upper, 3.435, 0.0005);
  EXPECT_NEAR(w.r_lower, 3.304, 0.0005);
  EXPECT_NEAR(w.u, 0.2968, 0.00005);
  EXPECT_FALSE(w.outside_combined_range);
}

struct LayeredCase {
  const char* what;
  HeatFlow flow;
  std::vector<Layer> layers;
  double r_total;
  double u;
};

// Worked by hand: brick 102.5 mm λ 0.77 = 0.13312, dense block 100 mm
// λ 1.13 = 0.08850, plaster 13 mm λ 0.40 = 0.03250, an unventilated 50 mm
// cavity 0.18 (horizontal flow), Rse 0.04 and Rsi 0.13.
TEST(Layers, WorkedByHand) {
  const LayeredCase cases[] = {
      {"solid brick wall, plastered", HeatFlow::kHorizontal, {Plain(102.5, 0.77), Plain(13, 0.40)},
       0.04 + 0.13312 + 0.0325 + 0.13, 1 / (0.04 + 0.13312 + 0.0325 + 0.13)},
      {"unfilled cavity wall, brick and block", HeatFlow::kHorizontal,
       {Plain(102.5, 0.77), Air(50), Plain(100, 1.13), Plain(13, 0.40)}, 0.60412, 1.65530},
      // Upward: Rsi 0.10, the 50 mm air layer 0.16.
      {"the same as a ceiling", HeatFlow::kUpward, {Plain(102.5, 0.77), Air(50), Plain(100, 1.13), Plain(13, 0.40)},
       0.04 + 0.13312 + 0.16 + 0.0885 + 0.0325 + 0.10, 1 / 0.55412},
      // A well-ventilated batten space: the tiles and the space are not
      // counted and the outside surface takes Rsi: 0.10 + 2.5 + 0.05 + 0.10.
      {"tiles over a well-ventilated space, wool and plasterboard", HeatFlow::kUpward,
       {Plain(10, 1.0), Air(25, AirVentilation::kWell), Plain(100, 0.04), Plain(12.5, 0.25)}, 2.75, 1 / 2.75},
      // Slightly ventilated, Av 1000: half the unventilated total (0.60412)
      // and half the total with the layer well ventilated (0.13 + 0.0885 +
      // 0.0325 + 0.13 = 0.381).
      {"slightly ventilated cavity", HeatFlow::kHorizontal,
       {Plain(102.5, 0.77), Air(50, AirVentilation::kSlightly, 1000), Plain(100, 1.13), Plain(13, 0.40)},
       0.49256, 1 / 0.49256},
  };
  for (const LayeredCase& c : cases) {
    SCOPED_TRACE(c.what);
    const LayeredResult result = WorkOutLayers({c.flow, c.layers});
    ASSERT_TRUE(result.working);
    EXPECT_FALSE(result.working->bridged);
    EXPECT_NEAR(result.working->r_total, c.r_total, 0.00005);
    EXPECT_NEAR(result.working->u, c.u, 0.0001);
  }
}

TEST(Layers, AWellVentilatedLayerLeavesTheLayersOutsideItUncounted) {
  const LayeredResult result =
      WorkOutLayers({HeatFlow::kUpward, {Plain(10, 1.0), Air(25, AirVentilation::kWell), Plain(100, 0.04)}});
  ASSERT_TRUE(result.working);
  const LayeredWorking& w = *result.working;
  EXPECT_TRUE(w.layers[0].ignored);
  EXPECT_TRUE(w.layers[1].ignored);
  EXPECT_FALSE(w.layers[2].ignored);
  EXPECT_DOUBLE_EQ(w.rse, 0.10);
}

// The table's columns are 0, 5, 7, 10, 15, 25, 50, 100 and 300 mm.
TEST(AirLayers, InterpolatedBetweenTheTableColumns) {
  struct Case {
    double mm;
    HeatFlow flow;
    double r;
  };
  const Case cases[] = {
      {5, HeatFlow::kHorizontal, 0.11},     {6, HeatFlow::kHorizontal, 0.12},
      {12, HeatFlow::kHorizontal, 0.158},   {20, HeatFlow::kDownward, 0.18},
      {75, HeatFlow::kDownward, 0.215},     {200, HeatFlow::kDownward, 0.225},
      {2.5, HeatFlow::kUpward, 0.055},      {300, HeatFlow::kUpward, 0.16},
      {37.5, HeatFlow::kHorizontal, 0.18},  {50, HeatFlow::kDownward, 0.21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mm);
    EXPECT_NEAR(UnventilatedAirResistance(c.mm, c.flow), c.r, 1e-9);
  }
  // Through the whole working: Rse + 0.158 + Rsi.
  const LayeredResult result = WorkOutLayers({HeatFlow::kHorizontal, {Air(12)}});
  ASSERT_TRUE(result.working);
  EXPECT_NEAR(result.working->layers[0].r, 0.158, 1e-9);
  EXPECT_NEAR(result.working->r_total, 0.04 + 0.158 + 0.13, 1e-9);
}

TEST(BadInput, GetsItsMessageAndNoU) {
  struct Case {
    const char* what;
    std::vector<Layer> layers;
    Msg message;
    int layer;
    const char* text;  // part of the English text
  };
  const Case cases[] = {
      {"zero thickness", {Plain(100, 0.77), Plain(0, 0.04)}, Msg::kUvThickness, 2,
       "layer 2: the thickness must be more than 0 mm"},
      {"negative thickness", {Plain(-5, 0.77)}, Msg::kUvThickness, 1, "layer 1:"},
      {"λ of 0", {Plain(100, 0.77), Plain(50, 0.04), Plain(12.5, 0)}, Msg::kUvLambda, 3, "layer 3: the thermal"},
      {"λ of 0 in the studs", {Bridged(140, 0.04, 0.85, 0, 0.15)}, Msg::kUvLambda, 1, "λ"},
      {"fractions adding up to 0.95", {Bridged(140, 0.04, 0.8, 0.13, 0.15)}, Msg::kUvFractions, 1, "add up to 1"},
      {"a fraction above 1", {Bridged(140, 0.04, 1.2, 0.13, -0.2)}, Msg::kUvFractions, 1, "add up to 1"},
      {"an air layer of 350 mm", {Air(350)}, Msg::kUvAirTooThick, 1, "300 mm"},
      {"too few openings", {Plain(100, 0.77), Air(50, AirVentilation::kSlightly, 200)}, Msg::kUvOpenings, 2, "1500"},
      {"two ventilated air layers",
       {Air(25, AirVentilation::kWell), Plain(100, 0.04), Air(25, AirVentilation::kSlightly, 700), Plain(10, 0.25)},
       Msg::kUvTwoVentilated, 3, "one air layer"},
      {"nothing inside the ventilated layer", {Plain(100, 0.77), Air(50, AirVentilation::kWell)},
       Msg::kUvNothingInside, 2, "inside"},
      {"no layers", {}, Msg::kUvNoLayers, 0, "no layers"},
      {"not a number", {Plain(std::numeric_limits<double>::quiet_NaN(), 0.77)}, Msg::kUvNotANumber, 1, "number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LayeredResult result = WorkOutLayers({HeatFlow::kHorizontal, c.layers});
    EXPECT_FALSE(result.working);
    ASSERT_TRUE(result.fault);
    EXPECT_EQ(result.fault->message, c.message);
    EXPECT_EQ(result.fault->layer, c.layer);
    EXPECT_NE(FaultText(*result.fault).find(c.text), std::string::npos) << FaultText(*result.fault);
  }
}

TEST(CombinedMethod, TwoBridgedLayersGiveAPathForEachChoiceAndAWarningFarApart) {
  // Studs and a service void of battens: 4 paths, fractions the products.
  const LayeredResult result = WorkOutLayers(
      {HeatFlow::kHorizontal, {Bridged(140, 0.04, 0.85, 0.13, 0.15), Bridged(25, 0.04, 0.9, 0.13, 0.1)}});
  ASSERT_TRUE(result.working);
  ASSERT_EQ(result.working->paths.size(), 4u);
  double sum = 0;
  for (const PathWorking& p : result.working->paths) sum += p.fraction;
  EXPECT_NEAR(sum, 1, 1e-12);
  EXPECT_NEAR(result.working->paths[3].fraction, 0.15 * 0.1, 1e-12);
  EXPECT_GE(result.working->r_upper, result.working->r_lower);
  // Steel studs in insulation: the limits are far apart.
  const LayeredResult steel = WorkOutLayers({HeatFlow::kHorizontal, {Bridged(100, 0.04, 0.9, 50, 0.1)}});
  ASSERT_TRUE(steel.working);
  EXPECT_TRUE(steel.working->outside_combined_range);
}

}  // namespace
}  // namespace wendrel::construction
