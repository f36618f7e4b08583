#include "report/window_layout_text.h"

namespace wendrel::report {

const layout::WindowLayout& BuiltInWindowLayout() {
  static const layout::WindowLayout parsed = layout::ParseLayout(std::string(WindowLayoutText())).layout;
  return parsed;
}

}  // namespace wendrel::report
