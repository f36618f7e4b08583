// The layering guard. Dependencies point one way: the engine includes
// nothing of ours; the file formats, parsers, the layout data, the RTF pages
// and the variants include the engine and each other; the report those; the
// command line those and the report; the window all but the command line.
// Only the window includes Qt; the fuzz targets reach every plain folder. An include that points the wrong way fails
// here, by file and line, before it tangles the build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/temp_folder.h"

namespace wendrel {
namespace {

namespace fs = std::filesystem;

struct Layer {
  std::string folder;
  std::vector<std::string> may_include;  // besides the folder itself
  bool qt = false;                       // may include Qt headers
};

// The plain folders below the report, which may include each other.
const std::vector<std::string> kPlain = {"worksheet", "input",  "persistence", "language",
                                         "settings",  "layout", "rtf",         "variants",
                                         "compliance", "boilers"};

std::vector<std::string> With(std::vector<std::string> folders, const std::vector<std::string>& more) {
  folders.insert(folders.end(), more.begin(), more.end());
  return folders;
}

const std::vector<Layer>& Layers() {
  static const std::vector<Layer> layers = {
      {"worksheet", {}},
      {"input", kPlain},
      {"persistence", kPlain},
      {"language", kPlain},
      {"settings", kPlain},
      {"layout", kPlain},
      {"rtf", kPlain},
      {"variants", kPlain},
      {"compliance", kPlain},
      {"boilers", kPlain},
      {"report", kPlain},
      {"cli", With(kPlain, {"report"})},
      {"app", With(kPlain, {"report"}), true},
      {"fuzz", With(kPlain, {"report", "cli"})},
  };
  return layers;
}

bool IsSource(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".cpp" || ext == ".h";
}

bool IsLayer(const std::string& folder) {
  return std::any_of(Layers().begin(), Layers().end(), [&](const Layer& l) { return l.folder == folder; });
}

// "file:line: text" for every include of `file` that `layer` must not have.
void CheckIncludes(const fs::path& file, const Layer& layer, std::vector<std::string>& faults) {
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line.compare(first, 1, "#") != 0) continue;
    const std::size_t include = line.find("include", first);
    if (include == std::string::npos) continue;
    const std::size_t open = line.find_first_of("<\"", include);
    if (open == std::string::npos || open + 1 >= line.size()) continue;
    const std::string where = file.string() + ":" + std::to_string(number) + ": " + line;
    if (line[open + 1] == 'Q') {
      if (!layer.qt) faults.push_back(where + " (Qt in a plain folder)");
      continue;
    }
    if (line[open] != '"') continue;
    const std::size_t slash = line.find('/', open);
    if (slash == std::string::npos) continue;
    const std::string target = line.substr(open + 1, slash - open - 1);
    if (target == layer.folder || !IsLayer(target)) continue;
    if (std::find(layer.may_include.begin(), layer.may_include.end(), target) == layer.may_include.end())
      faults.push_back(where + " (" + layer.folder + "/ must not include " + target + "/)");
  }
}

struct Scan {
  int files = 0;
  std::vector<std::string> faults;
};

Scan ScanTree(const fs::path& root) {
  Scan scan;
  for (const Layer& layer : Layers()) {
    const fs::path dir = root / layer.folder;
    if (!fs::is_directory(dir)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      ++scan.files;
      CheckIncludes(entry.path(), layer, scan.faults);
    }
  }
  return scan;
}

TEST(Layering, EveryIncludePointsDownTheTable) {
  const Scan scan = ScanTree(WENDREL_SOURCE_DIR);
  EXPECT_GT(scan.files, 100) << "the folders were not found under " << WENDREL_SOURCE_DIR;
  for (const std::string& fault : scan.faults) ADD_FAILURE() << fault;
}

// The calculation steps (worksheet/internal/calc_steps.h) are the engine's
// own: its target and its tests have the folder on their include path, and no
// file reaches it by its path from the source root.
TEST(Layering, TheEngineStepsAreIncludedByTheEngineAndItsTestsAlone) {
  const fs::path root = WENDREL_SOURCE_DIR;
  int engine_files = 0;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::directory_entry& entry = *it;
    const fs::path relative = fs::relative(entry.path(), root);
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && (name.starts_with("build") || name.starts_with("."))) {
      it.disable_recursion_pending();  // build folders and the like
      continue;
    }
    if (entry.is_directory() || !IsSource(entry.path())) continue;
    const std::string folder = relative.parent_path().generic_string();
    const bool engine = folder == "worksheet" || folder == "tests/engine";
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::size_t include = line.find("#include \"");
      if (include == std::string::npos) continue;
      const std::size_t open = include + 9;
      const std::string target = line.substr(open + 1, line.find('"', open + 1) - open - 1);
      const std::string where = relative.generic_string() + ":" + std::to_string(number) + ": " + line;
      if (target.starts_with("worksheet/internal/")) ADD_FAILURE() << where << " (by its path)";
      if (target != "calc_steps.h") continue;
      if (engine) {
        ++engine_files;
      } else {
        ADD_FAILURE() << where << " (the engine's own steps outside the engine)";
      }
    }
  }
  EXPECT_GT(engine_files, 5);
}

// The guard itself: a small tree with one include of each kind.
TEST(Layering, AnIncludeThatPointsTheWrongWayIsFound) {
  struct Case {
    const char* file;
    const char* include;
    bool fault;
  };
  const Case cases[] = {
      {"worksheet/a.h", "#include \"input/number_input.h\"", true},
      {"worksheet/b.cpp", "#include \"worksheet/worksheet.h\"", false},
      {"input/c.cpp", "#include \"persistence/data_file.h\"", false},
      {"persistence/d.cpp", "#include \"report/report_lines.h\"", true},
      {"report/e.cpp", "#include \"app/widgets/components.h\"", true},
      {"report/f.cpp", "#include \"layout/layout_data.h\"", false},
      {"cli/g.cpp", "#include \"report/report_generator.h\"", false},
      {"cli/h.cpp", "#include <QString>", true},
      {"layout/i.cpp", "  #  include \"cli/run_calc.h\"", true},
      {"app/j.cpp", "#include \"cli/run_calc.h\"", true},
      {"app/k.cpp", "#include <QWidget>", false},
      {"app/shell/l.cpp", "#include \"variants/compare.h\"", false},
      {"rtf/m.cpp", "#include <vector>", false},
      {"compliance/n.cpp", "#include \"cli/run_calc.h\"", true},
      {"compliance/o.cpp", "#include \"persistence/data_file.h\"", false},
      {"boilers/p.cpp", "#include \"report/json_export.h\"", true},
      {"boilers/q.cpp", "#include \"settings/preferences.h\"", false},
      {"boilers/r.h", "#include <QStringList>", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.include);
    test::TempFolder temp;
    const fs::path root = temp / "tree";
    const fs::path file = root / c.file;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "// a file\n" << c.include << "\n";
    const Scan scan = ScanTree(root);
    EXPECT_EQ(scan.files, 1);
    ASSERT_EQ(scan.faults.size(), c.fault ? 1u : 0u);
    if (c.fault) {
      EXPECT_NE(scan.faults[0].find(":2: "), std::string::npos) << scan.faults[0];
    }
  }
}

}  // namespace
}  // namespace wendrel
