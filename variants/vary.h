// A sensitivity table: the rating, cost and CO2 of a dwelling for each value
// of one input box, from FROM to TO in steps of STEP.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/compare.h"
#include "worksheet/worksheet.h"

namespace wendrel::cli {

struct VaryRange {
  int box = 0;
  double from = 0;
  double to = 0;
  double step = 0;
  long long count = 0;  // values from FROM to TO inclusive
};

// At most this many rows, so a typing slip (a step of 0.0001 over a price
// range) can't print for minutes.
constexpr long long kMaxVaryRows = 1000000;

// "N=FROM:TO:STEP" with points as decimal marks. The box must be one the user
// types or picks; STEP must lead from FROM to TO. On failure, `error` says why.
std::optional<VaryRange> ParseVaryRange(std::string_view text, std::string& error);

struct VaryRow {
  double value = 0;
  Outcome outcome;
};

// The worksheet recalculated for each value of the range, in order.
std::vector<VaryRow> VaryBox(Worksheet ws, const VaryRange& range);

std::string VaryText(const std::string& name, const VaryRange& range, const std::vector<VaryRow>& rows);
std::string VaryCsv(const VaryRange& range, const std::vector<VaryRow>& rows);

}  // namespace wendrel::cli
