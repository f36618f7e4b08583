// Ground floors: the three worked floors of A 50 m², P 30 m, w 0.3 m on clay
// (B' 3.3333), the switch between the two slab formulas, edge insulation
// worked by hand and bad input.
#include <gtest/gtest.h>

#include <string>

#include "construction/construction.h"
#include "construction/u_value.h"
#include "construction/working_text.h"

namespace wendrel::construction {
namespace {

FloorInput Floor(FloorKind kind, double insulation_mm, double lambda = 0.035) {
  FloorInput f;
  f.kind = kind;
  f.area = 50;
  f.perimeter = 30;
  f.wall_thickness = 0.3;
  f.insulation_mm = insulation_mm;
  f.insulation_lambda = lambda;
  return f;
}

TEST(GroundFloors, TheThreeWorkedFloors) {
  struct Case {
    const char* what;
    FloorInput input;
    double d;  // d_t of a slab, d_g of a suspended floor
    double u;
  };
  const Case cases[] = {
      {"uninsulated slab", Floor(FloorKind::kSlab, 0), 0.615, 0.7825},
      {"slab with 50 mm of insulation λ 0.035", Floor(FloorKind::kSlab, 50), 2.7579, 0.3556},
      {"uninsulated suspended timber floor", Floor(FloorKind::kSuspendedTimber, 0), 0.615, 0.7903},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FloorResult result = WorkOutFloor(c.input);
    ASSERT_TRUE(result.working);
    const FloorWorking& w = *result.working;
    EXPECT_NEAR(w.b_prime, 3.3333, 0.00005);
    EXPECT_NEAR(c.input.kind == FloorKind::kSlab ? w.d_t : w.d_g, c.d, 0.00005);
    EXPECT_NEAR(w.u, c.u, 0.00005);
  }
  const FloorResult timber = WorkOutFloor(Floor(FloorKind::kSuspendedTimber, 0));
  EXPECT_NEAR(timber.working->u_g, 0.7825, 0.00005);
  EXPECT_NEAR(timber.working->u_x, 0.5962, 0.00005);
}

// B' 3.3333: 50 mm gives d_t 2.7579 (below B', the logarithmic formula),
// 100 mm d_t = 0.3 + 1.5 × (0.17 + 2.8571 + 0.04) = 4.9007 (above: U =
// 1.5 / (0.457 × 3.3333 + 4.9007) = 0.2335).
TEST(GroundFloors, BothSidesOfTheSwitchBetweenTheSlabFormulas) {
  const FloorResult thin = WorkOutFloor(Floor(FloorKind::kSlab, 50));
  ASSERT_TRUE(thin.working);
  EXPECT_TRUE(thin.working->thin);
  const FloorResult thick = WorkOutFloor(Floor(FloorKind::kSlab, 100));
  ASSERT_TRUE(thick.working);
  EXPECT_FALSE(thick.working->thin);
  EXPECT_NEAR(thick.working->d_t, 4.9007, 0.00005);
  EXPECT_NEAR(thick.working->u, 0.2335, 0.00005);
  // At d_t = B' the two formulas nearly meet: no jump at the switch.
  const double b = 3.3333;
  EXPECT_NEAR(SlabU(1.5, b, b - 1e-9), SlabU(1.5, b, b), 0.0002);
  EXPECT_LT(SlabU(1.5, b, b - 1e-9), SlabU(1.5, b, b - 0.5));
}

TEST(GroundFloors, SoilConductivities) {
  EXPECT_DOUBLE_EQ(SoilConductivity(Soil::kClay), 1.5);
  EXPECT_DOUBLE_EQ(SoilConductivity(Soil::kSand), 2.0);
  EXPECT_DOUBLE_EQ(SoilConductivity(Soil::kRock), 3.5);
  FloorInput rock = Floor(FloorKind::kSlab, 0);
  rock.soil = Soil::kRock;
  // d_t = 0.3 + 3.5 × 0.21 = 1.035.
  EXPECT_NEAR(WorkOutFloor(rock).working->d_t, 1.035, 1e-9);
  EXPECT_GT(WorkOutFloor(rock).working->u, 0.7825);
}

// Uninsulated slab (d_t 0.615) with a horizontal strip 1 m wide of 50 mm
// λ 0.035: d' = (0.05/0.035 − 0.05/1.5) × 1.5 = 2.0929; ψ = −1.5/π ×
// (ln(1/0.615 + 1) − ln(1/2.7079 + 1)) = −0.3109; 2ψ/B' = −0.1865.
// Vertical 0.5 m deep: the same with 2D = 1 m.
TEST(GroundFloors, EdgeInsulationWorkedByHand) {
  FloorInput slab = Floor(FloorKind::kSlab, 0);
  slab.edge = EdgeInsulation::kHorizontal;
  slab.edge_length_m = 1;
  slab.edge_mm = 50;
  slab.edge_lambda = 0.035;
  const FloorResult horizontal = WorkOutFloor(slab);
  ASSERT_TRUE(horizontal.working);
  EXPECT_NEAR(horizontal.working->psi, -0.3109, 0.00005);
  EXPECT_NEAR(horizontal.working->u, 0.7825 - 0.1865, 0.0001);
  slab.edge = EdgeInsulation::kVertical;
  slab.edge_length_m = 0.5;
  EXPECT_NEAR(WorkOutFloor(slab).working->psi, -0.3109, 0.00005);
}

TEST(GroundFloors, BadInputGetsItsMessageAndNoU) {
  struct Case {
    const char* what;
    void (*change)(FloorInput&);
    Msg message;
  };
  const Case cases[] = {
      {"area 0", [](FloorInput& f) { f.area = 0; }, Msg::kUvFloorArea},
      {"perimeter 0", [](FloorInput& f) { f.perimeter = 0; }, Msg::kUvPerimeter},
      {"negative perimeter", [](FloorInput& f) { f.perimeter = -3; }, Msg::kUvPerimeter},
      {"negative wall thickness", [](FloorInput& f) { f.wall_thickness = -0.1; }, Msg::kUvWallThickness},
      {"insulation λ 0", [](FloorInput& f) { f.insulation_lambda = 0; }, Msg::kUvFloorInsulation},
      {"negative insulation", [](FloorInput& f) { f.insulation_mm = -50; }, Msg::kUvFloorInsulation},
      {"edge insulation without width",
       [](FloorInput& f) {
         f.edge = EdgeInsulation::kHorizontal;
         f.edge_mm = 50;
       },
       Msg::kUvEdgeInsulation},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FloorInput input = Floor(FloorKind::kSlab, 50);
    c.change(input);
    const FloorResult result = WorkOutFloor(input);
    EXPECT_FALSE(result.working);
    ASSERT_TRUE(result.fault);
    EXPECT_EQ(result.fault->message, c.message);
    EXPECT_FALSE(FaultText(*result.fault).empty());
  }
  Construction floor;
  floor.floor = true;
  floor.floor_input = Floor(FloorKind::kSuspendedTimber, 0);
  floor.floor_input.perimeter = 0;
  const ConstructionResult result = WorkOut(floor);
  EXPECT_FALSE(result.u);
  EXPECT_EQ(FaultText(*result.fault), "the exposed perimeter must be more than 0 m");
}

TEST(GroundFloors, TheAreaComesFromTheWorksheet) {
  Worksheet ws;
  ws.Vals[box::kGroundFloorArea] = 48;
  EXPECT_DOUBLE_EQ(FloorFromWorksheet(ws).area, 48);
  ws.Vals[box::kGroundFloorRow.area] = 45.5;
  FloorInput kept;
  kept.perimeter = 21;
  const FloorInput filled = FloorFromWorksheet(ws, kept);
  EXPECT_DOUBLE_EQ(filled.area, 45.5);
  EXPECT_DOUBLE_EQ(filled.perimeter, 21);
}

}  // namespace
}  // namespace wendrel::construction
