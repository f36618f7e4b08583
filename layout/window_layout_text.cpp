#include "layout/window_layout_text.h"

namespace wendrel::layout {

ParseResult ParseWindowLayout() { return ParseLayout(std::string(WindowLayoutText())); }

const WindowLayout& BuiltInWindowLayout() {
  static const WindowLayout parsed = ParseWindowLayout().layout;
  return parsed;
}

}  // namespace wendrel::layout
