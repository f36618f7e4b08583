// Number and CSV fields of the command line's outputs.
#pragma once

#include <string>
#include <string_view>

#include "worksheet/worksheet.h"

namespace wendrel::cli {

// Three decimals with a point; a value that rounds to zero has no minus sign.
std::string Fixed3(double value);
// The same appended to `out`, without a string of its own.
void AppendFixed3(std::string& out, double value);
// A change with its sign and three decimals ("+1.250", "-0.500"); one that
// rounds to zero is "0.000".
std::string Signed(double change);
// A CSV field, quoted when it holds a comma, quote or line break.
std::string CsvField(const std::string& text);
void AppendCsvField(std::string& out, std::string_view text);

}  // namespace wendrel::cli
