// Plausibility checks: inputs that the worksheet accepts but that are
// probably mistaken (a window area larger than the walls, a U-value of 60
// instead of 0.60, a storey height typed in centimetres). They never block
// anything; the window lists them after each recalculation.
#pragma once

#include <string>
#include <vector>

#include "worksheet/worksheet.h"

namespace wendrel {

enum class PlausibilityRule {
  FloorAreaMissing,         // total floor area 0 while other inputs are filled
  LivingAreaTooLarge,       // living area larger than the total floor area
  WindowsLargerThanWalls,   // window area larger than the wall area
  UValueOutOfRange,         // a U-value outside 0.1 to 6 W/m²K
  HeatingEfficiencyImplausible,  // efficiency 0, or above 100 % for a boiler
  NegativeAmount,           // a negative value in a box that holds an amount
  StoreyHeightOutOfRange,   // a storey height outside 1.8 to 6 m
  StoredResultsDiffer,      // a data file's computed boxes differ from a fresh calculation
  LightingEnergyOneSided,   // lighting energy given for the cost (235) but not the CO2 (280), or the reverse
};

struct PlausibilityWarning {
  PlausibilityRule rule;
  int box;       // the box to look at (the window jumps to its edit)
  double value;  // that box's value
  int message;   // number of the message line that explains the warning
  bool operator==(const PlausibilityWarning&) const = default;
};

// Every warning about the worksheet as it stands (after CalcWorksheet), in
// worksheet order of the rules. At most one warning per rule and box.
std::vector<PlausibilityWarning> CheckPlausibility(const Worksheet& ws);

// The computed boxes of a worksheet as it was read from a file that a fresh
// calculation would show differently (compared at the box's shown decimals).
// The file's worksheet is not changed.
std::vector<int> StoredResultsThatDiffer(const Worksheet& as_read);

// The warning of StoredResultsThatDiffer, for the first differing box; none
// when the stored results agree.
std::vector<PlausibilityWarning> CheckStoredResults(const Worksheet& as_read);

// English text of a warning, for the command line and as the default before a
// language file is read: the rule's message and the box, e.g.
// "Living area is larger than the total floor area (box 185)".
std::string PlausibilityText(const PlausibilityWarning& warning, const std::string& message_text);

// The English default of each rule's message.
const char* PlausibilityDefaultMessage(PlausibilityRule rule);

}  // namespace wendrel
