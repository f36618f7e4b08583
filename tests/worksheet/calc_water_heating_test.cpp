// Steps 4 to 6: hot water demand, solar water heating, storage and losses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc_test_support.h"
#include "calc_steps.h"  // the engine's own steps (worksheet/internal/)
#include "worksheet/calc_worksheet.h"

namespace wendrel {
namespace {

using testing_support::Shown;

// A worksheet with only a floor area in box 1 and 2.5 in box 2, so every water-heating box is
// worked out from the floor area alone.
Worksheet WithFloorArea(double area) {
  Worksheet ws;
  ws.Vals[1] = area;
  ws.Vals[2] = 2.5;
  return ws;
}

TEST(HotWater, DemandFromFloorArea) {
  Worksheet ws = WithFloorArea(100);
  CalcWorksheet(ws);
  // 100 m2 gives an assumed occupancy of 0.035 x 100 - 0.000038 x 100 x 100 = 3.12, from which box
  // 85 follows; 370.968 is 0.15/0.85 of 2102.155.
  EXPECT_EQ(Shown(ws.Vals[85]), "116.000");
  EXPECT_EQ(Shown(ws.Vals[86]), "2102.155");
  EXPECT_EQ(Shown(ws.Vals[87]), "370.968");
}

TEST(HotWater, OccupancyFormulaUpTo420SquareMetresThenEight) {
  EXPECT_EQ(Shown(calc::AssumedOccupancy(100), 4), "3.1200");
  // Worked: 14.7 - 0.000038 x 176400 = 7.9968; past 420 the formula gives way to a flat 8.
  EXPECT_EQ(Shown(calc::AssumedOccupancy(420), 4), "7.9968");
  EXPECT_EQ(calc::AssumedOccupancy(421), 8);
  Worksheet ws = WithFloorArea(420);
  CalcWorksheet(ws);
  EXPECT_EQ(Shown(ws.Vals[85]), "237.920");
}

TEST(HotWater, InstantaneousHeatingDropsDistributionLossUnlessCommunity) {
  struct Case {
    int instantaneous, community;
    bool has_loss;
  } cases[] = {{0, 0, true}, {1, 0, false}, {1, 1, true}, {0, 1, true}};
  for (const Case& c : cases) {
    Worksheet ws = WithFloorArea(100);
    ws.Opts[opt::kInstantWaterHeating] = c.instantaneous;
    ws.Opts[opt::kCommunityHeating] = c.community;
    CalcWorksheet(ws);
    EXPECT_EQ(Shown(ws.Vals[87]), c.has_loss ? "370.968" : "0.000")
        << c.instantaneous << "/" << c.community;
  }
}

TEST(Cylinder, LossFromVolumeLossFactorAndTemperatureFactor) {
  Worksheet ws;
  auto& V = ws.Vals;
  // Box 94 is (120/110)^(1/3) = 1.029 and box 96 is 365 x 0.0152 x 110 x 1.029 x 0.6 = 376.944;
  // with no declared loss or solar storage, boxes 97 and 98 repeat it.
  V[91] = 110, V[93] = 0.0152, V[95] = 0.6;
  CalcWorksheet(ws);
  EXPECT_EQ(V[92], 110);
  EXPECT_EQ(Shown(V[94]), "1.029");
  EXPECT_EQ(Shown(V[96]), "376.944");
  EXPECT_EQ(V[97], V[96]);
  EXPECT_EQ(V[98], V[96]);
}

TEST(Cylinder, CommunityHeatingWithoutVolumeAssumes110Litres) {
  Worksheet ws;
  auto& V = ws.Vals;
  // With the cylinder boxes blank, community heating fills the volume with 110 and the loss factor
  // with exactly 41/2700.
  ws.Opts[opt::kCommunityHeating] = 1;
  V[95] = 0.6;
  CalcWorksheet(ws);
  EXPECT_EQ(V[92], 110);
  EXPECT_EQ(V[93], 41.0 / 2700.0);
  EXPECT_EQ(Shown(V[93]), "0.015");
  EXPECT_DOUBLE_EQ(V[96], 365 * V[93] * 110 * V[94] * 0.6);
}

TEST(Cylinder, DeclaredLossClearsTheCylinderBoxes) {
  Worksheet ws;
  auto& V = ws.Vals;
  // Without a temperature factor in box 89, the declared loss clears boxes 90 to 97, including the
  // typed cylinder inputs.
  V[88] = 1.5, V[89] = 0;
  V[91] = 110, V[93] = 0.0152, V[95] = 0.6;
  CalcWorksheet(ws);
  for (int box = 90; box <= 97; ++box) EXPECT_EQ(V[box], 0) << "box " << box;

  V[89] = 0.6;  // with a temperature factor: line 42
  // Box 89 now gives box 90 = 0.6 x 1.5 x 365 = 328.5, although the first run left the cylinder
  // inputs at 0.
  CalcWorksheet(ws);
  EXPECT_DOUBLE_EQ(V[90], 0.6 * 1.5 * 365);
  EXPECT_EQ(V[97], V[90]);
}

TEST(Cylinder, SolarStorageInTheCylinderIsTakenOut) {
  Worksheet ws;
  auto& V = ws.Vals;
  ws.Opts[opt::kCylinderHasSolar] = 1;
  // 60 of the 160 litres are solar storage (box 370), so box 98 keeps (160 - 60)/160 of the loss.
  V[91] = 160, V[93] = 0.0152, V[95] = 0.6, V[370] = 60;
  CalcWorksheet(ws);
  EXPECT_DOUBLE_EQ(V[98], V[97] * 100 / 160);
}

struct SolarShareCase {
  const char* what;
  double declared;   // box 88, with temperature factor 0.6 in box 89
  double cylinder;   // box 91
  double total;      // box 371 (H12)
  int has_solar;     // Opts[5]
  const char* box98;
};

// Line 47 with a declared loss: box 91 is cleared, so the total cylinder
// volume of the solar page stands in; with no volume at all the whole loss
// counts. Declared 1.5 x 0.6 x 365 = 328.5 kWh; the calculated loss of a
// 160-litre cylinder (0.0152, 0.6) is 365 x 0.0152 x 160 x (120/160)^(1/3) x 0.6.
TEST(Cylinder, DedicatedSolarShareOfTheLoss) {
  const double calculated = 365 * 0.0152 * 160 * std::cbrt(120.0 / 160.0) * 0.6;
  const std::string calculated_share = Shown(calculated * 100 / 160);
  const SolarShareCase cases[] = {
      {"declared loss, 180-litre total cylinder: 120/180 of it", 1.5, 0, 180, 1, "219.000"},
      {"declared loss, no volume known: the whole loss", 1.5, 0, 0, 1, "328.500"},
      {"declared loss without solar storage: the whole loss", 1.5, 0, 180, 0, "328.500"},
      {"calculated loss: box 91 is the cylinder volume", 0, 160, 200, 1, calculated_share.c_str()},
  };
  for (const SolarShareCase& c : cases) {
    Worksheet ws;
    auto& V = ws.Vals;
    ws.Opts[opt::kCylinderHasSolar] = c.has_solar;
    V[88] = c.declared, V[89] = 0.6, V[91] = c.cylinder, V[93] = 0.0152, V[95] = 0.6;
    V[370] = 60, V[371] = c.total;
    // Only step 6 runs here, so the inputs stand exactly as set and no earlier step can change
    // them.
    calc::Step6WaterHeatingLosses(ws);
    EXPECT_EQ(Shown(V[98]), c.box98) << c.what;
  }
}

TEST(WaterHeaterOutput, SumsLossesLessSolarInput) {
  Worksheet ws;
  auto& V = ws.Vals;
  // 2000 + 300 + 0 + 360 + 600 - 500 = 2760 for box 102; box 103 is 0.8 x 660 + 0.25 x 2600 =
  // 1178.
  V[86] = 2000, V[87] = 300, V[97] = 0, V[99] = 360, V[100] = 600, V[376] = 500;
  V[98] = 0;
  ws.Opts[opt::kCylinderHasSolar] = 1;
  calc::Step6WaterHeatingLosses(ws);
  EXPECT_EQ(V[101], 500);
  EXPECT_EQ(V[102], 2000 + 300 + 0 + 360 + 600 - 500);
  EXPECT_DOUBLE_EQ(V[103], 0.8 * (300 + 0 + 360) + 0.25 * (2000 + 600));
}

TEST(SolarWaterHeating, GlazedFlatPlateCollector) {
  Worksheet ws = WithFloorArea(100);
  auto& V = ws.Vals;
  ws.Opts[opt::kCollectorType] = 2;
  V[360] = 4, V[364] = 1000, V[365] = 0.8;
  CalcWorksheet(ws);
  EXPECT_EQ(Shown(V[361]), "0.750");
  EXPECT_EQ(Shown(V[362]), "6.000");
  EXPECT_EQ(Shown(V[363]), "8.000");
  EXPECT_EQ(Shown(V[366]), "2400.000");
  EXPECT_DOUBLE_EQ(V[367], 2400 / (V[86] + V[87]));
  EXPECT_EQ(Shown(V[369]), "0.636");
  // Box 373 repeats the daily demand of box 85, which box 374 divides by.
  EXPECT_EQ(V[373], V[85]);
}

TEST(SolarWaterHeating, GrossAreaUsesTheApertureRatio) {
  Worksheet ws = WithFloorArea(100);
  ws.Opts[opt::kCollectorType] = 1;  // evacuated tube, 0.72
  ws.Opts[opt::kGrossArea] = 1;
  ws.Vals[360] = 4, ws.Vals[364] = 1000, ws.Vals[365] = 1;
  CalcWorksheet(ws);
  EXPECT_DOUBLE_EQ(ws.Vals[366], 0.6 * (4 * 0.72) * 1000 * 1);
}

TEST(SolarWaterHeating, StorageVolumeRatioAndSolarInput) {
  Worksheet ws = WithFloorArea(100);  // demand 116 l/day
  auto& V = ws.Vals;
  ws.Opts[opt::kCollectorType] = 2;
  V[360] = 4, V[364] = 1000, V[365] = 0.8, V[370] = 60, V[371] = 160;
  CalcWorksheet(ws);
  // The 60 dedicated litres plus 0.3 of the other 100 in the 160-litre cylinder, over a demand of
  // 116 litres.
  EXPECT_EQ(V[372], 60 + 0.3 * 100);
  EXPECT_DOUBLE_EQ(V[374], 90 / 116.0);
  EXPECT_DOUBLE_EQ(V[375], 1 + 0.2 * std::log(90 / 116.0));
  EXPECT_DOUBLE_EQ(V[376], V[368] * V[366] * V[369] * V[375]);
}

TEST(SolarWaterHeating, NoneClearsComputedBoxesAndAreaButKeepsTheOtherInputs) {
  // Type 0 and numbers outside the collector list all act as no collector: boxes 360 to 376 are
  // zeroed, including the area in 360, except the four inputs.
  for (int type : {0, 4, -1}) {  // "None", and values that name no collector
    Worksheet ws = WithFloorArea(100);
    for (int box = 360; box <= 376; ++box) ws.Vals[box] = box;
    ws.Opts[opt::kCollectorType] = type;
    CalcWorksheet(ws);
    for (int box = 360; box <= 376; ++box) {
      const bool kept = box == 364 || box == 365 || box == 370 || box == 371;
      EXPECT_EQ(ws.Vals[box], kept ? box : 0) << "type " << type << " box " << box;
    }
  }
}

TEST(SolarWaterHeating, NegativeInputsGiveNoNonFiniteBoxes) {
  Worksheet ws = WithFloorArea(100);
  auto& V = ws.Vals;
  ws.Opts[opt::kCollectorType] = 2;
  // Each ratio, logarithm and cube root must give 0 here rather than NaN.
  V[360] = -4, V[364] = 1000, V[365] = 0.8, V[370] = -60;  // negative ratio and volume
  V[91] = -50, V[93] = 0.01, V[95] = 0.6;                  // negative cylinder
  CalcWorksheet(ws);
  EXPECT_EQ(V[368], 0);  // no utilisation of a negative solar-to-load ratio
  EXPECT_EQ(V[375], 0);  // no logarithm of a negative volume ratio
  EXPECT_EQ(V[94], 0);   // no cube root of a negative volume
  for (int box = 1; box <= kBoxCount; ++box) EXPECT_TRUE(std::isfinite(V[box])) << box;
}

}  // namespace
}  // namespace wendrel
