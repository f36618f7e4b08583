// --check: the basics each data file still lacks, with the exit status.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/run_calc.h"
#include "tests/support/temp_folder.h"

namespace wendrel {
namespace {

using test::TempFolder;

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
  TempFolder dir;
  const std::string example = Shipped("sapdata.dbl");
  const CheckRun complete = Check({"--check", example});
  EXPECT_EQ(complete.status, 0);
  EXPECT_EQ(complete.out, example + ": complete\n");

  const CheckRun fresh = Check({"--check", "--new"});
  EXPECT_EQ(fresh.status, 1);
  EXPECT_EQ(fresh.out,
            "(new worksheet): incomplete, 6 missing\n"
            "  - total floor area (line 5): no floor area\n"
            "  - windows (lines 27 and 27a): no window or rooflight with an area and a U-value\n"
            "  - exposed walls (line 29): no wall with an area and a U-value, and no statement that there are none\n"
            "  - efficiency of the main heating system (line 83, Table 4)\n"
            "  - fuel price: Space heating main system price 88\n"
            "  - energy for lighting (line 93, box 235): none worked out or typed\n");

  // --set applies before the check, as before any calculation.
  EXPECT_EQ(Check({"--check", "--set", "300=0", example}).status, 1);
  const CheckRun mixed = Check({"--check", example, dir.File("missing.dbl")});
  EXPECT_EQ(mixed.status, 2) << "a file that can't be read outranks an incomplete one";
  EXPECT_NE(mixed.err.find("missing.dbl"), std::string::npos);
  EXPECT_EQ(Check({"--check", "--csv", example}).status, 2);
}

// An impossible value withholds the band as a missing basic does: listed
// after the missing ones, its box named as the window names it (the row's
// caption with its worksheet line, the column's heading) with the rule's
// words, in the language of --lang.
TEST(CommandLineCheck, ListsTheImpossibleValuesWithExitStatus1) {
  const std::string example = Shipped("sapdata.dbl");
  const CheckRun wall_u = Check({"--check", "--set", "61=35", example});
  EXPECT_EQ(wall_u.status, 1);
  EXPECT_EQ(wall_u.out, example + ": check inputs, 1 impossible value\n" +
                            "  - impossible value 35: Walls Type 1 29, U-Value: U-value not between 0.1 and 6 W/m²K\n");
  const CheckRun wall_area = Check({"--check", "--set", "60=-78", example});
  EXPECT_EQ(wall_area.status, 1);
  EXPECT_EQ(wall_area.out,
            example + ": incomplete, 1 missing, 1 impossible value\n" +
                "  - exposed walls (line 29): no wall with an area and a U-value, and no statement that there are none\n" +
                "  - impossible value -78: Walls Type 1 29, Area m²: Negative value in a box that holds an amount\n");
  const CheckRun dutch = Check({"--check", "--lang", "nl", "--set", "61=35", "--set", "2=2.45", example});
  EXPECT_EQ(dutch.status, 1);
  EXPECT_EQ(dutch.out, example + ": check inputs, 1 impossible value\n" +
                           "  - onmogelijke waarde 35: Buitenwanden type 1 29, U-waarde: U-waarde niet tussen 0,1 en 6 "
                           "W/m²K\n");
  EXPECT_EQ(Check({"--check", "--lang", "fr", example}).status, 2);
  EXPECT_EQ(Check({"--check", "--set", "60=0", "--opt", "106=1", example}).status, 0)
      << "the statement that the dwelling has no exposed walls";
}

}  // namespace
}  // namespace wendrel
