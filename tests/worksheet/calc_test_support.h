// Small helpers shared by the calculation tests.
#pragma once

#include <string>

#include "worksheet/box_format.h"
#include "worksheet/worksheet.h"

namespace wendrel::testing_support {

// The value as the worksheet shows it with that many decimals, without padding.
inline std::string Shown(double value, int decimals = 3) {
  std::string text = FormatBoxValue(decimals, value);
  return text.substr(text.find_first_not_of(' '));
}

}  // namespace wendrel::testing_support
