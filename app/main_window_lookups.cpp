// The lookup tables offered beside the worksheet boxes, the held boxes that
// a right-click on their row's label asks for, and the wiring of the
// dimensions memo (main_window_dimensions.cpp).
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <functional>
#include <span>

#include "app/main_window.h"
#include "input/lookup_pick.h"
#include "input/lookup_tree.h"
#include "language/lang_file_name.h"
#include "worksheet/box_format.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/worksheet.h"

namespace wendrel::app {

namespace {

// Message numbers passed to MesText.
constexpr int kUValueFileMessage = 9;
constexpr int kClearBoxQuestion = 10;
constexpr int kNoTableMessage = 24;
constexpr int kHeatingFileMessage = 29;
// The Vals box that a line picked from the secondary fraction table is written to.
constexpr int kSecondaryFractionBox = 196;


// Hands the events of the watched controls to one function.
class EventHook final : public QObject {
 public:
  // Every watched object and event goes to the one handler; a true result consumes the event.
  EventHook(QObject* parent, std::function<bool(QObject*, QEvent*)> handler)
      : QObject(parent), handler_(std::move(handler)) {}
  bool eventFilter(QObject* watched, QEvent* event) override { return handler_(watched, event); }

 private:
  std::function<bool(QObject*, QEvent*)> handler_;
};

// The boxes a right-click on a label asks for, in order.
struct HeldBox {
  int box;
  // The text appears both in the question that asks for the number and in the label's hint.
  const char* what;  // names the number in the question and the label's hint
};
struct HeldBoxLabel {
  const char* label;
  // A second box with box 0 means the label asks for only one number.
  std::array<HeldBox, 2> boxes;  // box 0: no second box
};
// Lb1215 asks for box 239 again, the same box as Lb1020, followed by a box of its own.
constexpr std::array<HeldBoxLabel, 12> kHeldBoxLabels{{
    {"Lb0406", {{{89, "the temperature factor for the declared loss (box 89)"}, {}}}},
    {"Lb0904",
     {{{219,
        "the secondary heating code (box 219): 0 none, 23 for 10 %, 24 to 26 for a column of the "
        "secondary fraction table, any other number is the fraction itself"},
       {}}}},
    {"Lb1016", {{{235, "the energy for lighting, kWh/year (box 235)"}, {}}}},
    {"Lb1020", {{{239, "the energy produced or saved, kWh/year (box 239)"}, {}}}},
    {"Lb1021", {{{242, "the price of the energy consumed by the technology, p/kWh (box 242)"}, {}}}},
    {"Lb1208", {{{261, "the emission factor of the main space heating fuel, kg CO2/kWh (box 261)"}, {}}}},
    {"Lb1209",
     {{{264, "the emission factor of the secondary space heating fuel, kg CO2/kWh (box 264)"}, {}}}},
    {"Lb1210", {{{267, "the emission factor of the water heating fuel, kg CO2/kWh (box 267)"}, {}}}},
    {"Lb1217", {{{278, "the emission factor of the electricity for pumps and fans, kg CO2/kWh (box 278)"}, {}}}},
    {"Lb1216",
     {{{280, "the energy for lighting, kWh/year (box 280)"},
       {281, "the emission factor of the electricity for lighting, kg CO2/kWh (box 281)"}}}},
    {"Lb1215",
     {{{239, "the energy produced or saved, kWh/year (box 239)"},
       {284, "the emission factor of the energy produced or saved, kg CO2/kWh (box 284)"}}}},
    {"Lb1214",
     {{{287, "the emission factor of the energy consumed by the technology, kg CO2/kWh (box 287)"}, {}}}},
}};

// The on-peak table column: chosen on the label of the on-peak fraction row.
constexpr const char* kOnPeakLabel = "Lb1010";

QStringList OnPeakItems() {
  // Fifteen items: None, then table A columns 1 to 7, then table B columns 1 to 7.
  QStringList items{QStringLiteral("None (no on-peak split)")};
  for (const char* table : {"A", "B"})
    for (int column = 1; column <= 7; ++column)
      items << QStringLiteral("Table %1, column %2").arg(QLatin1String(table)).arg(column);
  return items;
}
// Item index <-> Opts[36]: 0 none, 1..7 table A, 11..17 table B.
int OnPeakValue(int item) { return item <= 7 ? item : item + 3; }
// The inverse of OnPeakValue: for example, value 13 gives item 10 (Table B, column 3), and 10 + 3
// = 13 maps back. Values outside 0–7 and 11–17 give -1.
int OnPeakItem(std::int32_t value) {
  if (value >= 0 && value <= 7) return static_cast<int>(value);
  if (value >= 11 && value <= 17) return static_cast<int>(value) - 3;
  return -1;
}

// Linear search by label name; an unknown label gives null.
const HeldBoxLabel* HeldBoxesOf(const QString& label) {
  for (const HeldBoxLabel& entry : kHeldBoxLabels)
    if (label == QLatin1String(entry.label)) return &entry;
  return nullptr;
}

// Row tags 1 to 7 belong to the seven row labels Lb0705 to Lb0717.
bool IsRow(int tag) { return tag >= 1 && tag <= 7; }

// Replaces the tree's nodes by the file's; on a fault the nodes read before
// it stay.
TreeLoadResult FillTree(QTreeWidget& tree, const QString& file) {
  const TreeLoadResult result = LoadTreeFile(QFile::encodeName(file).toStdString());
  tree.clear();
  std::vector<QTreeWidgetItem*> items;
  items.reserve(result.tree.nodes.size());
  for (const TreeNode& node : result.tree.nodes) {
    // A child is attached through the index of its parent among the items already built, so every
    // parent must appear in nodes before its children.
    auto* item = node.parent < 0 ? new QTreeWidgetItem(&tree)
                                 : new QTreeWidgetItem(items[static_cast<std::size_t>(node.parent)]);
    item->setText(0, FromUtf8(node.text));
    items.push_back(item);
  }
  tree.expandAll();
  return result;
}


}  // namespace

void TForm1::WireLookups() {
  // Each watched object carries a wendrel_lookup property that tells the handler which lookup it
  // belongs to.
  auto* hook = new EventHook(this, [this](QObject* watched, QEvent* event) -> bool {
    const QString name = watched->objectName();
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        const QString kind = watched->property("wendrel_lookup").toString();
        if (kind == u"uvalue") {
          Ed0302MouseDown(watched, button);
          // Every button goes to Ed0302MouseDown. A left press still reaches the edit, so it takes
          // the focus and the cursor, while right and middle presses are consumed, which
          // suppresses the context menu and the middle-button paste.
          return button != Qt::LeftButton;  // a middle click must not paste
        }
        // The other kinds react only to the right button, and other presses pass through
        // unchanged.
        if (button != Qt::RightButton) return false;
        if (kind == u"storage") Ed0405MouseDown(watched, button);
        else if (kind == u"fraction") Ed0902MouseDown(watched, button);
        else if (kind == u"fuel") Ed1002MouseDown(watched, button);
        else if (kind == u"held") HeldBoxLabelMouseDown(watched, button);
        else return false;
        return true;
      }
      case QEvent::MouseButtonDblClick: {
        const QString kind = watched->property("wendrel_lookup").toString();
        if (kind == u"row") {
          Lb0705DblClick(watched);
          return true;
        }
        // The filter sits on the viewport, so the tree is the parent of the watched object.
        if (auto* tree = qobject_cast<QTreeWidget*>(watched->parent()); tree && kind == u"tree") {
          Tv0301DblClick(tree);
          return true;
        }
        if (kind == u"memo") {
          Me0101DblClick();
          return true;
        }
        return false;
      }
      case QEvent::FocusOut: {
        // Only a move of the focus inside the window closes a tree, not a
        // dialog or another program coming to the front.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only Tv0301 and Tv0401 close when they lose focus; the other trees stay open until a
        // line is picked.
        if ((name == u"Tv0301" || name == u"Tv0401") && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason)
          Tv0301Exit(watched);
        // Focus-out is never consumed, so the widget still updates its own state.
        return false;
      }
      default:
        return false;
    }
  });
  // The window parents the hook and frees it; this member keeps it reachable.
  lookup_events_ = hook;
  if (auto* memo = Find<QPlainTextEdit>(u"Me0101")) {
    memo->viewport()->setProperty("wendrel_lookup", QStringLiteral("memo"));
    memo->viewport()->installEventFilter(hook);  // double-clicks land on the viewport
  }

  // Tags a widget with its lookup kind and installs the hook; it returns null when no widget has
  // that name, so callers can skip the widget.
  auto watch = [&](const QString& name, const char* kind) {
    auto* widget = Find<QWidget>(name);
    if (widget == nullptr) return static_cast<QWidget*>(nullptr);
    widget->setProperty("wendrel_lookup", QString::fromLatin1(kind));
    widget->installEventFilter(hook);
    return widget;
  };
  for (const char* name : {"Ed0302", "Ed0305", "Ed0308", "Ed0311", "Ed0314", "Ed0317", "Ed0320", "Ed0323",
                           "Ed0326", "Ed1305", "Ed1306", "Ed1311", "Ed1312"})
    watch(QString::fromLatin1(name), "uvalue");
  for (const char* name : {"Ed0406", "Ed0408", "Ed0412", "Ed0413", "Lb0408", "Lb0410", "Lb0414", "Lb0415"})
    watch(QString::fromLatin1(name), "storage");
  watch(QStringLiteral("Ed0902"), "fraction");
  for (const char* name : {"Ed1002", "Ed1005", "Ed1008", "Ed1011", "Ed1013", "Ed1015", "Ed1018"})
    watch(QString::fromLatin1(name), "fuel");
  for (const char* name : {"Lb0705", "Lb0707", "Lb0709", "Lb0711", "Lb0713", "Lb0715", "Lb0717"})
    watch(QString::fromLatin1(name), "row");

  for (const char* name : {"Tv0301", "Tv0401", "Tv0701", "Tv0901", "Tv1001"}) {
    auto* tree = Find<QTreeWidget>(QString::fromLatin1(name));
    if (tree == nullptr) continue;
    tree->installEventFilter(hook);  // leaving it
    tree->viewport()->setProperty("wendrel_lookup", QStringLiteral("tree"));
    // The viewport is watched for double-clicks, and the tree itself for focus-out.
    tree->viewport()->installEventFilter(hook);  // double-clicks land on the viewport
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setMinimumHeight(220);
  }

  for (const HeldBoxLabel& entry : kHeldBoxLabels) {
    QWidget* label = watch(QString::fromLatin1(entry.label), "held");
    if (label == nullptr) continue;
    QStringList whats;
    for (const HeldBox& held : entry.boxes)
      if (held.box != 0) whats << QString::fromLatin1(held.what);
    // A label with two boxes joins them, as in "Right-click to enter the energy for lighting…,
    // then the emission factor…".
    SetHint(label, QStringLiteral("Right-click to enter ") + whats.join(QStringLiteral(", then ")));
  }
  // The on-peak label shares the kind "held"; HeldBoxLabelMouseDown tells it apart by its name.
  if (QWidget* label = watch(QString::fromLatin1(kOnPeakLabel), "held"))
    SetHint(label, QStringLiteral("Right-click to choose the on-peak fraction table and column"));

  WireDimensions();
}

// --- Opening a table -----------------------------------------------------------

// Loads the file into the tree and shows it. When the tree stands on
// another page than the one shown, its page comes to the front until a line
// is picked. A tree whose file fails to load is shown only with
// `keep_on_error` (with the nodes read before the fault, and the load error
// in a message); otherwise it is hidden and the caller says why.
bool TForm1::ShowTree(const QString& tree_name, const QString& file, bool keep_on_error) {
  auto* tree = Find<QTreeWidget>(tree_name);
  if (tree == nullptr) return false;
  // The tree is filled before the error is checked, so with keep_on_error it shows the nodes read
  // before the fault.
  const TreeLoadResult result = FillTree(*tree, file);
  if (!result.ok() && !keep_on_error) {
    tree->setVisible(false);
    return false;
  }
  tree->setVisible(true);
  const int shown = pcontrol_->currentIndex();
  // Walks up the parents until it reaches a page of pcontrol_. The return page is remembered only
  // when the tree's page differs from the page shown, and Tv0301DblClick returns to it.
  for (QWidget* page = tree; page != nullptr; page = page->parentWidget()) {
    const int index = pcontrol_->indexOf(page);
    if (index < 0) continue;
    if (index != shown) {
      lookup_return_page_ = shown;
      pcontrol_->setCurrentIndex(index);
    }
    break;
  }
  // Tv0401 takes the focus, so the focus-out handling in WireLookups can close it later.
  if (tree_name == u"Tv0401") tree->setFocus(Qt::OtherFocusReason);
  // The error message is shown after the tree is visible, so the partial table can be seen behind
  // it.
  if (!result.ok()) dialogs_.Message(FromUtf8(DescribeTreeLoadError(result)));
  return result.ok();
}

void TForm1::Ed0302MouseDown(QObject* edit, Qt::MouseButton button) {
  const int tag = TagOf(edit);
  // LookupTag is set before anything else, so a line picked later is written to this box.
  LookupTag = tag;
  if (auto* tree = Find<QWidget>(u"Tv0301")) tree->setVisible(false);
  // A middle click asks first and then sets the box to 0; it does not open a table.
  if (button == Qt::MiddleButton) {
    if (!dialogs_.Ask(MesText(kClearBoxQuestion))) return;
    Worksheet& ws = ProgramWorksheet();
    if (decltype(ws.Vals)::Contains(tag)) ws.Vals[tag] = 0;
    Cycle();
    SetModified(1);
    return;
  }
  if (button != Qt::RightButton) return;
  const std::string table = UValueTableName(edit->objectName().toStdString());
  if (table.empty()) return;
  // The table's file name depends on the interface language held in Opts.
  const QString file = AppDir + FromUtf8(LangFileName(table, ProgramWorksheet().Opts[opt::kLanguage]));
  if (!ShowTree(QStringLiteral("Tv0301"), file, false)) dialogs_.Message(MesText(kUValueFileMessage) + file);
}

void TForm1::Ed0405MouseDown(QObject* control, Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  const int target = TagOf(control);
  const std::string table = StorageTableName(target);
  // With no table the user is told, yet LookupTag is still set and no tree opens.
  if (table.empty()) dialogs_.Message(MesText(kNoTableMessage));
  LookupTag = target;
  const QString file = AppDir + FromUtf8(table);
  // A missing file opens nothing and shows no message.
  if (!table.empty() && QFileInfo(file).isFile()) ShowTree(QStringLiteral("Tv0401"), file, true);
}

void TForm1::Ed0902MouseDown(QObject*, Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  LookupTag = kSecondaryFractionBox;
  const QString file = AppDir + FromUtf8(kSecondaryFractionTableName);
  if (QFileInfo(file).isFile()) ShowTree(QStringLiteral("Tv0901"), file, true);
}

void TForm1::Ed1002MouseDown(QObject* edit, Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  const int target = TagOf(edit);
  const std::string table = FuelTableName(target);
  if (table.empty()) dialogs_.Message(FromUtf8(kNoFuelTableMessage));
  LookupTag = target;
  const QString file = AppDir + FromUtf8(table);
  if (!table.empty() && QFileInfo(file).isFile()) ShowTree(QStringLiteral("Tv1001"), file, true);
}

void TForm1::Lb0705DblClick(QObject* label) {
  const int row = TagOf(label);
  if (!IsRow(row)) return;
  LookupTag = row;
  const QString file = AppDir + FromUtf8(HeatingTableName(row));
  // A failed load hides the tree, and the message names the file.
  if (!ShowTree(QStringLiteral("Tv0701"), file, false)) dialogs_.Message(file + MesText(kHeatingFileMessage));
}

// --- Picking a line --------------------------------------------------------------

void TForm1::Tv0301DblClick(QObject* tree_object) {
  auto* tree = qobject_cast<QTreeWidget*>(tree_object);
  if (tree == nullptr) return;
  // The tree is hidden and the page restored before the selection is checked, so closing works
  // even when no line is picked.
  tree->setVisible(false);
  if (lookup_return_page_ >= 0) {
    pcontrol_->setCurrentIndex(lookup_return_page_);
    lookup_return_page_ = -1;
  }
  QTreeWidgetItem* item = tree->currentItem();
  if (item == nullptr || !item->isSelected()) return;
  const int use = TagOf(tree);
  // The tree's tag selects how PickLine uses the line; a tag outside the TreeUse range skips the
  // pick, but the worksheet is still recalculated and marked modified.
  if (use >= static_cast<int>(TreeUse::SingleValue) && use <= static_cast<int>(TreeUse::FuelRecord)) {
    PickLine(ProgramWorksheet(), static_cast<TreeUse>(use), LookupTag, item->text(0).toStdString(),
             item == tree->topLevelItem(0), separators_);
  }
  Cycle();
  SetModified(1);
}

void TForm1::Tv0301Exit(QObject* tree) {
  if (auto* widget = qobject_cast<QWidget*>(tree)) widget->setVisible(false);
}

void TForm1::SetValues(const QString& value) {
  // Writes the text to the box in LookupTag, parsing it with the window's separators.
  wendrel::SetValues(ProgramWorksheet(), LookupTag, value.toStdString(), separators_);
}

// --- Held boxes ------------------------------------------------------------------

void TForm1::HeldBoxLabelMouseDown(QObject* label, Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  Worksheet& ws = ProgramWorksheet();
  if (label->objectName() == QLatin1String(kOnPeakLabel)) {
    const std::optional<int> item =
        dialogs_.Choose(QStringLiteral("On-peak fraction of the water heating (line 90): table and column"),
                        OnPeakItems(), OnPeakItem(ws.Opts[opt::kOnPeakColumn]));
    // Cancel, or an index outside the item list, leaves Opts unchanged.
    if (!item || *item < 0 || *item >= OnPeakItems().size()) return;
    ws.Opts[opt::kOnPeakColumn] = OnPeakValue(*item);
    SetModified(1);
    Cycle();
    return;
  }
  const HeldBoxLabel* entry = HeldBoxesOf(label->objectName());
  if (entry == nullptr) return;
  // All numbers are asked first; a Cancel or a bad number changes nothing.
  std::vector<std::pair<int, double>> values;
  // The current value is offered with the user's decimal separator, so it can be accepted
  // unchanged.
  const std::string separator(1, separators_.decimal);
  for (const HeldBox& held : entry->boxes) {
    if (held.box == 0) continue;
    const QString what = QString::fromLatin1(held.what);
    const std::optional<QString> text =
        dialogs_.AskText(QStringLiteral("Enter ") + what + u':',
                         FromUtf8(FormatGeneral(ws.Vals[held.box], separator)));
    // Cancel leaves every box of the label unchanged, even when an earlier number was already
    // entered.
    if (!text) return;
    const std::optional<double> number = ParseBoxNumber(text->toStdString(), separators_);
    if (!number) {
      dialogs_.Message(QStringLiteral("\"") + *text + QStringLiteral("\" is not a number; ") + what +
                       QStringLiteral(" is left as it was."));
      return;
    }
    values.emplace_back(held.box, *number);
  }
  // Values are written only after every number has parsed, so a label's boxes change together or
  // not at all.
  for (const auto& [box, value] : values) ws.Vals[box] = value;
  SetModified(1);
  Cycle();
}

}  // namespace wendrel::app
