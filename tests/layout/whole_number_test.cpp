// The one whole-number reader of the plain parsers.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "worksheet/whole_number.h"

namespace wendrel {
namespace {

struct Case {
  std::string_view text;
  std::optional<long long> value;
};

TEST(WholeNumber, ReadsASignAndDigitsAndNothingElse) {
  const Case cases[] = {
      {"0", 0},
      {"42", 42},
      {"+7", 7},
      {"-12", -12},
      {"0042", 42},
      {"2147483648", 2147483648LL},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"1.5", std::nullopt},
      {"1,000", std::nullopt},
      {"12a", std::nullopt},
      {"--1", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(ParseWholeNumber(c.text), c.value);
  }
}

TEST(WholeNumber, HugeNumbersStopAtTheLimitInsteadOfWrapping) {
  EXPECT_EQ(ParseWholeNumber("99999999999999999999999999"), kWholeNumberLimit);
  EXPECT_EQ(ParseWholeNumber("-99999999999999999999999999"), -kWholeNumberLimit);
  EXPECT_EQ(ParseWholeNumber("999999999999999"), 999999999999999LL) << "15 digits are read exactly";
}

}  // namespace
}  // namespace wendrel
