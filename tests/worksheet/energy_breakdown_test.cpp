// The parts of the page 11 charts: every A x U of page 3 and every cost of a
// use of energy on page 10 falls in exactly one part, and the parts add up
// to the heat loss coefficient and the total cost.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "persistence/data_file.h"
#include "worksheet/box_names.h"
#include "worksheet/box_table.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/energy_breakdown.h"

namespace wendrel {
namespace {

std::map<int, int> TimesNamed(std::span<const BreakdownPart> parts) {
  std::map<int, int> times;
  for (const BreakdownPart& part : parts)
    for (const int b : part.boxes) ++times[b];
  return times;
}

TEST(EnergyBreakdown, EveryElementAndEveryUseFallsInOnePart) {
  const std::map<int, int> losses = TimesNamed(HeatLossParts());
  const std::map<int, int> costs = TimesNamed(CostByUseParts());
  for (int b = 1; b <= kBoxCount; ++b) {
    const std::string label(BoxInfoFor(b).label);
    SCOPED_TRACE(label);
    if (label.find("A*U") != std::string::npos) {
      EXPECT_EQ(losses.count(b) ? losses.at(b) : 0, 1);
    }
    if (b > box::kTotalEnergyCost - 30 && b < box::kTotalEnergyCost && BoxInfoFor(b).kind == BoxKind::Computed &&
        (label.find("cost") != std::string::npos || label.find("costs") != std::string::npos)) {
      const bool no_use = b == box::kProducedOrSavedCost || b == box::kTechnologyCost;
      EXPECT_EQ(costs.count(b) ? costs.at(b) : 0, no_use ? 0 : 1);
    }
  }
  for (const auto& [b, times] : losses) EXPECT_EQ(times, 1) << b;
  for (const auto& [b, times] : costs) EXPECT_EQ(times, 1) << b;
}

TEST(EnergyBreakdown, PartsAddUpToTheTotalsOfTheExample) {
  Worksheet ws;
  ASSERT_TRUE(ReadDataFile(std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl", ws).ok);
  // Something everywhere, so a part summing a wrong box shows.
  ws.Vals[box::kRoof1Loss - 2] = 20;  // a roof area
  ws.Vals[box::kRoof1Loss - 1] = 0.25;
  CalcWorksheet(ws);
  double loss = 0;
  for (const double v : PartValues(HeatLossParts(), ws)) loss += v;
  EXPECT_NEAR(loss, ws.Vals[box::kHeatLossCoefficient], 1e-9);
  double cost = 0;
  for (const double v : PartValues(CostByUseParts(), ws)) cost += v;
  EXPECT_NEAR(cost - ws.Vals[box::kProducedOrSavedCost] + ws.Vals[box::kTechnologyCost],
              ws.Vals[box::kTotalEnergyCost], 1e-9);

  const std::vector<double> parts = PartValues(HeatLossParts(), ws);
  ASSERT_EQ(parts.size(), HeatLossParts().size());
  EXPECT_EQ(HeatLossParts()[1].id, "roofs");
  EXPECT_EQ(parts[1], ws.Vals[box::kRoof1Loss] + ws.Vals[box::kRoof2Loss]);
  EXPECT_GT(parts[1], 0);
}

}  // namespace
}  // namespace wendrel
