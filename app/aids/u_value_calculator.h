// "Calculate U-value…" beside every element row of page 3 (the small button
// after the row's A×U, Bu0380 to Bu0389 in the order of the rows, and the
// first line of the U-value table a right-click on the U box opens; the
// Other row, which has no table, opens the calculator on a right-click).
//
// Walls, roofs, the ground floor and Other open the U-value dialog on the
// row's construction (or a new one, a ground floor with the worksheet's
// area); OK keeps the construction and writes its U, to the box's three
// decimals, into the U box as one change (one undo step). Doors, windows
// and rooflights take the whole-window U: their button opens the U-value
// table of typical values.
//
// The dwelling's constructions (the document's Constructions): read from the constructions
// file beside the data file whenever a data file is read, written beside the
// data file at every save (so Save As takes them to the new name). A file
// that could not be read whole is never written over. A row whose U box
// differs from its construction's U says so: its button shows "≠" and the
// button and the box say which construction and U in their tool tips.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <vector>

#include "app/frame/window_context.h"
#include "construction/construction.h"

class QToolButton;

namespace wendrel::app {

class LookupTables;

class UValueCalculator final : public QObject {
 public:
  UValueCalculator(const WindowContext& context, LookupTables& lookups, QString user_folder, QObject* parent);

  // Opens the calculator for the row (the table for doors and windows).
  // True when a U was written.
  bool Open(construction::Element element);
  // The same for the row whose U box is `box`.
  bool OpenForBox(int box);

  // A data file was read: its constructions file, if any (`fresh`: a new
  // worksheet, none).
  void DataFileRead(const QString& data_file, bool fresh);
  // The data file was written under `data_file`: the constructions beside
  // it. False after a message when they could not be written.
  bool DataFileWritten(const QString& data_file);

  // The marks of the rows, for the worksheet as it is.
  void Refresh();

 private:
  QString UserLibrary() const;
  construction::Construction Start(construction::Element element) const;

  const WindowContext& context_;
  LookupTables& lookups_;
  QString user_folder_;
  QString read_from_;          // the constructions file read last
  bool read_whole_ = true;     // it was read without a fault
  std::array<QToolButton*, 10> buttons_{};
};

}  // namespace wendrel::app
