// Tables designed in one language, and their Dutch twins beside them.
//
// The U-value tables were designed in two languages, t06e02e.txt and
// t06e02n.txt. Every other table file (storage and circuit losses, the
// secondary fraction, fuel prices, the seven heating tables, the settings
// tree) was designed in English alone; its Dutch twin is named by one rule:
// a trailing "e" before the extension becomes "n" (t11e.txt -> t11n.txt,
// t12_ae.txt -> t12_an.txt), and a name without a trailing language letter
// gets "n" appended (t02a.txt -> t02an.txt, t04e_01.txt -> t04e_01n.txt,
// s16settings.txt -> s16settingsn.txt). Under Dutch the program opens the
// twin when it exists and the designed file otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wendrel {

// The Dutch twin's name of a table designed in English (folders kept; a
// name without an extension is taken whole).
std::string DutchTableName(std::string_view path);

// The table to open for `language` (0 English, any other value Dutch):
// under Dutch the twin when `folder` + its name is a file, else `path` as
// given. `folder` is the program folder the path is relative to, ending in
// "/" (or empty for a path that stands alone).
std::string TableForLanguage(const std::string& folder, std::string_view path, std::int32_t language);

}  // namespace wendrel
