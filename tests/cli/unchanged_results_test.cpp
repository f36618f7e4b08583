// Data files that use none of the inputs added for the water heater and the
// thermal bridges, nor a declared cylinder loss with solar storage, an
// emitter row that differs from the heating row or an on-peak split, must
// rate exactly as before those changes: every box and option after a
// recalculation equals what the engine gave then (unchanged/*.boxes, written
// by `wendrel-calc --boxes`; unchanged/README.md says how the files were made).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_calc.h"
#include "persistence/data_file.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class UnchangedResults : public ::testing::TestWithParam<const char*> {};

TEST_P(UnchangedResults, EveryBoxAsBefore) {
  const std::string base = std::string(WENDREL_UNCHANGED_DIR) + "/" + GetParam();
  Worksheet ws;
  ASSERT_TRUE(ReadDataFile(base + ".dbl", ws).ok) << base;
  CalcWorksheet(ws);
  const std::vector<std::string> now = Lines(cli::BoxesText(ws));
  const std::vector<std::string> before = Lines(FileText(base + ".boxes"));
  ASSERT_EQ(now.size(), before.size());
  int differing = 0;
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (now[i] == before[i]) continue;
    ++differing;
    ADD_FAILURE() << GetParam() << ": before '" << before[i] << "', now '" << now[i] << "'";
  }
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(StoredDataFiles, UnchangedResults,
                         ::testing::Values("example", "secondary_heater", "solar_water", "declared_loss",
                                           "ventilation_keep_hot", "blank"));

// The shipped example itself, not only its copy among the stored files.
TEST(UnchangedResults, ShippedExample) {
  Worksheet shipped;
  Worksheet copy;
  ASSERT_TRUE(ReadDataFile(std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl", shipped).ok);
  ASSERT_TRUE(ReadDataFile(std::string(WENDREL_UNCHANGED_DIR) + "/example.dbl", copy).ok);
  CalcWorksheet(shipped);
  CalcWorksheet(copy);
  EXPECT_EQ(cli::BoxesText(shipped), cli::BoxesText(copy));
}

}  // namespace
}  // namespace wendrel
