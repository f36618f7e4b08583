#include "worksheet/plausibility.h"

#include <cmath>
#include <string_view>

#include "worksheet/box_format.h"
#include "worksheet/box_names.h"
#include "worksheet/box_table.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/template_boxes.h"

namespace wendrel {

namespace {

// Boxes the rules read.
constexpr int kMainEfficiency = heating::EfficiencyBoxOf(0);
// ProjData row of the main system's picked Table 4a line.
constexpr int kMainSystemTextRow = heating::DescriptionRowOf(0, heating::kEfficiencyRow);
constexpr int kWindowAreas[] = {box::kWindows1Row.area, box::kWindows2Row.area};
constexpr int kWallAreas[] = {box::kWalls1Row.area, box::kWalls2Row.area};

constexpr double kMinUValue = 0.1;
constexpr double kMaxUValue = 6.0;
constexpr double kMinStoreyHeight = 1.8;
constexpr double kMaxStoreyHeight = 6.0;
constexpr double kMaxBoilerEfficiency = 100.0;

// Each rule's message line (reserved in both language files) and English text.
struct RuleText {
  PlausibilityRule rule;
  int message;
  const char* english;
};
constexpr RuleText kRuleTexts[] = {
    {PlausibilityRule::FloorAreaMissing, 83, "The total floor area is 0 while other boxes are filled"},
    {PlausibilityRule::LivingAreaTooLarge, 84, "The living area is larger than the total floor area"},
    {PlausibilityRule::WindowsLargerThanWalls, 85, "The window area is larger than the wall area"},
    {PlausibilityRule::UValueOutOfRange, 86, "U-value not between 0.1 and 6 W/m²K"},
    {PlausibilityRule::HeatingEfficiencyImplausible, 87,
     "Heating efficiency of 0, or above 100 % for a boiler (SAP efficiencies are on gross calorific value)"},
    {PlausibilityRule::NegativeAmount, 88, "Negative value in a box that holds an amount"},
    {PlausibilityRule::StoreyHeightOutOfRange, 89, "Storey height outside 1.8 to 6 m"},
    {PlausibilityRule::StoredResultsDiffer, 90,
     "The results stored in the data file differ from a fresh calculation"},
    {PlausibilityRule::LightingEnergyOneSided, 49,
     "Lighting energy is given for the cost (line 93) or for the CO2 (line 109), not for both"},
};

int MessageOf(PlausibilityRule rule) {
  for (const RuleText& t : kRuleTexts)
    if (t.rule == rule) return t.message;
  return 0;
}

PlausibilityWarning Warn(PlausibilityRule rule, const Worksheet& ws, int box) {
  return {rule, box, ws.Vals[box], MessageOf(rule)};
}

bool IsTypedBox(int box) {
  const BoxKind kind = BoxInfoFor(box).kind;
  return kind == BoxKind::Input || kind == BoxKind::ComputedOrInput;
}

// Prices and emission factors come with a new worksheet's template: they
// are no sign of a dwelling being entered.
bool AnyInputFilled(const Worksheet& ws) {
  for (int box = 1; box <= kBoxCount; ++box)
    if (IsTypedBox(box) && !IsTemplateBox(box) && ws.Vals[box] != 0) return true;
  return false;
}

double SumOf(const Worksheet& ws, const int (&boxes)[2]) { return ws.Vals[boxes[0]] + ws.Vals[boxes[1]]; }

// A heat pump's efficiency is well above 100 %; only a picked line that says
// it is one lifts the boiler limit. A typed efficiency has no such text and is
// read as a boiler's, the common case.
bool IsHeatPump(const Worksheet& ws) {
  const std::string text = ws.ProjData[kMainSystemTextRow].Text();
  std::string lower;
  for (char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower.find("heat pump") != std::string::npos || lower.find("warmtepomp") != std::string::npos;
}

void CheckFloorArea(const Worksheet& ws, std::vector<PlausibilityWarning>& out) {
  if (ws.Vals[box::kTotalFloorArea] == 0 && AnyInputFilled(ws))
    out.push_back(Warn(PlausibilityRule::FloorAreaMissing, ws, box::kGroundFloorArea));
}

void CheckStoreyHeights(const Worksheet& ws, std::vector<PlausibilityWarning>& out) {
  for (const box::FloorRow& s : box::kFloorRows) {
    if (ws.Vals[s.area] <= 0) continue;
    const double h = ws.Vals[s.height];
    if (h < kMinStoreyHeight || h > kMaxStoreyHeight)
      out.push_back(Warn(PlausibilityRule::StoreyHeightOutOfRange, ws, s.height));
  }
}

void CheckLivingArea(const Worksheet& ws, std::vector<PlausibilityWarning>& out) {
  if (ws.Vals[box::kLivingArea] > ws.Vals[box::kTotalFloorArea] && ws.Vals[box::kTotalFloorArea] > 0)
    out.push_back(Warn(PlausibilityRule::LivingAreaTooLarge, ws, box::kLivingArea));
}

void CheckWindows(const Worksheet& ws, std::vector<PlausibilityWarning>& out) {
  if (SumOf(ws, kWindowAreas) > SumOf(ws, kWallAreas))
    out.push_back(Warn(PlausibilityRule::WindowsLargerThanWalls, ws, kWindowAreas[0]));
}

void CheckUValues(const Worksheet& ws, std::vector<PlausibilityWarning>& out) {
  for (const box::ElementRow& e : box::kElementRows) {
    if (ws.Vals[e.area] <= 0) continue;
    const double u = ws.Vals[e.u];
    if (u < kMinUValue || u > kMaxUValue) out.push_back(Warn(PlausibilityRule::UValueOutOfRange, ws, e.u));
  }
}

void CheckEfficiency(const Worksheet& ws, std::vector<PlausibilityWarning>& out) {
  const double efficiency = ws.Vals[kMainEfficiency];
  const bool unset = efficiency == 0 && ws.Vals[box::kSpaceHeatingRequirement] > 0;
  const bool too_high = efficiency > kMaxBoilerEfficiency && !IsHeatPump(ws);
  if (unset || too_high) out.push_back(Warn(PlausibilityRule::HeatingEfficiencyImplausible, ws, kMainEfficiency));
}

// The lighting energy of line 93 (cost) and of line 109 (CO2) are two held
// boxes that should hold the same energy; one of them left at 0 is the
// likely slip. The warning leads to the empty one.
void CheckLightingEnergy(const Worksheet& ws, std::vector<PlausibilityWarning>& out) {
  const bool for_cost = ws.Vals[box::kLightingEnergy] != 0;
  const bool for_co2 = ws.Vals[box::kLightingEnergyForCo2] != 0;
  if (for_cost == for_co2) return;
  out.push_back(Warn(PlausibilityRule::LightingEnergyOneSided, ws,
                     for_cost ? box::kLightingEnergyForCo2 : box::kLightingEnergy));
}

void CheckNegatives(const Worksheet& ws, std::vector<PlausibilityWarning>& out) {
  for (int box = 1; box <= kBoxCount; ++box)
    if (IsTypedBox(box) && ws.Vals[box] < 0) out.push_back(Warn(PlausibilityRule::NegativeAmount, ws, box));
}

}  // namespace

std::vector<PlausibilityWarning> CheckPlausibility(const Worksheet& ws) {
  std::vector<PlausibilityWarning> out;
  CheckFloorArea(ws, out);
  CheckStoreyHeights(ws, out);
  CheckLivingArea(ws, out);
  CheckWindows(ws, out);
  CheckUValues(ws, out);
  CheckEfficiency(ws, out);
  CheckLightingEnergy(ws, out);
  CheckNegatives(ws, out);
  return out;
}

std::vector<int> StoredResultsThatDiffer(const Worksheet& as_read) {
  Worksheet fresh = as_read;
  CalcWorksheet(fresh);
  std::vector<int> boxes;
  for (int box = 1; box <= kBoxCount; ++box) {
    const BoxInfo& info = BoxInfoFor(box);
    if (info.kind != BoxKind::Computed && info.kind != BoxKind::ComputedOrInput) continue;
    if (FormatBoxValue(info.decimals, as_read.Vals[box]) != FormatBoxValue(info.decimals, fresh.Vals[box]))
      boxes.push_back(box);
  }
  return boxes;
}

std::vector<PlausibilityWarning> CheckStoredResults(const Worksheet& as_read) {
  const std::vector<int> boxes = StoredResultsThatDiffer(as_read);
  if (boxes.empty()) return {};
  return {Warn(PlausibilityRule::StoredResultsDiffer, as_read, boxes.front())};
}

const char* PlausibilityDefaultMessage(PlausibilityRule rule) {
  for (const RuleText& t : kRuleTexts)
    if (t.rule == rule) return t.english;
  return "";
}

std::string PlausibilityText(const PlausibilityWarning& warning, const std::string& message_text) {
  return message_text + " (box " + std::to_string(warning.box) + ")";
}

}  // namespace wendrel
