#include "app/worksheet_view/input_cycle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

#include "app/frame/part_slots.h"
#include "app/widgets/ui_text.h"
#include "app/worksheet_view/input_feedback.h"
#include "input/page_help.h"
#include "input/worksheet_events.h"
#include "layout/control_names.h"
#include "worksheet/box_format.h"
#include "worksheet/box_names.h"

namespace wendrel::app {

namespace {

int KeyCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vk::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::kReturn;
    case Qt::Key_F1: return vk::kF1;
    default: return -1;  // any other key: nothing the handler acts on
  }
}

// The colour settings are Windows colour values ($00BBGGRR).
QColor ColourOf(std::int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

bool IsFloorInput(int box) { return std::ranges::find(box::kFloorInputs, box) != box::kFloorInputs.end(); }

}  // namespace

InputCycle::InputCycle(const WindowContext& context, PartSlots& part_slots, QObject* parent)
    : QObject(parent), context_(context), part_slots_(part_slots) {
  Connect();
}

void InputCycle::Connect() {
  for (QObject* component : context_.components.InOrder()) {
    auto* widget = qobject_cast<QWidget*>(component);
    if (widget == nullptr) continue;
    const ComponentKind kind = KindOf(widget);
    const int page = WorksheetPageOf(widget);

    // Every key in a worksheet edit, group box, combo or check box.
    if (page != 0 && (kind == ComponentKind::kEdit || kind == ComponentKind::kGroupBox ||
                      kind == ComponentKind::kComboBox || kind == ComponentKind::kCheckBox)) {
      widget->installEventFilter(this);
      key_controls_.insert(widget);
    }
    // A press on a disabled edit goes to the widget round it.
    if (page != 0 && kind == ComponentKind::kEdit && widget->parentWidget() != nullptr) {
      QWidget* holder = widget->parentWidget();
      holder->installEventFilter(this);
      edit_holders_.insert(holder);
    }
    // The floor inputs of page 1 (the project page connects
    // its own fields).
    if (auto* edit = qobject_cast<QLineEdit*>(widget);
        edit && kind == ComponentKind::kEdit && page == 1 && IsFloorInput(TagOf(edit)))
      connect(edit, &QLineEdit::textEdited, this, &InputCycle::MarkModified);
    if (auto* box = qobject_cast<QCheckBox*>(widget); box && page != 0) {
      connect(box, &QCheckBox::toggled, this, [this, box] { StoreCheckBox(box); });
    }
    // A choice, or for the infiltration choices the box they switch.
    if (auto* box = qobject_cast<QComboBox*>(widget); box && page != 0) {
      // An infiltration choice switches the edit the layout names in its
      // `switches`.
      const QString fallback = SwitchesOf(box);
      connect(box, &QComboBox::currentIndexChanged, this, [this, box, fallback] {
        if (fallback.isEmpty()) {
          StoreComboChoice(box);
        } else {
          StoreInfiltrationChoice(box, fallback);
        }
      });
    }
    if (widget->objectName() == QStringView(ctl::kBu0701) || widget->objectName() == QStringView(ctl::kBu0702)) {
      if (auto* button = qobject_cast<QAbstractButton*>(widget))
        connect(button, &QAbstractButton::clicked, this, [this, button] { ShowHeatingSystem(button); });
    }
  }
}

bool InputCycle::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && edit_holders_.contains(watched) &&
      PointAtComputedBox(static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event)))
    return true;
  if (event->type() == QEvent::FocusOut && pointed_ != nullptr && watched == pointed_->parentWidget())
    pointed_ = nullptr;
  // The holder of a computed box clicked has the focus: its keys are the box's.
  if (event->type() == QEvent::KeyPress && pointed_ != nullptr && watched == pointed_->parentWidget() &&
      watched == QApplication::focusWidget())
    return HandleKey(watched, static_cast<QKeyEvent*>(event));
  // Only the control that has the key: a key an edit does not use goes on
  // to its group box, which must not handle it a second time.
  if (event->type() == QEvent::KeyPress && key_controls_.contains(watched) && watched == QApplication::focusWidget()) {
    // A character no number has is turned away as it is typed, with a hint.
    if (auto* edit = qobject_cast<QLineEdit*>(watched);
        edit != nullptr && KindOf(edit) == ComponentKind::kEdit && RejectTypedKey(context_, *edit, *static_cast<QKeyEvent*>(event)))
      return true;
    return HandleKey(watched, static_cast<QKeyEvent*>(event));
  }
  // A box the user emptied and left by a click elsewhere is 0 as well, not
  // a blank over the value the worksheet goes on using.
  if (event->type() == QEvent::FocusOut && key_controls_.contains(watched)) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched); edit != nullptr && KindOf(edit) == ComponentKind::kEdit &&
                                                       edit->isModified() && edit->text().isEmpty() &&
                                                       IsBox(TagOf(edit)))
      Commit(*edit);
  }
  return QObject::eventFilter(watched, event);
}

// Runs before Qt handles the key, so Tab is seen before the focus moves.
bool InputCycle::HandleKey(QObject* control, QKeyEvent* event) {
  int key = KeyCode(*event);
  KeyPressed(control, key);
  return key == 0;
}

QWidget* InputCycle::PointedBox() const { return pointed_; }

bool InputCycle::PointAtComputedBox(QWidget* holder, const QMouseEvent& press) {
  if (press.button() != Qt::LeftButton) return false;
  QWidget* child = holder->childAt(press.position().toPoint());
  if (child == nullptr || child->isEnabled() || KindOf(child) != ComponentKind::kEdit || WorksheetPageOf(child) == 0)
    return false;
  // The focus first: leaving an edit for its holder must not clear the
  // pointer. A group box that takes no focus would hand it on to its first
  // edit.
  if (holder->focusPolicy() == Qt::NoFocus) holder->setFocusPolicy(Qt::ClickFocus);
  holder->setFocus(Qt::MouseFocusReason);
  pointed_ = child;
  return true;
}

void InputCycle::KeyPressed(QObject* control, int& key) {
  HelpTopic.clear();
  // A computed box clicked speaks for the group that holds the focus.
  const bool pointed = pointed_ != nullptr && control == pointed_->parentWidget();
  if (pointed) control = pointed_;
  const ComponentKind kind = KindOf(control);
  if (kind == ComponentKind::kEdit || kind == ComponentKind::kMemo || kind == ComponentKind::kGroupBox ||
      kind == ComponentKind::kCheckBox || kind == ComponentKind::kComboBox)
    HelpTopic = HelpKeywordOf(control);
  // A box without a help page of its own opens its worksheet page's.
  if (HelpTopic.isEmpty()) HelpTopic = FromUtf8(std::string(PageHelpKeyword(WorksheetPageOf(control))));
  if (key == vk::kF1) {
    if (!HelpTopic.isEmpty()) part_slots_.help->ShowHelp(HelpTopic);
    return;
  }
  if (pointed) return;  // a computed box takes no typing
  auto* edit = kind == ComponentKind::kEdit ? qobject_cast<QLineEdit*>(control) : nullptr;
  if (edit == nullptr || (key != vk::kReturn && key != vk::kTab)) return;
  const QString text = edit->text();
  // An emptied box is 0 (CommitBoxText); only an edit without a box of its
  // own leaves an empty text alone.
  if (text.isEmpty() && !IsBox(TagOf(edit))) return;
  if (key == vk::kReturn) key = 0;  // consumed; Tab goes on and moves the focus
  Commit(*edit);
}

void InputCycle::Commit(QLineEdit& edit) {
  const QString text = edit.text();
  const int tag = TagOf(&edit);
  context_.document.Change([&](Worksheet& ws) {
    if (!CommitBoxText(ws, tag, text.toStdString(), context_.separators) && IsBox(tag)) {
      ShowNotANumber(context_, text);
      edit.setText(
          FromUtf8(FormatBoxValue(DecimalsOf(&edit), ws.Vals[tag], std::string(1, context_.separators.decimal))));
    }
  });
}

void InputCycle::MarkModified() { context_.document.MarkModified(); }

void InputCycle::StoreCheckBox(QCheckBox* box) {
  const int tag = TagOf(box);
  if (!IsOptIndex(tag)) return;
  context_.document.SetOpt(tag, box->isChecked() ? 1 : 0);
}

void InputCycle::StoreComboChoice(QComboBox* box) {
  const int tag = TagOf(box);
  if (!IsOptIndex(tag)) return;
  context_.document.SetOpt(tag, box->currentIndex());
}

// Modified is left alone: the choice only says whether the box is typed.
void InputCycle::StoreInfiltrationChoice(QComboBox* box, const QString& switched_edit) {
  const int tag = TagOf(box);
  if (!IsOptIndex(tag)) return;
  const int index = box->currentIndex();
  context_.document.Change(
      [&](Worksheet& ws) {
        ws.Opts[tag] = index;
        SwitchTypedBox(switched_edit, index == 0);
      },
      ModifiedMark::kKeep);
}

void InputCycle::SwitchTypedBox(const QString& name, bool typed) {
  auto* edit = context_.Find<QLineEdit>(name);
  if (edit == nullptr) return;
  Worksheet& ws = context_.Ws();
  QPalette palette = edit->palette();
  if (typed) {
    edit->setEnabled(true);
    palette.setColor(QPalette::Base, ColourOf(ws.Opts[opt::kFirstColour + 2]));
    if (IsBox(TagOf(edit))) ws.Vals[TagOf(edit)] = 0;
  } else {
    edit->setEnabled(false);
    palette.setColor(QPalette::Base, ColourOf(ws.Opts[opt::kFirstColour + 3]));
  }
  // The colour shows in both states of the edit.
  palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
  edit->setPalette(palette);
}

void InputCycle::ShowHeatingSystem(QObject* button) {
  const int shown = TagOf(button) - 1;
  context_.document.Change([shown](Worksheet& ws) { ws.Opts[opt::kHeatingSystemShown] = shown; }, ModifiedMark::kKeep);
}

}  // namespace wendrel::app
