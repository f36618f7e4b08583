// The read-only table of results the assessor's windows show (variants,
// improvements, a folder of plots): whole rows selected, no row numbers,
// the last column filling the width.
#pragma once

#include <QAbstractItemView>
#include <QHeaderView>
#include <QString>
#include <QTableWidget>

namespace wendrel::app {

inline QTableWidget* NewResultsTable(int columns, const QString& object_name, QWidget* parent) {
  auto* table = new QTableWidget(0, columns, parent);
  table->setObjectName(object_name);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

}  // namespace wendrel::app
