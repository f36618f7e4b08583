#include "input/number_keys.h"

namespace wendrel {

TypedKey CheckTypedKey(std::string_view kept_text, char32_t typed, NumberSeparators separators) {
  if ((typed >= U'0' && typed <= U'9') || typed == U'+' || typed == U'-' || typed == U'e' || typed == U'E' ||
      typed == U' ')
    return TypedKey::Accepted;
  if (typed == static_cast<unsigned char>(separators.decimal))
    return kept_text.find(separators.decimal) == std::string_view::npos ? TypedKey::Accepted
                                                                        : TypedKey::SecondDecimalMark;
  if (typed == U'.' || typed == U',') return TypedKey::OtherDecimalMark;
  return TypedKey::NotInANumber;
}

}  // namespace wendrel
