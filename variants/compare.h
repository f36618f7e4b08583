// Comparing variants of a dwelling: which inputs differ from the base
// worksheet and what that does to the rating, the cost and the CO2. The
// command line prints a comparison (cli/compare_text.h), the window shows it
// in Files > Compare with….
#pragma once

#include <string>
#include <vector>

#include "worksheet/worksheet.h"

namespace wendrel::variants {

struct InputDifference {
  std::string what;     // "box 61" or "option 33"
  std::string caption;  // the box's worksheet label, or the option's role
  std::string base;     // value in the base worksheet, as text
  std::string variant;  // value in the variant
};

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
