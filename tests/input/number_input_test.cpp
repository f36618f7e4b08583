/*
 * Tests ParseBoxNumber, which turns a box's text into a double under the given NumberSeparators or
 * refuses it with nullopt. It also tests CommitBoxText, which stores the result in a worksheet
 * box. Parameterized cases cover the accepted and refused forms under English and Dutch marks. A
 * separate test checks that overflow and underflow follow the number's value, whatever its
 * spelling.
 */
#include <gtest/gtest.h>

#include <optional>

#include "input/number_input.h"
#include "input/worksheet_events.h"

namespace wendrel {
namespace {

constexpr NumberSeparators kEnglish{'.', ','};
constexpr NumberSeparators kDutch{',', '.'};

struct ParseCase {
  const char* text;
  NumberSeparators separators;
  std::optional<double> expected;
};

class ParseBoxNumberTest : public ::testing::TestWithParam<ParseCase> {};

// The whole text, apart from surrounding blanks, must form one number, or the result is nullopt.
TEST_P(ParseBoxNumberTest, AcceptsOnlyCompleteNumbers) {
  const ParseCase& c = GetParam();
  const auto got = ParseBoxNumber(c.text, c.separators);
  ASSERT_EQ(got.has_value(), c.expected.has_value()) << "'" << c.text << "'";
  if (got) {
    EXPECT_DOUBLE_EQ(*got, *c.expected) << "'" << c.text << "'";
  }
}

// Accepted forms are surrounding blanks, a sign, a bare leading or trailing point and an exponent.
// Refused forms are a grouping comma, trailing letters, an inner space, a doubled sign, hex, nan
// and inf. Below the double range reads as 0 (1e-400), while above it is refused (1e999).
INSTANTIATE_TEST_SUITE_P(
    English, ParseBoxNumberTest,
    ::testing::Values(ParseCase{"12.5", kEnglish, 12.5}, ParseCase{" 7 ", kEnglish, 7.0},
                      ParseCase{"-2.25", kEnglish, -2.25}, ParseCase{"+3", kEnglish, 3.0},
                      ParseCase{".5", kEnglish, 0.5}, ParseCase{"5.", kEnglish, 5.0},
                      ParseCase{"1e3", kEnglish, 1000.0}, ParseCase{"2.5E-1", kEnglish, 0.25},
                      ParseCase{"1e-400", kEnglish, 0.0},
                      ParseCase{"2,5", kEnglish, std::nullopt},
                      ParseCase{"1,000", kEnglish, std::nullopt},
                      ParseCase{"7a", kEnglish, std::nullopt},
                      ParseCase{".", kEnglish, std::nullopt},
                      ParseCase{"+", kEnglish, std::nullopt},
                      ParseCase{"", kEnglish, std::nullopt},
                      ParseCase{"   ", kEnglish, std::nullopt},
                      ParseCase{"1.2.3", kEnglish, std::nullopt},
                      ParseCase{"1e", kEnglish, std::nullopt},
                      ParseCase{"e5", kEnglish, std::nullopt},
                      ParseCase{"1 2", kEnglish, std::nullopt},
                      ParseCase{"--1", kEnglish, std::nullopt},
                      ParseCase{"1e999", kEnglish, std::nullopt},
                      ParseCase{"nan", kEnglish, std::nullopt},
                      ParseCase{"inf", kEnglish, std::nullopt},
                      ParseCase{"0x10", kEnglish, std::nullopt}));

// With a decimal comma, the point is refused, even as a thousands mark in '1.000'.
INSTANTIATE_TEST_SUITE_P(
    Dutch, ParseBoxNumberTest,
    ::testing::Values(ParseCase{"2,5", kDutch, 2.5}, ParseCase{"48,5", kDutch, 48.5},
                      ParseCase{" -0,25 ", kDutch, -0.25}, ParseCase{"7", kDutch, 7.0},
                      ParseCase{"2.5", kDutch, std::nullopt},
                      ParseCase{"1.000", kDutch, std::nullopt},
                      ParseCase{"2,5,1", kDutch, std::nullopt},
                      ParseCase{",", kDutch, std::nullopt}));

}  // namespace
}  // namespace wendrel

namespace wendrel {
namespace {

// Whether a number is too large or too small for a double depends on its
// value, never on how it is written.
TEST(ParseBoxNumberRange, OverflowIsRefusedAndUnderflowReadsAsZeroHoweverWritten) {
  // Runs of 310 or 324 zeros make digit strings that alone overflow or underflow, so the exponent
  // must be applied before the range is judged. For example, '1' plus 310 zeros with 'e-10' must
  // read as 1e300.
  const std::string zeros310(310, '0');
  const std::string zeros324(324, '0');
  // Exponents with more digits than an integer type holds must still give refusal for a nonzero
  // mantissa going up, and 0 going down or for a zero mantissa.
  struct Case {
    std::string text;
    std::optional<double> expected;
  } cases[] = {
      {"1" + zeros310 + "e-1", std::nullopt},           // 1e309
      {"1" + zeros310 + ".5e-1", std::nullopt},         // still above 1e309
      {"-1" + zeros310, std::nullopt},
      {"0." + zeros324 + "1e+5", 1e-320},               // back in range
      {"0." + zeros324 + "1", 0.0},                     // 1e-325
      {"-0." + zeros324 + "1", 0.0},
      {"1e-325", 0.0},
      {"1" + zeros310 + "e-700", 0.0},                  // 1e-390
      {"0.0000001e316", std::nullopt},                  // 1e309
      {"1e99999999999999999999999", std::nullopt},
      {"1e-99999999999999999999999", 0.0},
      {"0e99999999999999999999999", 0.0},
      {"1" + zeros310 + "e-10", 1e300},
      {"4.9e-324", 4.9e-324},                           // the smallest double
  };
  for (const Case& c : cases) {
    const auto got = ParseBoxNumber(c.text, {'.', ','});
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
    if (got) {
      EXPECT_DOUBLE_EQ(*got, *c.expected) << c.text;
    }
  }
  // The same rule with a decimal comma, as the window reads Dutch input.
  EXPECT_EQ(ParseBoxNumber("0," + zeros324 + "1", {',', '.'}), 0.0);
  EXPECT_EQ(ParseBoxNumber("1" + zeros310 + "e-1", {',', '.'}), std::nullopt);

  // A typed box goes through the same reading: refused keeps the box as it
  // was, too small stores 0.
  Worksheet ws;
  // An overflow makes CommitBoxText return false and leave 52.5; an underflow makes it return true
  // and store 0.
  ws.Vals[1] = 52.5;
  EXPECT_FALSE(CommitBoxText(ws, 1, "1" + zeros310 + "e-1", {',', '.'}));
  EXPECT_EQ(ws.Vals[1], 52.5);
  EXPECT_TRUE(CommitBoxText(ws, 1, "0," + zeros324 + "1", {',', '.'}));
  EXPECT_EQ(ws.Vals[1], 0.0);
}

}  // namespace
}  // namespace wendrel
