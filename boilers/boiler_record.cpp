/*
 * Turns a boiler record into text: its six-digit index, its efficiency with one decimal and a
 * chosen mark, a one-line description, English words for fuel and type, and the worksheet's
 * numeric type code.
 */
#include "boilers/boiler_record.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace wendrel::boilers {

std::string IndexText(int index) {
  char buffer[16];
  // Zero-padded to six places: 16931 gives "016931". A larger index keeps all its digits.
  std::snprintf(buffer, sizeof buffer, "%06d", index);
  return buffer;
}

std::string EfficiencyText(double efficiency, char decimal_mark) {
  // to_chars, not printf: the window sets the C locale from the user's, which may write a comma.
  char buffer[32];
  // A NaN or infinite efficiency is written as "0.0" rather than "nan" or "inf".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::isfinite(efficiency) ? efficiency : 0.0,
                                    std::chars_format::fixed, 1);
  if (result.ec != std::errc()) return "?";  // beyond 31 digits: no efficiency
  std::string text(buffer, result.ptr);
  // Only the decimal point is swapped, so 90.1 with ',' gives "90,1".
  for (char& c : text)
    if (c == '.') c = decimal_mark;
  return text;
}

std::string BoilerDescription(const BoilerRecord& boiler, char decimal_mark) {
  std::string text;
  for (const std::string* part : {&boiler.brand, &boiler.model, &boiler.qualifier}) {
    if (part->empty()) continue;
    if (!text.empty()) text += ' ';
    text += *part;
  }
  // With no name parts at all the text starts straight with "(SEDBUK".
  if (!text.empty()) text += ' ';
  text += "(SEDBUK " + EfficiencyText(boiler.sedbuk_efficiency, decimal_mark) + " %, database index " +
          IndexText(boiler.index) + ")";
  return text;
}

std::string_view FuelWord(BoilerFuel fuel) {
  switch (fuel) {
    case BoilerFuel::MainsGas: return "mains gas";
    case BoilerFuel::Lpg: return "LPG";
    case BoilerFuel::Oil: return "oil";
    case BoilerFuel::Other: break;
  }
  return "other";
}

std::string_view TypeWord(BoilerType type) {
  switch (type) {
    case BoilerType::Regular: return "regular";
    case BoilerType::Combi: return "combi";
    case BoilerType::Cpsu: return "CPSU";
    case BoilerType::Unknown: break;
  }
  return "unknown";
}

int BoilerTypeCode(const BoilerRecord& boiler) {
  if (boiler.type == BoilerType::Unknown) return 0;
  // The enum values 1 to 3 are the codes, plus 10 for a condensing boiler. A condensing combi
  // gives 12. An unknown condensing flag counts as non-condensing, so it gives 2.
  return static_cast<int>(boiler.type) + (boiler.condensing.value_or(false) ? 10 : 0);
}

}  // namespace wendrel::boilers
