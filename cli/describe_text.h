// The text of --describe.
#pragma once

#include <string>

#include "report/window_description.h"

namespace wendrel::cli {

// "--describe" as text: a tab-separated table of the boxes (number, line,
// kind, decimals, caption), then one of the options (number, list or check
// box, caption) with a line per item (blank, value, text).
std::string DescribeText(const report::WindowDescription& description);

}  // namespace wendrel::cli
