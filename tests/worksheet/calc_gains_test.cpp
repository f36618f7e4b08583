// Steps 7 and 8: internal, solar and useful gains.
#include <gtest/gtest.h>

#include "calc_test_support.h"
#include "calc_steps.h"  // the engine's own steps (worksheet/internal/)
#include "worksheet/calc_worksheet.h"

namespace wendrel {
namespace {

using testing_support::Shown;

// Each case sets only floor area box 13, so box 107 depends on nothing else in this step.
TEST(InternalGains, LightsAppliancesCookingAndMetabolic) {
  struct Case {
    double area;
    const char* box107;
  } cases[] = {{100, "575.560"}, {300, "1358.540"}, {282, "1341.151"}};
  for (const Case& c : cases) {
    Worksheet ws;
    ws.Vals[13] = c.area;
    calc::Step7InternalGains(ws);
    EXPECT_EQ(Shown(ws.Vals[107]), c.box107) << c.area;
  }
}

// With boxes 108 and 109 empty, box 110 is 0 and box 111 is 1; with 10 and 4, box 110 is 4 / 10 =
// 0.40 and box 111 becomes 0.800.
TEST(InternalGains, LowEnergyLightingReduction) {
  Worksheet ws;
  calc::Step7InternalGains(ws);
  EXPECT_EQ(ws.Vals[110], 0);
  EXPECT_EQ(ws.Vals[111], 1);
  ws.Vals[108] = 10, ws.Vals[109] = 4;
  calc::Step7InternalGains(ws);
  EXPECT_EQ(Shown(ws.Vals[110], 2), "0.40");
  EXPECT_EQ(Shown(ws.Vals[111]), "0.800");
}

TEST(InternalGains, AdditionalGainsOverwriteWhatWasTyped) {
  Worksheet ws;
  ws.Vals[112] = 1;
  ws.Vals[115] = 555;
  calc::Step7InternalGains(ws);
  EXPECT_EQ(Shown(ws.Vals[115]), "10.000");

  ws.Vals[14] = 200;
  ws.Opts[opt::kWarmAirGains] = 1;
  ws.Opts[opt::kVentilationFans] = 2;  // mechanical extract: 0.8
  calc::Step7InternalGains(ws);
  EXPECT_DOUBLE_EQ(ws.Vals[113], 0.06 * 200);
  EXPECT_DOUBLE_EQ(ws.Vals[114], 0.8 * 0.06 * 200);
  EXPECT_DOUBLE_EQ(ws.Vals[115], 10 + 12 + 9.6);
}

// 876 in box 103 becomes 876 / 8.76 = 100 in box 116; box 117 adds box 107, box 115 (0 here) and
// box 116, then takes 1 off.
TEST(InternalGains, TotalAddsWaterHeatingAndSubtractsTheReduction) {
  Worksheet ws;
  ws.Vals[13] = 100;
  ws.Vals[103] = 876;  // 100 W
  calc::Step7InternalGains(ws);
  EXPECT_DOUBLE_EQ(ws.Vals[116], 100);
  EXPECT_DOUBLE_EQ(ws.Vals[117], ws.Vals[107] + 0 + 100 - 1);
}

// Orientation rows are six boxes each from box 120, so row 4 starts at 144: five inputs, then the
// row's gain in k + 5, which is the only row and so the total in box 174.
TEST(SolarGains, OneOrientationRow) {
  Worksheet ws;
  const int k = 120 + 6 * 4;  // South
  ws.Vals[k] = 77, ws.Vals[k + 1] = 5, ws.Vals[k + 2] = 100, ws.Vals[k + 3] = 0.76,
  ws.Vals[k + 4] = 0.7;
  calc::Step8SolarAndUsefulGains(ws);
  EXPECT_EQ(Shown(ws.Vals[k + 5]), "184.338");
  EXPECT_EQ(ws.Vals[174], ws.Vals[k + 5]);
}

// Ratio box 176 is 1000 / 200 = 5; box 178 is box 117 times the factor in box 177.
TEST(SolarGains, UsefulGainsFromGainToLossRatio) {
  Worksheet ws;
  ws.Vals[117] = 1000;
  ws.Vals[80] = 200;
  calc::Step8SolarAndUsefulGains(ws);
  EXPECT_EQ(Shown(ws.Vals[176]), "5.000");
  EXPECT_EQ(Shown(ws.Vals[177]), "0.973");
  EXPECT_EQ(Shown(ws.Vals[178]), "972.676");
}

// With box 80 at 0 nothing is divided and all three stay 0; a ratio of −5e-6 still gives a factor
// of 0.
TEST(SolarGains, NoHeatLossGivesNoRatioAndNoUsefulGains) {
  Worksheet ws;
  CalcWorksheet(ws);
  EXPECT_EQ(ws.Vals[176], 0);
  EXPECT_EQ(ws.Vals[177], 0);
  EXPECT_EQ(ws.Vals[178], 0);

  ws.Vals[117] = -5, ws.Vals[80] = 1e6;  // a tiny negative ratio
  calc::Step8SolarAndUsefulGains(ws);
  EXPECT_EQ(ws.Vals[177], 0);
}

}  // namespace
}  // namespace wendrel
