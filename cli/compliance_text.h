// wendrel-calc --compliance: the Part L1A 2006 check of each data file as
// text (fuel, fuel factor, TER, DER, the verdict with the excess and each
// check), or with --csv one row per dwelling; a folder named instead of a
// file stands for its data files.
#pragma once

#include <ostream>

#include "cli/cli_options.h"
#include "cli/report_output.h"

namespace wendrel::cli {

// Exit status: 0 when every dwelling passes (DER <= TER), 1 when one fails
// or has no floor area, 2 when a file or folder could not be read.
int RunCompliance(const Options& o, std::ostream& out, std::ostream& err, const ReportEnvironment& environment);

}  // namespace wendrel::cli
