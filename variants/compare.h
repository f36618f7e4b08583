// Comparing variants of a dwelling: which inputs differ from the base
// worksheet and what that does to the rating, the cost and the CO2. The
// command line prints a comparison (cli/compare_text.h), the window shows it
// in Files > Compare with….
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "worksheet/worksheet.h"

namespace wendrel::variants {

struct InputDifference {
  std::string what;     // "box 61" or "option 33"
  std::string caption;  // the box's worksheet label, or the option's role
  std::string base;     // value in the base worksheet, as text (every digit)
  std::string variant;  // value in the variant
  int box = 0;          // the box; 0 for an option
  int option = 0;       // the option; 0 for a box
  double base_value = 0;
  double variant_value = 0;
};

// A differing value as a person reads it: a box's value with the box's
// decimals (more, up to every digit, where those decimals would show the
// base and the variant alike); an option's value as its number.
std::string ShownValue(const InputDifference& difference, bool variant, std::string_view decimal_separator = ".");

// Figures of one recalculated worksheet that a comparison reports.
struct Outcome {
  double sap = 0;
  char band = '?';
  double cost = 0;
  double co2 = 0;
};

struct Comparison {
  std::string variant_name;
  std::vector<InputDifference> inputs;
  Outcome base;
  Outcome variant;
};

// A box the user types or picks (or is asked for), whose value the
// calculation reads but never writes.
bool IsInputBox(int box);

Outcome OutcomeOf(const Worksheet& ws);

// Both worksheets as calculated (the caller runs CalcWorksheet first). Inputs
// are the boxes the user types or picks (not the computed ones) and the
// options that describe the dwelling (not colours, language or report
// settings); project texts are left out.
Comparison CompareWorksheets(const Worksheet& base, const Worksheet& variant, std::string variant_name);

}  // namespace wendrel::variants
