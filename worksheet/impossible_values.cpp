/*
 * Filters CheckPlausibility's warnings down to those whose value can't be physical, keeping their
 * order. Each rule is judged from the warning's own value alone.
 */
#include "worksheet/impossible_values.h"

namespace wendrel {

bool IsImpossibleValue(const PlausibilityWarning& warning) {
  switch (warning.rule) {
    case PlausibilityRule::NegativeAmount: return true;
    case PlausibilityRule::UValueOutOfRange: return warning.value > kMaxPhysicalUValue;
    // The rule warns of 0 only while there is heat to deliver.
    case PlausibilityRule::HeatingEfficiencyImplausible: return warning.value == 0;
    // Every other rule stays an ordinary warning and does not withhold the band.
    default: return false;
  }
}

std::vector<PlausibilityWarning> ImpossibleValues(const Worksheet& ws) {
  std::vector<PlausibilityWarning> impossible;
  for (const PlausibilityWarning& w : CheckPlausibility(ws))
    if (IsImpossibleValue(w)) impossible.push_back(w);
  return impossible;
}

}  // namespace wendrel
