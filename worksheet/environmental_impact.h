// The environmental impact (CO2) rating: the dwelling's yearly CO2 emissions
// per square metre of floor area on a 1-100 scale, banded A to G like the
// SAP rating. Worked out on demand from two boxes (the total CO2 of line 112
// and the total floor area of box 13), so a recalculation costs nothing more.
//
// The formula is the one of SAP 2009 (the environmental impact rating of
// section 13 of that edition): the carbon factor CF = CO2 / (TFA + 45), then
//   EI = 100 - 1.34 * CF           when CF < 28.3
//   EI = 200 - 95 * log10(CF)      otherwise.
// SAP 2005 has an environmental impact rating on the same 1-100 scale, but
// its own coefficients were not at hand: these are the 2009 edition's.
#pragma once

#include "worksheet/worksheet.h"

namespace wendrel {

struct EnvironmentalImpact {
  bool known = false;         // false without a floor area, or with a figure that is no number
  double carbon_factor = 0;   // CF, kg CO2 a year per m² (floor area + 45)
  double value = 0;           // EI as the formula gives it (above 100 for a dwelling that saves CO2)
  long long rating = 0;       // the whole part of EI, at least 1 (as the SAP rating is banded)
  int band = 0;               // 1 (A) to 7 (G); 0 when not known
};

// The edition whose coefficients the rating uses, for captions and the guide.
inline constexpr const char* kEnvironmentalImpactEdition = "SAP 2009";

// The rating of `co2_kg_per_year` over `total_floor_area` m².
EnvironmentalImpact EnvironmentalImpactOf(double co2_kg_per_year, double total_floor_area);

// The rating of a calculated worksheet (boxes 289 and 13).
EnvironmentalImpact EnvironmentalImpactOf(const Worksheet& ws);

}  // namespace wendrel
