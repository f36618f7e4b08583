#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "worksheet/box_format.h"

namespace wendrel {
namespace {

struct FixedCase {
  const char* what;
  int decimals;
  double value;
  const char* separator;
  const char* shown;
};

class FormatBoxValueTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatBoxValueTest, ShowsTheBoxAsTheWorksheetDoes) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(FormatBoxValue(c.decimals, c.value, c.separator), c.shown) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatBoxValueTest,
    ::testing::Values(
        FixedCase{"zero, 3 decimals", 3, 0.0, ".", "   0.000"},
        FixedCase{"zero, 2 decimals", 2, 0.0, ".", "    0.00"},
        FixedCase{"zero, 0 decimals", 0, 0.0, ".", "       0"},
        FixedCase{"padded to eight", 2, 12.5, ".", "   12.50"},
        FixedCase{"longer text kept whole", 3, 1234567.891, ".", "1234567.891"},
        FixedCase{"negative", 2, -2.25, ".", "   -2.25"},
        FixedCase{"rounded to nearest", 3, 18.51851851, ".", "  18.519"},
        FixedCase{"no separator without decimals", 0, 72.6, ".", "      73"},
        FixedCase{"regional comma", 2, 12.5, ",", "   12,50"},
        FixedCase{"decimals above 18 use 18", 25, 0.5, ".", "0.500000000000000000"},
        FixedCase{"tiny negative shows no minus", 3, -0.0001, ".", "   0.000"},
        FixedCase{"negative zero shows no minus", 3, -0.0, ".", "   0.000"},
        FixedCase{"not a number shows zero", 3, std::numeric_limits<double>::quiet_NaN(), ".",
                  "   0.000"}));

// The digits are printf's "%.*f" for every number of decimals, halfway
// cases, the largest doubles and the smallest included.
TEST(FormatBoxValue, DigitsAreThoseOfPrintf) {
  const double max = std::numeric_limits<double>::max();
  for (const double v : {0.0, 0.5, 1.5, 2.5, 0.125, 0.0005, 2.675, 1.005, -1.005, 1e15 / 3, 123456789.987654321,
                         1e22, 1e300, max, -max, std::numeric_limits<double>::denorm_min(), -0.0004}) {
    for (int decimals = 0; decimals <= 18; ++decimals) {
      char expected[400];
      std::snprintf(expected, sizeof expected, "%.*f", decimals, v);
      std::string digits = expected;
      if (digits[0] == '-' && digits.find_first_not_of("-0.") == std::string::npos) digits.erase(0, 1);
      if (digits.size() < 8) digits.insert(0, 8 - digits.size(), ' ');
      EXPECT_EQ(FormatBoxValue(decimals, v), digits) << v << " with " << decimals << " decimals";
    }
  }
}

TEST(BoxDecimals, CharCaseCarriesTheDecimals) {
  EXPECT_EQ(BoxDecimals(CharCase::Normal), 3);
  EXPECT_EQ(BoxDecimals(CharCase::Upper), 2);
  EXPECT_EQ(BoxDecimals(CharCase::Lower), 0);
  for (int d : {0, 2, 3}) EXPECT_EQ(BoxDecimals(CharCaseForDecimals(d)), d);
}

TEST(FormatGeneral, ShortestTextThatGivesTheValueBack) {
  struct Case {
    double value;
    const char* separator;
    const char* shown;
  } cases[] = {
      {0.0, ".", "0"},          {80.0, ".", "80"},          {1.5, ",", "1,5"},
      {0.1, ".", "0.1"},        {1000000.0, ".", "1000000"}, {-2.25, ".", "-2.25"},
      {1.0 / 3.0, ".", "0.333333333333333"},                 {1e20, ".", "1E+20"},
      {0.00001234, ".", "0.00001234"},                       {1.5e-9, ".", "1.5E-09"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatGeneral(c.value, c.separator), c.shown) << c.value;
}

TEST(FormatRoundTrip, ReadsBackToTheSameDouble) {
  for (double v : {0.1, 1.0 / 3.0, 109.30666666666667, -1e-300, 123456789.125}) {
    EXPECT_EQ(std::stod(FormatRoundTrip(v)), v);
  }
}

}  // namespace
}  // namespace wendrel
