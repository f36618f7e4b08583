// The plausibility warnings whose value can't be physical at all (not merely
// unusual): a negative amount (an area, a length, a count), a U-value above 10
// W/m²K, an efficiency of 0 for a heating system that has heat to deliver.
// The window frames such a box in red besides counting the warning.
#pragma once

#include <vector>

#include "worksheet/plausibility.h"

namespace wendrel {

inline constexpr double kMaxPhysicalUValue = 10.0;

bool IsImpossibleValue(const PlausibilityWarning& warning);

// The plausibility warnings of `ws` (after CalcWorksheet) that are impossible
// values, in the order CheckPlausibility gives them. While any is there the
// worksheet shows no band ("check inputs").
std::vector<PlausibilityWarning> ImpossibleValues(const Worksheet& ws);

}  // namespace wendrel
