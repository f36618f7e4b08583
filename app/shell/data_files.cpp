#include "app/shell/data_files.h"

#include <QFileInfo>
#include <utility>

#include "app/pages/project_page.h"
#include "app/shell/new_worksheet.h"
#include "app/frame/part_slots.h"
#include "app/frame/status_bar.h"
#include "app/frame/window_menus.h"
#include "app/widgets/ui_text.h"
#include "app/frame/file_filters.h"
#include "persistence/data_file.h"

namespace wendrel::app {

namespace {
std::string Path(const QString& path) { return path.toStdString(); }
}  // namespace

DataFiles::DataFiles(const WindowContext& context, ProjectPage& project, PartSlots& part_slots,
                     std::function<void()> restart_startup, QObject* parent)
    : QObject(parent), context_(context), project_(project), part_slots_(part_slots), restart_startup_(std::move(restart_startup)) {
  ConnectMenuActions(context.components,
                     {{MenuAction::kLoadData, [this](QAction*) { ChooseDataFile(); }},
                      {MenuAction::kSaveData, [this](QAction*) { ExplainSaving(); }}},
                     this);
}

void DataFiles::LoadData() {
  WorksheetDocument& document = context_.document;
  // Files > New worksheet…, or a file named on the command line that does
  // not exist yet: the template, without a word.
  const bool named_new = !start_fallback_.isEmpty() && !QFileInfo::exists(document.DataFile);
  if (std::exchange(start_new_, false) || named_new) {
    start_fallback_.clear();
    previous_data_file_.clear();
    StartFromTemplate(context_, project_);
    if (DataRead) DataRead(document.DataFile, true);
    return;
  }
  if (const QString last = std::exchange(reopen_, QString()); !last.isEmpty()) {
    // Checked first: a last dwelling that can't be read leaves the default
    // data file in use, never a worksheet a save would write over it.
    Worksheet probe;
    const FileResult readable = ReadDataFile(Path(last), probe);
    if (readable.ok) {
      document.DataFile = last;
    } else {
      unread_last_ = last;
      unread_reason_ = readable.reason;
    }
  }
  const FileResult result = ReadDataFile(Path(document.DataFile), document.Ws());
  const QString fallback = std::exchange(start_fallback_, QString());
  if (!result.ok) {
    context_.dialogs.Message(MesText(Msg::kCannotRead) + document.DataFile);
    if (!fallback.isEmpty() && QFileInfo::exists(document.DataFile)) {
      // The file named on the command line is there but unreadable: never
      // start an empty worksheet that a save would write over it.
      document.DataFile = fallback;
      LoadData();
      return;
    }
    if (!previous_data_file_.isEmpty()) {
      // A file chosen with Files > Load Data went away before it was read:
      // back to the file and the worksheet that were open.
      document.DataFile = previous_data_file_;
      previous_data_file_.clear();
      context_.status_bar.SetPanelText(1, MesText(Msg::kDataFrom) + document.DataFile);
      return;
    }
    // The first start: an empty worksheet; the data file is created by the
    // first save.
    document.Ws().Clear();
    project_.LoadProjectData(ProjectFile);
    if (DataRead) DataRead(document.DataFile, true);
    return;
  }
  previous_data_file_.clear();
  project_.LoadProjectData(ProjectFile);
  context_.status_bar.SetPanelText(1, MesText(Msg::kDataFrom) + document.DataFile);
  if (DataRead) DataRead(document.DataFile, false);
  if (FileInUse) FileInUse(document.DataFile);
}

bool DataFiles::SaveData() {
  project_.CommitProjectEdit();
  WorksheetDocument& document = context_.document;
  const FileResult result = WriteDataFile(Path(document.DataFile), document.Ws());
  if (!result.ok) {
    context_.dialogs.Message(CannotSaveText(document.DataFile, result.reason, context_.Ws().Opts[opt::kLanguage]));
    return false;
  }
  if (!project_.SaveProjectData(ProjectFile) || !part_slots_.configuration->SaveFonts()) return false;
  if (DataWritten && !DataWritten(document.DataFile)) return false;
  document.MarkUnmodified();  // the files now hold the worksheet
  if (FileInUse) FileInUse(document.DataFile);
  return true;
}

void DataFiles::ChooseDataFile() {
  FileDialogState& dialog = context_.InDataFolder(context_.open_dialog);
  dialog.title = MesText(Msg::kOpenDataFileTitle);
  dialog.filter = DataFileFilter();
  const std::optional<QString> chosen = context_.dialogs.OpenFile(dialog);
  if (chosen) OpenDataFile(*chosen);
}

void DataFiles::OpenOnStart(const QString& path) {
  reopen_.clear();
  start_fallback_ = context_.document.DataFile;
  context_.document.DataFile = path;
}

void DataFiles::ReopenOnStart(const QString& path) {
  if (start_fallback_.isEmpty()) reopen_ = path;
}

void DataFiles::TellStartNotice() {
  if (unread_last_.isEmpty()) return;
  const QString file = std::exchange(unread_last_, QString());
  context_.dialogs.Message(MesText(Msg::kLastDwellingUnreadable)
                               .arg(file, ReasonText(unread_reason_, context_.Ws().Opts[opt::kLanguage])));
}

bool DataFiles::OfferToSave() {
  WorksheetDocument& document = context_.document;
  if (document.Modified() == 0) return true;
  const QString name = QFileInfo(document.DataFile).fileName();
  switch (context_.dialogs.AskSaveChanges(MesText(Msg::kSaveChangesTo).arg(name))) {
    case SaveChoice::kSave: return SaveData();
    case SaveChoice::kDontSave: return true;
    case SaveChoice::kCancel: break;
  }
  return false;
}

void DataFiles::OpenDataFile(const QString& path) {
  // The chosen file must be readable before anything changes.
  Worksheet probe;
  if (!ReadDataFile(Path(path), probe).ok) {
    context_.dialogs.Message(MesText(Msg::kCannotRead) + path);
    return;
  }
  WorksheetDocument& document = context_.document;
  if (!OfferToSave()) return;

  previous_data_file_ = document.DataFile;
  document.DataFile = path;
  restart_startup_();
}

QString DroppedDataFile(const QList<QUrl>& urls) {
  if (urls.size() != 1 || !urls.front().isLocalFile()) return QString();
  const QString path = urls.front().toLocalFile();
  return path.endsWith(QStringLiteral(".dbl"), Qt::CaseInsensitive) ? path : QString();
}

void DataFiles::ExplainSaving() {
  context_.dialogs.Message(MesText(Msg::kSaveData) + MesText(Msg::kSavedWhenYouQuit));
}

}  // namespace wendrel::app
