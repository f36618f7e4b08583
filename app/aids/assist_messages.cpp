#include "app/aids/assist_messages.h"

#include <array>
#include <utility>

#include "app/widgets/ui_text.h"
#include "language/messages.h"

namespace wendrel::app {

namespace {

// The texts of the shipped English language file.
constexpr std::array<std::pair<AssistMsg, const char*>, 10> kEnglish{{
    {AssistMsg::kUndo, "Undo "},
    {AssistMsg::kRedo, "Redo "},
    {AssistMsg::kBox, "box "},
    {AssistMsg::kBoxes, "boxes "},
    {AssistMsg::kChoice, "choice "},
    {AssistMsg::kColours, "colours"},
    {AssistMsg::kProjectField, "project field "},
    {AssistMsg::kInputMistakes, "Possible input mistakes: "},
    {AssistMsg::kBadgeTip, "ECF %1 - CO2 %2 kg/m² a year - energy cost £%3 a year"},
    {AssistMsg::kComparisonTexts,
     "Comparison with |Item|Description|Base|Variant|SAP rating|Band|Energy cost £/year|CO2 kg/year"},
}};

QString English(AssistMsg id) {
  for (const auto& [msg, text] : kEnglish)
    if (msg == id) return QString::fromUtf8(text);
  return {};
}

}  // namespace

QString AssistText(AssistMsg id) {
  const std::string& text = Mes(static_cast<int>(id));
  return text.empty() ? English(id) : FromUtf8(text);
}

QString ComparisonWord(ComparisonText part) {
  const auto index = static_cast<qsizetype>(part);
  QStringList words = AssistText(AssistMsg::kComparisonTexts).split(u'|');
  // A language file whose line lacks a part falls back to the English word.
  if (words.size() <= index) words = English(AssistMsg::kComparisonTexts).split(u'|');
  return words.value(index);
}

QString WarningText(const PlausibilityWarning& warning) {
  const std::string& text = Mes(warning.message);
  const QString message = text.empty() ? QString::fromUtf8(PlausibilityDefaultMessage(warning.rule)) : FromUtf8(text);
  return QStringLiteral("%1 (%2%3)").arg(message, AssistText(AssistMsg::kBox)).arg(warning.box);
}

}  // namespace wendrel::app
