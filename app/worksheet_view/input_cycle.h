// The input events of the worksheet pages: every accepted input hands its
// value, by the control's Tag, to the document as one change (which
// recalculates, marks the worksheet modified where the rule says so and has
// the display show it). Also the help
// key, the two infiltration boxes a combo box switches on and off, and the
// main/secondary selector of page 7.
//
// A computed box is a disabled edit and takes no focus: a click on it gives
// the focus to the group round it and points at the box, so that F1 opens
// the box's help page (or its worksheet page's) as it does in an input box.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <cstdint>

#include "app/frame/window_context.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

namespace wendrel::app {

struct PartSlots;

// Key codes as the key handler sees them.
namespace vk {
constexpr int kTab = 9;
constexpr int kReturn = 13;
constexpr int kF1 = 0x70;
}  // namespace vk

class InputCycle final : public QObject {
 public:
  InputCycle(const WindowContext& context, PartSlots& part_slots, QObject* parent);

  // The key handler of every worksheet control: sets the
  // help topic, F1 asks for help, Enter or Tab in an edit commits its text.
  // `key` is set to 0 when the key is consumed.
  void KeyPressed(QObject* control, int& key);
  // The floor inputs of page 1 and the project fields.
  void MarkModified();
  void StoreCheckBox(QCheckBox* box);
  void StoreComboChoice(QComboBox* box);
  // The choice switches the edit the layout names in the combo box's
  // `switches`.
  void StoreInfiltrationChoice(QComboBox* box, const QString& switched_edit);
  // Makes the edit `name` a typed box (enabled, in the input colour, its box
  // cleared to 0) or a worked-out one (disabled, in the computed colour).
  void SwitchTypedBox(const QString& name, bool typed);
  // "Main" or "Secundary" picks the heating system shown.
  void ShowHeatingSystem(QObject* button);

  // The help keyword of the control last keyed in.
  QString HelpTopic;
  // The computed box last clicked while its group still has the focus; null
  // for none.
  QWidget* PointedBox() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Connect();
  bool HandleKey(QObject* control, QKeyEvent* event);
  // A press on a disabled worksheet edit, seen by the widget round it.
  bool PointAtComputedBox(QWidget* holder, const QMouseEvent& press);
  // Hands the edit's text to the document as the change of its box (an
  // empty text as 0).
  void Commit(QLineEdit& edit);

  const WindowContext& context_;
  PartSlots& part_slots_;
  QSet<QObject*> key_controls_;
  QSet<QObject*> edit_holders_;  // the widgets that hold worksheet edits
  QPointer<QWidget> pointed_;    // see PointedBox
};

}  // namespace wendrel::app
