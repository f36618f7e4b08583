// The notional dwelling of SAP 2005 Appendix R (Part L1A 2006): a copy of the
// actual worksheet with the same floors, storey heights, volume, exposed
// element areas and living area, and the reference values of the compliance
// table mapped onto its boxes and choices (each mapping rule is written
// beside its figure in resources/tables/part_l_2006.txt).
#pragma once

#include "compliance/part_l_table.h"
#include "worksheet/worksheet.h"

namespace wendrel::compliance {

// The openings of the notional dwelling: 25 % of the floor area, never more
// than the gross exposed wall; one door of up to 1.85 m², the rest windows
// (never below 0); the wall that is left.
struct NotionalOpenings {
  double openings = 0;
  double door = 0;
  double windows = 0;
  double net_wall = 0;
};
NotionalOpenings NotionalOpeningsFor(double total_floor_area, double gross_wall, const PartLTable& table);

// Intermittent extract fans: 2, or 3 above 80 m².
int NotionalFans(double total_floor_area, const PartLTable& table);

// The gross exposed wall of the actual dwelling: walls types 1 and 2 with
// the doors and the windows types 1 and 2 in them (rooflights are roof).
double GrossExposedWall(const Worksheet& actual);

// The notional worksheet, not yet calculated. `actual` need not be
// calculated either: only its inputs are read.
Worksheet NotionalWorksheet(const Worksheet& actual, const PartLTable& table);

}  // namespace wendrel::compliance
