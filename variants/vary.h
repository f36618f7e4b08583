// A sensitivity table: the rating, cost and CO2 of a dwelling for each value
// of one input box, from FROM to TO in steps of STEP.
#pragma once

#include <vector>

#include "variants/compare.h"
#include "worksheet/worksheet.h"

namespace wendrel::variants {

struct VaryRange {
  int box = 0;
  double from = 0;
  double to = 0;
  double step = 0;
  long long count = 0;  // values from FROM to TO inclusive
};

struct VaryRow {
  double value = 0;
  Outcome outcome;
};

// The worksheet recalculated for each value of the range, in order.
std::vector<VaryRow> VaryBox(Worksheet ws, const VaryRange& range);

}  // namespace wendrel::variants
