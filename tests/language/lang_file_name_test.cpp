/*
 * Checks that LangFileName swaps the single character just before a path's last extension for "e"
 * when the setting is 0 and for "n" for any other setting. A path with no extension comes back
 * unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/lang_file_name.h"

namespace wendrel {
namespace {

TEST(LangFileName, ReplacesTheLetterBeforeTheExtension) {
  struct Case {
    const char* path;
    const char* english;
    const char* dutch;
  };
  // Dots in folder names such as "wendrel.app" or "Wendrel 1.2" do not count as extensions, and
  // neither does a leading dot as in ".hidden". A bare trailing dot does count, so "x." becomes
  // "e.". Only the last extension counts: "archive.tar.gz" changes the "r", not the "e" before
  // ".tar".
  const std::vector<Case> cases = {
      {"data/comps.lng", "data/compe.lng", "data/compn.lng"},
      {"data/t06e02e.txt", "data/t06e02e.txt", "data/t06e02n.txt"},
      {"data/About02m.txt", "data/About02e.txt", "data/About02n.txt"},
      {"C:\\Wendrel 1.2\\text\\sh00x.rtf", "C:\\Wendrel 1.2\\text\\sh00e.rtf", "C:\\Wendrel 1.2\\text\\sh00n.rtf"},
      {"/opt/wendrel.app/data/t13e05e.txt", "/opt/wendrel.app/data/t13e05e.txt", "/opt/wendrel.app/data/t13e05n.txt"},
      {"archive.tar.gz", "archive.tae.gz", "archive.tan.gz"},
      {"/opt/wendrel.app/data/README", "/opt/wendrel.app/data/README", "/opt/wendrel.app/data/README"},
      {"data/.hidden", "data/.hidden", "data/.hidden"},
      {"x.", "e.", "n."},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(LangFileName(c.path, 0), c.english);
    EXPECT_EQ(LangFileName(c.path, 1), c.dutch);
    EXPECT_EQ(LangFileName(c.path, -3), c.dutch) << "any setting but 0 is Dutch";
  }
}

}  // namespace
}  // namespace wendrel
