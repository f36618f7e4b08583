// Runs wendrel-calc as a function and keeps what it wrote.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/run_calc.h"

namespace wendrel::testing_support {

struct CalcRun {
  int status;
  std::string out, err;
};

inline CalcRun Calc(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = cli::RunCalc(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace wendrel::testing_support
