// The main window's layout text (resources/layout/main_window.txt), built
// into the report library so that the report can be made without a window
// and without the resources folder.
#pragma once

#include <string_view>

#include "app/layout_data.h"

namespace wendrel::report {

std::string_view WindowLayoutText();

// The layout parsed once, on first use.
const layout::WindowLayout& BuiltInWindowLayout();

}  // namespace wendrel::report
