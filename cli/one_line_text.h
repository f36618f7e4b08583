// Arguments and file names echoed in a message, written so that every
// message stays on one line.
#pragma once

#include <string>
#include <string_view>

namespace wendrel::cli {

// The text with every control character written as an escape: "\n", "\r",
// "\t", or "\x" and two hexadecimal digits for the others (DEL included); a
// backslash is doubled so that an escape can't be mistaken for the text
// itself. Other bytes, UTF-8 included, are kept as they are.
std::string OneLineText(std::string_view text);

}  // namespace wendrel::cli
