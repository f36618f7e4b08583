#include "input/number_input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace wendrel {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Checks the grammar [+-] digits [. digits] [(E|e) [+-] digits] over the
// whole text (with "." as the decimal point).
bool IsCompleteNumber(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == s.size();
}

// For a complete number other than zero: the m with 10^(m-1) <= |value| <
// 10^m. Only its sign matters to the caller, and a value the double range
// can't hold is above 1e308 or below 1e-323, so the exponent is added with
// saturation rather than exactly.
long long DecimalMagnitude(std::string_view s) {
  constexpr long long kLimit = 1'000'000'000'000LL;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  long long position = 0;  // digits before the decimal point, after leading zeros
  bool significant = false;
  long long leading_fraction_zeros = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    if (s[i] != '0') significant = true;
    if (significant) position = std::min(position + 1, kLimit);
  }
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && IsDigit(s[i]); ++i) {
      if (significant) continue;
      if (s[i] != '0') {
        significant = true;
      } else {
        leading_fraction_zeros = std::min(leading_fraction_zeros + 1, kLimit);
      }
    }
  }
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    for (; i < s.size() && IsDigit(s[i]); ++i) exponent = std::min(exponent * 10 + (s[i] - '0'), kLimit);
    if (negative) exponent = -exponent;
  }
  return (position > 0 ? position : -leading_fraction_zeros) + exponent;
}

}  // namespace

std::optional<double> ParseBoxNumber(std::string_view text, NumberSeparators separators) {
  if (separators.thousands != separators.decimal &&
      text.find(separators.thousands) != std::string_view::npos) {
    return std::nullopt;
  }
  if (separators.decimal != '.' && text.find('.') != std::string_view::npos) {
    return std::nullopt;
  }
  std::string s(text);
  const auto decimal = s.find(separators.decimal);
  if (decimal != std::string::npos) s[decimal] = '.';

  std::size_t first = 0;
  std::size_t last = s.size();
  while (first < last && IsBlank(s[first])) ++first;
  while (last > first && IsBlank(s[last - 1])) --last;
  std::string_view number(s.data() + first, last - first);
  if (!IsCompleteNumber(number)) return std::nullopt;

  // from_chars takes no leading plus.
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is no usable number. Which of the two
    // it is depends on the value, whatever the spelling: "1" and 310 zeros
    // "e-1" is far too large, "0." and 324 zeros "1" is far too small.
    if (DecimalMagnitude(number) > 0) return std::nullopt;
    return 0.0;
  }
  if (result.ec != std::errc() || result.ptr != number.data() + number.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace wendrel
