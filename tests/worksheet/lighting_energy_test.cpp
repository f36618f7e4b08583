// The energy for lighting of lines 93 and 109 (boxes 235 and 280): worked out
// by Appendix L with every calculation unless typed (Opts[101]), an older data
// file's typed figure kept, and an undo step that names what the user did.
#include <gtest/gtest.h>

#include <string>

#include "persistence/data_file.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/lighting_energy.h"
#include "worksheet/undo_history.h"
#include "worksheet/worksheet_change.h"

namespace wendrel {
namespace {

constexpr int kMode = opt::kLightingEnergyMode;
constexpr auto kTyped = static_cast<std::int32_t>(LightingEnergyMode::Typed);
constexpr auto kWorkedOut = static_cast<std::int32_t>(LightingEnergyMode::WorkedOut);

// The shipped example: 85 m2 over two floors, 12 outlets of which 6
// low-energy, 560 kWh typed in both boxes, written before Opts[101] (0).
Worksheet Example() {
  Worksheet ws;
  EXPECT_TRUE(ReadDataFile(std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl", ws).ok);
  return ws;
}

double WorkedOut(const Worksheet& ws) { return LightingEnergy(LightingInputsOf(ws)).energy; }

TEST(LightingEnergyLines, EachModeAfterACalculationAndAFloorAreaChange) {
  struct Case {
    const char* name;
    std::int32_t mode;
    double typed;           // boxes 235 and 280 before
    bool worked_out;        // the calculation fills them
    std::int32_t mode_after;
  };
  const Case cases[] = {
      {"older file, typed figure", 0, 560, false, 0},
      {"older file, no figure", 0, 0, true, kWorkedOut},
      {"typed", kTyped, 560, false, kTyped},
      {"typed 0 stays 0", kTyped, 0, false, kTyped},
      {"worked out over an old figure", kWorkedOut, 560, true, kWorkedOut},
      {"a damaged file's mode counts as 0", 7, 560, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Worksheet ws = Example();
    ws.Opts[kMode] = c.mode;
    ws.Vals[235] = ws.Vals[280] = c.typed;
    CalcWorksheet(ws);
    EXPECT_EQ(ws.Opts[kMode], c.mode_after);
    const double first = c.worked_out ? WorkedOut(ws) : c.typed;
    EXPECT_EQ(ws.Vals[235], first);
    EXPECT_EQ(ws.Vals[280], first);
    // Lines 93 and 109 use them.
    EXPECT_DOUBLE_EQ(ws.Vals[237], ws.Vals[236] * first * 0.01);
    EXPECT_DOUBLE_EQ(ws.Vals[282], ws.Vals[281] * first);

    const Worksheet once = ws;
    CalcWorksheet(ws);
    EXPECT_EQ(ws, once) << "a second calculation changes nothing";

    ws.Vals[1] = 60;  // ground floor 42.5 -> 60 m2
    CalcWorksheet(ws);
    const double after = c.worked_out ? WorkedOut(ws) : c.typed;
    EXPECT_EQ(ws.Vals[235], after);
    EXPECT_EQ(ws.Vals[280], after);
    if (c.worked_out) {
      EXPECT_GT(after, first) << "more floor area, more light";
    }
  }
}

TEST(LightingEnergyLines, WorkedOutFromTheFloorAreaOutletsAndGlazing) {
  Worksheet ws = Example();
  ws.Opts[kMode] = kWorkedOut;
  CalcWorksheet(ws);
  // 85 m2, N = 2.700, 12 outlets of which 6 low-energy, and the daylight of
  // the example's windows.
  const LightingInputs in = LightingInputsOf(ws);
  EXPECT_EQ(in.total_floor_area, 85);
  EXPECT_NEAR(in.occupants, 0.035 * 85 - 0.000038 * 85 * 85, 1e-12);
  EXPECT_EQ(in.fixed_outlets, 12);
  EXPECT_EQ(in.low_energy_outlets, 6);
  EXPECT_GT(in.daylight_factor, 0);
  const double before = ws.Vals[235];
  EXPECT_GT(before, 0);

  ws.Vals[109] = 12;  // every outlet low-energy: C1 0.75 -> 0.5
  CalcWorksheet(ws);
  EXPECT_NEAR(ws.Vals[235], before * 0.5 / 0.75, 1e-9);
}

TEST(LightingEnergyLines, TheDaylightFactorOfEachKindOfGlazingAndOvershading) {
  struct Case {
    double access, solar;  // the row's access factor % and solar transmittance
    double light_access, light_transmittance;
  };
  const Case cases[] = {
      {100, 0.85, 1.0, 0.90},  // very little overshading, single glazing
      {77, 0.76, 0.83, 0.80},  // average, double
      {77, 0.63, 0.83, 0.80},  // average, double (low-e)
      {54, 0.68, 0.67, 0.70},  // more than average, triple
      {30, 0.57, 0.5, 0.70},   // heavy, triple
      {0, 0.76, 0, 0.80},      // no access factor: no daylight
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.access << " % " << c.solar);
    Worksheet ws;
    ws.Vals[13] = 100;
    ws.Vals[126] = c.access;  // the second window row: 126 to 131
    ws.Vals[127] = 10;        // m2
    ws.Vals[129] = c.solar;
    ws.Vals[130] = 0.7;  // frame factor
    EXPECT_NEAR(LightingInputsOf(ws).daylight_factor,
                0.9 * 10 * c.light_transmittance * 0.7 * c.light_access / 100, 1e-15);
  }
  Worksheet none;
  EXPECT_EQ(LightingInputsOf(none).daylight_factor, 0) << "no floor area";
}

TEST(LightingEnergyLines, ABlankWorksheetStaysAtNoughtUntilItHasAFloorArea) {
  Worksheet ws;
  CalcWorksheet(ws);
  EXPECT_EQ(ws, [] {
    Worksheet calculated;
    CalcWorksheet(calculated);
    return calculated;
  }());
  EXPECT_EQ(ws.Vals[235], 0);
  EXPECT_EQ(ws.Opts[kMode], 0) << "an empty worksheet reads as before";
  ws.Vals[1] = 50;
  ws.Vals[2] = 2.5;
  CalcWorksheet(ws);
  EXPECT_GT(ws.Vals[235], 0);
  EXPECT_EQ(ws.Opts[kMode], kWorkedOut) << "so the next change is followed";
  ws.Vals[1] = 80;
  const double at_50 = ws.Vals[235];
  CalcWorksheet(ws);
  EXPECT_GT(ws.Vals[235], at_50);
}

TEST(LightingEnergyLines, OnlyTheLightingBoxesMakeItTyped) {
  for (const int box : {235, 280, 234, 236, 281, 1}) {
    Worksheet ws;
    ws.Opts[kMode] = kWorkedOut;
    NoteTypedBox(ws, box);
    EXPECT_EQ(LightingEnergyTyped(ws), box == 235 || box == 280) << box;
  }
  Worksheet older;
  EXPECT_FALSE(LightingEnergyTyped(older));
  older.Vals[235] = 1;
  EXPECT_TRUE(LightingEnergyTyped(older));
  older.Vals[235] = 0;
  older.Vals[280] = 1;
  EXPECT_FALSE(LightingEnergyTyped(older)) << "box 235 decides, as the file was read before";
}

// One undo step per change, named by what the user did: a floor area that
// moves a worked-out figure is "box 1"; a typed figure "box 235"; going back
// to the worked-out one "boxes 235 280". Each undoes to what was before.
TEST(LightingEnergyLines, EachChangeIsOneUndoStepNamedByWhatTheUserDid) {
  Worksheet ws = Example();
  ws.Opts[kMode] = 0;
  ws.Vals[235] = ws.Vals[280] = 0;  // an older file without a figure
  CalcWorksheet(ws);
  UndoHistory history;
  const auto record = [&](Worksheet before, const Worksheet& after) {
    TakeOverNonUndoable(before, after);
    const std::string key = ChangeKey(SummariseChange(before, after));
    history.Record(before, after, key);
    return key;
  };
  const Worksheet loaded = ws;

  Worksheet bigger = ws;
  bigger.Vals[1] = 60;
  CalcWorksheet(bigger);
  EXPECT_EQ(record(ws, bigger), "box 1");

  Worksheet typed = bigger;
  typed.Vals[235] = 700;
  NoteTypedBox(typed, 235);
  CalcWorksheet(typed);
  EXPECT_EQ(record(bigger, typed), "box 235");

  Worksheet back = typed;
  SetLightingEnergyTyped(back, false);
  CalcWorksheet(back);
  EXPECT_EQ(record(typed, back), "box 235") << "box 280 kept the worked-out figure";
  EXPECT_EQ(back.Vals[235], bigger.Vals[235]);

  Worksheet now = back;
  ASSERT_TRUE(history.Undo(now));
  CalcWorksheet(now);
  EXPECT_EQ(now.Vals[235], 700);
  EXPECT_TRUE(LightingEnergyTyped(now));
  ASSERT_TRUE(history.Undo(now));
  CalcWorksheet(now);
  EXPECT_EQ(now.Vals[235], bigger.Vals[235]);
  EXPECT_FALSE(LightingEnergyTyped(now));
  ASSERT_TRUE(history.Undo(now));
  CalcWorksheet(now);
  EXPECT_EQ(now.Vals[1], 42.5);
  EXPECT_EQ(now.Vals[235], loaded.Vals[235]) << "worked out again for 85 m2";
}

}  // namespace
}  // namespace wendrel
