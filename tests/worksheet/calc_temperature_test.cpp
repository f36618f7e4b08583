// Steps 9 to 11: temperatures, degree days, space heating and electricity,
// and the half-step table lookup they read through.
#include <gtest/gtest.h>

#include "calc_test_support.h"
#include "calc_steps.h"  // the engine's own steps (worksheet/internal/)
#include "worksheet/calc_worksheet.h"
#include "worksheet/selectors.h"
#include "worksheet/half_step_lookup.h"

namespace wendrel {
namespace {

using testing_support::Shown;

// One lookup: the table, the value x, a 1-based column and the expected result.
struct LookupCase {
  const char* what;
  const HalfStepTable* table;
  double x;
  int column;
  double expected;
};

class HalfStepLookupTest : public ::testing::TestWithParam<LookupCase> {};

// The lookup truncates x × 200 to a whole number p; p / 100 counts half-units and picks the row
// keyed at that multiple of 0.5, and p % 100 hundredths is the share of the way to the next row,
// so 2.345 gives p = 469 and a fraction of 0.69.
TEST_P(HalfStepLookupTest, InterpolatesInWholeHundredthsOfAStep) {
  const LookupCase& c = GetParam();
  EXPECT_NEAR(HalfStepLookup(*c.table, c.x, c.column), c.expected, 1e-12) << c.what;
}

// Besides the fractions, these pin the edges: 0.8 and −3 read the first row, 7 and 1e300 the last,
// and a degree-day base of 0.7 reads 0.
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

// Box 81 is the HLP and boxes 301 and 311 pick the columns; 0, 6 and −2 fall back to column 1, and
// 1.9 reads column 1 too, so a fractional column is not rounded up.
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

// Box 182 is (box 178 / box 80 − 4) × 0.2 × R = (1000 / 200 − 4) × 0.2 × 0.75 = 0.15; boxes 186
// and 187 split 20 / 80 into 25 and 75 per cent, and box 188 takes 0.75 of box 184 off box 183.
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

  // An R of 0 is read as 1: (5 − 4) × 0.2 × 1 = 0.2.
  V[302] = 0;  // no responsiveness given: 1
  calc::Step9MeanInternalTemperature(ws);
  EXPECT_DOUBLE_EQ(V[182], 0.2);
}

struct EmitterCase {
  const char* what;
  double type_4a, r_4a, type_4d, r_4d;  // boxes 301, 302, 309, 310
  double living_area_temperature;       // line 70 at HLP 2.3
  double gains_adjustment;              // line 72: (5 - 4) x 0.2 x R
};

// Row 4d (the emitter) gives heating type and responsiveness where it has
// them; row 4a where it has not; R is 1 when neither gives one.
TEST(MeanInternalTemperature, EmitterRowDecidesHeatingTypeAndResponsiveness) {
  // Worked: the screed case reads column 3 (19.75 to 19.71) from the 4d type, and its R of 0.25
  // gives 0.2 × 0.25 = 0.05; in the last case the 4d type 7 falls to column 1, not to row 4a's
  // type 3.
  const EmitterCase cases[] = {
      {"row 4a only", 2, 0.75, 0, 0, 19.30 + 0.59 * (19.26 - 19.30), 0.15},
      {"boiler to underfloor in screed: 4d gives both", 1, 1, 3, 0.25, 19.75 + 0.59 * (19.71 - 19.75), 0.05},
      {"4d gives the type, 4a the responsiveness", 1, 0.5, 2, 0, 19.30 + 0.59 * (19.26 - 19.30), 0.1},
      {"4d gives the responsiveness, 4a the type", 4, 1, 0, 0.75, 20.19 + 0.59 * (20.17 - 20.19), 0.15},
      {"nothing given: column 1, R = 1", 0, 0, 0, 0, 18.85 + 0.59 * (18.81 - 18.85), 0.2},
      {"4d type outside the table: column 1", 3, 1, 7, 0, 18.85 + 0.59 * (18.81 - 18.85), 0.2},
  };
  for (const EmitterCase& c : cases) {
    Worksheet ws;
    auto& V = ws.Vals;
    V[81] = 2.3, V[178] = 1000, V[80] = 200;
    V[301] = c.type_4a, V[302] = c.r_4a, V[309] = c.type_4d, V[310] = c.r_4d;
    calc::Step9MeanInternalTemperature(ws);
    EXPECT_NEAR(V[180], c.living_area_temperature, 1e-12) << c.what;
    EXPECT_NEAR(V[182], c.gains_adjustment, 1e-12) << c.what;
  }
}

// Box 190 is 600 / 200 = 3, so base box 191 is 18.25 − 3 = 15.25, whose degree days match the
// lookup case at that base.
TEST(DegreeDays, BaseTemperatureFromGains) {
  Worksheet ws;
  ws.Vals[188] = 18.25, ws.Vals[178] = 600, ws.Vals[80] = 200;
  calc::Step10DegreeDays(ws);
  EXPECT_EQ(ws.Vals[190], 3);
  EXPECT_EQ(ws.Vals[191], 15.25);
  EXPECT_EQ(ws.Vals[192], 2072.5);
}

// Box 195 is 0.024 × 2500 × 500 / 3 = 10000 kWh; 10 and 0.1 both mean 10 per cent, so box 199 is
// 0.9 × 10000 × 100 / 80 = 11250 and box 200 is 0.1 × 10000 × 100 / 100 = 1000.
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

// Box 202 is 100 × 3000 / 75 = 4000; with box 300 at 0, boxes 202 and 199 come out 0 instead of
// dividing by zero.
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

struct WaterHeaterCase {
  const char* what;
  int choice;           // Opts[38]
  double separate;      // box 212
  const char* box201;
  const char* box202;   // 100 x 3000 kWh / box 201
};

// Choice 0 and any choice outside the list take box 300 (100 × 3000 / 78 = 3846.154), choice 1 the
// secondary box 321, choice 2 the separate heater's box 212.
TEST(SpaceHeating, WaterHeaterChosenForLine86) {
  const WaterHeaterCase cases[] = {
      {"main system (every older file)", 0, 70, "78.000", "3846.154"},
      {"secondary system", 1, 70, "100.000", "3000.000"},
      {"separate water heater, gas multi-point", 2, 65, "65.000", "4615.385"},
      {"separate water heater without efficiency: no division", 2, 0, "0.000", "0.000"},
      {"a choice outside the list counts as the main system", 9, 70, "78.000", "3846.154"},
  };
  for (const WaterHeaterCase& c : cases) {
    Worksheet ws;
    auto& V = ws.Vals;
    V[102] = 3000, V[300] = 78, V[321] = 100, V[212] = c.separate;
    ws.Opts[opt::kWaterHeater] = c.choice;
    calc::Step11SpaceHeatingAndElectricity(ws);
    EXPECT_EQ(Shown(V[201]), c.box201) << c.what;
    EXPECT_EQ(Shown(V[202]), c.box202) << c.what;
    EXPECT_EQ(V[197], 78) << c.what;  // the space heating keeps the main system
  }
}

// Row 4c of the main system (boxes 306 to 308: space value, water value,
// kind 1 points or 2 factor in %) on lines 83 and 86.
struct Table4cCase {
  const char* what;
  double efficiency;    // box 300, row 4a
  double space, water, kind;
  int water_heater;     // Opts[38]
  double box197, box201;
};

// Kind 1 adds points, kind 2 scales by a percentage: 84 + 3 = 87, 80 × 110 % = 88, 320 × 75 % =
// 240. The water value reaches box 201 only when the water comes from the main system. Kind 0
// treats small values such as 3 or −5 as points and ones such as 70 or 110 as factors, and applies
// neither to 50 or to a mix.
TEST(SpaceHeating, Table4cAdjustsLines83And86) {
  const Table4cCase cases[] = {
      {"nothing picked: as before", 80, 0, 0, 0, 0, 80, 80},
      {"points, space only: compensator", 84, 3, 0, 1, 0, 87, 84},
      {"points, space and water: regular boiler without interlock", 74, -5, -5, 1, 0, 69, 69},
      {"points, water from a separate heater keeps its own", 74, -5, -5, 1, 2, 69, 65},
      {"points, water from the secondary system keeps its own", 74, -5, -5, 1, 1, 69, 100},
      {"factor, community flat-rate charging", 80, 110, 105, 2, 0, 88, 84},
      {"factor, heat pump heating the water", 320, 75, 70, 2, 0, 240, 224},
      {"factor, heat pump with a separate immersion", 320, 70, 70, 2, 2, 224, 65},
      {"factor of 0 is no factor", 80, 105, 0, 2, 0, 84, 80},
      {"no row-4a efficiency: nothing to adjust", 0, -5, -5, 1, 0, 0, 0},
      {"a kind the table never writes is not applied", 74, -5, -5, 3, 0, 74, 74},
      {"older file, kind 0: compensator points", 84, 3, 0, 0, 0, 87, 84},
      {"older file, kind 0: no interlock points", 74, -5, -5, 0, 0, 69, 69},
      {"older file, kind 0: heat pump factors", 320, 70, 70, 0, 0, 224, 224},
      {"older file, kind 0: charging factors at the top of the range", 80, 110, 105, 0, 0, 88, 84},
      {"older file, kind 0: a value in neither range is not applied", 80, 50, 0, 0, 0, 80, 80},
      {"older file, kind 0: points and factor mixed is not applied", 80, 3, 100, 0, 0, 80, 80},
  };
  for (const Table4cCase& c : cases) {
    Worksheet ws;
    auto& V = ws.Vals;
    V[80] = 200, V[192] = 2000, V[102] = 3000;  // line 81: 9600 kWh
    V[300] = c.efficiency, V[306] = c.space, V[307] = c.water, V[308] = c.kind;
    V[321] = 100, V[212] = 65;
    V[327] = -5, V[328] = -5, V[329] = 1;  // the secondary system's row 4c stays unapplied
    ws.Opts[opt::kWaterHeater] = c.water_heater;
    calc::Step11SpaceHeatingAndElectricity(ws);
    EXPECT_DOUBLE_EQ(V[197], c.box197) << c.what;
    EXPECT_DOUBLE_EQ(V[201], c.box201) << c.what;
    EXPECT_EQ(V[198], 100) << c.what;
    EXPECT_DOUBLE_EQ(V[199], c.box197 == 0 ? 0 : 9600 * 100 / c.box197) << c.what;
    EXPECT_DOUBLE_EQ(V[202], c.box201 == 0 ? 0 : 100 * 3000 / c.box201) << c.what;
    EXPECT_EQ(V[306], c.space) << "row 4c keeps what was picked";
  }
}

// A worksheet without a row-4c line rates bit for bit as it did before the
// adjustment was applied: line 83 is box 300 itself.
TEST(SpaceHeating, NoTable4cLineKeepsEveryBox) {
  Worksheet ws;
  auto& V = ws.Vals;
  V[80] = 173.2, V[192] = 2071.4, V[102] = 2874.31, V[300] = 78.7;
  calc::Step11SpaceHeatingAndElectricity(ws);
  EXPECT_EQ(V[197], 78.7);
  EXPECT_EQ(V[201], 78.7);
  // An exact comparison of doubles: reordering the engine's multiplication and division could
  // change the last bit and fail this check.
  EXPECT_EQ(V[199], 100 * (0.024 * 2071.4 * 173.2) / 78.7);
}

struct CodeCase {
  const char* what;
  double code;
  double typed;
  double expected196;
};

// Box 219 below 1 is ignored, from 1 up to 23 replaces box 196, 23 sets 10, 24 to 26 read columns
// 1 to 3 of the secondary fraction table (25.7 counts as 25), and above 26 leaves the typed
// fraction.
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

// Box 203 is truncated, so 2.7 gives 2 × 130 = 260; box 208 stays 0 with no ventilation system
// chosen.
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

// Box 208 is 1.22 × volume × SFP for systems 1, 2 and 4, with an SFP of 0 counted as 1; systems 0,
// 3 and 9 give 0.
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
