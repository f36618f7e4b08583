// The main window's layout data, compiled into the program from
// resources/layout/main_window.txt.
#pragma once

#include "app/layout_data.h"

namespace wendrel::app {

layout::ParseResult LoadWindowLayout();

}  // namespace wendrel::app
