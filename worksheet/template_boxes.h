// The boxes a template keeps besides the choices: the fuel prices (lines 88
// to 96, p/kWh), the standing charges (pounds a year) and the emission
// factors (lines 101 to 111, kg CO2/kWh). They say nothing of a dwelling.
#pragma once

#include <algorithm>
#include <array>

namespace wendrel {

inline constexpr std::array<int, 18> kTemplateBoxes{
    220, 222, 226, 229, 231, 233, 236, 240, 242,  // prices
    246, 247,                                     // standing charges
    261, 264, 267, 278, 281, 284, 287,            // emission factors
};

constexpr bool IsTemplateBox(int box) { return std::ranges::find(kTemplateBoxes, box) != kTemplateBoxes.end(); }

}  // namespace wendrel
