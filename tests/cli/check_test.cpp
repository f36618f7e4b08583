// --check: the basics each data file still lacks, with the exit status.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/run_calc.h"
#include "../engine/temp_dir.h"

namespace wendrel {
namespace {

using testing_support::TempDir;

std::string Shipped(const char* name) { return std::string(WENDREL_RESOURCE_DIR) + "/data/" + name; }

struct CheckRun {
  int status;
  std::string out, err;
};
CheckRun Check(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = cli::RunCalc(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(CommandLineCheck, ListsTheMissingBasicsPerFileWithExitStatus) {
  TempDir dir;
  const std::string example = Shipped("sapdata.dbl");
  const CheckRun complete = Check({"--check", example});
  EXPECT_EQ(complete.status, 0);
  EXPECT_EQ(complete.out, example + ": complete\n");

  const CheckRun fresh = Check({"--check", "--new"});
  EXPECT_EQ(fresh.status, 1);
  EXPECT_EQ(fresh.out,
            "(new worksheet): incomplete, 4 missing\n"
            "  - total floor area (line 5): no floor area\n"
            "  - heat-loss elements (lines 26 to 31): no area with its U-value\n"
            "  - efficiency of the main heating system (line 83, Table 4)\n"
            "  - fuel price: Space heating main system price 88\n");

  // --set applies before the check, as before any calculation.
  EXPECT_EQ(Check({"--check", "--set", "300=0", example}).status, 1);
  const CheckRun mixed = Check({"--check", example, dir.File("missing.dbl")});
  EXPECT_EQ(mixed.status, 2) << "a file that can't be read outranks an incomplete one";
  EXPECT_NE(mixed.err.find("missing.dbl"), std::string::npos);
  EXPECT_EQ(Check({"--check", "--csv", example}).status, 2);
}

}  // namespace
}  // namespace wendrel
