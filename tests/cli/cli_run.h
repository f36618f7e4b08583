// wendrel-calc run in the test's process: its exit status and what it
// wrote to standard output and standard error.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/run_calc.h"

namespace wendrel::cli::run_support {

struct CliRun {
  int status;
  std::string out, err;
};

inline CliRun Calc(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunCalc(args, out, err);
  return {status, out.str(), err.str()};
}

// The shipped example worksheet.
inline const std::string kExample = std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl";

}  // namespace wendrel::cli::run_support
