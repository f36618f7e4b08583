/*
 * Opens lookup tables in tree views beside worksheet boxes and writes a picked line back into the
 * worksheet. The constructor gives each widget with a layout lookup kind a property holding that
 * kind and routes its events through one EventHook; HandleEvent dispatches presses, double-clicks
 * and focus loss by that kind. Each Open method records its target in LookupTag, finds the table
 * file for the interface language and calls ShowTree, which fills the tree and may bring its page
 * forward. PickTreeLine hides the tree, returns to the remembered page, then either runs an added
 * line by its item role or hands the line to PickLine in one document change.
 */
#include "app/worksheet_view/lookup_tables.h"

#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/frame/status_bar.h"
#include "app/widgets/event_hook.h"
#include "app/widgets/ui_text.h"
#include "app/worksheet_view/heating_product_entry.h"
#include "input/lookup_pick.h"
#include "input/lookup_tree.h"
#include "input/table_language.h"
#include "input/user_heating_table.h"
#include "language/lang_file_name.h"
#include "layout/control_names.h"
#include "persistence/app_folders.h"
#include "worksheet/box_names.h"

namespace wendrel::app {

namespace {

// HandleEvent reads this property back from the watched object to choose what a press or
// double-click does.
constexpr char kKindProperty[] = "wendrel_lookup";

// The lines row 4a's tree adds to its table file, by what a pick does.
constexpr int kProductItemRole = Qt::UserRole + 1;
// The value is stored under kProductItemRole; a line read from a table file has no data there, so
// toInt() gives 0 and PickTreeLine passes it on to PickLine.
enum ProductItem : int {
  kTableLine = 0,     // a line of the table file
  kTypeProduct = 1,   // "From product data (SEDBUK)…"
  kAddProduct = 2,    // "Add to my heating table…"
  kMyProduct = 3,     // a product of the user's table
  kMyTableNote = 4,   // the group itself, or what it says of the file
  kCalculateU = 5,    // page 3: "Calculate U-value…" under the U-value table
};

// Replaces the tree's nodes by the file's; on a fault the nodes read before
// it stay.
TreeLoadResult FillTree(QTreeWidget& tree, const QString& file) {
  // The whole load runs before clear(), so on a fault the tree gets whatever nodes LoadTreeFile
  // returned up to that point.
  const TreeLoadResult result = LoadTreeFile(QFile::encodeName(file).toStdString());
  tree.clear();
  std::vector<QTreeWidgetItem*> items;
  items.reserve(result.tree.nodes.size());
  for (const TreeNode& node : result.tree.nodes) {
    // Each node's parent index must point to an earlier node, since items[parent] is read while
    // items is still being filled; a negative parent makes a top-level item.
    auto* item = node.parent < 0 ? new QTreeWidgetItem(&tree)
                                 : new QTreeWidgetItem(items[static_cast<std::size_t>(node.parent)]);
    item->setText(0, FromUtf8(node.text));
    items.push_back(item);
  }
  tree.expandAll();
  return result;
}

// The file of a table in a folder: under Dutch its Dutch twin when the
// folder has one (input/table_language.h).
QString TableFile(const QString& folder, std::string_view table, std::int32_t language) {
  // The folder and the returned file name are simply joined, so the folder is expected to end with
  // a path separator.
  return folder + FromUtf8(TableForLanguage(folder.toUtf8().toStdString(), table, language));
}

// A table that can't be read or is badly indented, in the interface
// language (the command line says it in English).

QString TreeLoadMessage(const TreeLoadResult& result) {
  const QString path = FromUtf8(result.path);
  switch (result.error) {
    case TreeLoadError::None: return {};
    case TreeLoadError::FileUnreadable: return MesText(Msg::kCannotRead) + path;
    case TreeLoadError::FirstLineIndented: return MesText(Msg::kTableFirstLineIndented) + path;
    case TreeLoadError::LevelJump:
      return MesText(Msg::kTableLevelJump) + QString::number(result.error_line) + QStringLiteral(": ") + path;
  }
  return {};
}

}  // namespace

LookupTables::LookupTables(const WindowContext& context, QObject* parent)
    : QObject(parent), context_(context) {
  // One hook serves every watched widget; HandleEvent's return value decides whether the event is
  // swallowed.
  auto* hook = new EventHook(this, [this](QObject* watched, QEvent* event) { return HandleEvent(watched, event); });
  for (QObject* component : context.components.InOrder()) {
    auto* widget = qobject_cast<QWidget*>(component);
    if (widget == nullptr) continue;
    const QString kind = LookupOf(widget);
    // The on-peak label belongs to the held-value dialogs.
    if (!kind.isEmpty() && kind != u"onpeak") {
      widget->setProperty(kKindProperty, kind);
      hook->Watch(widget);
    }
    auto* tree = qobject_cast<QTreeWidget*>(widget);
    // Only trees placed on a worksheet page get the close-on-leave and double-click handling.
    if (tree == nullptr || WorksheetPageOf(tree) == 0) continue;
    hook->Watch(tree);  // leaving it
    // The viewport is marked "tree" so that HandleEvent can tell a double-click on it apart and
    // can reach the tree through its parent.
    tree->viewport()->setProperty(kKindProperty, QStringLiteral("tree"));
    hook->Watch(tree->viewport());  // double-clicks land on the viewport
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setMinimumHeight(220);
  }
}

bool LookupTables::HandleEvent(QObject* watched, QEvent* event) {
  const QString kind = watched->property(kKindProperty).toString();
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
      if (kind == u"uvalue") {
        UValueBoxClicked(watched, button);
        return button != Qt::LeftButton;  // a middle click must not paste
      }
      // Other kinds act only on the right button; left and middle presses go on to the widget as
      // usual.
      if (button != Qt::RightButton) return false;
      if (kind == u"storage") OpenStorageTable(watched, button);
      else if (kind == u"fraction") OpenSecondaryFractionTable(button);
      else if (kind == u"waterheater") OpenWaterHeaterTable(button);
      else if (kind == u"fuel") OpenFuelTable(watched, button);
      else return false;
      // A right press that opened a table is consumed so the widget does not also handle it.
      return true;
    }
    case QEvent::MouseButtonDblClick:
      if (kind == u"heating") {
        OpenHeatingTable(watched);
        return true;
      }
      // The watched object is the viewport, hence parent(); the double-click picks the tree's
      // current line.
      if (auto* tree = qobject_cast<QTreeWidget*>(watched->parent()); tree && kind == u"tree") {
        PickTreeLine(tree);
        return true;
      }
      return false;
    case QEvent::FocusOut: {
      // Only a move of the focus inside the window closes a tree, not a
      // dialog or another program coming to the front.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (AutoHideOf(watched) && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        CloseTree(watched);
      // The focus change itself is never swallowed.
      return false;
    }
    default:
      return false;
  }
}

// Loads the file into the tree and shows it. When the tree stands on
// another page than the one shown, its page comes to the front until a line
// is picked. A tree whose file fails to load is shown only with
// `keep_on_error` (with the nodes read before the fault, and the load error
// in a message); otherwise it is hidden and the caller says why.
bool LookupTables::ShowTree(QStringView tree_name, const QString& file, bool keep_on_error) {
  // A tree name the layout does not hold makes the call do nothing and return false.
  auto* tree = context_.Find<QTreeWidget>(tree_name);
  if (tree == nullptr) return false;
  const TreeLoadResult result = FillTree(*tree, file);
  if (!result.ok() && !keep_on_error) {
    tree->setVisible(false);
    return false;
  }
  tree->setVisible(true);
  QTabWidget& pages = context_.pages;
  const int shown = pages.currentIndex();
  // Walks up from the tree to the widget that is a tab page; a tree already on the shown page
  // leaves return_page_ as it was.
  for (QWidget* page = tree; page != nullptr; page = page->parentWidget()) {
    const int index = pages.indexOf(page);
    if (index < 0) continue;
    if (index != shown) {
      return_page_ = shown;
      pages.setCurrentIndex(index);
    }
    break;
  }
  if (tree_name == QStringView(ctl::kTv0401)) tree->setFocus(Qt::OtherFocusReason);
  // With keep_on_error a failed load still shows the partial tree and explains the fault in a
  // message, but the return value stays false.
  if (!result.ok()) context_.dialogs.Message(TreeLoadMessage(result));
  return result.ok();
}

void LookupTables::UValueBoxClicked(QObject* edit, Qt::MouseButton button) {
  const int tag = TagOf(edit);
  // LookupTag is set for every button, so even a left click retargets the next pick.
  LookupTag = tag;
  // Every press hides the U-value tree first, which is how a left click closes it.
  if (auto* tree = context_.Find<QWidget>(ctl::kTv0301)) tree->setVisible(false);
  if (button == Qt::MiddleButton) {
    if (!context_.dialogs.Ask(MesText(Msg::kEraseValues))) return;
    context_.document.Change([tag](Worksheet& ws) {
      // IsBox guards the index; for a tag that is no box the change runs and leaves the worksheet
      // as it was.
      if (IsBox(tag)) ws.Vals[tag] = 0;
    });
    return;
  }
  if (button != Qt::RightButton) return;
  const std::string table = UValueTableName(edit->objectName().toStdString());
  // An edit whose name maps to no table does nothing on a right click.
  if (table.empty()) return;
  const QString file = context_.app_dir + FromUtf8(LangFileName(table, context_.Ws().Opts[opt::kLanguage]));
  if (!ShowTree(ctl::kTv0301, file, false)) {
    context_.dialogs.Message(MesText(Msg::kCannotRead) + file);
    return;
  }
  auto* tree = context_.Find<QTreeWidget>(ctl::kTv0301);
  // The line is added only when a handler is set and the table loaded at least one top-level line.
  if (CalculateU && tree != nullptr && tree->topLevelItem(0) != nullptr) {
    auto* line = new QTreeWidgetItem(QStringList{MesText(Msg::kUvCalculate)});
    line->setData(0, kProductItemRole, kCalculateU);
    tree->addTopLevelItem(line);  // after the table's own lines
  }
}

void LookupTables::OpenStorageTable(QObject* control, Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  const int target = TagOf(control);
  const std::string table = StorageTableName(target);
  // For a control with no table the message is shown and LookupTag is still set; the tree then
  // stays closed.
  if (table.empty()) context_.dialogs.Message(MesText(Msg::kNoTable));
  LookupTag = target;
  const QString file = TableFile(context_.app_dir, table, context_.Ws().Opts[opt::kLanguage]);
  // A missing file opens nothing and shows no message; a file that exists but loads with a fault
  // is still shown, because keep_on_error is true.
  if (!table.empty() && QFileInfo(file).isFile()) ShowTree(ctl::kTv0401, file, true);
}

void LookupTables::OpenSecondaryFractionTable(Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  LookupTag = box::kSecondaryFraction;
  const QString file =
      TableFile(context_.app_dir, kSecondaryFractionTableName, context_.Ws().Opts[opt::kLanguage]);
  if (QFileInfo(file).isFile()) ShowTree(ctl::kTv0901, file, true);
}

void LookupTables::OpenWaterHeaterTable(Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  LookupTag = box::kSeparateWaterHeaterEfficiency;
  const QString file =
      context_.app_dir + FromUtf8(LangFileName(kWaterHeaterTableName, context_.Ws().Opts[opt::kLanguage]));
  if (!ShowTree(ctl::kTv0902, file, false)) context_.dialogs.Message(MesText(Msg::kCannotRead) + file);
}

void LookupTables::OpenFuelTable(QObject* edit, Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  const int target = TagOf(edit);
  const std::string table = FuelTableName(target);
  if (table.empty()) context_.dialogs.Message(FromUtf8(kNoFuelTableMessage));
  LookupTag = target;
  const QString file = TableFile(context_.app_dir, table, context_.Ws().Opts[opt::kLanguage]);
  if (!table.empty() && QFileInfo(file).isFile()) ShowTree(ctl::kTv1001, file, true);
}

void LookupTables::OpenHeatingTable(QObject* label) {
  const int row = TagOf(label);
  // A label whose tag is no Table 4 row is ignored, and LookupTag keeps its old target.
  if (!heating::IsRow(row)) return;
  LookupTag = row;
  const QString file =
      TableFile(context_.tables_parent, HeatingTableName(row), context_.Ws().Opts[opt::kLanguage]);
  if (!ShowTree(ctl::kTv0701, file, false)) {
    context_.dialogs.Message(file + MesText(Msg::kTableUnreadable));
    return;
  }
  // Only the efficiency row gets the product lines.
  if (row == heating::kEfficiencyRow) {
    if (auto* tree = context_.Find<QTreeWidget>(ctl::kTv0701)) AddProductLines(*tree);
  }
}

// Any option value other than 1 counts as system 0, the main one.
int LookupTables::SystemShown() const { return context_.Ws().Opts[opt::kHeatingSystemShown] == 1 ? 1 : 0; }

QString LookupTables::UserHeatingTablePath() const {
  // An empty folder gives an empty path, which AddProductLines takes as having no user table and
  // so leaves the group out.
  if (user_folder_.isEmpty()) return {};
  return QFile::decodeName(
      QByteArray::fromStdString(folders::UserHeatingTableFile(QFile::encodeName(user_folder_).toStdString())));
}

void LookupTables::AddProductLines(QTreeWidget& tree) {
  QTreeWidgetItem* root = tree.topLevelItem(0);
  if (root == nullptr) return;
  const auto item = [](const QString& text, ProductItem kind) {
    auto* line = new QTreeWidgetItem(QStringList{text});
    line->setData(0, kProductItemRole, kind);
    return line;
  };
  // The product line goes in at index 0 and the group at index 1 of the first top-level item,
  // ahead of that item's own children.
  root->insertChild(0, item(MesText(Msg::kFromProductData), kTypeProduct));
  const QString path = UserHeatingTablePath();
  if (path.isEmpty()) return;
  QTreeWidgetItem* group = item(MesText(Msg::kMyHeatingTable), kMyTableNote);
  root->insertChild(1, group);
  const UserHeatingTable mine = ReadUserHeatingTable(QFile::encodeName(path).toStdString());
  for (const HeatingProduct& product : mine.products)
    group->addChild(item(FromUtf8(HeatingTableLine(product)), kMyProduct));
  const std::int32_t language = context_.Ws().Opts[opt::kLanguage];
  switch (mine.state) {
    case UserTableState::kRead: break;
    // A missing file and a readable file with no products both end up showing the "empty" note.
    case UserTableState::kMissing: group->addChild(item(MesText(Msg::kMyHeatingTableEmpty), kMyTableNote)); break;
    case UserTableState::kUnreadable:
      group->addChild(item(MesText(Msg::kMyHeatingTableUnreadable) + ReasonText(mine.reason, language) +
                               QStringLiteral(" (") + path + u')',
                           kMyTableNote));
      break;
    case UserTableState::kBadLine:
      group->addChild(
          item(MesText(Msg::kMyHeatingTableBadLine).arg(mine.bad_line).arg(path), kMyTableNote));
      break;
  }
  if (mine.state == UserTableState::kRead && mine.products.empty())
    group->addChild(item(MesText(Msg::kMyHeatingTableEmpty), kMyTableNote));
  // The add line always comes last in the group, after the products and any note.
  group->addChild(item(MesText(Msg::kAddToMyHeatingTable), kAddProduct));
  tree.expandAll();
}

void LookupTables::TypeProductData() {
  const Worksheet& ws = context_.Ws();
  const int system = SystemShown();
  HeatingProduct offered;
  // When the row was filled from the table, an empty product is offered instead.
  if (EfficiencySourceOf(ws, system) != EfficiencySource::kTable) {
    // The row holds a product already: offer it for correction.
    const int first = heating::FirstBoxOf(system, heating::kEfficiencyRow);
    offered.name = ws.ProjData[heating::DescriptionRowOf(system, heating::kEfficiencyRow)].Text();
    offered.efficiency = ws.Vals[first];
    offered.heating_type = static_cast<int>(ws.Vals[first + 1]);
    offered.responsiveness = ws.Vals[first + 2];
  }
  const auto product = AskHeatingProduct(context_, MesText(Msg::kProductDialogTitle), offered);
  if (product) FillEfficiencyFromProduct(context_, system, *product, EfficiencySource::kProductData);
}

void LookupTables::AddToMyHeatingTable() {
  const Worksheet& ws = context_.Ws();
  const int system = SystemShown();
  const int first = heating::FirstBoxOf(system, heating::kEfficiencyRow);
  // Row 4a's figures are offered when they make a product.
  HeatingProduct offered{ws.ProjData[heating::DescriptionRowOf(system, heating::kEfficiencyRow)].Text(),
                         ws.Vals[first], static_cast<int>(ws.Vals[first + 1]), ws.Vals[first + 2]};
  // Figures that fail the product check are dropped, so the dialog opens blank.
  if (CheckHeatingProduct(offered) != ProductFault::kNone) offered = HeatingProduct{};
  const auto product = AskHeatingProduct(context_, MesText(Msg::kAddProductDialogTitle), offered);
  if (!product) return;
  const QString path = UserHeatingTablePath();
  const UserTableWrite written = AddToUserHeatingTable(QFile::encodeName(path).toStdString(), *product);
  const std::int32_t language = ws.Opts[opt::kLanguage];
  // Two failures are told apart: the existing table could not be read or has a bad line, so
  // nothing was added; or the write itself failed.
  if (!written.before.Usable()) {
    const QString why = written.before.state == UserTableState::kBadLine
                            ? MesText(Msg::kMyHeatingTableBadLine).arg(written.before.bad_line).arg(path)
                            : MesText(Msg::kMyHeatingTableUnreadable) + ReasonText(written.before.reason, language);
    context_.dialogs.Message(MesText(Msg::kMyHeatingTableNotAdded) + why);
    return;
  }
  if (!written.ok) {
    context_.dialogs.Message(MesText(Msg::kMyHeatingTableNotWritten) + ReasonText(written.reason, language) +
                             QStringLiteral(" (") + path + u')');
    return;
  }
  // replaced chooses the "updated" wording over the "added" one, followed by the product's name.
  context_.status_bar.SetPanelText(
      0, MesText(written.replaced ? Msg::kMyHeatingTableUpdated : Msg::kMyHeatingTableAdded) +
             FromUtf8(product->name));
}

void LookupTables::PickTreeLine(QObject* tree_object) {
  auto* tree = qobject_cast<QTreeWidget*>(tree_object);
  if (tree == nullptr) return;
  // The tree is hidden and the earlier page restored before anything else, even when no line ends
  // up picked.
  tree->setVisible(false);
  if (return_page_ >= 0) {
    context_.pages.setCurrentIndex(return_page_);
    return_page_ = -1;
  }
  QTreeWidgetItem* item = tree->currentItem();
  // A double-click that leaves no selected current item picks nothing.
  if (item == nullptr || !item->isSelected()) return;
  switch (item->data(0, kProductItemRole).toInt()) {
    case kTypeProduct: TypeProductData(); return;
    case kAddProduct: AddToMyHeatingTable(); return;
    case kMyProduct:
      if (const auto product = ParseHeatingTableLine(item->text(0).toStdString()))
        FillEfficiencyFromProduct(context_, SystemShown(), *product, EfficiencySource::kMyTable);
      return;
    // The group line and its notes do nothing when picked.
    case kMyTableNote: return;
    case kCalculateU:
      if (CalculateU) CalculateU(LookupTag);
      return;
    default: break;
  }
  // The tree's own Tag says how its lines are used; a tag outside the TreeUse range from
  // SingleValue to FuelRecord makes the change leave the worksheet as it was.
  const int use = TagOf(tree);
  const std::string line = item->text(0).toStdString();
  // first tells PickLine whether the picked line is the tree's first top-level line.
  const bool first = item == tree->topLevelItem(0);
  context_.document.Change([&](Worksheet& ws) {
    if (use >= static_cast<int>(TreeUse::SingleValue) && use <= static_cast<int>(TreeUse::FuelRecord))
      PickLine(ws, static_cast<TreeUse>(use), LookupTag, line, first, context_.separators);
  });
}

void LookupTables::CloseTree(QObject* tree) {
  if (auto* widget = qobject_cast<QWidget*>(tree)) widget->setVisible(false);
}

// The text is parsed with the window's separators into the heating row that LookupTag names.
void LookupTables::SetValues(const QString& value) {
  wendrel::SetValues(context_.Ws(), LookupTag, value.toStdString(), context_.separators);
}

}  // namespace wendrel::app
