// Whether a worksheet has its basics: the inputs without which the rating
// says nothing yet (a worksheet with only a floor area rates near "A"). The
// window's badge shows "incomplete" while any is missing, the PDF export asks,
// and `wendrel-calc --check` lists them.
#pragma once

#include <string>
#include <vector>

#include "worksheet/worksheet.h"

namespace wendrel {

enum class MissingBasic {
  TotalFloorArea,     // line 5 is 0: no floor area typed
  HeatLossElement,    // no element of lines 26 to 31 with both an area and a U-value
  MainEfficiency,     // the main heating system has no efficiency (Table 4, line 83)
  FuelPrice,          // a fuel in use has no price (lines 88 to 93)
};

struct MissingInput {
  MissingBasic what;
  int box;  // the box to fill (the window goes to its edit)
  bool operator==(const MissingInput&) const = default;
};

// The basics `ws` lacks, in worksheet order; empty when it is complete. Reads
// the worksheet as it stands after CalcWorksheet (which fuels are in use
// follows from the computed energy of each line).
std::vector<MissingInput> MissingBasics(const Worksheet& ws);

// English words for one missing input, with its worksheet line, e.g.
// "fuel price: Pump and fan energy price 92".
std::string MissingInputText(const MissingInput& missing);

}  // namespace wendrel
