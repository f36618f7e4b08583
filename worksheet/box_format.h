// How a worksheet box is written as text.
#pragma once

#include <string>
#include <string_view>

namespace wendrel {

// Every worksheet edit carries its number of decimals in its character-case
// setting: normal case shows 3 decimals, upper case 2, lower case 0.
enum class CharCase { Normal, Upper, Lower };

int BoxDecimals(CharCase char_case);
CharCase CharCaseForDecimals(int decimals);

// Fixed-point text with the given decimals (at most 18), rounded to nearest,
// no thousands separators, left-padded with blanks to 8 characters; longer
// texts are kept whole. A value that rounds to zero is shown without a minus.
std::string FormatBoxValue(int decimals, double value, std::string_view decimal_separator = ".");

// Shortest text that reads back as the same double, at most 15 significant
// digits where that suffices, exponent form only for very large or very small
// values; "0" for zero. Used by the heating grid.
std::string FormatGeneral(double value, std::string_view decimal_separator = ".");

// Shortest round-trip text of a double ("%.17g" trimmed), for machine output.
std::string FormatRoundTrip(double value);

}  // namespace wendrel
