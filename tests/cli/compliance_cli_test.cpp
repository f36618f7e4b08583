// --compliance: the Part L1A 2006 check of each data file or folder, as text
// or one CSV row per dwelling, with the exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_calc.h"
#include "tests/support/temp_folder.h"

namespace wendrel {
namespace {

using test::TempFolder;

std::string Shipped(const char* name) { return std::string(WENDREL_RESOURCE_DIR) + "/data/" + name; }

struct ComplianceRun {
  int status;
  std::string out, err;
};
ComplianceRun Compliance(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = cli::RunCalc(args, out, err, {WENDREL_RESOURCE_DIR, nullptr});
  return {status, out.str(), err.str()};
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(CommandLineCompliance, TheShippedExampleFailsWithItsExcess) {
  const std::string example = Shipped("sapdata.dbl");
  const ComplianceRun text = Compliance({"--compliance", example});
  EXPECT_EQ(text.status, 1) << text.err;
  EXPECT_TRUE(Has(text.out, example + "\nPart L1A 2006 compliance\n")) << text.out;
  for (const char* part : {"Mains gas", "Fuel factor", "1.00", "22.86", "29.36", "fails, excess emissions 6.50 kg/m²",
                           "Walls, average U", "Floors, worst element U"})
    EXPECT_TRUE(Has(text.out, part)) << part << "\n" << text.out;

  const ComplianceRun dutch = Compliance({"--compliance", "--lang", "nl", example});
  for (const char* part : {"Aardgas", "Brandstoffactor", "22,86", "voldoet niet"})
    EXPECT_TRUE(Has(dutch.out, part)) << part << "\n" << dutch.out;

  const ComplianceRun csv = Compliance({"--compliance", "--csv", example});
  EXPECT_EQ(csv.status, 1);
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n') + 1), "file,sap_rating,band,der,ter,pass,failed_checks\n");
  EXPECT_TRUE(Has(csv.out, example + ",71.08,C,29.36,22.86,no,")) << csv.out;
}

TEST(CommandLineCompliance, FoldersUnreadableFilesAndExitStatus) {
  TempFolder dir;
  const std::string example = Shipped("sapdata.dbl");
  std::filesystem::copy_file(example, dir.File("plot1.dbl"));
  std::filesystem::create_symlink(dir.File("gone.dbl"), dir.File("plot2.dbl"));
  const ComplianceRun folder = Compliance({"--compliance", "--csv", dir.File("")});
  EXPECT_EQ(folder.status, 2) << "a file that can't be read outranks a failing one";
  EXPECT_TRUE(Has(folder.out, "plot1.dbl,71.08,C,")) << folder.out;
  EXPECT_TRUE(Has(folder.out, "plot2.dbl,,,,,,not readable: ")) << folder.out;
  EXPECT_TRUE(Has(folder.err, "plot2.dbl")) << folder.err;
  // Other outputs and changes don't mix with it.
  EXPECT_EQ(Compliance({"--compliance", "--set", "61=0.3", example}).status, 2);
  EXPECT_EQ(Compliance({"--compliance", "--boxes", example}).status, 2);
}

}  // namespace
}  // namespace wendrel
