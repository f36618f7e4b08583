// Comparing variants and the sensitivity table of the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "cli/compare_text.h"
#include "cli/run_calc.h"
#include "cli/vary_text.h"
#include "tests/cli/cli_run.h"
#include "persistence/data_file.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::cli {
namespace {

using variants::Comparison;
using variants::CompareWorksheets;
using variants::VaryBox;

// Reads the shipped example and calculates it, so its result boxes are filled before any
// comparison. EXPECT_TRUE lets the test go on after a failed read.
Worksheet Example() {
  Worksheet ws;
  EXPECT_TRUE(ReadDataFile(std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl", ws).ok);
  CalcWorksheet(ws);
  return ws;
}

TEST(Compare, ListsOnlyTheInputsThatDifferAndTheChangeOfTheResults) {
  const Worksheet base = Example();
  Worksheet variant = base;
  variant.Vals[61] = base.Vals[61] / 2;  // better walls
  // A 2 becomes 3 and anything else becomes 2, so the option differs from the base whatever the
  // example holds.
  variant.Opts[33] = base.Opts[33] == 2 ? 3 : 2;
  variant.Opts[84] = 0x123456;  // a colour: not an input of the dwelling
  // The variant was copied from the calculated base. Without recalculating, its results would
  // still equal the base's and the check that the ratings differ would fail.
  CalcWorksheet(variant);

  const Comparison c = CompareWorksheets(base, variant, "walls.dbl");
  // Exactly two inputs: the colour change in option 84 must not be listed.
  ASSERT_EQ(c.inputs.size(), 2u);
  EXPECT_EQ(c.inputs[0].what, "box 61");
  EXPECT_EQ(c.inputs[0].caption, "Walls Type 1 U-value 29");
  EXPECT_EQ(c.inputs[1].what, "option 33");
  // The SAP figure of each side is box 252 of that worksheet.
  EXPECT_EQ(c.base.sap, base.Vals[252]);
  EXPECT_EQ(c.variant.sap, variant.Vals[252]);
  EXPECT_NE(c.base.sap, c.variant.sap);

  // The text and CSV take the base file name and a list of comparisons. In the CSV each input or
  // result is a row that starts with both file names and a kind.
  const std::string text = ComparisonText("base.dbl", {c});
  EXPECT_NE(text.find("Variant: walls.dbl"), std::string::npos);
  EXPECT_NE(text.find("box 61"), std::string::npos);
  EXPECT_NE(text.find("SAP rating"), std::string::npos);

  const std::string csv = ComparisonCsv("base.dbl", {c});
  EXPECT_EQ(csv.substr(0, csv.find('\n')), "base,variant,kind,item,caption,base_value,variant_value,change");
  EXPECT_NE(csv.find("base.dbl,walls.dbl,input,box 61,Walls Type 1 U-value 29,"), std::string::npos);
  EXPECT_NE(csv.find("base.dbl,walls.dbl,result,sap_rating,SAP rating,"), std::string::npos);
}

// A worksheet compared with itself gives no input rows, and the text shows a change of 0 to three
// decimals.
TEST(Compare, AnIdenticalVariantSaysSo) {
  const Worksheet base = Example();
  const Comparison c = CompareWorksheets(base, base, "same.dbl");
  EXPECT_TRUE(c.inputs.empty());
  EXPECT_NE(ComparisonText("base.dbl", {c}).find("no inputs differ"), std::string::npos);
  EXPECT_NE(ComparisonText("base.dbl", {c}).find("change 0.000"), std::string::npos);
}

// ok says whether the text parses; count is the number of values the range holds and is only
// checked when ok is true.
struct RangeCase {
  const char* text;
  bool ok;
  long long count;
};

class VaryRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(VaryRangeTest, ParsesOrSaysWhy) {
  std::string error;
  const auto range = ParseVaryRange(GetParam().text, error);
  EXPECT_EQ(range.has_value(), GetParam().ok) << GetParam().text << ": " << error;
  if (range) {
    EXPECT_EQ(range->count, GetParam().count);
  } else {
    // A refusal must start with "bad --vary '" and be a single line.
    EXPECT_EQ(error.rfind("bad --vary '", 0), 0u);
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

// Worked counts: 0.2 to 0.6 by 0.1 is 0.2, 0.3, 0.4, 0.5, 0.6, so 5 values. 3 down to 1 by -0.5 is
// 5 values, and equal ends give 1. The refused cases are a zero step, a step away from the end, 0
// to 1e9 by 0.0001 (about 10^13 values), boxes 252 and 401, a decimal comma, two or four numbers,
// a non-numeric box and a trailing newline.
INSTANTIATE_TEST_SUITE_P(Ranges, VaryRangeTest,
                         ::testing::Values(RangeCase{"61=0.2:0.6:0.1", true, 5},
                                           RangeCase{"61=0:1:0.1", true, 11},  // binary fractions still end at 1
                                           RangeCase{"220=3:1:-0.5", true, 5},
                                           RangeCase{"1=50:50:1", true, 1},
                                           RangeCase{"61=0.2:0.6:0", false, 0},
                                           RangeCase{"61=0.6:0.2:0.1", false, 0},
                                           RangeCase{"61=0:1e9:0.0001", false, 0},
                                           RangeCase{"252=0:1:1", false, 0},  // the rating is computed
                                           RangeCase{"401=0:1:1", false, 0}, RangeCase{"61=0,2:1:1", false, 0},
                                           RangeCase{"61=0.2:1", false, 0}, RangeCase{"61=1:2:3:4", false, 0},
                                           RangeCase{"x=1:2:1", false, 0}, RangeCase{"61=1:2:1\n", false, 0}));

TEST(Vary, EachValueIsCalculatedFromTheBaseAndBetterWallsRateHigher) {
  const Worksheet base = Example();
  std::string error;
  // 0.3 to 1.5 by 0.3 is 0.3, 0.6, 0.9, 1.2 and 1.5: five rows, the third being 0.9.
  const auto range = ParseVaryRange("61=0.3:1.5:0.3", error);
  ASSERT_TRUE(range);
  const auto rows = VaryBox(base, *range);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_DOUBLE_EQ(rows[2].value, 0.3 + 2 * 0.3);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    // Each higher wall U-value must give a lower rating and more CO2 than the row before.
    EXPECT_LT(rows[i].outcome.sap, rows[i - 1].outcome.sap);
    EXPECT_GT(rows[i].outcome.co2, rows[i - 1].outcome.co2);
  }
  // A row equals a fresh calculation with that value.
  Worksheet check = base;
  // Row 3 (value 1.2), recalculated on a fresh copy of the base, must match, so each row starts
  // from the base and not from the previous row.
  check.Vals[61] = rows[3].value;
  CalcWorksheet(check);
  EXPECT_EQ(rows[3].outcome.sap, check.Vals[252]);

  const std::string csv = VaryCsv(*range, rows);
  EXPECT_EQ(csv.substr(0, csv.find('\n')), "box_61,sap_rating,band,total_energy_cost_gbp,co2_kg_per_year");
  // A header plus five rows, each ending in a newline, makes six.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 6);
  EXPECT_NE(VaryText("house.dbl", *range, rows).find("house.dbl: box 61 Walls Type 1 U-value 29"), std::string::npos);
}

}  // namespace
}  // namespace wendrel::cli

namespace wendrel::cli {
namespace {

using run_support::Calc;
using run_support::CliRun;
using run_support::kExample;

TEST(CompareCommand, SetChangesTheVariantOnly) {
  // Both files are the same example, yet box 61 is listed, so --set changes only the variant.
  const CliRun r = Calc({"--compare", kExample, kExample, "--set", "61=0.3"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Base: " + kExample), std::string::npos);
  EXPECT_NE(r.out.find("box 61"), std::string::npos);
  EXPECT_EQ(r.out.find("no inputs differ"), std::string::npos);
  const CliRun csv = Calc({"--compare", "--csv", kExample, kExample});
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(csv.out.rfind("base,variant,kind,", 0), 0u);
}

// Each case needs status 2 and its text somewhere on standard error. For unreadable files only the
// path and ": " are checked, so the reason after them can be any text.
TEST(CompareCommand, MissingFilesAndBadCombinationsAreOneLineErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--compare", kExample}, "needs a base file and at least one variant"},
      {{"--compare", kExample, "/nonexistent/v.dbl"}, "/nonexistent/v.dbl: "},
      {{"--compare", "/nonexistent/b.dbl", kExample}, "/nonexistent/b.dbl: "},
      {{"--vary", "61=0:1:0", kExample}, "bad --vary '61=0:1:0'"},
      {{"--vary", "61=0:1:0.5", "--report", kExample}, "can't be combined"},
      {{"--compare", "--write", "/tmp/x.dbl", kExample, kExample}, "--compare can't be combined with --write"},
      {{"--vary"}, "--vary needs a value"},
  };
  for (const Case& c : cases) {
    const CliRun r = Calc(c.args);
    EXPECT_EQ(r.status, 2) << c.error;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
  }
}

TEST(VaryCommand, PrintsOneRowPerValue) {
  // 0.2 to 0.6 by 0.2 is three values, so a header and three rows give four newlines. The middle
  // value, 0.4, is printed as 0.400.
  const CliRun r = Calc({"--vary", "61=0.2:0.6:0.2", "--csv", kExample});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 4);
  EXPECT_EQ(r.out.rfind("box_61,sap_rating,", 0), 0u);
  EXPECT_NE(r.out.find("\n0.400,"), std::string::npos) << "with the box's decimals";
}

}  // namespace
}  // namespace wendrel::cli
