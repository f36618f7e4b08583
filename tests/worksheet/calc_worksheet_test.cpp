// The whole calculation: order, stability, and what it does with values it
// cannot use.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "worksheet/box_table.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel {
namespace {

// A worksheet with every input box given a plausible random value.
Worksheet RandomWorksheet(unsigned seed) {
  // A fixed seed makes each worksheet the same on every run, so a failing seed reproduces.
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> value(0, 200);
  Worksheet ws;
  for (int box = 1; box <= kBoxCount; ++box) {
    const BoxKind kind = BoxInfoFor(box).kind;
    // Only Input and Held boxes get a value in [0, 200); computed boxes start at 0.
    if (kind == BoxKind::Input || kind == BoxKind::Held) ws.Vals[box] = value(rng);
  }
  std::uniform_int_distribution<int> item(0, 3);
  // Each of these selectors gets 0 to 3; every other option stays 0.
  for (int o : {3, 4, 5, 6, 8, 9, 11, 21, 22, 23, 24, 33, 34, 35, 36, 37}) ws.Opts[o] = item(rng);
  return ws;
}

TEST(CalcWorksheet, SecondRunChangesNothing) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    Worksheet ws = RandomWorksheet(seed);
    CalcWorksheet(ws);
    const Worksheet once = ws;
    CalcWorksheet(ws);
    EXPECT_EQ(ws, once) << "seed " << seed;
  }
}

TEST(CalcWorksheet, WritesOnlyComputedBoxesAndTheBand) {
  // Each setting below turns off a step that rewrites an input: a secondary-heating code rewriting
  // box 196, a declared loss clearing the cylinder boxes, community heating filling them, or no
  // collector clearing the solar area.
  Worksheet ws = RandomWorksheet(7);
  ws.Vals[219] = 0;  // no secondary-heating code: box 196 stays as typed
  ws.Opts[opt::kStructuralInfiltration] = 0;
  ws.Opts[opt::kCollectorType] = 1;
  ws.Vals[88] = 0;   // no declared loss: the cylinder inputs stay
  ws.Opts[opt::kCommunityHeating] = 0;
  const Worksheet before = ws;
  CalcWorksheet(ws);
  for (int box = 1; box <= kBoxCount; ++box) {
    const BoxKind kind = BoxInfoFor(box).kind;
    if (kind == BoxKind::Computed || box == 89) continue;  // 89 cleared without a declared loss
    EXPECT_EQ(ws.Vals[box], before.Vals[box]) << "box " << box << " (" << BoxKindName(kind) << ")";
  }
  for (int o = 1; o <= kOptCount; ++o) {
    if (o != opt::kRatingBand) {
      EXPECT_EQ(ws.Opts[o], before.Opts[o]) << "opt " << o;
    }
  }
}

TEST(CalcWorksheet, NoBoxEverHoldsNaNOrInfinity) {
  Worksheet ws = RandomWorksheet(3);
  // Products of these inputs pass the largest double; every box must still be finite and a second
  // run unchanged.
  ws.Vals[1] = 1e300, ws.Vals[2] = 1e300;  // volume overflows
  ws.Vals[45] = 1e200, ws.Vals[46] = 1e200;
  ws.Vals[220] = 1e308;
  CalcWorksheet(ws);
  const Worksheet once = ws;
  CalcWorksheet(ws);
  EXPECT_EQ(ws, once);
  for (int box = 1; box <= kBoxCount; ++box) EXPECT_TRUE(std::isfinite(ws.Vals[box])) << box;
  EXPECT_GE(ws.Opts[opt::kRatingBand], 1);
  EXPECT_LE(ws.Opts[opt::kRatingBand], 7);
}

TEST(CalcWorksheet, StrangeSelectorValuesNeverCrash) {
  // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
  // int.
  for (int v : {-2147483647 - 1, -1, 4, 18, 99, 2147483647}) {
    Worksheet ws = RandomWorksheet(11);
    // Every option, not only the selectors, gets the same value.
    for (int o = 1; o <= kOptCount; ++o) ws.Opts[o] = v;
    CalcWorksheet(ws);
    // ASSERT stops the test at the first non-finite box.
    for (int box = 1; box <= kBoxCount; ++box) ASSERT_TRUE(std::isfinite(ws.Vals[box]));
  }
}

TEST(HeatingRows, BoxesAndTextRowsOfTheSystemShown) {
  Worksheet ws;
  EXPECT_EQ(HeatingRowFirstBox(ws, 1), 300);
  // Rows of the main system are 3 boxes apart: 300 + 6 x 3 = 318.
  EXPECT_EQ(HeatingRowFirstBox(ws, 7), 318);
  EXPECT_EQ(HeatingRowTextIndex(ws, 1), 87);
  ws.Opts[opt::kHeatingSystemShown] = 1;
  EXPECT_EQ(HeatingRowFirstBox(ws, 2), 324);
  EXPECT_EQ(HeatingRowTextIndex(ws, 2), 95);
  EXPECT_EQ(HeatingRowTextIndex(ws, 7), 100);
  ws.Opts[opt::kHeatingSystemShown] = 5;  // names no system: the main one
  EXPECT_EQ(HeatingRowFirstBox(ws, 1), 300);
}

TEST(BoxTable, KindsAndDecimalsOfKnownBoxes) {
  struct Case {
    int box;
    BoxKind kind;
    int decimals;
  } cases[] = {{1, BoxKind::Input, 2},        {13, BoxKind::Computed, 3},
               {16, BoxKind::Input, 0},       {26, BoxKind::Computed, 0},
               {28, BoxKind::ComputedOrInput, 3}, {89, BoxKind::Held, 3},
               {110, BoxKind::Computed, 2},   {120, BoxKind::Input, 0},
               {121, BoxKind::Input, 2},      {125, BoxKind::Computed, 3},
               {186, BoxKind::Computed, 0},   {224, BoxKind::Computed, 0},
               {228, BoxKind::NotCalculated, 3}, {261, BoxKind::Held, 3},
               {364, BoxKind::Input, 0},      {15, BoxKind::Unused, 3},
               {0, BoxKind::Unused, 3},       {401, BoxKind::Unused, 3}};
  // Box numbers 0 and 401 lie outside the table, yet they report Unused with 3 decimals, like the
  // unused box 15.
  for (const Case& c : cases) {
    EXPECT_EQ(BoxInfoFor(c.box).kind, c.kind) << c.box;
    EXPECT_EQ(BoxInfoFor(c.box).decimals, c.decimals) << c.box;
  }
}

}  // namespace
}  // namespace wendrel
