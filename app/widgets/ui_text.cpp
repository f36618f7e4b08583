/*
 * Converts the engine's UTF-8 texts to QString and looks up the program's messages and
 * file-failure reasons as window text.
 */
#include "app/widgets/ui_text.h"

#include "language/failure_reasons.h"
#include "language/messages.h"

namespace wendrel::app {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString MesText(Msg id) { return FromUtf8(MessageText(id)); }

QString CannotSaveText(const QString& path, std::string_view reason, std::int32_t language) {
  return MesText(Msg::kCannotSaveOrShow) + path + QStringLiteral(": ") + ReasonText(reason, language);
}

QString ReasonText(std::string_view reason, std::int32_t language) {
  return FromUtf8(FailureReasonText(reason, language));
}

QString MesText(int index) {
  const std::string& text = LanguageMessage(index);
  // A message the language file leaves empty falls back to the compiled-in default for the same
  // index.
  return FromUtf8(text.empty() ? DefaultMessage(index) : std::string_view(text));
}

}  // namespace wendrel::app
