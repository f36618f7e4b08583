// The user's preferences that belong to no worksheet: a small text file,
// data/preferences.txt in AppDir, one "key=value" a line (UTF-8; lines
// starting with '#' are comments). The program writes it only when a
// preference changes, keeping the lines it does not know; it is never
// shipped, so the copy of the shipped data/ to a user's folder leaves it
// alone. Plain C++, no Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/data_file.h"

namespace wendrel::settings {

// The file under AppDir.
inline constexpr std::string_view kPreferencesFile = "data/preferences.txt";

// The value of `key` in the preferences of `app_dir` (ending in '/', or
// empty); none when the file or the key is missing or the file can't be read.
std::optional<std::string> ReadPreference(const std::string& app_dir, std::string_view key);

// Sets `key` to `value` (a value without line breaks), or removes the key
// when `value` is none, replacing the file in one step. A key holds only
// letters, digits, '_' and '.'.
FileResult WritePreference(const std::string& app_dir, std::string_view key,
                           const std::optional<std::string>& value);

}  // namespace wendrel::settings
