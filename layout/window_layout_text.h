// The main window's layout text (resources/layout/main_window.txt), built
// into the program once: the window builds its pages from it and the report
// is made from it without a window and without the resources folder.
#pragma once

#include <string_view>

#include "layout/layout_data.h"

namespace wendrel::layout {

std::string_view WindowLayoutText();

// The built-in text parsed, with what the parser found wrong in it.
ParseResult ParseWindowLayout();

// The layout parsed once, on first use.
const WindowLayout& BuiltInWindowLayout();

}  // namespace wendrel::layout
