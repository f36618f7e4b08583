// Plausibility warnings: each rule as a case of its own, on a small dwelling
// that passes every check until one box is changed.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "worksheet/calc_worksheet.h"
#include "worksheet/lighting_energy.h"
#include "worksheet/plausibility.h"

namespace wendrel {
namespace {

using R = PlausibilityRule;

// 50 m² single storey, 2.5 m high, brick walls 80 m² with 12 m² of windows,
// a 78 % boiler, 20 m² living room.
Worksheet PlausibleDwelling() {
  // The values keep every rule quiet, so each case below can change one input and expect exactly
  // one warning. The worksheet is calculated before it is returned, because the checks run on a
  // calculated worksheet.
  Worksheet ws;
  ws.Vals[1] = 50;
  ws.Vals[2] = 2.5;
  ws.Vals[48] = 12;
  ws.Vals[49] = 2.0;
  ws.Vals[57] = 50;
  ws.Vals[58] = 0.6;
  ws.Vals[60] = 80;
  ws.Vals[61] = 0.45;
  ws.Vals[66] = 50;
  ws.Vals[67] = 0.25;
  ws.Vals[185] = 20;
  ws.Vals[300] = 78;
  ws.Vals[220] = 2.1;
  CalcWorksheet(ws);
  return ws;
}

// One input change and the single warning it must raise. `name` is printed when the count is wrong
// and also becomes the generated test name.
struct RuleCase {
  const char* name;
  std::function<void(Worksheet&)> change;
  R rule;
  int box;
  int message;  // the message line of the rule
};

class PlausibilityRuleTest : public ::testing::TestWithParam<RuleCase> {};

// The worksheet is recalculated after the change so that the computed boxes follow it before the
// checks run.
TEST_P(PlausibilityRuleTest, WarnsOnceAtTheBox) {
  Worksheet ws = PlausibleDwelling();
  GetParam().change(ws);
  CalcWorksheet(ws);
  const auto warnings = CheckPlausibility(ws);
  ASSERT_EQ(warnings.size(), 1u) << GetParam().name;
  EXPECT_EQ(warnings[0].rule, GetParam().rule);
  EXPECT_EQ(warnings[0].box, GetParam().box);
  // The expected value is read after the recalculation, so it is the box's value as the checks saw
  // it.
  EXPECT_EQ(warnings[0].value, ws.Vals[GetParam().box]);
  EXPECT_EQ(warnings[0].message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PlausibilityRuleTest,
    ::testing::Values(
        RuleCase{"living area larger than the floor area", [](Worksheet& w) { w.Vals[185] = 51; },
                 R::LivingAreaTooLarge, 185, 84},
        RuleCase{"windows larger than walls", [](Worksheet& w) {
                   // The change is made in boxes 51 and 52, yet the warning is expected at box 48:
                   // this rule reports at a different box from the one that was typed.
                   w.Vals[51] = 70;
                   w.Vals[52] = 2.0;
                 }, R::WindowsLargerThanWalls, 48, 85},
        RuleCase{"U-value typed as 45 instead of 0.45", [](Worksheet& w) { w.Vals[61] = 45; }, R::UValueOutOfRange,
                 61, 86},
        RuleCase{"U-value 0.05", [](Worksheet& w) { w.Vals[67] = 0.05; }, R::UValueOutOfRange, 67, 86},
        RuleCase{"boiler at 0 %", [](Worksheet& w) { w.Vals[300] = 0; }, R::HeatingEfficiencyImplausible, 300, 87},
        RuleCase{"boiler at 110 %", [](Worksheet& w) { w.Vals[300] = 110; }, R::HeatingEfficiencyImplausible, 300, 87},
        RuleCase{"negative price", [](Worksheet& w) { w.Vals[220] = -2.1; }, R::NegativeAmount, 220, 88},
        RuleCase{"storey height in centimetres", [](Worksheet& w) { w.Vals[2] = 250; }, R::StoreyHeightOutOfRange, 2, 89},
        RuleCase{"storey height 1.5 m", [](Worksheet& w) { w.Vals[2] = 1.5; }, R::StoreyHeightOutOfRange, 2, 89},
        // Typed figures: a worked-out one fills both boxes.
        RuleCase{"lighting energy for the cost only",
                 [](Worksheet& w) {
                   // Without the typed flag, the recalculation would work out the figure and fill
                   // both boxes, so no one-sided case could arise. The warning names the box left
                   // at zero.
                   w.Vals[235] = 560;
                   w.Vals[280] = 0;
                   SetLightingEnergyTyped(w, true);
                 },
                 R::LightingEnergyOneSided, 280, 49},
        RuleCase{"lighting energy for the CO2 only",
                 [](Worksheet& w) {
                   // This is the mirror of the case above: 235 is now the empty box and carries
                   // the warning.
                   w.Vals[235] = 0;
                   w.Vals[280] = 560;
                   SetLightingEnergyTyped(w, true);
                 },
                 R::LightingEnergyOneSided, 235, 49}),
    [](const auto& param_info) {
      std::string name;
      // Each character that is not a letter or digit becomes '_', so "U-value 0.05" becomes
      // "U_value_0_05". The cast keeps isalnum defined for negative char values.
      for (char c : std::string(param_info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// A blank worksheet passes, while the floor-area case below warns. A zero floor area therefore
// counts as missing only when other inputs are filled.
TEST(Plausibility, APlausibleDwellingAndANewWorksheetRaiseNothing) {
  EXPECT_TRUE(CheckPlausibility(PlausibleDwelling()).empty());
  Worksheet blank;
  CalcWorksheet(blank);
  EXPECT_TRUE(CheckPlausibility(blank).empty());
}

// The one-sided rule needs one of the two boxes at zero. Two nonzero figures pass even when they
// differ.
TEST(Plausibility, LightingEnergyForBothCostAndCo2RaisesNothing) {
  Worksheet ws = PlausibleDwelling();
  ws.Vals[235] = 560;
  ws.Vals[280] = 540;  // a different figure is the assessor's to judge
  SetLightingEnergyTyped(ws, true);
  CalcWorksheet(ws);
  EXPECT_TRUE(CheckPlausibility(ws).empty());
}

// Other warnings may follow, so only the first is checked. FloorAreaMissing must come first, at
// box 1.
TEST(Plausibility, FloorAreaZeroWithOtherInputsFilled) {
  Worksheet ws = PlausibleDwelling();
  ws.Vals[1] = 0;
  CalcWorksheet(ws);
  const auto warnings = CheckPlausibility(ws);
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings[0].rule, R::FloorAreaMissing);
  EXPECT_EQ(warnings[0].box, 1);
}

// Zeros for a storey or element that has no area are skipped, not reported as out of range.
TEST(Plausibility, EmptyStoreysAndElementsAreNotChecked) {
  Worksheet ws = PlausibleDwelling();
  ws.Vals[5] = 0;   // first floor height with no first floor area
  ws.Vals[70] = 0;  // roof type 2 U-value with no area
  CalcWorksheet(ws);
  EXPECT_TRUE(CheckPlausibility(ws).empty());
}

// The heating description lifts the 100 % limit. The Dutch text is checked without recalculating,
// so the check reads the description itself.
TEST(Plausibility, AHeatPumpMayExceedAHundredPercent) {
  Worksheet ws = PlausibleDwelling();
  ws.Vals[300] = 320;
  ws.ProjData[87].SetText("Ground-to-water heat pump");
  CalcWorksheet(ws);
  EXPECT_TRUE(CheckPlausibility(ws).empty());
  ws.ProjData[87].SetText("Warmtepomp bodem/water");
  EXPECT_TRUE(CheckPlausibility(ws).empty());
}

// Results are compared as their decimals show them: 0.0004 is too small to change the third
// decimal. After box 1 is changed without recalculating, box 3 differs from a fresh calculation
// and comes first in the list.
TEST(Plausibility, StoredResultsAreComparedAtTheShownDecimals) {
  Worksheet ws = PlausibleDwelling();
  EXPECT_TRUE(CheckStoredResults(ws).empty());
  ws.Vals[13] += 0.0004;  // below the third decimal: shows the same
  EXPECT_TRUE(StoredResultsThatDiffer(ws).empty());
  ws.Vals[252] += 1;  // a rating edited in the file
  const auto warnings = CheckStoredResults(ws);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].rule, R::StoredResultsDiffer);
  EXPECT_EQ(warnings[0].box, 252);
  Worksheet changed_input = PlausibleDwelling();
  changed_input.Vals[1] = 60;  // an input changed without recalculating
  EXPECT_EQ(StoredResultsThatDiffer(changed_input).front(), 3);
}

// The text is the rule's message followed by the box in brackets.
TEST(Plausibility, TextNamesTheBox) {
  const PlausibilityWarning w{R::LivingAreaTooLarge, 185, 51, 84};
  EXPECT_EQ(PlausibilityText(w, PlausibilityDefaultMessage(w.rule)),
            "The living area is larger than the total floor area (box 185)");
}

}  // namespace
}  // namespace wendrel
