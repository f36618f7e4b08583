// Text files as lines: read with CR LF, LF or CR line ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendrel {

// Splits text into lines at CR LF, LF or a lone CR. A line end at the very
// end of the text does not start another (empty) line; an empty text has no
// lines. The line-end characters are not part of the lines.
std::vector<std::string> SplitLines(std::string_view text);

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// True for a space or a tab.
constexpr bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

// The text without leading and trailing spaces and tabs.
std::string_view TrimBlanks(std::string_view text);

}  // namespace wendrel
