#include "app/aids/assist_messages.h"

#include "app/widgets/ui_text.h"
#include "language/message_ids.h"
#include "language/messages.h"

namespace wendrel::app {

QString ComparisonWord(ComparisonText part) {
  const auto index = static_cast<qsizetype>(part);
  QStringList words = MesText(Msg::kComparisonTexts).split(u'|');
  // A language file whose line lacks a part falls back to the English word.
  if (words.size() <= index) words = FromUtf8(DefaultMessage(static_cast<int>(Msg::kComparisonTexts))).split(u'|');
  return words.value(index);
}

QString WarningText(const PlausibilityWarning& warning) {
  const std::string& text = Mes(warning.message);
  const QString message = text.empty() ? QString::fromUtf8(PlausibilityDefaultMessage(warning.rule)) : FromUtf8(text);
  return QStringLiteral("%1 (%2%3)").arg(message, MesText(Msg::kBox)).arg(warning.box);
}

}  // namespace wendrel::app
