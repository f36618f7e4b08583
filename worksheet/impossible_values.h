// The plausibility warnings whose value can't be physical at all (not merely
// unusual): a negative amount (an area, a length, a count), a U-value above 10
// W/m²K, an efficiency of 0 for a heating system that has heat to deliver.
// The window frames such a box in red besides counting the warning.
#pragma once

#include "worksheet/plausibility.h"

namespace wendrel {

inline constexpr double kMaxPhysicalUValue = 10.0;

bool IsImpossibleValue(const PlausibilityWarning& warning);

}  // namespace wendrel
