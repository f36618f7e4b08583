// The layering guard. Dependencies point one way: the engine includes
// nothing of ours; the file formats, parsers, the layout data, the RTF pages
// and the variants stand on floors above it (measured from their includes);
// the report above those; the command line those and the report; the window
// all but the command line. Inside the window its rooms stand on floors too:
// the widgets, the frame every part may use, the parts, and the shell that
// puts the window together. Only the window and its drawings (drawing/) include Qt; the fuzz targets
// reach every plain folder. An include that points up a floor, or closes a
// cycle between folders of one floor, fails here, by file and line, before
// it tangles the build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace wendrel {
namespace {

namespace fs = std::filesystem;

struct Layer {
  std::string folder;
  std::vector<std::string> may_include;  // besides the folder itself
  bool qt = false;                       // may include Qt headers
};

// The plain folders below the report, each on its floor: a folder includes
// the folders on lower floors, and those on its own floor as long as no cycle
// forms. The floors are the includes as they are: a new include that points
// up fails, and moving a folder up is a decision taken here.
const std::map<std::string, int> kPlainFloors = {
    {"worksheet", 0},                                                   // the engine
    {"persistence", 1}, {"layout", 1},                                  // on the engine
    {"input", 2},       {"language", 2},                                // on the files
    {"settings", 3},    {"rtf", 3},    {"variants", 3}, {"compliance", 3},  // on the texts
    {"construction", 3},
    {"boilers", 4},                                                     // on the settings
};

// The window's rooms (app/ROOM/), each on its floor; a room includes only
// rooms on lower floors, so the frame never reaches a part and no part the
// shell.
const std::map<std::string, int> kAppRoomFloors = {
    {"widgets", 0},         // the controls, the page builder, the component list
    {"frame", 1},           // the document, the context, dialogs, status bar, menus, messages
    {"worksheet_view", 2},  // the display, the input cycle, lookups, held values
    {"pages", 3},           // project, reports, configuration, help, About, debug tools
    {"aids", 4},            // undo, badge, plausibility, compliance, improvements, variants
    {"language", 5},        // the language switch
    {"shell", 6},           // puts the window together: main window, start, part factory
};

std::vector<std::string> PlainFolders() {
  std::vector<std::string> folders;
  for (const auto& [folder, floor] : kPlainFloors) folders.push_back(folder);
  return folders;
}

std::vector<std::string> With(std::vector<std::string> folders, const std::vector<std::string>& more) {
  folders.insert(folders.end(), more.begin(), more.end());
  return folders;
}

const std::vector<Layer>& Layers() {
  static const std::vector<Layer> layers = {
      {"worksheet", {}},
      {"input", PlainFolders()},
      {"persistence", PlainFolders()},
      {"language", PlainFolders()},
      {"settings", PlainFolders()},
      {"layout", PlainFolders()},
      {"rtf", PlainFolders()},
      {"variants", PlainFolders()},
      {"compliance", PlainFolders()},
      {"boilers", PlainFolders()},
      {"construction", PlainFolders()},
      {"report", PlainFolders()},
      // The Qt drawings both front ends share; the command line reaches them
      // through their plain headers only (a Qt include there still fails).
      {"drawing", With(PlainFolders(), {"report"}), true},
      {"cli", With(PlainFolders(), {"report", "drawing"})},
      {"app", With(PlainFolders(), {"report", "drawing"}), true},
      {"fuzz", With(PlainFolders(), {"report", "cli"})},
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

// The folder an include names ("persistence" of "persistence/data_file.h"),
// or the room for the window's ("frame" of "app/frame/dialogs.h").
std::string FirstFolder(const std::string& path) { return path.substr(0, path.find('/')); }

struct Scan {
  int files = 0;
  std::vector<std::string> faults;
  // The arrows between folders of one floor (plain folders, or the window's
  // rooms as "app/ROOM"), each with the first include that draws it.
  std::map<std::pair<std::string, std::string>, std::string> level_arrows;
};

// Checks an include from `from` to `to` on the floors of `floors`: up a floor
// is a fault, along a floor an arrow for the cycle check.
void CheckFloor(const std::map<std::string, int>& floors, const std::string& prefix, const std::string& from,
                const std::string& to, const std::string& where, Scan& scan) {
  const auto f = floors.find(from);
  const auto t = floors.find(to);
  if (from == to) return;
  if (f == floors.end()) {
    scan.faults.push_back(where + " (" + prefix + from + "/ has no floor in the table)");
  } else if (t == floors.end()) {
    scan.faults.push_back(where + " (" + prefix + to + "/ has no floor in the table)");
  } else if (t->second > f->second) {
    scan.faults.push_back(where + " (" + prefix + from + "/ on floor " + std::to_string(f->second) +
                          " must not include " + prefix + to + "/ on floor " + std::to_string(t->second) + ")");
  } else if (t->second == f->second) {
    scan.level_arrows.emplace(std::make_pair(prefix + from, prefix + to), where);
  }
}

// "file:line: text" for every include of `file` that `layer` must not have.
void CheckIncludes(const fs::path& file, const fs::path& root, const Layer& layer, Scan& scan) {
  std::vector<std::string>& faults = scan.faults;
  const std::string relative = fs::relative(file, root).generic_string();
  const std::size_t room_end = relative.find('/', layer.folder.size() + 1);
  const std::string room = layer.folder == "app" && room_end != std::string::npos
                               ? relative.substr(layer.folder.size() + 1, room_end - layer.folder.size() - 1)
                               : std::string();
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
    if (target == "app" && layer.folder == "app" && !room.empty()) {
      const std::size_t close = line.find('"', slash + 1);
      const std::string inside = line.substr(slash + 1, close == std::string::npos ? std::string::npos : close - slash - 1);
      if (inside.find('/') != std::string::npos) CheckFloor(kAppRoomFloors, "app/", room, FirstFolder(inside), where, scan);
      continue;
    }
    if (kPlainFloors.count(layer.folder) != 0 && kPlainFloors.count(target) != 0) {
      CheckFloor(kPlainFloors, "", layer.folder, target, where, scan);
      continue;
    }
    if (target == layer.folder || !IsLayer(target)) continue;
    if (std::find(layer.may_include.begin(), layer.may_include.end(), target) == layer.may_include.end())
      faults.push_back(where + " (" + layer.folder + "/ must not include " + target + "/)");
  }
}

Scan ScanTree(const fs::path& root) {
  Scan scan;
  for (const Layer& layer : Layers()) {
    const fs::path dir = root / layer.folder;
    if (!fs::is_directory(dir)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      ++scan.files;
      CheckIncludes(entry.path(), root, layer, scan);
    }
  }
  // A cycle along one floor: a folder that reaches itself by the arrows.
  std::map<std::string, std::vector<std::string>> next;
  for (const auto& [arrow, where] : scan.level_arrows) next[arrow.first].push_back(arrow.second);
  for (const auto& [arrow, where] : scan.level_arrows) {
    std::set<std::string> seen;
    std::vector<std::string> todo = {arrow.second};
    while (!todo.empty()) {
      const std::string folder = todo.back();
      todo.pop_back();
      if (folder == arrow.first) {
        scan.faults.push_back(where + " (" + arrow.first + "/ -> " + arrow.second + "/ closes a cycle on its floor)");
        break;
      }
      if (!seen.insert(folder).second) continue;
      for (const std::string& to : next[folder]) todo.push_back(to);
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
    const bool engine = folder == "worksheet" || folder == "tests/worksheet";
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
      // Up a floor among the plain folders, and along one.
      {"persistence/s.cpp", "#include \"input/number_input.h\"", true},
      {"settings/t.cpp", "#include \"boilers/boiler_table.h\"", true},
      {"layout/u.cpp", "#include \"persistence/data_file.h\"", false},
      {"rtf/v.cpp", "#include \"variants/compare.h\"", false},
      // The window's rooms: down is fine, up or into a room with no floor not.
      {"app/aids/w.cpp", "#include \"app/frame/window_context.h\"", false},
      {"app/shell/x.cpp", "#include \"app/aids/undo_redo.h\"", false},
      {"app/frame/y.h", "#include \"app/aids/undo_redo.h\"", true},
      {"app/frame/z.cpp", "#include \"app/worksheet_view/worksheet_display.h\"", true},
      {"app/widgets/a.h", "#include \"app/frame/dialogs.h\"", true},
      {"app/pages/b.cpp", "#include \"app/shell/main_window.h\"", true},
      {"app/frame/c.cpp", "#include \"app/frame/dialogs.h\"", false},
      {"app/lounge/d.cpp", "#include \"app/frame/dialogs.h\"", true},
      {"app/frame/e.cpp", "#include \"app/lounge/chair.h\"", true},
      {"construction/s.cpp", "#include \"report/json_export.h\"", true},
      {"construction/t.cpp", "#include \"input/table_language.h\"", false},
      {"report/u.cpp", "#include \"construction/u_value.h\"", false},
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

// Folders of one floor may include each other as long as no cycle forms: a
// cycle is named at each of its includes.
TEST(Layering, ACycleAlongOneFloorIsFound) {
  test::TempFolder temp;
  const fs::path root = temp / "tree";
  const auto write = [&](const char* file, const char* include) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << include << "\n";
  };
  write("rtf/a.cpp", "#include \"variants/compare.h\"");
  write("compliance/b.cpp", "#include \"rtf/rtf_page.h\"");
  EXPECT_TRUE(ScanTree(root).faults.empty());
  write("variants/c.cpp", "#include \"compliance/notional.h\"");
  const Scan scan = ScanTree(root);
  ASSERT_EQ(scan.faults.size(), 3u);
  for (const std::string& fault : scan.faults) EXPECT_NE(fault.find("closes a cycle"), std::string::npos) << fault;
}

}  // namespace
}  // namespace wendrel
