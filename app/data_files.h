// The worksheet data file in the window.
//
// The data file (the document's DataFile) is read on the second start-up
// tick and written when the user quits with unsaved changes and agrees to
// save. Every read also reads the project file data/cuProj.txt (rows 1..22
// always come from it, whichever data file was loaded); every save also
// writes it and the font file.
//
// Failures never lose what the user has:
// - At the very first start, a default data file that is missing or can't
//   be read is reported (mes[9] + path) and the program starts on an empty
//   worksheet, every box and choice zero, with the project rows read from
//   the project file as after any load. Saving then creates the data file.
// - Files > Load Data checks the chosen file before anything changes; one
//   that can't be read is reported (mes[9] + path) and the worksheet that was
//   open stays, with its data file.
// - A save that fails is reported with the path and the reason; the worksheet
//   stays as it is, a quit is cancelled, and the user can retry or load
//   another file.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "app/window_context.h"

namespace wendrel::app {

class ProjectPage;
struct PartSlots;

class DataFiles final : public QObject {
 public:
  // `restart_startup` runs the start-up again from its first tick, which
  // reads the data file just chosen.
  DataFiles(const WindowContext& context, ProjectPage& project, PartSlots& part_slots,
            std::function<void()> restart_startup, QObject* parent);

  QString ProjectFile;  // data/cuProj.txt, set by FormCreate

  void LoadData();
  // Writes the data, project and font files; false (after a message naming
  // the file and the reason) when one of them can't be written.
  bool SaveData();
  // Me00DLoadClick: Files > Load Data.
  void ChooseDataFile();
  // Mn00DSaveClick: Files > Save Data only says when the data are saved.
  void ExplainSaving();

 private:
  const WindowContext& context_;
  ProjectPage& project_;
  PartSlots& part_slots_;
  std::function<void()> restart_startup_;
  // The data file in use before Files > Load Data chose another; empty when
  // no such load is under way.
  QString previous_data_file_;
};

}  // namespace wendrel::app
