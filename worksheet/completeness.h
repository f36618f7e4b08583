// Whether a worksheet has its basics: the inputs without which the rating
// says nothing yet (a worksheet with only a floor area, a roof and a boiler
// rates near "A"). The window's badge, page 11 and the PDFs show no band
// while any is missing, the PDF export asks, and `wendrel-calc --check` lists
// them.
#pragma once

#include <string>
#include <vector>

#include "worksheet/plausibility.h"
#include "worksheet/worksheet.h"

namespace wendrel {

enum class MissingBasic {
  TotalFloorArea,   // line 5 is 0: no floor area typed
  Windows,          // no window or rooflight row (line 27, 27a) with both an area and a U-value
  ExposedWalls,     // no walls row (line 29, 29a) with both, and no stated reason (Opts[106])
  MainEfficiency,   // the main heating system has no efficiency (Table 4, line 83)
  HotWater,         // the system chosen to heat the water (line 86) has no efficiency
  FuelPrice,        // a fuel in use has no price (lines 88 to 93)
  Lighting,         // no energy for lighting (box 235, line 93)
};

struct MissingInput {
  MissingBasic what;
  int box;  // the box to fill (the window goes to its edit)
  bool operator==(const MissingInput&) const = default;
};

// The basics `ws` lacks, in worksheet order; empty when it is complete. Reads
// the worksheet as it stands after CalcWorksheet (which fuels are in use
// follows from the computed energy of each line).
//
// The hot-water system counts as given when the water is heated by an
// instantaneous heater or a community scheme (Opts[3], Opts[4]), or when the
// system chosen for line 86 (Opts[38]: main, secondary or a separate heater)
// has an efficiency above 0 (box 300, 321 or 212). While the main system
// heats the water and has no efficiency, only the main efficiency is named.
std::vector<MissingInput> MissingBasics(const Worksheet& ws);

// English words for one missing input, with its worksheet line, e.g.
// "fuel price: Pump and fan energy price 92".
std::string MissingInputText(const MissingInput& missing);

// Whether the worksheet may show a rating with its band: no basic missing and
// no impossible value (worksheet/impossible_values.h). A box named among the
// missing basics with a value of 0 (a main efficiency of 0) is not named again
// as impossible.
struct RatingCheck {
  std::vector<MissingInput> missing;
  std::vector<PlausibilityWarning> impossible;
  bool Rated() const { return missing.empty() && impossible.empty(); }
};
RatingCheck CheckRating(const Worksheet& ws);

}  // namespace wendrel
