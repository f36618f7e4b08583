// The working of a construction as lines of text in the language in use
// (the messages of the language file, English compiled in): for the dialog,
// the command line's --u-value and the section of the worksheet report
// that follows the designed report.
#pragma once

#include <string>
#include <vector>

#include "construction/construction.h"

namespace wendrel::construction {

// Why a construction has no U, the layer number put in.
std::string FaultText(const Fault& fault);

// The working line by line: the heading, each layer's R (or the ground
// floor's figures), R_upper, R_lower, R_T and U. `mark` is the decimal
// mark of the numbers. A construction with a fault gets the heading and
// the fault.
std::vector<std::string> WorkingLines(const Construction& construction, const ConstructionResult& result,
                                      char mark = '.');

// The report's section: its heading, then each construction tied to an
// element row in the order of page 3 with its working, a blank line between
// them, and a note where the worksheet's U-value box differs from the
// construction's U. Empty without constructions.
std::vector<std::string> ConstructionsReport(const std::vector<Construction>& constructions, const Worksheet& ws,
                                             char mark = '.');

// The working of every construction of a constructions file (a dwelling's
// or a library), a blank line between them, for `wendrel-calc --u-value
// FILE`. `ok` is false when the file can't be read, has a bad line (each
// named by FILE, line and reason at the top) or a construction has no U.
struct FileWorking {
  bool ok = true;
  std::vector<std::string> lines;
};
FileWorking WorkingOfFile(const std::string& path, char mark = '.');

}  // namespace wendrel::construction
