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
// - Without a file on the command line the start reopens the last dwelling
//   (RecentFiles). One that is no longer there or can't be read is named in a
//   message once the window's language is set, and the default data file
//   opens instead, so that no save goes over it.
// - A data file named on the command line takes the default's place at the
//   start. One that does not exist yet starts from the template, as Files >
//   New worksheet… does (the first save creates it). One that exists but
//   can't be read is reported and the default data file is opened instead,
//   so that a later save never writes over a file the program did not
//   understand.
// - A .dbl file dropped on the window is opened as Files > Load Data opens
//   a chosen file: checked first, the changes offered for saving, then read.
// - Before the worksheet shown gives way to another (Files > Load Data, a
//   dropped file, a recent dwelling, the site summary's double-click, New,
//   Quit), unsaved changes are offered for saving in one question naming the
//   data file: Save, Don't save or Cancel; Cancel leaves everything as it was.
// - A save that fails is reported with the path and the reason; the worksheet
//   stays as it is, a quit is cancelled, and the user can retry or load
//   another file.
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QString>
#include <functional>
#include <string>

#include "app/frame/window_context.h"

namespace wendrel::app {

class ProjectPage;

// The one data file among dropped files: a single local file named *.dbl
// (any case); empty for anything else.
QString DroppedDataFile(const QList<QUrl>& urls);
struct PartSlots;

class DataFiles final : public QObject {
 public:
  // `restart_startup` runs the start-up again from its first tick, which
  // reads the data file just chosen.
  DataFiles(const WindowContext& context, ProjectPage& project, PartSlots& part_slots,
            std::function<void()> restart_startup, QObject* parent);

  QString ProjectFile;  // data/cuProj.txt, set by PrepareStartup
  // Told the data file's path after it was read or written.
  std::function<void(const QString&)> FileInUse;
  // Told each data file read (`fresh`: a new worksheet from the template,
  // or none could be read), and each one written; a false answer makes the
  // save fail (it said why).
  std::function<void(const QString&, bool fresh)> DataRead;
  std::function<bool(const QString&)> DataWritten;

  void LoadData();
  // Writes the data, project and font files; false (after a message naming
  // the file and the reason) when one of them can't be written.
  bool SaveData();
  // Files > Load Data.
  void ChooseDataFile();
  // `wendrel FILE.dbl`: the start-up reads `path` instead of the default
  // data file. Call before the start-up reads; it wins over ReopenOnStart.
  void OpenOnStart(const QString& path);
  // The last dwelling: the start-up reads `path` when it can be read, and
  // otherwise the default data file, after saying so (StartNotice).
  void ReopenOnStart(const QString& path);
  // The end of the first start-up: says why the last dwelling was not
  // reopened, now that the messages speak the window's language.
  void TellStartNotice();
  // Unsaved changes offered for saving before they would be given up: true
  // when there are none, after a successful Save and after Don't save; false
  // after Cancel or a save that failed (the worksheet stays as it is).
  bool OfferToSave();
  // Opens `path` in place of the worksheet shown (a chosen or dropped
  // file), after checking that it can be read and offering to save unsaved
  // changes.
  void OpenDataFile(const QString& path);
  // Files > Save Data only says when the data are saved.
  void ExplainSaving();
  // The next read starts a new worksheet from the template instead of
  // reading the data file (Files > New worksheet…).
  void StartNewOnNextRead() { start_new_ = true; }

 private:
  const WindowContext& context_;
  ProjectPage& project_;
  PartSlots& part_slots_;
  std::function<void()> restart_startup_;
  // The data file in use before Files > Load Data chose another; empty when
  // no such load is under way.
  QString previous_data_file_;
  // The default data file while a file named on the command line is being
  // read at the start; empty otherwise.
  QString start_fallback_;
  // The last dwelling the first read tries; the one it could not read, and
  // why.
  QString reopen_;
  QString unread_last_;
  std::string unread_reason_;
  bool start_new_ = false;
};

}  // namespace wendrel::app
