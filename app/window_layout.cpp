/*
 * Reads the window layout text from the program's resources and parses it.
 */
#include "app/window_layout.h"

#include <QFile>

namespace wendrel::app {

layout::ParseResult LoadWindowLayout() {
  QFile file(QStringLiteral(":/layout/main_window.txt"));
  // Without the resource, an empty result carrying one error is returned.
  if (!file.open(QIODevice::ReadOnly)) {
    layout::ParseResult missing;
    missing.errors.push_back("the window layout is not built into the program");
    return missing;
  }
  return layout::ParseLayout(file.readAll().toStdString());
}

}  // namespace wendrel::app
