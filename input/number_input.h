// Reading a typed number with the user's regional separators.
#pragma once

#include <optional>
#include <string_view>

namespace wendrel {

struct NumberSeparators {
  char decimal = '.';
  char thousands = ',';
};

// The text as a number, or nothing when it is not a complete number:
// - a thousands separator (when it differs from the decimal one) anywhere
//   makes the text invalid, and so does a point when the decimal separator
//   is not a point;
// - the first decimal separator is the decimal point;
// - blanks around the number are ignored; what remains is an optional sign,
//   digits with at most one decimal point (at least one digit), and an
//   optional exponent ("E"/"e", optional sign, digits);
// - a number too large for a double is invalid, and one too small for a
//   double (other than zero) reads as 0, however it is written.
std::optional<double> ParseBoxNumber(std::string_view text, NumberSeparators separators);

}  // namespace wendrel
