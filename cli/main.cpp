#include <iostream>
#include <string>
#include <vector>

#include "cli/run_calc.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return wendrel::cli::RunCalc(args, std::cout, std::cerr);
}
