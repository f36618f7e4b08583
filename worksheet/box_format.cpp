/*
 * Turns worksheet box values into text. The decimals a box shows travel in its character-case
 * setting, which is mapped in both directions. FormatBoxValue writes fixed-point text padded for a
 * box, FormatGeneral writes the shortest readable general form, and FormatRoundTrip writes the
 * shortest exact text for machines. The two display formatters build their digits first and only
 * then replace the first '.' with the caller's separator.
 */
#include "worksheet/box_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace wendrel {

// Normal falls out of the switch to 3, and so does any value outside the three enumerators.
int BoxDecimals(CharCase char_case) {
  switch (char_case) {
    case CharCase::Upper: return 2;
    case CharCase::Lower: return 0;
    case CharCase::Normal: break;
  }
  return 3;
}

// Any count other than 2 or 0 maps to Normal, so 1, 3 or 5 decimals all read back as 3 through
// BoxDecimals.
CharCase CharCaseForDecimals(int decimals) {
  if (decimals == 2) return CharCase::Upper;
  if (decimals == 0) return CharCase::Lower;
  return CharCase::Normal;
}

namespace {

// Only the first point is replaced, and a separator of "." leaves the text as it was.
std::string ReplacePoint(std::string text, std::string_view separator) {
  const auto point = text.find('.');
  if (point != std::string::npos && separator != ".") text.replace(point, 1, separator);
  return text;
}

// Runs in two passes. The first snprintf, given a null buffer, returns the length needed; the
// second fills a buffer one larger for the terminator, which the returned string leaves out. The
// format must take an int precision followed by a double.
std::string Printf(const char* format, int precision, double value) {
  const int n = std::snprintf(nullptr, 0, format, precision, value);
  std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
  std::snprintf(buffer.data(), buffer.size(), format, precision, value);
  return std::string(buffer.data(), static_cast<std::size_t>(n));
}

}  // namespace

std::string FormatBoxValue(int decimals, double value, std::string_view decimal_separator) {
  // The clamp keeps the text within the 400-character buffer: 309 integer digits, a sign, a point
  // and 18 decimals all fit. NaN and infinities are written as zero.
  decimals = std::clamp(decimals, 0, 18);
  if (!std::isfinite(value)) value = 0.0;
  // to_chars with a precision writes exactly what printf's "%.*f" writes.
  char buffer[400];  // the largest double has 309 digits before the point
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, written.ptr);
  // "-0.000": a negative value too small to show keeps no sign.
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  text = ReplacePoint(std::move(text), decimal_separator);
  // Pads on the left to width 8; for example, 3.5 with 2 decimals becomes "3.50" with four blanks
  // in front.
  if (text.size() < 8) text.insert(0, 8 - text.size(), ' ');
  return text;
}

std::string FormatGeneral(double value, std::string_view decimal_separator) {
  // Zero, NaN and both infinities all give "0".
  if (value == 0.0 || !std::isfinite(value)) return "0";
  // Shortest digits that give the value back, in scientific form, then cut
  // to the 15 significant digits the display holds.
  char buffer[64];
  // With no precision, to_chars gives the shortest digits that parse back to the same value; for
  // example, 1234.5 gives "1.2345e+03", so the mantissa has 5 digits and the exponent is 3.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string sci(buffer, result.ptr);
  const auto e_pos = sci.find('e');
  std::string mantissa = sci.substr(0, e_pos);
  int exponent = std::atoi(sci.c_str() + e_pos + 1);
  std::string digits;
  for (char c : mantissa)
    if (c >= '0' && c <= '9') digits += c;
  // Above 15 digits, the value is reprinted rounded to 15 significant digits and trailing zeros
  // are dropped. For example, 0.30000000000000004 has 17 digits, reprints as
  // "3.00000000000000e-01", and trims to the digit "3" with exponent -1.
  if (digits.size() > 15) {
    sci = Printf("%.*e", 14, value);
    const auto pos = sci.find('e');
    mantissa = sci.substr(0, pos);
    exponent = std::atoi(sci.c_str() + pos + 1);
    digits.clear();
    for (char c : mantissa)
      if (c >= '0' && c <= '9') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  }
  const int significant = static_cast<int>(digits.size());
  std::string text;
  // Exponents -5 to 14 use fixed form with just enough decimals for the digits: 1234.5 gets 5-1-3
  // = 1 decimal, "1234.5", and 0.3 gets 1-1+1 = 1, "0.3". Outside that range the uppercase E form
  // is used, so 1e20 gives "1E+20".
  if (exponent >= -5 && exponent < 15) {
    text = Printf("%.*f", std::max(0, significant - 1 - exponent), value);
  } else {
    text = Printf("%.*E", significant - 1, value);
  }
  return ReplacePoint(std::move(text), decimal_separator);
}

// With no format or precision, to_chars writes the shortest text that parses back to the same
// double, picking fixed or scientific form by length, and it does not depend on the locale.
std::string FormatRoundTrip(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace wendrel
