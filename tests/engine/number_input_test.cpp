#include <gtest/gtest.h>

#include <optional>

#include "input/number_input.h"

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

TEST_P(ParseBoxNumberTest, AcceptsOnlyCompleteNumbers) {
  const ParseCase& c = GetParam();
  const auto got = ParseBoxNumber(c.text, c.separators);
  ASSERT_EQ(got.has_value(), c.expected.has_value()) << "'" << c.text << "'";
  if (got) {
    EXPECT_DOUBLE_EQ(*got, *c.expected) << "'" << c.text << "'";
  }
}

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
