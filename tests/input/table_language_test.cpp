// The Dutch twin of a table designed in English, and which of the two the
// program opens under each language.
#include "input/table_language.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace wendrel {
namespace {

// The twin name changes only the end of the file's own name, never a folder: a trailing "e" before
// the extension becomes "n" (t11e to t11n, t12_ae to t12_an), and otherwise "n" is appended (t02a
// to t02an, t03 to t03n). Dots in a folder such as "my.tables" and backslash paths are left as
// they are.
TEST(TableLanguage, TheDutchTwinsName) {
  struct Case {
    const char* designed;
    const char* dutch;
  };
  for (const Case& c : {Case{"data/t11e.txt", "data/t11n.txt"}, Case{"data/t12_ae.txt", "data/t12_an.txt"},
                        Case{"data/t12_be.txt", "data/t12_bn.txt"}, Case{"data/t02a.txt", "data/t02an.txt"},
                        Case{"data/t03.txt", "data/t03n.txt"}, Case{"tables/t04e_01.txt", "tables/t04e_01n.txt"},
                        Case{"data/s16settings.txt", "data/s16settingsn.txt"},
                        Case{"my.tables/t03", "my.tables/t03n"}, Case{"C:\\x.y\\t11e.txt", "C:\\x.y\\t11n.txt"}}) {
    // Streaming the designed name names the failing case, since the loop would otherwise report
    // only the comparison.
    EXPECT_EQ(DutchTableName(c.designed), c.dutch) << c.designed;
  }
}

// Language 0 keeps the designed name, and language 1 picks the twin only when that file exists
// under the root. The result stays relative to the root in every case.
TEST(TableLanguage, DutchOpensTheTwinOnlyWhereItExists) {
  test::TempFolder folder;
  // The code below builds paths by plain concatenation onto root, so it relies on root ending in a
  // separator.
  const std::string root = folder / "";
  std::filesystem::create_directories(root + "data");
  for (const char* name : {"data/t11e.txt", "data/t11n.txt", "data/t02a.txt"}) test::WriteBytes(root + name, "x\n");
  EXPECT_EQ(TableForLanguage(root, "data/t11e.txt", 0), "data/t11e.txt");
  EXPECT_EQ(TableForLanguage(root, "data/t11e.txt", 1), "data/t11n.txt");
  EXPECT_EQ(TableForLanguage(root, "data/t02a.txt", 1), "data/t02a.txt") << "no twin: the designed file";
  // Neither file exists here, and the designed name comes back anyway rather than an empty result.
  EXPECT_EQ(TableForLanguage(root, "data/t03.txt", 1), "data/t03.txt") << "neither: the designed name";
  EXPECT_EQ(TableForLanguage(root, "", 1), "");
}

}  // namespace
}  // namespace wendrel
