/*
 * Builds the listed text of a plausibility warning: the language file's message, or the rule's
 * built-in default when that is empty, then the box number.
 */
#include "app/frame/assist_messages.h"

#include "app/widgets/ui_text.h"
#include "language/message_ids.h"
#include "language/messages.h"

namespace wendrel::app {

QString WarningText(const PlausibilityWarning& warning) {
  const std::string& text = LanguageMessage(warning.message);
  const QString message = text.empty() ? QString::fromUtf8(PlausibilityDefaultMessage(warning.rule)) : FromUtf8(text);
  return QStringLiteral("%1 (%2%3)").arg(message, MesText(Msg::kBox)).arg(warning.box);
}

}  // namespace wendrel::app
