#include "input/number_input.h"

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
    // Underflow reads as zero; overflow is no usable number.
    const auto e = number.find_first_of("eE");
    if (e != std::string_view::npos && number.substr(e + 1).find('-') != std::string_view::npos)
      return 0.0;
    return std::nullopt;
  }
  if (result.ec != std::errc() || result.ptr != number.data() + number.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace wendrel
