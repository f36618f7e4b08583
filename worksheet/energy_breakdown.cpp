/*
 * Defines two charts as fixed tables of named parts and sums each part's boxes from a worksheet on
 * request. BreakdownPartsOf picks a table by chart name, and PartValues then reads the boxes, so
 * its figures mean something only after the worksheet has been calculated. The tables are
 * constants with static storage, so the spans handed out stay valid for the program's whole run.
 */
#include "worksheet/energy_breakdown.h"

#include <array>

#include "worksheet/box_names.h"

namespace wendrel {

namespace {

// Each box list is its own named constexpr array because a BreakdownPart holds only a span, which
// must point at storage that outlives it.
constexpr std::array kMainHeating{box::kMainHeatingCost};
constexpr std::array kSecondaryHeating{box::kSecondaryHeatingCost};
constexpr std::array kWaterHeating{box::kOnPeakWaterCost, box::kOffPeakWaterCost, box::kOtherFuelWaterCost};
constexpr std::array kPumpsFans{box::kPumpsFansCost};
constexpr std::array kLighting{box::kLightingCost};
constexpr std::array kStanding{box::kStandingCharges};

constexpr std::array kCostParts{
    BreakdownPart{"space_heating_main", kMainHeating},
    BreakdownPart{"space_heating_secondary", kSecondaryHeating},
    BreakdownPart{"water_heating", kWaterHeating},
    BreakdownPart{"pumps_and_fans", kPumpsFans},
    BreakdownPart{"lighting", kLighting},
    BreakdownPart{"standing_charges", kStanding},
};

// A part may name several boxes. For example, walls adds both walls rows' losses, and windows adds
// two window rows and the rooflights.
constexpr std::array kWalls{box::kWalls1Loss, box::kWalls2Loss};
constexpr std::array kRoofs{box::kRoof1Loss, box::kRoof2Loss};
constexpr std::array kFloors{box::kGroundFloorLoss};
constexpr std::array kWindows{box::kWindows1Loss, box::kWindows2Loss, box::kRooflightsLoss};
constexpr std::array kDoors{box::kDoorsLoss};
constexpr std::array kOther{box::kOtherElementsLoss};
constexpr std::array kBridges{box::kThermalBridgesLoss};
constexpr std::array kVentilation{box::kVentilationLoss};

constexpr std::array kLossParts{
    BreakdownPart{"walls", kWalls},
    BreakdownPart{"roofs", kRoofs},
    BreakdownPart{"floors", kFloors},
    BreakdownPart{"windows", kWindows},
    BreakdownPart{"doors", kDoors},
    BreakdownPart{"other_elements", kOther},
    BreakdownPart{"thermal_bridges", kBridges},
    BreakdownPart{"ventilation", kVentilation},
};

}  // namespace

std::span<const BreakdownPart> CostByUseParts() { return kCostParts; }
std::span<const BreakdownPart> HeatLossParts() { return kLossParts; }

std::span<const BreakdownPart> BreakdownPartsOf(std::string_view chart) {
  if (chart == "cost-by-use") return CostByUseParts();
  if (chart == "heat-loss") return HeatLossParts();
  // An unknown name gives an empty span, so PartValues then returns an empty vector instead of
  // failing.
  return {};
}

// For example, window losses of 10.2, 3.1 and 0 give a windows value of 13.3. Part order matches
// the span, so values line up with ids by index.
std::vector<double> PartValues(std::span<const BreakdownPart> parts, const Worksheet& ws) {
  std::vector<double> values;
  values.reserve(parts.size());
  for (const BreakdownPart& part : parts) {
    double sum = 0;
    for (const int b : part.boxes) sum += ws.Vals[b];
    values.push_back(sum);
  }
  return values;
}

}  // namespace wendrel
