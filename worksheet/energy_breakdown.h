// Where the energy goes, as the charts of page 11 show it: the yearly cost
// of each use (page 10's cost column) and the heat loss of each kind of
// element (page 3's A x U column, the thermal bridges and the ventilation).
// Each part is the sum of the boxes it names; the window's charts, their
// tests and any other front end take the figures from here.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "worksheet/worksheet.h"

namespace wendrel {

struct BreakdownPart {
  std::string_view id;     // a stable English key ("space_heating_main", "walls")
  std::span<const int> boxes;  // the boxes summed
};

// Space heating main and secondary, water heating, pumps and fans,
// lighting, standing charges (pounds a year). The energy produced or saved
// and the technology's energy (lines 95 and 96) are no use of energy and
// are left out, so the parts add up to the total cost less line 95 plus 96.
std::span<const BreakdownPart> CostByUseParts();
// Walls, roofs, floors, windows (with rooflights), doors, other elements,
// thermal bridges, ventilation (W/K); they add up to the heat loss
// coefficient.
std::span<const BreakdownPart> HeatLossParts();

// The parts of a chart by the name the window layout gives it:
// "cost-by-use" or "heat-loss"; none for any other name.
std::span<const BreakdownPart> BreakdownPartsOf(std::string_view chart);

// The value of each part, in the parts' order.
std::vector<double> PartValues(std::span<const BreakdownPart> parts, const Worksheet& ws);

}  // namespace wendrel
