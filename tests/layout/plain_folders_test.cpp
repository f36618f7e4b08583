// The layering guard: the engine, the file formats, the parsers, the command
// line and the report generator are plain C++, so they build and run
// without Qt. A Qt include in one of their folders fails here, by file and
// line, before it fails the build without the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace wendrel {
namespace {

namespace fs = std::filesystem;

// Folders with no Qt part at all, and the plain files of the window's folder.
const char* const kPlainFolders[] = {"worksheet", "input", "persistence", "cli", "language",
                                     "report",    "settings", "rtf",      "fuzz"};
const char* const kPlainAppFiles[] = {"app/layout_data.cpp", "app/layout_data.h"};

bool IsSource(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".cpp" || ext == ".h";
}

// "file:line: text" for every line that includes a Qt header.
void FindQtIncludes(const fs::path& file, std::vector<std::string>& found) {
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line.compare(first, 1, "#") != 0) continue;
    const std::size_t include = line.find("include", first);
    if (include == std::string::npos) continue;
    const std::size_t open = line.find_first_of("<\"", include);
    if (open != std::string::npos && open + 1 < line.size() && line[open + 1] == 'Q')
      found.push_back(file.string() + ":" + std::to_string(number) + ": " + line);
  }
}

TEST(PlainFolders, IncludeNoQtHeader) {
  const fs::path root = WENDREL_SOURCE_DIR;
  std::vector<std::string> found;
  int files = 0;
  for (const char* folder : kPlainFolders) {
    const fs::path dir = root / folder;
    if (!fs::is_directory(dir)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      ++files;
      FindQtIncludes(entry.path(), found);
    }
  }
  for (const char* file : kPlainAppFiles) {
    ++files;
    FindQtIncludes(root / file, found);
  }
  EXPECT_GT(files, 20) << "the plain folders were not found under " << root;
  for (const std::string& line : found) ADD_FAILURE() << "Qt in a plain folder: " << line;
}

}  // namespace
}  // namespace wendrel
