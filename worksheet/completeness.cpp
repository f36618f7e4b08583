#include "worksheet/completeness.h"

#include <algorithm>

#include "worksheet/box_names.h"
#include "worksheet/box_table.h"
#include "worksheet/impossible_values.h"
#include "worksheet/selectors.h"

namespace wendrel {

namespace {

constexpr box::ElementRow kWindowRows[] = {box::kWindows1Row, box::kWindows2Row, box::kRooflightsRow};
constexpr box::ElementRow kWallRows[] = {box::kWalls1Row, box::kWalls2Row};
constexpr int kMainEfficiency = heating::EfficiencyBoxOf(0);
constexpr int kSecondaryEfficiency = heating::EfficiencyBoxOf(1);

// A price box and the computed energy (or share) that says its fuel is used;
// a price whose energy box is 0 is not needed. Line 88 (main space heating)
// has no condition: every dwelling has a main heating system.
constexpr int kAlways = 0;
constexpr int kWaterWithoutSplit = -1;  // line 91b: water heating with no on-peak split
struct FuelUse {
  int price;
  int energy;
};
constexpr FuelUse kFuels[] = {
    {box::kMainHeatingPrice, kAlways},                      // (88) space heating, main system
    {box::kSecondaryHeatingPrice, box::kSecondaryFraction},  // (89) secondary system: its share of the heat (82)
    {box::kOnPeakWaterPrice, box::kOnPeakWaterFraction},     // (91) water heating on-peak: the on-peak share
    {box::kOffPeakWaterPrice, box::kOffPeakWaterFraction},   // (91a) water heating off-peak: the off-peak share
    {box::kOtherFuelWaterPrice, kWaterWithoutSplit},         // (91b) water heating, other fuel
    {box::kPumpsFansPrice, box::kPumpsFansElectricity},      // (92) pumps and fans: their electricity
    {box::kLightingPrice, box::kLightingEnergy},             // (93) lighting: its energy
};

bool InUse(const Worksheet& ws, const FuelUse& fuel) {
  if (fuel.energy == kAlways) return true;
  if (fuel.energy == kWaterWithoutSplit)
    return ws.Vals[box::kWaterHeatingEnergy] > 0 &&
           !(ws.Vals[box::kOnPeakWaterFraction] > 0 || ws.Vals[box::kOffPeakWaterFraction] > 0);
  return ws.Vals[fuel.energy] > 0;
}

template <std::size_t N>
bool HasRow(const Worksheet& ws, const box::ElementRow (&rows)[N]) {
  for (const box::ElementRow& e : rows)
    if (ws.Vals[e.area] > 0 && ws.Vals[e.u] > 0) return true;
  return false;
}

// The efficiency box of the system that heats the water (line 86).
int WaterHeaterEfficiencyBox(const Worksheet& ws) {
  switch (Selector<WaterHeater>(ws.Opts[opt::kWaterHeater])) {
    case WaterHeater::SecondarySystem: return kSecondaryEfficiency;
    case WaterHeater::Separate: return box::kSeparateWaterHeaterEfficiency;
    default: return kMainEfficiency;
  }
}

bool HasWaterHeating(const Worksheet& ws) {
  if (ws.Opts[opt::kInstantWaterHeating] == 1 || ws.Opts[opt::kCommunityHeating] == 1) return true;
  return ws.Vals[WaterHeaterEfficiencyBox(ws)] > 0;
}

}  // namespace

std::vector<MissingInput> MissingBasics(const Worksheet& ws) {
  std::vector<MissingInput> missing;
  if (!(ws.Vals[box::kTotalFloorArea] > 0)) missing.push_back({MissingBasic::TotalFloorArea, box::kGroundFloorArea});
  if (!HasRow(ws, kWindowRows)) missing.push_back({MissingBasic::Windows, box::kWindows1Row.area});
  if (!HasRow(ws, kWallRows) && ws.Opts[opt::kNoExposedWalls] != 1)
    missing.push_back({MissingBasic::ExposedWalls, box::kWalls1Row.area});
  const bool main_efficiency = ws.Vals[kMainEfficiency] > 0;
  if (!main_efficiency) missing.push_back({MissingBasic::MainEfficiency, kMainEfficiency});
  const int water_box = WaterHeaterEfficiencyBox(ws);
  if (!HasWaterHeating(ws) && !(water_box == kMainEfficiency && !main_efficiency))
    missing.push_back({MissingBasic::HotWater, water_box});
  for (const FuelUse& fuel : kFuels)
    if (InUse(ws, fuel) && !(ws.Vals[fuel.price] > 0)) missing.push_back({MissingBasic::FuelPrice, fuel.price});
  if (!(ws.Vals[box::kLightingEnergy] > 0)) missing.push_back({MissingBasic::Lighting, box::kLightingEnergy});
  return missing;
}

RatingCheck CheckRating(const Worksheet& ws) {
  RatingCheck check{MissingBasics(ws), {}};
  // A 0 in a box named as missing (the main efficiency) is a gap, not an
  // impossible value; a negative one is impossible all the same.
  for (const PlausibilityWarning& w : ImpossibleValues(ws)) {
    const bool named = std::ranges::any_of(check.missing, [&](const MissingInput& m) { return m.box == w.box; });
    if (!(named && w.value == 0)) check.impossible.push_back(w);
  }
  return check;
}

std::string MissingInputText(const MissingInput& missing) {
  switch (missing.what) {
    case MissingBasic::TotalFloorArea: return "total floor area (line 5): no floor area";
    case MissingBasic::Windows: return "windows (lines 27 and 27a): no window or rooflight with an area and a U-value";
    case MissingBasic::ExposedWalls:
      return "exposed walls (line 29): no wall with an area and a U-value, and no statement that there are none";
    case MissingBasic::MainEfficiency: return "efficiency of the main heating system (line 83, Table 4)";
    case MissingBasic::HotWater:
      return "hot-water system (line 86): no efficiency for the system that heats the water: " +
             std::string(BoxInfoFor(missing.box).label);
    case MissingBasic::FuelPrice: return "fuel price: " + std::string(BoxInfoFor(missing.box).label);
    case MissingBasic::Lighting: return "energy for lighting (line 93, box 235): none worked out or typed";
  }
  return {};
}

}  // namespace wendrel
