// The recommended improvements of a dwelling and its potential rating: the
// measures of a measures file (input/measures_file.h) tried in the file's
// order, each one that applies to the worksheet as improved so far made and
// the worksheet recalculated. The command line prints the list
// (cli/improve_text.h); the window shows it in Files > Improvements… and the
// potential rating on the energy label of page 11.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "input/measures_file.h"
#include "language/message_ids.h"
#include "variants/compare.h"
#include "worksheet/environmental_impact.h"
#include "worksheet/worksheet.h"

namespace wendrel::variants {

struct ImprovementStep {
  std::string name;     // the measure's name, as its file gives it
  int line = 0;         // its line in the file
  MeasureGroup group = MeasureGroup::LowerCost;  // as the file gives it
  std::optional<CostRange> cost;                 // the indicative cost, when the file gives one
  Outcome after;        // rating, band, cost and CO2 with this and every earlier measure
  EnvironmentalImpact impact_after;  // the environmental impact rating, likewise cumulative
  double cost_change = 0;  // after.cost - the current cost (cumulative)
  double co2_change = 0;   // after.co2 - the current CO2 (cumulative)
  double saving = 0;       // the typical yearly saving of this measure: the cost before it - after.cost
};

// The decimals the improvements list shows the rating, the cost and the CO2
// with; a measure that changes none of them at these decimals is no step.
inline constexpr int kShownRatingDecimals = 2;
inline constexpr int kShownCostDecimals = 2;
inline constexpr int kShownCo2Decimals = 1;

struct Improvements {
  Outcome current;                    // the worksheet as it is, freshly calculated
  std::vector<ImprovementStep> steps;  // the measures that applied and change something, in order
  // The measures that applied but change nothing for this dwelling (rating,
  // band, cost and CO2 as shown): draught-proofing a pressure-tested
  // dwelling, say. They are made all the same, so the potential rating is
  // that of every measure that applies.
  std::vector<std::string> left_out;
  Outcome potential;                  // after the last step (the current one without steps)
  EnvironmentalImpact current_impact;    // the environmental impact rating of `current`
  EnvironmentalImpact potential_impact;  // and of `potential`
  Worksheet improved;                 // the worksheet with every step, calculated
};

// The message that says why a line of the measures file was left out.
Msg MeasureFaultMessage(MeasureFault fault);

// The improvements of `ws` (left as it is; a copy is calculated first): the
// measures are tried group by group (lower cost, higher cost, further), in
// the file's order within a group, so the steps come in the order the energy
// certificate lists them and each step's figures count every step above it.
Improvements ImproveWorksheet(const Worksheet& ws, const std::vector<Measure>& measures);

}  // namespace wendrel::variants
