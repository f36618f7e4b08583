// Texts for the window: UTF-8 of the engine and the files as a QString, and
// the program's messages (the language file's text, or else the English one
// compiled in).
#pragma once

#include <QString>
#include <string_view>

#include "language/message_ids.h"

namespace wendrel::app {

QString FromUtf8(std::string_view text);

QString MesText(Msg id);
// By number, for the tests and the language tools.
QString MesText(int index);

}  // namespace wendrel::app
