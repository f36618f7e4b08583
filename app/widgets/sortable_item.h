// A table cell that sorts by the number kept with it when both cells have
// one ("box 9" before "box 61", 9.5 before 10), else by its text; for the
// tables a click on a column heading sorts.
#pragma once

#include <QTableWidgetItem>
#include <cmath>
#include <optional>

namespace wendrel::app {

class SortableItem final : public QTableWidgetItem {
 public:
  SortableItem(const QString& text, std::optional<double> key) : QTableWidgetItem(text) {
    if (key && std::isfinite(*key)) setData(Qt::UserRole, *key);
  }
  bool operator<(const QTableWidgetItem& other) const override {
    const QVariant mine = data(Qt::UserRole);
    const QVariant theirs = other.data(Qt::UserRole);
    if (mine.isValid() && theirs.isValid()) return mine.toDouble() < theirs.toDouble();
    return QTableWidgetItem::operator<(other);
  }
};

}  // namespace wendrel::app
