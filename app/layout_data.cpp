#include "app/layout_data.h"

namespace wendrel::layout {

ParseResult ParseLayout(const std::string&) { return {}; }

std::vector<const Control*> AllControls(const WindowLayout&) { return {}; }

}  // namespace wendrel::layout
