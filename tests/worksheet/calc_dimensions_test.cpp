// Steps 1 to 3: dimensions, ventilation, heat losses.
#include <gtest/gtest.h>

#include "calc_test_support.h"
#include "calc_steps.h"  // the engine's own steps (worksheet/internal/)
#include "worksheet/calc_worksheet.h"
#include "worksheet/selectors.h"

namespace wendrel {
namespace {

using testing_support::Shown;

TEST(Dimensions, EmptyWorksheetHasOneStoreyAndDefaultInfiltration) {
  Worksheet ws;
  CalcWorksheet(ws);
  auto& V = ws.Vals;
  EXPECT_EQ(V[26], 1);
  EXPECT_EQ(V[27], 0);
  EXPECT_EQ(V[29], 0);
  EXPECT_EQ(Shown(V[30]), "0.050");
  EXPECT_EQ(Shown(V[32]), "0.250");
  EXPECT_EQ(Shown(V[33]), "0.300");
  EXPECT_EQ(Shown(V[36]), "0.300");
  EXPECT_EQ(V[38], 1);
  EXPECT_EQ(Shown(V[39]), "0.300");
  EXPECT_EQ(Shown(V[42]), "0.800");
  EXPECT_EQ(V[79], 0);
  EXPECT_EQ(V[81], 0);
}

TEST(Dimensions, FloorsGiveVolumesTotalsAndStoreysUpToTheHighestUsedRow) {
  Worksheet ws;
  auto& V = ws.Vals;
  V[1] = 50, V[2] = 2.5;  // ground floor
  V[4] = 0, V[5] = 2.4;   // empty first floor still counts as a storey below the second
  V[7] = 40, V[8] = 2.4;  // second floor
  CalcWorksheet(ws);
  EXPECT_EQ(V[3], 125);
  EXPECT_EQ(V[6], 0);
  EXPECT_EQ(V[9], 96);
  EXPECT_EQ(V[13], 90);
  EXPECT_EQ(V[14], 221);
  EXPECT_EQ(V[26], 3);
  EXPECT_EQ(Shown(V[27]), "0.200");
}

TEST(Ventilation, OpeningsAndAirChanges) {
  Worksheet ws;
  auto& V = ws.Vals;
  V[1] = 80, V[2] = 2.5;  // 200 m3
  V[16] = 1, V[18] = 2, V[20] = 3, V[22] = 1;
  CalcWorksheet(ws);
  EXPECT_EQ(V[17], 40);
  EXPECT_EQ(V[19], 40);
  EXPECT_EQ(V[21], 30);
  EXPECT_EQ(V[23], 40);
  EXPECT_EQ(V[24], 150);
  EXPECT_EQ(Shown(V[25]), "0.750");
}

TEST(Ventilation, PressureTestReplacesTheEstimate) {
  Worksheet ws;
  auto& V = ws.Vals;
  V[1] = 80, V[2] = 2.5, V[16] = 1;  // box 25 = 40 / 200 = 0.2
  V[35] = 10;
  V[31] = 50;  // changes box 33 but not box 36
  CalcWorksheet(ws);
  EXPECT_EQ(Shown(V[25]), "0.200");
  EXPECT_EQ(Shown(V[36]), "0.700");
}

struct SelectorCase {
  const char* what;
  int opt;
  int item;
  int box;
  double before;  // value the box holds before the run
  double expected;
};

class VentilationSelectorTest : public ::testing::TestWithParam<SelectorCase> {};

TEST_P(VentilationSelectorTest, SelectorSetsOrKeepsTheBox) {
  const SelectorCase& c = GetParam();
  Worksheet ws;
  ws.Opts[c.opt] = c.item;
  ws.Vals[c.box] = c.before;
  CalcWorksheet(ws);
  EXPECT_DOUBLE_EQ(ws.Vals[c.box], c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VentilationSelectorTest,
    ::testing::Values(
        SelectorCase{"structural: typed value kept for item 0", 21, 0, 28, 0.3, 0.3},
        SelectorCase{"structural: steel or timber frame", 21, 1, 28, 9, 0.25},
        SelectorCase{"structural: masonry", 21, 2, 28, 9, 0.35},
        SelectorCase{"structural: unknown item keeps the box", 21, 7, 28, 0.4, 0.4},
        SelectorCase{"floor: other", 22, 0, 29, 9, 0},
        SelectorCase{"floor: unsealed", 22, 1, 29, 9, 0.2},
        SelectorCase{"floor: sealed", 22, 2, 29, 9, 0.1},
        SelectorCase{"floor: no selection keeps the box", 22, -1, 29, 0.15, 0.15},
        SelectorCase{"lobby: no", 23, 0, 30, 9, 0.05},
        SelectorCase{"lobby: yes", 23, 1, 30, 9, 0},
        SelectorCase{"lobby: unknown keeps the box", 23, 2, 30, 0.07, 0.07},
        SelectorCase{"ventilation type: unknown keeps box 42", 33, 9, 42, 1.5, 1.5}));

struct AirChangeCase {
  int ventilation_type;
  double pressure_test;  // with no volume, box 39 = test / 20
  const char* box42;
};

TEST(Ventilation, EffectiveAirChangeByVentilationType) {
  const AirChangeCase cases[] = {
      {0, 6, "0.800"},   // mechanical, no heat recovery: + 0.5
      {1, 6, "0.470"},   // mechanical with heat recovery: + 0.17
      {2, 4, "0.500"},   // natural from outside, below 0.25: 0.5
      {2, 6, "0.550"},   // natural from outside, 0.3 + 0.25
      {3, 12, "0.680"},  // natural from loft, 0.5 + 0.5 * 0.36
      {3, 24, "1.200"},  // natural from loft, above 1: itself
  };
  for (const AirChangeCase& c : cases) {
    Worksheet ws;
    ws.Opts[opt::kVentilationType] = c.ventilation_type;
    ws.Vals[35] = c.pressure_test;
    CalcWorksheet(ws);
    EXPECT_EQ(Shown(ws.Vals[42]), c.box42) << "type " << c.ventilation_type;
  }
}

TEST(HeatLosses, GlazedRowsGetTheSurfaceResistanceOthersDoNot) {
  Worksheet ws;
  auto& V = ws.Vals;
  V[48] = 10, V[49] = 2.0;  // windows type 1
  V[60] = 10, V[61] = 2.0;  // walls type 1
  V[54] = 3, V[55] = 0;     // rooflights without U-value
  CalcWorksheet(ws);
  EXPECT_EQ(Shown(V[50]), "18.519");
  EXPECT_EQ(Shown(V[62]), "20.000");
  EXPECT_EQ(V[56], 0);
  EXPECT_EQ(V[75], 23);  // the rooflight area still counts
  EXPECT_EQ(Shown(V[77]), "3.450");
  EXPECT_DOUBLE_EQ(V[76], V[50] + V[62]);
  EXPECT_DOUBLE_EQ(V[78], V[76] + V[77]);
}

struct ThermalBridgeCase {
  const char* what;
  int choice;      // Opts[39]
  double typed;    // box 82: y in W/m2K, or the sum of length x psi in W/K
  const char* box77;
};

// 200 m2 of exposed elements (line 32).
TEST(HeatLosses, ThermalBridgesByConstructionDetails) {
  const ThermalBridgeCase cases[] = {
      {"default y = 0.15 (every older file)", 0, 0, "30.000"},
      {"a typed value is not read by the default", 0, 0.11, "30.000"},
      {"accredited construction details, y = 0.08", 1, 0, "16.000"},
      {"y typed", 2, 0.11, "22.000"},
      {"sum of length x psi typed", 3, 12.5, "12.500"},
      {"a choice outside the list counts as the default", 7, 0.11, "30.000"},
  };
  for (const ThermalBridgeCase& c : cases) {
    Worksheet ws;
    auto& V = ws.Vals;
    V[60] = 180, V[61] = 0.35;  // walls
    V[48] = 20, V[49] = 2.0;    // windows
    V[82] = c.typed;
    ws.Opts[opt::kThermalBridging] = c.choice;
    calc::Step3HeatLosses(ws);
    ASSERT_EQ(V[75], 200);
    EXPECT_EQ(Shown(V[77]), c.box77) << c.what;
    EXPECT_DOUBLE_EQ(V[78], V[76] + V[77]) << c.what;
  }
}

TEST(HeatLosses, VentilationLossAndHeatLossParameter) {
  Worksheet ws;
  auto& V = ws.Vals;
  V[1] = 100, V[2] = 2.5;     // 250 m3, box 42 = 0.8 with no openings
  V[57] = 100, V[58] = 0.5;   // ground floor 50 W/K
  CalcWorksheet(ws);
  EXPECT_EQ(Shown(V[79]), "66.000");  // 0.33 * 0.8 * 250
  EXPECT_EQ(Shown(V[80]), "131.000"); // 50 + 15 + 66
  EXPECT_EQ(Shown(V[81]), "1.310");
}

}  // namespace
}  // namespace wendrel
