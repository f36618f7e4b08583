/*
 * Turns typing and plausibility results into feedback on the worksheet. A printable key is checked
 * against the edit's text as it would stand once the selection is replaced, and a refusal is
 * explained in status panel 0. Warnings become lines made of the rule's words and the caption of
 * the box. Edits of boxes with an impossible value get a frame style sheet plus a property that
 * records it. The property and the style sheet are always set and cleared together, so
 * HasImpossibleFrame reads the property alone.
 */
#include "app/worksheet_view/input_feedback.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <set>

#include "app/frame/assessment_messages.h"
#include "app/frame/assist_messages.h"
#include "app/frame/box_controls.h"
#include "app/frame/status_bar.h"
#include "app/widgets/ui_text.h"
#include "input/number_keys.h"
#include "language/messages.h"
#include "worksheet/box_table.h"
#include "worksheet/impossible_values.h"

namespace wendrel::app {

namespace {

// Dynamic property recording whether the frame is on; it mirrors the style sheet set in
// FrameImpossibleValues.
constexpr char kFrameProperty[] = "wendrel_impossible";
const QString kFrameStyle = QStringLiteral("QLineEdit { border: 2px solid #d00000; }");

}  // namespace

// Only a single printable character typed without Ctrl, Alt or Meta into an editable box is
// checked; Backspace, shortcuts and anything else pass with false.
bool RejectTypedKey(const WindowContext& context, const QLineEdit& edit, const QKeyEvent& event) {
  const QString typed = event.text();
  if (typed.size() != 1 || !typed[0].isPrint() || edit.isReadOnly()) return false;
  if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) return false;
  QString kept = edit.text();
  // A typed character replaces the selection, so the selection is removed first: with "12.5" and
  // "2." selected, "15" is what CheckTypedKey gets together with the new character.
  if (edit.hasSelectedText()) kept.remove(edit.selectionStart(), edit.selectedText().size());
  const TypedKey check = CheckTypedKey(kept.toStdString(), typed[0].unicode(), context.separators);
  if (check == TypedKey::Accepted) return false;
  // The hint names both the refused character and the decimal separator in use.
  context.status_bar.SetPanelText(
      0, AssessText(AssessMsg::kRejectedKey).arg(typed, QString(QChar::fromLatin1(context.separators.decimal))));
  return true;
}

void ShowNotANumber(const WindowContext& context, const QString& text) {
  context.status_bar.SetPanelText(0, AssessText(AssessMsg::kNotANumber).arg(text));
}

QString WarningLine(const PlausibilityWarning& warning, const ComponentList& components) {
  const std::string& text = LanguageMessage(warning.message);
  // A warning whose message has no text in the language file falls back to the rule's default
  // words.
  QString message = text.empty() ? QString::fromUtf8(PlausibilityDefaultMessage(warning.rule)) : FromUtf8(text);
  if (IsImpossibleValue(warning)) message = AssessText(AssessMsg::kImpossibleValue) + QStringLiteral(": ") + message;
  QString caption = BoxCaption(components, warning.box);
  // A box that no page shows in an edit has no caption, so the box table's row label is used
  // instead.
  if (caption.isEmpty()) caption = FromUtf8(std::string(BoxInfoFor(warning.box).label));
  return message + QStringLiteral(": ") + caption;
}

void FrameImpossibleValues(const ComponentList& components, const std::vector<PlausibilityWarning>& warnings) {
  // Collected first, so an edit is framed once however many impossible-value warnings name its
  // box.
  std::set<QWidget*> framed;
  for (const PlausibilityWarning& w : warnings)
    if (IsImpossibleValue(w))
      if (QWidget* edit = BoxEditOf(components, w.box)) framed.insert(edit);
  for (QObject* component : components.InOrder()) {
    auto* edit = qobject_cast<QLineEdit*>(component);
    if (edit == nullptr) continue;
    const bool frame = framed.count(edit) != 0;
    // The frame is the only style sheet an edit is given, so an edit without
    // one has no frame: most edits are passed by without the slower
    // look-up of the property.
    if (!frame && edit->styleSheet().isEmpty()) continue;
    // An edit already in the wanted state is left alone, so its style sheet is only set when the
    // state changes.
    if (edit->property(kFrameProperty).toBool() == frame) continue;
    edit->setProperty(kFrameProperty, frame);
    edit->setStyleSheet(frame ? kFrameStyle : QString());
  }
}

bool HasImpossibleFrame(const QWidget& edit) { return edit.property(kFrameProperty).toBool(); }

}  // namespace wendrel::app
