#include "worksheet/completeness.h"

#include "worksheet/box_names.h"
#include "worksheet/box_table.h"

namespace wendrel {

namespace {

// Area and U-value boxes of the building elements, lines 26 to 31.
struct Element {
  int area;
  int u_value;
};
constexpr Element kElements[] = {{45, 46}, {48, 49}, {51, 52}, {54, 55}, {57, 58},
                                 {60, 61}, {63, 64}, {66, 67}, {69, 70}, {72, 73}};
constexpr int kFirstWallArea = 60;  // where an assessor starts the elements
constexpr int kMainEfficiency = 300;  // Table 4 row 1, first value: efficiency %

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
    {220, kAlways},    // (88) space heating, main system
    {222, 196},  // (89) space heating, secondary system: its share of the heat (line 82)
    {226, 224},  // (91) water heating on-peak: the on-peak share
    {229, 225},  // (91a) water heating off-peak: the off-peak share
    {231, kWaterWithoutSplit},  // (91b) water heating, other fuel
    {233, 211},  // (92) pumps and fans: their electricity
    {236, 235},  // (93) lighting: its energy
};
constexpr int kWaterHeatingEnergy = 202;
constexpr int kOnPeakShare = 224;
constexpr int kOffPeakShare = 225;

bool InUse(const Worksheet& ws, const FuelUse& fuel) {
  if (fuel.energy == kAlways) return true;
  if (fuel.energy == kWaterWithoutSplit)
    return ws.Vals[kWaterHeatingEnergy] > 0 && !(ws.Vals[kOnPeakShare] > 0 || ws.Vals[kOffPeakShare] > 0);
  return ws.Vals[fuel.energy] > 0;
}

bool HasElement(const Worksheet& ws) {
  for (const Element& e : kElements)
    if (ws.Vals[e.area] > 0 && ws.Vals[e.u_value] > 0) return true;
  return false;
}

}  // namespace

std::vector<MissingInput> MissingBasics(const Worksheet& ws) {
  std::vector<MissingInput> missing;
  if (!(ws.Vals[box::kTotalFloorArea] > 0)) missing.push_back({MissingBasic::TotalFloorArea, box::kGroundFloorArea});
  if (!HasElement(ws)) missing.push_back({MissingBasic::HeatLossElement, kFirstWallArea});
  if (!(ws.Vals[kMainEfficiency] > 0)) missing.push_back({MissingBasic::MainEfficiency, kMainEfficiency});
  for (const FuelUse& fuel : kFuels)
    if (InUse(ws, fuel) && !(ws.Vals[fuel.price] > 0)) missing.push_back({MissingBasic::FuelPrice, fuel.price});
  return missing;
}

std::string MissingInputText(const MissingInput& missing) {
  switch (missing.what) {
    case MissingBasic::TotalFloorArea: return "total floor area (line 5): no floor area";
    case MissingBasic::HeatLossElement: return "heat-loss elements (lines 26 to 31): no area with its U-value";
    case MissingBasic::MainEfficiency: return "efficiency of the main heating system (line 83, Table 4)";
    case MissingBasic::FuelPrice: return "fuel price: " + std::string(BoxInfoFor(missing.box).label);
  }
  return {};
}

}  // namespace wendrel
