// Which boiler data file the look-up reads. The real file is the user's to
// choose once (the window's Files menu, or wendrel-calc --db); the chosen
// file is remembered in the preferences (settings/preferences.h) under
// kBoilerFileKey. Until one is chosen the look-up reads the small file of
// made-up boilers shipped in data/, so that it works on a fresh machine.
// Plain C++, no Qt.
#pragma once

#include <string>
#include <string_view>

#include "persistence/data_file.h"

namespace wendrel::boilers {

// The preference that holds the chosen file's full path.
inline constexpr std::string_view kBoilerFileKey = "boiler_data_file";
// The shipped made-up boilers, under AppDir.
inline constexpr std::string_view kMadeUpBoilerFile = "data/boilers_made_up.dat";

struct BoilerFileChoice {
  std::string path;
  bool made_up = false;     // the shipped made-up file: say so wherever its boilers are shown
  bool remembered = false;  // the file chosen earlier, from the preferences
};

// `named` when not empty (--db), else the remembered file, else the made-up
// file of `app_dir` (ending in '/', or empty).
BoilerFileChoice ChooseBoilerFile(const std::string& app_dir, const std::string& named = {});

// The remembered file; empty when none has been chosen.
std::string RememberedBoilerFile(const std::string& app_dir);

// Remembers `path` as the boiler data file (made absolute); an empty path
// forgets the choice, so the made-up file is read again.
FileResult RememberBoilerFile(const std::string& app_dir, const std::string& path);

}  // namespace wendrel::boilers
