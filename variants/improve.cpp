/*
 * Builds the improvements list by making measures on a calculated copy of the worksheet. Measures
 * are sorted by group, and each one that applies to the worksheet as improved so far is made and
 * followed by a recalculation. A measure whose effect does not show at the list's decimals goes to
 * left_out instead of becoming a step, but it stays made. MakeMeasure wraps Measure::ApplyTo so
 * that a typed lighting energy follows the change in outlets.
 */
#include "variants/improve.h"

#include <algorithm>

#include "worksheet/box_format.h"
#include "worksheet/lighting_energy.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::variants {

namespace {

// Box numbers of the fixed and low-energy lighting outlets, which feed LightingInputs.
constexpr int kLightingOutlets = 108;
constexpr int kLowEnergyOutlets = 109;

// C1 of Appendix L for the worksheet's fixed and low-energy outlets.
double LowEnergyFactor(const Worksheet& ws) {
  LightingInputs in;
  in.fixed_outlets = ws.Vals[kLightingOutlets];
  in.low_energy_outlets = ws.Vals[kLowEnergyOutlets];
  return LightingEnergy(in).low_energy_factor;
}

// A typed lighting energy is scaled by the change of C1; a worked-out one
// follows the outlets in the recalculation by itself.
void MakeMeasure(const Measure& m, Worksheet& ws) {
  const double before = LowEnergyFactor(ws);
  m.ApplyTo(ws);
  // `before` was taken ahead of ApplyTo, so the ratio compares the outlets before and after the
  // measure. A zero factor would divide by zero, so scaling is skipped. Example: C1 falls from 0.9
  // to 0.6, so a typed 560 becomes 373.3.
  if (!m.scale_lighting || before <= 0 || !LightingEnergyTyped(ws)) return;
  const double scale = LowEnergyFactor(ws) / before;
  ws.Vals[box::kLightingEnergy] *= scale;
  ws.Vals[box::kLightingEnergyForCo2] *= scale;
}

// The same at the decimals the list shows.
bool SameAsShown(double a, double b, int decimals) { return FormatBoxValue(decimals, a) == FormatBoxValue(decimals, b); }

// The band must match exactly, while the figures are compared as shown. A rating of 65.004 against
// 65.001 reads 65.00 both times, so it counts as no change.
bool ChangesNothing(const Outcome& before, const Outcome& after) {
  return before.band == after.band && SameAsShown(before.sap, after.sap, kShownRatingDecimals) &&
         SameAsShown(before.cost, after.cost, kShownCostDecimals) &&
         SameAsShown(before.co2, after.co2, kShownCo2Decimals);
}

}  // namespace

Msg MeasureFaultMessage(MeasureFault fault) {
  switch (fault) {
    case MeasureFault::Shape: return Msg::kMeasureShape;
    case MeasureFault::Condition: return Msg::kMeasureCondition;
    case MeasureFault::Setting: return Msg::kMeasureSetting;
    case MeasureFault::NoSettings: return Msg::kMeasureNoSettings;
    case MeasureFault::Details: return Msg::kMeasureDetails;
  }
  // Reached only for a value outside the enumerators.
  return Msg::kMeasureShape;
}

Improvements ImproveWorksheet(const Worksheet& ws, const std::vector<Measure>& measures) {
  Improvements result;
  result.improved = ws;
  CalcWorksheet(result.improved);
  result.current = OutcomeOf(result.improved);
  result.potential = result.current;
  result.current_impact = EnvironmentalImpactOf(result.improved);
  std::vector<const Measure*> tried;
  tried.reserve(measures.size());
  for (const Measure& m : measures) tried.push_back(&m);
  // Pointers are sorted so the caller's vector is left as it is. stable_sort keeps the file's
  // order within a group.
  std::stable_sort(tried.begin(), tried.end(),
                   [](const Measure* a, const Measure* b) { return a->group < b->group; });
  for (const Measure* measure : tried) {
    const Measure& m = *measure;
    if (!m.AppliesTo(result.improved)) continue;
    const Outcome before = OutcomeOf(result.improved);
    MakeMeasure(m, result.improved);
    CalcWorksheet(result.improved);
    // A left-out measure stays in `improved`, so potential still takes its small, unshown effect.
    if (ChangesNothing(before, OutcomeOf(result.improved))) {
      result.left_out.push_back(m.name);
      result.potential = OutcomeOf(result.improved);
      continue;
    }
    ImprovementStep step;
    step.name = m.name;
    step.line = m.line;
    step.group = m.group;
    step.cost = m.cost;
    step.after = OutcomeOf(result.improved);
    step.impact_after = EnvironmentalImpactOf(result.improved);
    // saving is counted from the previous step, while the changes are counted from the current
    // figures. With costs 900, 800 and 750, the second step saves 50 and its cost_change is -150.
    step.saving = before.cost - step.after.cost;
    step.cost_change = step.after.cost - result.current.cost;
    step.co2_change = step.after.co2 - result.current.co2;
    result.steps.push_back(std::move(step));
    result.potential = result.steps.back().after;
  }
  // Taken from the final worksheet, so left-out measures count here too.
  result.potential_impact = EnvironmentalImpactOf(result.improved);
  return result;
}

}  // namespace wendrel::variants
