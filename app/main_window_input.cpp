// The input events of the worksheet pages: every accepted input stores its
// value by the control's Tag, marks the worksheet modified where the rule
// says so, and runs one cycle (CalcWorksheet, then SetDims).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "app/main_window.h"
#include "input/worksheet_events.h"
#include "worksheet/box_format.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/worksheet.h"

namespace wendrel::app {

namespace {

// Tags of the page-1 edits that, like every edit on the Project page, mark the worksheet modified
// as soon as the user types in them; other edits are marked only when Return or Tab commits them.
constexpr std::array<int, 8> kDimensionInputBoxes{1, 2, 4, 5, 7, 8, 10, 11};
const QString kProjectPage = QStringLiteral("Project");
// The question asked in Mn06Res1Click before the flux values go back to their defaults.
const QString kFluxQuestion = QStringLiteral("Sure to reset to default values?");


// A page-6 edit gets mouse tracking, and so becomes the target of the solar popup menus, only when
// solar::ColumnOf maps its tag to a column other than Gains; tags with no column are left out as
// well.
bool IsSolarInputBox(int tag) {
  const auto column = solar::ColumnOf(tag);
  return column && *column != solar::Column::Gains;
}

// Converts Qt keys to the vk codes that Ed0101KeyDown compares. Backtab maps to kTab, so Shift+Tab
// commits a box just as Tab does; -1 matches no vk code.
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
QColor ColourOf(std::int32_t value) {
  // For example, 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF; the top byte is ignored.
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

}  // namespace

// The menu is parented to the window and registered in components_ under a class name, so
// WireInputs can find it by the object name that the controls give as their popup menu.
QMenu* TForm1::AddPopupMenu(const QString& name, const QString& caption) {
  auto* menu = new QMenu(caption, this);
  menu->setObjectName(name);
  components_.Add(menu, QStringLiteral("TPopupMenu"));
  return menu;
}

void TForm1::BuildPopupMenus() {
  // Adds one action per item, carrying the item's tag, and connects it to a member-function
  // pointer that is called on this with the action, so the handler can read the tag.
  auto add_items = [&](QMenu* menu, std::span<const PopupItem> items, auto handler) {
    for (const PopupItem& item : items) {
      QAction* action = menu->addAction(FromUtf8(item.caption));
      action->setObjectName(FromUtf8(item.name));
      SetTag(action, item.tag);
      components_.Add(action, QStringLiteral("TMenuItem"));
      connect(action, &QAction::triggered, this, [this, action, handler] { (this->*handler)(action); });
    }
  };
  add_items(AddPopupMenu(QStringLiteral("Mp0601"), QStringLiteral("Shade factor")), ShadeFactorItems(),
            &TForm1::Mp06Af1Click);
  add_items(AddPopupMenu(QStringLiteral("Mp0602"), QStringLiteral("Set to default")), FluxResetItems(),
            &TForm1::Mn06Res1Click);
  add_items(AddPopupMenu(QStringLiteral("Mp0603"), QStringLiteral("Transmittance factors")),
            TransmittanceItems(), &TForm1::Mp06Tx1Click);
  QMenu* frames = AddPopupMenu(QStringLiteral("Mp0604"), QStringLiteral("Windows and doors frame factors"));
  add_items(frames, FrameFactorItems(), &TForm1::Mp06Wd1Click);
  // This item has no tag and its handler takes no argument, so it is added outside add_items.
  QAction* set_all = frames->addAction(QStringLiteral("Set all with last value"));
  set_all->setObjectName(QStringLiteral("Mp06DwAll"));
  components_.Add(set_all, QStringLiteral("TMenuItem"));
  connect(set_all, &QAction::triggered, this, &TForm1::Mp06DwAllClick);
  // Mp0605's only item is invisible: the inputs that carry it show no menu,
  // which leaves the right button to the table lookups.
  QMenu* none = AddPopupMenu(QStringLiteral("Mp0605"), QString());
  QAction* hidden = none->addAction(QString());
  hidden->setObjectName(QStringLiteral("Mp06Hidden"));
  hidden->setVisible(false);
  components_.Add(hidden, QStringLiteral("TMenuItem"));
}

void TForm1::WireInputs() {
  // Components are visited in registration order; actions are not widgets and are skipped.
  for (QObject* component : components_.InOrder()) {
    auto* widget = qobject_cast<QWidget*>(component);
    if (widget == nullptr) continue;
    const QString cls = ClassOf(widget);
    const QString name = widget->objectName();
    const int page = WorksheetPageOf(widget);
    const int tag = TagOf(widget);

    // Controls on a worksheet page (page not 0) get their keys through eventFilter; key_controls_
    // tells them apart from the solar boxes, which are filtered only for mouse moves.
    if (page != 0 && (cls == u"TEdit" || cls == u"TGroupBox" || cls == u"TComboBox" || cls == u"TCheckBox")) {
      widget->installEventFilter(this);
      key_controls_.insert(widget);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && cls == u"TEdit") {
      const bool dimension_input =
          page == 1 && std::find(kDimensionInputBoxes.begin(), kDimensionInputBoxes.end(), tag) !=
                           kDimensionInputBoxes.end();
      // textEdited fires only on user edits, not on setText, so refilling the boxes does not mark
      // the worksheet modified.
      if (dimension_input || PageOf(edit) == kProjectPage)
        connect(edit, &QLineEdit::textEdited, this, &TForm1::Ed0101Change);
      if (page == 6 && IsSolarInputBox(tag)) {
        edit->setMouseTracking(true);
        // Installing the filter twice would deliver each event twice, so a box that is already a
        // key control is not installed again.
        if (!key_controls_.contains(edit)) edit->installEventFilter(this);
        solar_boxes_.insert(edit);
      }
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget); box && page != 0) {
      // toggled also fires on programmatic changes; refreshing_ (set while ApplyLanguageLines
      // rebuilds the controls) keeps those from being stored.
      connect(box, &QCheckBox::toggled, this, [this, box] {
        if (!refreshing_) Ch0201Change(box);
      });
    }
    if (auto* box = qobject_cast<QComboBox*>(widget); box && page != 0) {
      // Cb0201 and Cb0202 also switch an edit on or off; every other combo box on a worksheet page
      // only stores its index.
      auto handler = name == u"Cb0201"   ? &TForm1::Cb0201Change
                     : name == u"Cb0202" ? &TForm1::Cb0202Change
                                         : &TForm1::Cb0501Change;
      connect(box, &QComboBox::currentIndexChanged, this, [this, box, handler] {
        if (!refreshing_) (this->*handler)(box);
      });
    }
    if (name == u"Bu0701" || name == u"Bu0702") {
      if (auto* button = qobject_cast<QAbstractButton*>(widget))
        connect(button, &QAbstractButton::clicked, this, [this, button] { Bu0701Click(button); });
    }

    const QString popup = PopupMenuOf(widget);
    if (popup == u"Mp0605") {
      // PreventContextMenu delivers right presses to the widget itself instead of to its parent,
      // so the lookup hook installed in WireLookups still receives them.
      widget->setContextMenuPolicy(Qt::PreventContextMenu);
    } else if (auto* menu = Find<QMenu>(popup)) {
      widget->setContextMenuPolicy(Qt::CustomContextMenu);
      // The position is in widget coordinates and must be mapped to global coordinates before the
      // menu is shown.
      connect(widget, &QWidget::customContextMenuRequested, menu,
              [menu, widget](const QPoint& at) { menu->popup(widget->mapToGlobal(at)); });
    }
  }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      // Only the control that has the key: a key an edit does not use goes
      // on to its group box, which must not handle it a second time.
      if (key_controls_.contains(watched) && watched == QApplication::focusWidget())
        return HandleKey(watched, static_cast<QKeyEvent*>(event));
      break;
    case QEvent::MouseMove:
      // A box can be both a solar box and a background control; each set is checked separately.
      if (solar_boxes_.contains(watched)) Ed0601MouseMove(watched);
      if (background_.contains(watched)) Lb0001MouseMove();
      break;
    default:
      break;
  }
  // Events not consumed above continue to the watched object.
  return QMainWindow::eventFilter(watched, event);
}

// Runs before Qt handles the key, so Tab is seen before the focus moves.
bool TForm1::HandleKey(QObject* control, QKeyEvent* event) {
  int key = KeyCode(*event);
  // Ed0101KeyDown may set key to 0 when it consumes Return. Returning true then stops Qt from
  // handling it, while Tab keeps its code, so the focus still moves after the box is committed.
  Ed0101KeyDown(control, key);
  return key == 0;
}

void TForm1::Cycle() {
  // The worksheet is calculated before SetDims, so the boxes show the newly computed values.
  CalcWorksheet(ProgramWorksheet());
  SetDims();
}

void TForm1::Ed0101KeyDown(QObject* control, int& key) {
  // HelpTopic is cleared on every key and set only for these classes; F1 opens help only when a
  // topic was found and the help callback is set.
  HelpTopic.clear();
  const QString cls = ClassOf(control);
  if (cls == u"TEdit" || cls == u"TMemo" || cls == u"TGroupBox" || cls == u"TCheckBox" || cls == u"TComboBox")
    HelpTopic = HelpKeywordOf(control);
  if (key == vk::kF1) {
    if (!HelpTopic.isEmpty() && show_help_window) show_help_window();
    return;
  }
  auto* edit = cls == u"TEdit" ? qobject_cast<QLineEdit*>(control) : nullptr;
  if (edit == nullptr || (key != vk::kReturn && key != vk::kTab)) return;
  const QString text = edit->text();
  // Empty text commits nothing, and a Return on an empty box is not consumed, so Qt still gets it.
  if (text.isEmpty()) return;
  if (key == vk::kReturn) key = 0;  // consumed; Tab goes on and moves the focus

  Worksheet& ws = ProgramWorksheet();
  const int tag = TagOf(edit);
  // When CommitBoxText returns false for a box that exists in Vals, the edit is refilled with the
  // stored value, formatted with the decimals given by its CharCase and with the decimal
  // separator. The worksheet is marked modified and recalculated either way.
  if (!CommitBoxText(ws, tag, text.toStdString(), separators_) && decltype(ws.Vals)::Contains(tag)) {
    const int digits = BoxDecimals(CharCaseOf(edit));
    edit->setText(QString::fromStdString(FormatBoxValue(digits, ws.Vals[tag], std::string(1, separators_.decimal))));
  }
  SetModified(1);
  Cycle();
}

void TForm1::Ed0101Change() { SetModified(1); }

void TForm1::Ch0201Change(QCheckBox* box) {
  const int tag = TagOf(box);
  // Tags outside the range of Opts are ignored, so controls that hold no option do nothing.
  if (!decltype(ProgramWorksheet().Opts)::Contains(tag)) return;
  ProgramWorksheet().Opts[tag] = box->isChecked() ? 1 : 0;
  SetModified(1);
  Cycle();
}

void TForm1::Cb0501Change(QComboBox* box) {
  const int tag = TagOf(box);
  if (!decltype(ProgramWorksheet().Opts)::Contains(tag)) return;
  // An empty combo box gives index -1, and that is stored as it is.
  ProgramWorksheet().Opts[tag] = box->currentIndex();
  SetModified(1);
  Cycle();
}

// The infiltration combo boxes name the box they switch in their hint; the
// names they are built with stand in when a hint names no edit.
void TForm1::Cb0201Change(QComboBox* box) {
  const int tag = TagOf(box);
  if (!decltype(ProgramWorksheet().Opts)::Contains(tag)) return;
  const int index = box->currentIndex();
  ProgramWorksheet().Opts[tag] = index;
  const QString hint = HintOf(box);
  // The index is cut to a byte: index 0 turns the edit on, and any other index, including -1,
  // which becomes 0xFF, turns it off.
  SetEdOnOff(Find<QLineEdit>(hint) ? hint : QStringLiteral("Ed0213"), static_cast<std::uint8_t>(index & 0xFF));
  Cycle();
}

void TForm1::Cb0202Change(QComboBox* box) {
  const int tag = TagOf(box);
  if (!decltype(ProgramWorksheet().Opts)::Contains(tag)) return;
  const int index = box->currentIndex();
  ProgramWorksheet().Opts[tag] = index;
  const QString hint = HintOf(box);
  SetEdOnOff(Find<QLineEdit>(hint) ? hint : QStringLiteral("Ed0214"), static_cast<std::uint8_t>(index & 0xFF));
  Cycle();
}

void TForm1::SetEdOnOff(const QString& name, std::uint8_t on) {
  auto* edit = Find<QLineEdit>(name);
  if (edit == nullptr) return;
  Worksheet& ws = ProgramWorksheet();
  QPalette palette = edit->palette();
  // Turning the edit on also sets its value to 0; turning it off keeps the value and only greys
  // out the edit.
  if (on == 0) {
    edit->setEnabled(true);
    palette.setColor(QPalette::Base, ColourOf(ws.Opts[opt::kFirstColour + 2]));
    if (decltype(ws.Vals)::Contains(TagOf(edit))) ws.Vals[TagOf(edit)] = 0;
  } else {
    edit->setEnabled(false);
    palette.setColor(QPalette::Base, ColourOf(ws.Opts[opt::kFirstColour + 3]));
  }
  // The colour shows in both states of the edit.
  palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
  edit->setPalette(palette);
}

void TForm1::Bu0701Click(QObject* button) {
  // A button's tag minus one selects the heating system to show; only SetDims runs, because the
  // display changes but the worksheet does not.
  ProgramWorksheet().Opts[opt::kHeatingSystemShown] = TagOf(button) - 1;
  SetDims();
}

void TForm1::Ed0601MouseMove(QObject* box) {
  // The popup items act on the box the mouse last moved over, not on the one that was clicked, so
  // this tag must be set before a menu opens; the focus follows the mouse.
  SolarBoxTag = static_cast<std::uint16_t>(TagOf(box));
  if (auto* widget = qobject_cast<QWidget*>(box)) widget->setFocus(Qt::MouseFocusReason);
}

void TForm1::Mp06Af1Click(QObject* item) {
  // When ApplyShadeFactor returns false, nothing is marked and no cycle runs.
  if (!ApplyShadeFactor(ProgramWorksheet(), SolarBoxTag, TagOf(item))) return;
  SetModified(1);
  Cycle();
}

void TForm1::Mp06Tx1Click(QObject* item) {
  if (!ApplyTransmittance(ProgramWorksheet(), SolarBoxTag, TagOf(item))) return;
  SetModified(1);
  Cycle();
}

void TForm1::Mp06Wd1Click(QObject* item) {
  const std::optional<double> factor = ApplyFrameFactor(ProgramWorksheet(), SolarBoxTag, TagOf(item));
  if (!factor) return;
  // The factor just applied is kept for the "Set all with last value" item.
  LastFrameFactor = *factor;
  Cycle();
}

void TForm1::Mp06DwAllClick() {
  if (SetAllFrameFactors(ProgramWorksheet(), LastFrameFactor)) Cycle();
}

void TForm1::Mn06Res1Click(QObject* item) {
  // Only the item tagged 1 asks the question and resets; the cycle runs for every item and for
  // either answer.
  if (TagOf(item) == 1) {
    SetModified(1);
    if (dialogs_.Ask(kFluxQuestion)) ResetFluxDefaults(ProgramWorksheet());
  }
  Cycle();
}

}  // namespace wendrel::app
