// Starting and keeping an assessment beside Load Data and the save on quit:
// Files > New worksheet… (Ctrl+N), Files > Save (Ctrl+S), Files > Save As…
// (Ctrl+Shift+S) and Files > Save as template, and the window title that
// names the data file and marks unsaved changes.
//
// Save writes the worksheet, project and font files at once, each replaced
// in one step, as the save on quitting does; the recovery copy goes with the
// unsaved changes. The title's mark ("[*]", shown as "*") follows the
// document's Modified flag: set by a change, cleared by a save, a load, and
// an undo back to what the data file holds.
//
// A new worksheet is named first (the save dialog), then starts from the
// template data/template.dbl of the application folder: its choices, prices
// and colours, no dwelling figures, an empty project page and report heading.
// It is written by the first save. Save As writes the worksheet with its
// project and font files under the chosen name, each file replaced in one
// step, and works on that file from then on. Save as template keeps the
// worksheet's choices, prices and colours (not its figures or project rows) as
// the user's own data/template.dbl.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "app/frame/assessment_messages.h"
#include "app/frame/window_context.h"

namespace wendrel::app {

class DataFiles;

class WorksheetFiles final : public QObject {
 public:
  // `start_new` runs the start-up on the document's (new) DataFile, reading
  // the template instead of the file.
  WorksheetFiles(const WindowContext& context, DataFiles& data_files, std::function<void()> start_new,
                 QObject* parent);

  void NewWorksheet();
  // False when the files could not be written (after a message).
  bool Save();
  // False when cancelled or the files could not be written (after a message).
  bool SaveAs();
  void SaveAsTemplate();
  // The title names the data file in use.
  void ShowFileName();

 private:
  std::optional<QString> AskDataFileName(AssessMsg title, const QString& proposed);

  const WindowContext& context_;
  DataFiles& data_files_;
  std::function<void()> start_new_;
};

}  // namespace wendrel::app
