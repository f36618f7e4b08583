// The key figures of a worksheet, in worksheet order, as the summary and the
// CSV rows show them.
#pragma once

#include "worksheet/box_names.h"
#include "worksheet/rating_band.h"
#include "worksheet/worksheet.h"

namespace wendrel::cli {

struct Figure {
  const char* title;
  const char* csv_name;
  int box;
  const char* unit;
};

// The figures of the summary, in worksheet order.
inline constexpr Figure kFigures[] = {
    {"Total floor area", "total_floor_area_m2", box::kTotalFloorArea, "m2"},
    {"Dwelling volume", "dwelling_volume_m3", box::kDwellingVolume, "m3"},
    {"Heat loss coefficient", "heat_loss_coefficient_w_per_k", box::kHeatLossCoefficient, "W/K"},
    {"Heat loss parameter (HLP)", "hlp_w_per_m2k", box::kHeatLossParameter, "W/m2K"},
    {"Space heating requirement", "space_heating_requirement_kwh", box::kSpaceHeatingRequirement, "kWh/year"},
    {"Main heating fuel", "main_heating_fuel_kwh", box::kMainHeatingFuel, "kWh/year"},
    {"Secondary heating fuel", "secondary_heating_fuel_kwh", box::kSecondaryHeatingFuel, "kWh/year"},
    {"Water heating energy", "water_heating_energy_kwh", box::kWaterHeatingEnergy, "kWh/year"},
    {"Total energy cost", "total_energy_cost_gbp", box::kTotalEnergyCost, "GBP/year"},
    {"Energy cost factor (ECF)", "ecf", box::kEnergyCostFactor, ""},
    {"SAP rating", "sap_rating", box::kSapRating, ""},
    {"CO2 emissions", "co2_kg_per_year", box::kTotalCo2, "kg/year"},
    {"CO2 emission rate", "co2_kg_per_m2_year", box::kCo2EmissionRate, "kg/m2/year"},
};

inline char Band(const Worksheet& ws) { return BandLetter(ws.Opts[opt::kRatingBand]); }

}  // namespace wendrel::cli
