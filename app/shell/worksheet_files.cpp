#include "app/shell/worksheet_files.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QWidget>

#include "app/frame/assessment_messages.h"
#include "app/shell/data_files.h"
#include "app/frame/status_bar.h"
#include "app/widgets/ui_text.h"
#include "app/frame/window_menus.h"
#include "app/frame/file_filters.h"
#include "layout/control_names.h"
#include "persistence/data_file.h"
#include "persistence/worksheet_template.h"

namespace wendrel::app {

namespace {

const QString kDataSuffix = QStringLiteral("dbl");

// A name typed without an extension gets ".dbl".
QString WithSuffix(QString path) {
  if (QFileInfo(path).suffix().isEmpty()) path += u'.' + kDataSuffix;
  return path;
}

}  // namespace

WorksheetFiles::WorksheetFiles(const WindowContext& context, DataFiles& data_files, std::function<void()> start_new,
                               QObject* parent)
    : QObject(parent), context_(context), data_files_(data_files), start_new_(std::move(start_new)) {
  ConnectMenuActions(context.components,
                     {{MenuAction::kNewWorksheet,
                       [this](QAction*) { NewWorksheet(); }},
                      {MenuAction::kSave, [this](QAction*) { Save(); }},
                      {MenuAction::kSaveAs, [this](QAction*) { SaveAs(); }},
                      {MenuAction::kSaveTemplate, [this](QAction*) { SaveAsTemplate(); }}},
                     this);
  for (QObject* component : context.components.InOrder()) {
    auto* action = qobject_cast<QAction*>(component);
    if (action == nullptr) continue;
    if (action->objectName() == QStringView(ctl::kMn00New)) action->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_N));
    if (action->objectName() == QStringView(ctl::kMn00Save)) action->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_S));
    if (action->objectName() == QStringView(ctl::kMn00SaveAs))
      action->setShortcut(QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S));
  }
  QWidget& window = context.window;
  context.document.Listen([&window, &document = context.document](const DocumentEvent&) {
    window.setWindowModified(document.Modified() != 0);
  });
}

// The save dialog, for a data file's name, beside the data file in use:
// `proposed` is offered (none: the dialog's field starts empty).
std::optional<QString> WorksheetFiles::AskDataFileName(AssessMsg title, const QString& proposed) {
  FileDialogState& dialog = context_.InDataFolder(context_.save_dialog);
  dialog.title = AssessText(title);
  dialog.filter = DataFileFilter();
  dialog.filter_index = 1;
  dialog.file_name = proposed;
  return context_.dialogs.SaveFile(dialog);
}

void WorksheetFiles::NewWorksheet() {
  const std::optional<QString> chosen = AskDataFileName(AssessMsg::kNewWorksheetTitle, QString());
  if (!chosen) return;
  // The work in the window is offered for saving first, as before a load;
  // Cancel keeps it as it is.
  if (!data_files_.OfferToSave()) return;
  context_.document.DataFile = WithSuffix(*chosen);
  start_new_();
}

bool WorksheetFiles::Save() {
  if (!data_files_.SaveData()) return false;
  const QString& path = context_.document.DataFile;
  context_.status_bar.SetPanelText(1, MesText(Msg::kDataFrom) + path);
  context_.status_bar.SetPanelText(0, MesText(Msg::kSaved) + path);
  return true;
}

bool WorksheetFiles::SaveAs() {
  const std::optional<QString> chosen = AskDataFileName(AssessMsg::kSaveAsTitle, context_.document.DataFile);
  if (!chosen) return false;
  WorksheetDocument& document = context_.document;
  const QString previous = document.DataFile;
  document.DataFile = WithSuffix(*chosen);
  // SaveData replaces each file in one step and says what failed; the
  // worksheet then stays on its old file.
  if (!data_files_.SaveData()) {
    document.DataFile = previous;
    return false;
  }
  context_.status_bar.SetPanelText(1, MesText(Msg::kDataFrom) + document.DataFile);
  context_.status_bar.SetPanelText(0, AssessText(AssessMsg::kSavedAs) + document.DataFile);
  ShowFileName();
  return true;
}

void WorksheetFiles::SaveAsTemplate() {
  const QString path = context_.app_dir + QString::fromLatin1(kTemplateFile);
  const FileResult result = WriteDataFile(path.toStdString(), TemplateOf(context_.Ws()));
  if (!result.ok) {
    context_.dialogs.Message(CannotSaveText(path, result.reason, context_.Ws().Opts[opt::kLanguage]));
    return;
  }
  context_.status_bar.SetPanelText(0, AssessText(AssessMsg::kTemplateSaved) + path);
}

void WorksheetFiles::ShowFileName() { context_.window.setWindowTitle(WindowTitleFor(context_.document.DataFile)); }

}  // namespace wendrel::app
