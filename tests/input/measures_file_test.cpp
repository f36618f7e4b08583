// The measures file: good lines become measures, a malformed one is
// reported with its file and line and the others still count; the shipped
// files in both languages read cleanly and say the same line for line.
#include "input/measures_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "persistence/text_lines.h"

namespace wendrel {
namespace {

// One well-formed line, how many conditions and settings it should yield, and whether it sets
// scale_lighting.
struct GoodLine {
  const char* line;
  std::size_t conditions;
  std::size_t settings;
  bool lighting;
};

TEST(MeasuresFile, ReadsEveryFormOfConditionAndSetting) {
  // Spaces around bars and operators are optional, and conditions join with AND. 'always' means no
  // condition. Settings split on commas into 'set' for a box, 'opt', or the word lighting. A
  // comparison side or a setting value may name another box or opt.
  const GoodLine cases[] = {
      {"Loft | box 67 > 0.35 | set 67=0.16", 1, 1, false},
      {"Loft |box 67>0.35|set 67=0.16", 1, 1, false},
      {"Walls | box 60 > 0 AND box 61 <= 1.6 AND box 61 >= 1 | set 61=0.5", 3, 1, false},
      {"Any | always | set 31=100", 0, 1, false},
      {"Solar | opt 37 = 0 AND box 91 != 0 | opt 37=2, opt 5=1, set 360=3", 2, 3, false},
      {"Lamps | box 109 < box 108 | set 109=box 108, lighting", 1, 1, true},
      {"Copy | opt 38 = opt 38 | set 212=box 300", 1, 1, false},
      {"Negative | box 82 > -1e-3 | set 82=-0.5", 1, 1, false},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.line);
    // ParseMeasures takes the lines plus the file name used in error reports, and counts lines
    // from 1.
    const MeasureList list = ParseMeasures({c.line}, "m.txt");
    EXPECT_TRUE(list.errors.empty()) << list.errors.front().text;
    ASSERT_EQ(list.measures.size(), 1u);
    EXPECT_EQ(list.measures[0].conditions.size(), c.conditions);
    EXPECT_EQ(list.measures[0].settings.size(), c.settings);
    EXPECT_EQ(list.measures[0].scale_lighting, c.lighting);
    EXPECT_EQ(list.measures[0].line, 1);
  }
  // 'box' gives a WorksheetSlot with false and 'opt' one with true, so {true, 37} is opt 37. A
  // condition's right side and a setting's value each hold either a slot or a number.
  const Measure m = ParseMeasures({"Lamps | box 109 < box 108 | set 109=box 108, opt 37=2"}, "m.txt").measures[0];
  EXPECT_EQ(m.name, "Lamps");
  EXPECT_EQ(m.conditions[0].left, (WorksheetSlot{false, 109}));
  EXPECT_EQ(m.conditions[0].compare, Comparison::Less);
  EXPECT_EQ(m.conditions[0].right.slot, (WorksheetSlot{false, 108}));
  EXPECT_EQ(m.settings[1].target, (WorksheetSlot{true, 37}));
  EXPECT_EQ(m.settings[1].value.number, 2);
}

// A malformed line, the fault it should raise and the text the error should quote.
struct BadLine {
  const char* line;
  MeasureFault fault;
  const char* text;  // the part reported
};

TEST(MeasuresFile, AMalformedLineIsReportedWithItsLineAndTheOthersStillCount) {
  // Shape faults quote the whole trimmed line: no bars, an empty name, or a fourth column that is
  // no details. Condition and Setting faults quote only the offending piece, which is empty when a
  // column or a comma piece is empty. Box 401, set 0, opt 201, a decimal comma, nan, a fractional
  // opt and lower-case 'and' are all refused.
  const BadLine cases[] = {
      {"Loft box 67 > 0.35 set 67=0.16", MeasureFault::Shape, "Loft box 67 > 0.35 set 67=0.16"},
      {" | box 67 > 0.35 | set 67=0.16", MeasureFault::Shape, "| box 67 > 0.35 | set 67=0.16"},
      {"A | b | c | d", MeasureFault::Shape, "A | b | c | d"},
      {"Loft | box 67 >> 0.35 | set 67=0.16", MeasureFault::Condition, "box 67 >> 0.35"},
      {"Loft | box 401 > 0.35 | set 67=0.16", MeasureFault::Condition, "box 401 > 0.35"},
      {"Loft | box 67 > 0,35 | set 67=0.16", MeasureFault::Condition, "box 67 > 0,35"},
      {"Loft | box 67 > | set 67=0.16", MeasureFault::Condition, "box 67 >"},
      {"Loft | box 67 > 1 and box 66 > 0 | set 67=0.16", MeasureFault::Condition, "box 67 > 1 and box 66 > 0"},
      {"Loft | roof > 0.35 | set 67=0.16", MeasureFault::Condition, "roof > 0.35"},
      {"Loft | | set 67=0.16", MeasureFault::Condition, ""},
      {"Loft | box 67 > 0.35 | set 67 0.16", MeasureFault::Setting, "set 67 0.16"},
      {"Loft | box 67 > 0.35 | set 0=0.16", MeasureFault::Setting, "set 0=0.16"},
      {"Loft | box 67 > 0.35 | set 67=nan", MeasureFault::Setting, "set 67=nan"},
      {"Loft | box 67 > 0.35 | opt 37=2.5", MeasureFault::Setting, "opt 37=2.5"},
      {"Loft | box 67 > 0.35 | opt 201=1", MeasureFault::Setting, "opt 201=1"},
      {"Loft | box 67 > 0.35 | set 67=0.16,", MeasureFault::Setting, ""},
      {"Loft | box 67 > 0.35 | light", MeasureFault::Setting, "light"},
      {"Loft | box 67 > 0.35 |", MeasureFault::NoSettings, "Loft | box 67 > 0.35 |"},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.line);
    // The comment and the blank line still count toward line numbers, so the bad line is reported
    // as 4 and the measure after it as 5.
    const MeasureList list =
        ParseMeasures({"# a comment", "Before | always | set 31=100", "", c.line, "After | always | set 31=90"},
                      "data/measures.txt");
    ASSERT_EQ(list.errors.size(), 1u);
    EXPECT_EQ(list.errors[0].file, "data/measures.txt");
    EXPECT_EQ(list.errors[0].line, 4);
    EXPECT_EQ(list.errors[0].fault, c.fault);
    EXPECT_EQ(list.errors[0].text, c.text);
    ASSERT_EQ(list.measures.size(), 2u) << "the good lines around it still count";
    EXPECT_EQ(list.measures[0].name, "Before");
    EXPECT_EQ(list.measures[1].name, "After");
    EXPECT_EQ(list.measures[1].line, 5);
  }
}

// Conditions read the worksheet's current values. Here '=' treats 0.35 and 0.35000000000000003 as
// the same, while '> 0.35' stays false for 0.35.
TEST(MeasuresFile, ConditionsCompareAsTheirSymbolsSay) {
  Worksheet ws;
  ws.Vals[67] = 0.35;
  ws.Vals[68] = 0.35000000000000003;  // the same figure, worked out another way
  ws.Opts[37] = 2;
  struct Case {
    const char* condition;
    bool holds;
  };
  const Case cases[] = {{"box 67 > 0.35", false},   {"box 67 >= 0.35", true},  {"box 67 < 0.35", false},
                        {"box 67 <= 0.35", true},   {"box 67 = 0.35", true},   {"box 67 != 0.35", false},
                        {"box 67 = box 68", true},  {"box 67 < 0.36", true},   {"opt 37 = 2", true},
                        {"opt 37 > 2", false},      {"box 67 > 0.3 AND opt 37 = 1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    // Each condition is wrapped in a minimal measure. The last case shows that one false part of
    // an AND makes AppliesTo false.
    const MeasureList list = ParseMeasures({std::string("M | ") + c.condition + " | set 1=1"}, "m.txt");
    ASSERT_EQ(list.measures.size(), 1u);
    EXPECT_EQ(list.measures[0].AppliesTo(ws), c.holds);
  }
}

// A line with an optional fourth column, the group it should get and its cost range, if any.
struct DetailsLine {
  const char* line;
  MeasureGroup group;
  std::optional<CostRange> cost;
};

TEST(MeasuresFile, TheGroupAndCostColumnIsOptionalAndOlderLinesAreLowerCostWithNoCost) {
  // A missing or empty fourth column gives LowerCost and no cost. 'group' and 'cost' may come in
  // either order, split by a comma. A single cost such as 25 becomes the range 25 to 25, and
  // blanks around the dash are allowed.
  const DetailsLine cases[] = {
      {"Loft | box 67 > 0.35 | set 67=0.16", MeasureGroup::LowerCost, std::nullopt},
      {"Loft | box 67 > 0.35 | set 67=0.16 |", MeasureGroup::LowerCost, std::nullopt},
      {"Loft | box 67 > 0.35 | set 67=0.16 | group lower, cost 100-350", MeasureGroup::LowerCost, CostRange{100, 350}},
      {"Boiler | box 300 < 84 | set 300=84 | group higher, cost 2200 - 3000", MeasureGroup::HigherCost,
       CostRange{2200, 3000}},
      {"PV | always | set 239=1643.2 |group further", MeasureGroup::Further, std::nullopt},
      {"Jacket | always | set 93=0.024 | cost 25", MeasureGroup::LowerCost, CostRange{25, 25}},
      {"Jacket | always | set 93=0.024 | cost 12.5-30, group higher", MeasureGroup::HigherCost, CostRange{12.5, 30}},
  };
  for (const DetailsLine& c : cases) {
    SCOPED_TRACE(c.line);
    const MeasureList list = ParseMeasures({c.line}, "m.txt");
    ASSERT_TRUE(list.errors.empty()) << list.errors.front().text;
    ASSERT_EQ(list.measures.size(), 1u);
    EXPECT_EQ(list.measures[0].group, c.group);
    EXPECT_EQ(list.measures[0].cost, c.cost);
    EXPECT_FALSE(list.measures[0].settings.empty());
  }
}

TEST(MeasuresFile, AGroupOrCostThatCantBeReadIsReportedAndAStrayColumnIsAWrongShape) {
  // Details faults quote only the fourth column: an unknown group word, two group words, a cost
  // without a number, a low above the high, a negative cost or a currency sign. A fifth column, or
  // a piece that opens with neither group nor cost, is reported as Shape with the whole line.
  // Examples are 'lower cost' and the '5' left after the comma in '1,5'.
  const BadLine cases[] = {
      {"Loft | always | set 67=0.16 | group cheap", MeasureFault::Details, "group cheap"},
      {"Loft | always | set 67=0.16 | group lower further", MeasureFault::Details, "group lower further"},
      {"Loft | always | set 67=0.16 | cost", MeasureFault::Details, "cost"},
      {"Loft | always | set 67=0.16 | cost 350-100", MeasureFault::Details, "cost 350-100"},
      {"Loft | always | set 67=0.16 | cost -5", MeasureFault::Details, "cost -5"},
      {"Loft | always | set 67=0.16 | cost £100", MeasureFault::Details, "cost £100"},
      {"Loft | always | set 67=0.16 | group lower, cost 1,5", MeasureFault::Shape,
       "Loft | always | set 67=0.16 | group lower, cost 1,5"},
      {"Loft | always | set 67=0.16 | lower cost", MeasureFault::Shape, "Loft | always | set 67=0.16 | lower cost"},
      {"Loft | always | set 67=0.16 | group lower | cost 5", MeasureFault::Shape,
       "Loft | always | set 67=0.16 | group lower | cost 5"},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.line);
    // The good line after the faulty one must still parse with its own group, further.
    const MeasureList list = ParseMeasures({c.line, "After | always | set 31=90 | group further"}, "m.txt");
    ASSERT_EQ(list.errors.size(), 1u);
    EXPECT_EQ(list.errors[0].line, 1);
    EXPECT_EQ(list.errors[0].fault, c.fault);
    EXPECT_EQ(list.errors[0].text, c.text);
    ASSERT_EQ(list.measures.size(), 1u);
    EXPECT_EQ(list.measures[0].group, MeasureGroup::Further);
  }
}

// Reads a file from the data folder under WENDREL_RESOURCES. A failed read is recorded as a test
// failure rather than aborting.
std::vector<std::string> Shipped(const char* name) {
  std::vector<std::string> lines;
  EXPECT_TRUE(ReadTextLines(std::string(std::getenv("WENDREL_RESOURCES")) + "/data/" + name, lines).ok) << name;
  return lines;
}

TEST(MeasuresFile, TheShippedFilesReadCleanlyAndTheDutchTwinSaysTheSame) {
  const MeasureList english = ParseMeasures(Shipped("measures.txt"), "measures.txt");
  const MeasureList dutch = ParseMeasures(Shipped("measuresn.txt"), "measuresn.txt");
  EXPECT_TRUE(english.errors.empty());
  EXPECT_TRUE(dutch.errors.empty());
  ASSERT_GE(english.measures.size(), 10u);
  ASSERT_EQ(english.measures.size(), dutch.measures.size());
  // Measures are matched by position, so each must sit at the same index in both files, and only
  // its name may differ.
  for (std::size_t i = 0; i < english.measures.size(); ++i) {
    SCOPED_TRACE(english.measures[i].name);
    EXPECT_NE(english.measures[i].name, dutch.measures[i].name);
    EXPECT_EQ(english.measures[i].conditions, dutch.measures[i].conditions);
    EXPECT_EQ(english.measures[i].settings, dutch.measures[i].settings);
    EXPECT_EQ(english.measures[i].scale_lighting, dutch.measures[i].scale_lighting);
    EXPECT_EQ(english.measures[i].group, dutch.measures[i].group);
    EXPECT_EQ(english.measures[i].cost, dutch.measures[i].cost);
    EXPECT_TRUE(english.measures[i].cost.has_value()) << "every shipped measure has its indicative cost";
  }
}

}  // namespace
}  // namespace wendrel
