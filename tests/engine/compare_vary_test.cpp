// Comparing variants and the sensitivity table of the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cli/compare.h"
#include "cli/vary.h"
#include "persistence/data_file.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::cli {
namespace {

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
  variant.Opts[33] = base.Opts[33] == 2 ? 3 : 2;
  variant.Opts[84] = 0x123456;  // a colour: not an input of the dwelling
  CalcWorksheet(variant);

  const Comparison c = CompareWorksheets(base, variant, "walls.dbl");
  ASSERT_EQ(c.inputs.size(), 2u);
  EXPECT_EQ(c.inputs[0].what, "box 61");
  EXPECT_EQ(c.inputs[0].caption, "Walls Type 1 U-value 29");
  EXPECT_EQ(c.inputs[1].what, "option 33");
  EXPECT_EQ(c.base.sap, base.Vals[252]);
  EXPECT_EQ(c.variant.sap, variant.Vals[252]);
  EXPECT_NE(c.base.sap, c.variant.sap);

  const std::string text = ComparisonText("base.dbl", {c});
  EXPECT_NE(text.find("Variant: walls.dbl"), std::string::npos);
  EXPECT_NE(text.find("box 61"), std::string::npos);
  EXPECT_NE(text.find("SAP rating"), std::string::npos);

  const std::string csv = ComparisonCsv("base.dbl", {c});
  EXPECT_EQ(csv.substr(0, csv.find('\n')), "base,variant,kind,item,caption,base_value,variant_value,change");
  EXPECT_NE(csv.find("base.dbl,walls.dbl,input,box 61,Walls Type 1 U-value 29,"), std::string::npos);
  EXPECT_NE(csv.find("base.dbl,walls.dbl,result,sap_rating,SAP rating,"), std::string::npos);
}

TEST(Compare, AnIdenticalVariantSaysSo) {
  const Worksheet base = Example();
  const Comparison c = CompareWorksheets(base, base, "same.dbl");
  EXPECT_TRUE(c.inputs.empty());
  EXPECT_NE(ComparisonText("base.dbl", {c}).find("no inputs differ"), std::string::npos);
  EXPECT_NE(ComparisonText("base.dbl", {c}).find("change 0.000"), std::string::npos);
}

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
    EXPECT_EQ(error.rfind("bad --vary '", 0), 0u);
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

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
  const auto range = ParseVaryRange("61=0.3:1.5:0.3", error);
  ASSERT_TRUE(range);
  const auto rows = VaryBox(base, *range);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_DOUBLE_EQ(rows[2].value, 0.3 + 2 * 0.3);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_LT(rows[i].outcome.sap, rows[i - 1].outcome.sap);
    EXPECT_GT(rows[i].outcome.co2, rows[i - 1].outcome.co2);
  }
  // A row equals a fresh calculation with that value.
  Worksheet check = base;
  check.Vals[61] = rows[3].value;
  CalcWorksheet(check);
  EXPECT_EQ(rows[3].outcome.sap, check.Vals[252]);

  const std::string csv = VaryCsv(*range, rows);
  EXPECT_EQ(csv.substr(0, csv.find('\n')), "box_61,sap_rating,band,total_energy_cost_gbp,co2_kg_per_year");
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 6);
  EXPECT_NE(VaryText("house.dbl", *range, rows).find("house.dbl: box 61 Walls Type 1 U-value 29"), std::string::npos);
}

}  // namespace
}  // namespace wendrel::cli
