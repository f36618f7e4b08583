// The command line's text of a comparison of variants (--compare).
#pragma once

#include <string>
#include <vector>

#include "variants/compare.h"

namespace wendrel::cli {

// A readable block per variant: its name, each differing input (a box's
// values with the box's decimals), then the change of SAP rating, band, cost
// and CO2.
std::string ComparisonText(const std::string& base_name, const std::vector<variants::Comparison>& comparisons);
// One CSV row per differing input and one "result" row per variant, after a header.
std::string ComparisonCsv(const std::string& base_name, const std::vector<variants::Comparison>& comparisons);

}  // namespace wendrel::cli
