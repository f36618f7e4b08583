// The SAP 2005 worksheet (version 9.80), annual method: every computed box
// from the inputs, in one pass from top to bottom.
#pragma once

#include "worksheet/worksheet.h"

namespace wendrel {

// Recomputes every computed box, the lighting energy unless typed
// (worksheet/lighting_energy.h) and the rating band Opts[10] in place. Reads
// and writes only the worksheet; a second run changes nothing.
//
// Non-finite numbers: a result that overflows to infinity or NaN (possible
// only with absurdly large inputs) is stored as 0, so no box ever holds a
// value the window cannot show. Inputs are always finite: typed numbers that
// are not finite are refused, and a data file's NaN or infinity reads as 0.
void CalcWorksheet(Worksheet& ws);

// First of the three boxes of heating-table row 1..7 of the system shown
// (Opts[7]: 0 main, 1 secondary; any other value is read as the main system).
int HeatingRowFirstBox(const Worksheet& ws, int row);
// ProjData row that keeps the description of that row's picked table line.
int HeatingRowTextIndex(const Worksheet& ws, int row);

namespace calc {
// Assumed occupancy N from the total floor area (lines 39 and 53).
double AssumedOccupancy(double total_floor_area);
// Rating band 1..7 ("A".."G") of a SAP rating, from its integer part
// (Opts[10]).
int RatingBand(double sap_rating);
}  // namespace calc

}  // namespace wendrel
