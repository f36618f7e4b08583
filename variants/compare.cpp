#include "variants/compare.h"

#include <cmath>

#include "worksheet/box_format.h"
#include "worksheet/box_names.h"
#include "worksheet/box_table.h"
#include "worksheet/lighting_energy.h"
#include "worksheet/selectors.h"
#include "worksheet/rating_band.h"

namespace wendrel::variants {

namespace {

// Options that describe the dwelling, with their roles. The others hold the
// band (a result), the language, the report's Yes/No words, the colours and
// the project row mask: settings of the program, not of the dwelling.
struct OptionRole {
  int index;
  const char* role;
};
constexpr OptionRole kDwellingOptions[] = {
    {opt::kInstantWaterHeating, "Instantaneous water heating"},
    {opt::kCommunityHeating, "Community heating"},
    {opt::kCylinderHasSolar, "Cylinder with solar storage"},
    {opt::kWarmAirGains, "Warm air heating gains"},
    {opt::kHeatingSystemShown, "Heating system shown"},
    {opt::kWarmAirFans, "Warm air system fans"},
    {opt::kSolarPump, "Solar pump"},
    {opt::kGrossArea, "Gross area"},
    {opt::kStructuralInfiltration, "Structural infiltration"},
    {opt::kFloorSealing, "Wooden floor sealing"},
    {opt::kDraughtLobby, "Draught lobby"},
    {opt::kVentilationFans, "Ventilation fans"},
    {opt::kVentilationType, "Ventilation type"},
    {opt::kMechanicalVentilation, "Mechanical ventilation"},
    {opt::kKeepHot, "Keep-hot facility"},
    {opt::kOnPeakColumn, "On-peak fraction column"},
    {opt::kCollectorType, "Collector type"},
    {opt::kWaterHeater, "Water heater"},
    {opt::kThermalBridging, "Thermal bridging"},
};

// Opts[101] as it counts: 1 typed, 2 worked out (an older file's 0 is one
// of the two, by its box 235).
int LightingMode(const Worksheet& ws) {
  return static_cast<int>(LightingEnergyTyped(ws) ? LightingEnergyMode::Typed : LightingEnergyMode::WorkedOut);
}

bool IsLightingEnergyBox(int box) { return box == box::kLightingEnergy || box == box::kLightingEnergyForCo2; }

}  // namespace

bool IsInputBox(int box) {
  const BoxKind kind = BoxInfoFor(box).kind;
  return kind == BoxKind::Input || kind == BoxKind::ComputedOrInput || kind == BoxKind::Held;
}

std::string ShownValue(const InputDifference& d, bool variant, std::string_view decimal_separator) {
  const double value = variant ? d.variant_value : d.base_value;
  if (d.box == 0) return variant ? d.variant : d.base;
  auto trimmed = [&](int decimals) {
    std::string text = FormatBoxValue(decimals, value, decimal_separator);
    text.erase(0, text.find_first_not_of(' '));
    return text;
  };
  // A value that is no number (a damaged file) reads as it is.
  if (!std::isfinite(d.base_value) || !std::isfinite(d.variant_value)) {
    std::string text = FormatRoundTrip(value);
    if (decimal_separator != ".") {
      if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, decimal_separator);
    }
    return text;
  }
  // As many decimals as tell the two apart, from the box's own.
  constexpr int kMostDecimals = 15;
  for (int decimals = BoxInfoFor(d.box).decimals; decimals < kMostDecimals; ++decimals) {
    if (FormatBoxValue(decimals, d.base_value) != FormatBoxValue(decimals, d.variant_value)) return trimmed(decimals);
  }
  return trimmed(kMostDecimals);
}

Outcome OutcomeOf(const Worksheet& ws) {
  return {ws.Vals[box::kSapRating], BandLetter(ws.Opts[opt::kRatingBand]), ws.Vals[box::kTotalEnergyCost],
          ws.Vals[box::kTotalCo2]};
}

Comparison CompareWorksheets(const Worksheet& base, const Worksheet& variant, std::string variant_name) {
  Comparison c;
  c.variant_name = std::move(variant_name);
  // A lighting energy worked out in both follows from the inputs listed.
  const bool lighting_worked_out = !LightingEnergyTyped(base) && !LightingEnergyTyped(variant);
  for (int box = 1; box <= kBoxCount; ++box) {
    if (!IsInputBox(box) || base.Vals[box] == variant.Vals[box]) continue;
    if (lighting_worked_out && IsLightingEnergyBox(box)) continue;
    c.inputs.push_back({"box " + std::to_string(box), std::string(BoxInfoFor(box).label),
                        FormatRoundTrip(base.Vals[box]), FormatRoundTrip(variant.Vals[box]), box, 0, base.Vals[box],
                        variant.Vals[box]});
  }
  for (const OptionRole& o : kDwellingOptions) {
    if (base.Opts[o.index] == variant.Opts[o.index]) continue;
    c.inputs.push_back({"option " + std::to_string(o.index), o.role, std::to_string(base.Opts[o.index]),
                        std::to_string(variant.Opts[o.index]), 0, o.index, double(base.Opts[o.index]),
                        double(variant.Opts[o.index])});
  }
  if (LightingMode(base) != LightingMode(variant))
    c.inputs.push_back({"option " + std::to_string(opt::kLightingEnergyMode), "Lighting energy typed or worked out",
                        std::to_string(LightingMode(base)), std::to_string(LightingMode(variant))});
  c.base = OutcomeOf(base);
  c.variant = OutcomeOf(variant);
  return c;
}

}  // namespace wendrel::variants
