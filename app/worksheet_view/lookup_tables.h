// The lookup tables offered beside the worksheet boxes: a click on a box or
// a label that the layout marks with a `lookup` opens its table in a tree
// view; a double-click on a line of the tree stores what the line gives
// into the target box (or heating row) as one change of the document.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "app/frame/window_context.h"

class QTreeWidget;

namespace wendrel::app {

class EventHook;

class LookupTables final : public QObject {
 public:
  LookupTables(const WindowContext& context, QObject* parent);

  // The target of the next table pick: a box, or a Table 4 row 1..7.
  int LookupTag = 0;

  // Page 3's U-value tree starts with "Calculate U-value…" when this is
  // set: a double-click on that line calls it with the box.
  std::function<void(int box)> CalculateU;

  // A U-value or page-13 solar box. Left closes the
  // page-3 tree, middle offers to clear the box, right opens its table.
  void UValueBoxClicked(QObject* edit, Qt::MouseButton button);
  // A storage or circuit-loss box or its label.
  void OpenStorageTable(QObject* control, Qt::MouseButton button);
  // The secondary fraction box.
  void OpenSecondaryFractionTable(Qt::MouseButton button);
  // The separate water heater's efficiency or its label.
  void OpenWaterHeaterTable(Qt::MouseButton button);
  // A fuel price box.
  void OpenFuelTable(QObject* edit, Qt::MouseButton button);
  // A Table 4 row label.
  void OpenHeatingTable(QObject* label);
  // The line picked in any of the trees.
  void PickTreeLine(QObject* tree);
  // The page-3 and page-4 trees close when the focus leaves.
  void CloseTree(QObject* tree);
  // The three numbers of a Table 4 value part into the current heating row.
  void SetValues(const QString& value);

  // Row 4a's table also offers, as the first lines under its reset line,
  // "From product data (SEDBUK)…" and the group "My heating table": the
  // products of the user's own table and "Add to my heating table…". The
  // user's table is kept in `folder`, the user's data folder (see
  // folders::UserHeatingTableFile); without one the group is left out.
  void SetUserFolder(const QString& folder) { user_folder_ = folder; }
  QString UserHeatingTablePath() const;
  // "From product data (SEDBUK)…": asks for the product and fills row 4a of
  // the system shown.
  void TypeProductData();
  // "Add to my heating table…": asks for the product, offering row 4a's
  // figures, and keeps it in the user's table; the row stays as it is.
  void AddToMyHeatingTable();

 private:
  bool HandleEvent(QObject* watched, QEvent* event);
  bool ShowTree(QStringView tree_name, const QString& file, bool keep_on_error);
  void AddProductLines(QTreeWidget& tree);
  int SystemShown() const;

  const WindowContext& context_;
  int return_page_ = -1;  // the page a table was opened from, when it shows on another
  QString user_folder_;
};

}  // namespace wendrel::app
