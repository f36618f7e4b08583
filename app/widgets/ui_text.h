// Texts for the window: UTF-8 of the engine and the files as a QString, and
// the program's messages (the language file's text, or else the English one
// compiled in).
#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

#include "language/message_ids.h"

namespace wendrel::app {

QString FromUtf8(std::string_view text);

QString MesText(Msg id);
// By number, for the tests and the language tools.
QString MesText(int index);

// The message for a file that could not be written: mes[4], the path and
// the reason, in the interface language (Opts[12]).
QString CannotSaveText(const QString& path, std::string_view reason, std::int32_t language);
// A file function's reason in the interface language.
QString ReasonText(std::string_view reason, std::int32_t language);

}  // namespace wendrel::app
