// Steps 9 to 11: temperatures, degree days, space heating and electricity,
// and the half-step table lookup they read through.
#include <gtest/gtest.h>

#include "calc_test_support.h"
#include "worksheet/calc_steps.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/half_step_lookup.h"

namespace wendrel {
namespace {

using testing_support::Shown;

struct LookupCase {
  const char* what;
  const HalfStepTable* table;
  double x;
  int column;
  double expected;
};

class HalfStepLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(HalfStepLookupTest, InterpolatesInWholeHundredthsOfAStep) {
  const LookupCase& c = GetParam();
  EXPECT_NEAR(HalfStepLookup(*c.table, c.x, c.column), c.expected, 1e-12) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HalfStepLookupTest,
    ::testing::Values(
        // 200 * 2.3 lies just below 460: p = 459, fraction 0.59
        LookupCase{"HLP 2.3, heating type 2", &kLivingAreaTemperatureTable, 2.3, 2, 19.2764},
        LookupCase{"HLP 2.3, control 1", &kZoneTemperatureDifferenceTable, 2.3, 1, 0.8962},
        LookupCase{"HLP 2.345: fraction 0.69", &kLivingAreaTemperatureTable, 2.345, 1,
                   18.85 + 0.69 * (18.81 - 18.85)},
        LookupCase{"HLP 2.5 exactly", &kLivingAreaTemperatureTable, 2.5, 3, 19.71},
        LookupCase{"HLP 0.8: first row", &kLivingAreaTemperatureTable, 0.8, 1, 18.88},
        LookupCase{"HLP 0.8: first row of zones", &kZoneTemperatureDifferenceTable, 0.8, 1, 0.4},
        LookupCase{"HLP 5.7: 40 % from 5.5 to 6.0", &kLivingAreaTemperatureTable, 5.7, 5,
                   20.45 + 0.4 * (20.4 - 20.45)},
        LookupCase{"HLP 7: last row", &kZoneTemperatureDifferenceTable, 7, 3, 3.0},
        LookupCase{"negative: first row", &kZoneTemperatureDifferenceTable, -3, 2, 1.41},
        LookupCase{"base 15.25", &kDegreeDayTable, 15.25, 1, 2072.5},
        LookupCase{"base 20.25", &kDegreeDayTable, 20.25, 1, 3270},
        LookupCase{"base below 1.0", &kDegreeDayTable, 0.7, 1, 0},
        LookupCase{"base 20.5", &kDegreeDayTable, 20.5, 1, 3330},
        LookupCase{"base far above", &kDegreeDayTable, 1e300, 1, 3330},
        LookupCase{"secondary fraction column 2", &kSecondaryFractionTable, 2.3, 2,
                   19.61 + 0.59 * (19.58 - 19.61)}));

TEST(MeanInternalTemperature, TableColumnsOutOfRangeReadColumnOne) {
  for (double column : {0.0, 6.0, -2.0, 1.9}) {
    Worksheet ws;
    ws.Vals[81] = 2.3;
    ws.Vals[301] = column;
    ws.Vals[311] = column;
    calc::Step9MeanInternalTemperature(ws);
    EXPECT_NEAR(ws.Vals[180], 18.85 + 0.59 * (18.81 - 18.85), 1e-12) << column;
    EXPECT_NEAR(ws.Vals[184], 0.8962, 1e-12) << column;
  }
}

TEST(MeanInternalTemperature, AdjustmentsAndLivingAreaFraction) {
  Worksheet ws;
  auto& V = ws.Vals;
  V[81] = 2.3, V[301] = 2, V[311] = 1;
  V[313] = -0.15;          // temperature adjustment
  V[178] = 1000, V[80] = 200, V[302] = 0.75;  // gains adjustment (5 - 4) * 0.2 * 0.75
  V[13] = 80, V[185] = 20;
  calc::Step9MeanInternalTemperature(ws);
  EXPECT_EQ(V[181], -0.15);
  EXPECT_DOUBLE_EQ(V[182], 0.15);
  EXPECT_DOUBLE_EQ(V[183], V[180] - 0.15 + 0.15);
  EXPECT_EQ(V[186], 25);
  EXPECT_EQ(V[187], 75);
  EXPECT_DOUBLE_EQ(V[188], V[183] - 0.75 * V[184]);

  V[302] = 0;  // no responsiveness given: 1
  calc::Step9MeanInternalTemperature(ws);
  EXPECT_DOUBLE_EQ(V[182], 0.2);
}

TEST(DegreeDays, BaseTemperatureFromGains) {
  Worksheet ws;
  ws.Vals[188] = 18.25, ws.Vals[178] = 600, ws.Vals[80] = 200;
  calc::Step10DegreeDays(ws);
  EXPECT_EQ(ws.Vals[190], 3);
  EXPECT_EQ(ws.Vals[191], 15.25);
  EXPECT_EQ(ws.Vals[192], 2072.5);
}

TEST(SpaceHeating, SecondaryFractionAsFractionOrPercentage) {
  for (double fraction : {10.0, 0.1}) {
    Worksheet ws;
    auto& V = ws.Vals;
    V[192] = 2500, V[80] = 500.0 / 3.0;  // 10000 kWh
    V[300] = 80, V[321] = 100, V[196] = fraction;
    calc::Step11SpaceHeatingAndElectricity(ws);
    EXPECT_EQ(Shown(V[195]), "10000.000");
    EXPECT_EQ(Shown(V[199]), "11250.000") << fraction;
    EXPECT_EQ(Shown(V[200]), "1000.000") << fraction;
    EXPECT_EQ(V[197], 80);
    EXPECT_EQ(V[198], 100);
  }
}

TEST(SpaceHeating, WaterHeatingEnergyFromMainEfficiency) {
  Worksheet ws;
  ws.Vals[102] = 3000, ws.Vals[300] = 75;
  calc::Step11SpaceHeatingAndElectricity(ws);
  EXPECT_EQ(ws.Vals[201], 75);
  EXPECT_EQ(ws.Vals[202], 4000);
  ws.Vals[300] = 0;  // no efficiency: no division
  calc::Step11SpaceHeatingAndElectricity(ws);
  EXPECT_EQ(ws.Vals[202], 0);
  EXPECT_EQ(ws.Vals[199], 0);
}

struct CodeCase {
  const char* what;
  double code;
  double typed;
  double expected196;
};

TEST(SpaceHeating, SecondaryHeatingCodeOfBox219) {
  const CodeCase cases[] = {
      {"no code keeps the typed fraction", 0, 0.15, 0.15},
      {"a fraction below one is no code", 0.6, 0.15, 0.15},
      {"23 is a fixed 10 per cent", 23, 0.15, 10},
      {"24 reads column 1", 24, 0.15, 21},
      {"25 reads column 2 at the HLP", 25.7, 0.15, 19.61 + 0.59 * (19.58 - 19.61)},
      {"26 reads column 3", 26, 0.15, 18.55 + 0.59 * (18.5 - 18.55)},
      {"above 26 names nothing", 27, 0.15, 0.15},
      {"below 23 is the fraction itself", 5, 0.15, 5},
  };
  for (const CodeCase& c : cases) {
    Worksheet ws;
    ws.Vals[81] = 2.3;
    ws.Vals[219] = c.code;
    ws.Vals[196] = c.typed;
    calc::Step11SpaceHeatingAndElectricity(ws);
    EXPECT_NEAR(ws.Vals[196], c.expected196, 1e-12) << c.what;
  }
}

TEST(Electricity, PumpsFansAndKeepHot) {
  Worksheet ws;
  auto& V = ws.Vals;
  V[14] = 200;
  V[203] = 2.7;  // counts as 2
  V[205] = 1;
  ws.Opts[opt::kWarmAirFans] = 1;
  ws.Opts[opt::kKeepHot] = 2;
  ws.Opts[opt::kSolarPump] = 1;
  calc::Step11SpaceHeatingAndElectricity(ws);
  EXPECT_EQ(V[204], 260);
  EXPECT_EQ(V[206], 45);
  EXPECT_DOUBLE_EQ(V[207], 120);
  EXPECT_EQ(V[208], 0);
  EXPECT_EQ(V[209], 900);
  EXPECT_EQ(V[210], 75);
  EXPECT_DOUBLE_EQ(V[211], 260 + 45 + 120 + 0 + 900 + 75);
}

TEST(Electricity, MechanicalVentilationBySystemAndFanPower) {
  struct Case {
    int system;
    double sfp;
    double expected;
  } cases[] = {{0, 0, 0},          {1, 0, 1.22 * 200},  {2, 1.5, 1.22 * 200 * 1.5},
               {3, 1.5, 0},        {4, 0, 1.22 * 200},  {9, 1, 0}};
  for (const Case& c : cases) {
    Worksheet ws;
    ws.Vals[14] = 200;
    ws.Vals[318] = c.sfp;
    ws.Opts[opt::kMechanicalVentilation] = c.system;
    calc::Step11SpaceHeatingAndElectricity(ws);
    EXPECT_DOUBLE_EQ(ws.Vals[208], c.expected) << c.system;
  }
}

}  // namespace
}  // namespace wendrel
