/*
 * Finds the worksheet edit that shows a box, names it for the user from its place in its grid, and
 * leads the user to a control. BoxEditOf matches the layout's control table against the component
 * list. BoxCaption starts from that edit and reads only the grid around it. Each returns an empty
 * result when the edit, its parent or its grid is missing.
 */
#include "app/frame/box_controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>

#include "layout/control_names.h"

namespace wendrel::app {

namespace {

// The text of the QLabel in a grid cell, with runs of whitespace folded to single spaces; empty
// for an empty cell or a cell that holds no label.
QString LabelText(QLayoutItem* item) {
  auto* label = item != nullptr ? qobject_cast<QLabel*>(item->widget()) : nullptr;
  return label != nullptr ? label->text().simplified() : QString();
}

}  // namespace

QWidget* BoxEditOf(const ComponentList& components, int box) {
  // The layout's table of kinds, tags and pages, not each component's
  // properties; the one edit found is checked.
  for (const layout::ControlEntry& entry : layout::kControls) {
    // Only edits that some worksheet page places count; a page of 0 means no worksheet page shows
    // the control.
    if (entry.kind != ComponentKind::kEdit || entry.tag != box || entry.worksheet_page == 0) continue;
    auto* widget = qobject_cast<QWidget*>(components.Find(entry.name));
    if (widget != nullptr && TagOf(widget) == box) return widget;
  }
  return nullptr;
}

void FocusControlOnPage(QTabWidget& pages, QWidget& control) {
  // Walks up to the first ancestor that is itself a page of the tab widget; a control on no page
  // still gets the focus.
  for (QWidget* w = control.parentWidget(); w != nullptr; w = w->parentWidget()) {
    const int index = pages.indexOf(w);
    if (index < 0) continue;
    pages.setCurrentIndex(index);
    if (auto* scroll = qobject_cast<QScrollArea*>(w)) scroll->ensureWidgetVisible(&control);
    break;
  }
  control.setFocus(Qt::OtherFocusReason);
}

QString BoxCaption(const ComponentList& components, int box) {
  QWidget* edit = BoxEditOf(components, box);
  if (edit == nullptr || edit->parentWidget() == nullptr) return {};
  auto* grid = qobject_cast<QGridLayout*>(edit->parentWidget()->layout());
  const int index = grid != nullptr ? grid->indexOf(edit) : -1;
  if (index < 0) return {};
  int row = 0, column = 0, row_span = 0, column_span = 0;
  grid->getItemPosition(index, &row, &column, &row_span, &column_span);
  // Column 0 of the row holds the row's label, which carries the worksheet line.
  QString caption = LabelText(grid->itemAtPosition(row, 0));
  // The nearest label above the box in its column heads it, when the row has
  // more than one value (area, U-value, ...).
  int values = 0;
  // Counts the line edits to the right of the label; for example, an area edit and a U-value edit
  // give 2, so the heading is added.
  for (int c = 1; c < grid->columnCount(); ++c) {
    QLayoutItem* item = grid->itemAtPosition(row, c);
    if (item != nullptr && qobject_cast<QLineEdit*>(item->widget()) != nullptr) ++values;
  }
  if (values > 1 && column > 0) {
    for (int above = row - 1; above >= 0; --above) {
      const QString heading = LabelText(grid->itemAtPosition(above, column));
      if (!heading.isEmpty()) {
        caption += QStringLiteral(", ") + heading;
        break;
      }
    }
  }
  return caption;
}

}  // namespace wendrel::app
