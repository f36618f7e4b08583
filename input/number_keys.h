// Which typed characters a number box takes, so that a key that can never be
// part of a number is turned away as it is typed, with a word why, instead of
// the whole text being put back silently at Enter.
#pragma once

#include <string_view>

#include "input/number_input.h"

namespace wendrel {

enum class TypedKey {
  Accepted,           // a digit, a sign, an exponent letter, a blank, the decimal mark
  NotInANumber,       // a letter or any other character no number has
  SecondDecimalMark,  // the decimal mark, when the text has one already
  OtherDecimalMark,   // the other mark (a comma under English, a point under Dutch)
};

// Checks one typed character (UTF-32) against the text the box keeps around it
// (its text without the selection the character replaces).
TypedKey CheckTypedKey(std::string_view kept_text, char32_t typed, NumberSeparators separators);

}  // namespace wendrel
