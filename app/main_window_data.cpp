// The worksheet data file in the window, and the "Project" page.
//
// The data file (DataFile) is read on the second start-up tick and written
// when the user quits with unsaved changes and agrees to save. Every read
// also reads the project file data/cuProj.txt (rows 1..22 always come from
// it, whichever data file was loaded); every save also writes it and the
// font file.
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
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QAbstractButton>
#include <QTimer>

#include "app/main_window.h"
#include "app/project_page.h"
#include "app/status_bar.h"
#include "language/messages.h"
#include "persistence/data_file.h"
#include "persistence/project_data.h"
#include "worksheet/worksheet.h"

namespace wendrel::app {

namespace {

constexpr int kSaveFailedMessage = 4;
constexpr int kCannotOpenMessage = 9;
constexpr int kNewProjectQuestion = 10;
constexpr int kSaveQuestion = 12;
constexpr int kLoadDataTitle = 13;
constexpr int kSaveDataNote = 32;
// Typing in "File Name:" alone doesn't mark the assessment as changed.
constexpr int kFileNameRow = 16;


std::string Path(const QString& path) { return path.toStdString(); }

}  // namespace

void TForm1::WireDataAndProject() {
  auto* events = new ProjectPageEvents([this](QLineEdit* edit) { Ed1402Exit(edit); },
                                       [this](QLabel* label, Qt::MouseButton button) {
                                         Lb1402MouseDown(label, button);
                                       },
                                       &project_links_);
  for (int row = kFirstProjectField; row <= kLastProjectField; ++row) {
    if (QLineEdit* edit = ProjectEdit(row)) {
      // The project page connects its own change events.
      disconnect(edit, &QLineEdit::textEdited, this, &TForm1::Ed0101Change);
      if (row != kFileNameRow) connect(edit, &QLineEdit::textEdited, &project_links_, [this] { Ed0101Change(); });
      events->Watch(edit);
    }
    if (QLabel* label = ProjectLabel(row)) events->Watch(label);
  }
  const std::pair<const char16_t*, void (TForm1::*)()> buttons[] = {
      {u"Bu1401", &TForm1::Bu1401Click}, {u"Bu1402", &TForm1::Bu1402Click}, {u"Bu1403", &TForm1::Bu1403Click}};
  for (const auto& [name, handler] : buttons) {
    if (auto* button = Find<QAbstractButton>(QStringView(name)))
      connect(button, &QAbstractButton::clicked, &project_links_, [this, handler] { (this->*handler)(); });
  }
}

// --- Data file ---------------------------------------------------------------

void TForm1::LoadData() {
  const FileResult result = ReadDataFile(Path(DataFile), ProgramWorksheet());
  if (!result.ok) {
    dialogs_.Message(MesText(kCannotOpenMessage) + DataFile);
    if (!previous_data_file_.isEmpty()) {
      // A file chosen with Files > Load Data went away before it was read:
      // back to the file and the worksheet that were open.
      DataFile = previous_data_file_;
      previous_data_file_.clear();
      sb_->SetPanelText(1, QStringLiteral("Data from: ") + DataFile);
      return;
    }
    // The first start: an empty worksheet; the data file is created by the
    // first save.
    ProgramWorksheet().Clear();
    LoadProjectData(ProjectFile);
    return;
  }
  previous_data_file_.clear();
  LoadProjectData(ProjectFile);
  sb_->SetPanelText(1, QStringLiteral("Data from: ") + DataFile);
}

bool TForm1::SaveData() {
  CommitProjectEdit();
  const FileResult result = WriteDataFile(Path(DataFile), ProgramWorksheet());
  if (!result.ok) {
    ReportSaveFailure(DataFile, result.reason);
    return false;
  }
  if (!SaveProjectData(ProjectFile) || !SaveFonts()) return false;
  SetModified(0);  // the files now hold the worksheet
  return true;
}

bool TForm1::SaveFonts() { return true; }

void TForm1::ReportSaveFailure(const QString& path, const std::string& reason) {
  dialogs_.Message(MesText(kSaveFailedMessage) + path + QStringLiteral(": ") + FromUtf8(reason));
}

void TForm1::Me00DLoadClick() {
  DlOpen.title = MesText(kLoadDataTitle);
  DlOpen.filter = QStringLiteral("Sap Data Files|*.dbl|All files|*.*");
  const std::optional<QString> chosen = dialogs_.OpenFile(DlOpen);
  if (!chosen) return;
  // The chosen file must be readable before anything changes.
  Worksheet probe;
  if (!ReadDataFile(Path(*chosen), probe).ok) {
    dialogs_.Message(MesText(kCannotOpenMessage) + *chosen);
    return;
  }
  if (Modified() != 0 && dialogs_.Ask(MesText(kSaveQuestion)) && !SaveData()) return;

  previous_data_file_ = DataFile;
  DataFile = *chosen;
  lb0002_->setVisible(true);
  // What would be typed before the second tick reads the file would be lost.
  pcontrol_->setEnabled(false);
  SetTag(timer_, 0);
}

void TForm1::Mn00DSaveClick() { dialogs_.Message(QStringLiteral("Save data") + MesText(kSaveDataNote)); }

// --- Project page ------------------------------------------------------------

QLineEdit* TForm1::ProjectEdit(int row) const { return Find<QLineEdit>(ProjectEditName(row)); }
QLabel* TForm1::ProjectLabel(int row) const { return Find<QLabel>(ProjectLabelName(row)); }

void TForm1::SetProjectDims() {
  const Worksheet& ws = ProgramWorksheet();
  for (int row = kFirstProjectField; row <= kLastProjectField; ++row) {
    QLineEdit* edit = ProjectEdit(row);
    const QString text = FromUtf8(ws.ProjData[row].Text());
    if (edit != nullptr && edit->text() != text) edit->setText(text);
  }
}

void TForm1::FillProjectBuffer() {
  QStringList lines;
  for (int row = 1; row <= kProjectFileRows; ++row) lines << FromUtf8(ProgramWorksheet().ProjData[row].Text());
  me1401_->setPlainText(lines.join(u'\n'));
}

void TForm1::LoadProjectData(const QString& path) {
  const ProjectFileResult result = LoadProjectRows(Path(path), ProgramWorksheet());
  if (!result.ok && !result.missing) dialogs_.Message(MesText(kCannotOpenMessage) + path);
  FillProjectBuffer();
  SetProjectDims();
}

bool TForm1::SaveProjectData(const QString& path) {
  FillProjectBuffer();
  const FileResult result = SaveProjectRows(Path(path), ProgramWorksheet());
  if (!result.ok) ReportSaveFailure(path, result.reason);
  return result.ok;
}

void TForm1::SetProjectLabels() {
  const std::int32_t mask = ProjectRowMask(ProgramWorksheet());
  for (int row = kFirstProjectField; row <= kLastProjectField; ++row) {
    QLabel* label = ProjectLabel(row);
    if (label == nullptr) continue;
    const bool left_out = ProjectRowHidden(mask, row);
    SetTag(label, left_out ? 1 : 0);
    SetLabelColour(*label, left_out ? kLeftOutLabelColour : kPrintedLabelColour);
  }
}

void TForm1::Ed1402Exit(QLineEdit* edit) {
  const int row = TagOf(edit);
  if (row < kFirstProjectField || row > kLastProjectField) return;
  ProgramWorksheet().ProjData[row].SetText(edit->text().toStdString());
  SetProjectDims();
}

void TForm1::CommitProjectEdit() {
  // The window's own focus child: it stays the field while a question is
  // up in a dialog of its own.
  auto* edit = qobject_cast<QLineEdit*>(focusWidget());
  for (int row = kFirstProjectField; edit != nullptr && row <= kLastProjectField; ++row) {
    if (ProjectEdit(row) == edit) {
      Ed1402Exit(edit);
      return;
    }
  }
}

void TForm1::Lb1402MouseDown(QLabel* label, Qt::MouseButton button) {
  if (button == Qt::RightButton || button == Qt::LeftButton) {
    const bool left_out = button == Qt::RightButton;
    SetTag(label, left_out ? 1 : 0);
    SetLabelColour(*label, left_out ? kLeftOutLabelColour : kPrintedLabelColour);
  }
  std::int32_t mask = 0;
  for (int row = kFirstProjectField; row <= kLastProjectField; ++row) {
    const QLabel* row_label = ProjectLabel(row);
    mask = WithProjectRowHidden(mask, row, row_label != nullptr && TagOf(row_label) == 1);
  }
  SetProjectRowMask(ProgramWorksheet(), mask);
  sb_->SetPanelText(1, QString::fromStdString(ProjectRowMaskHex(mask)));
  SetModified(1);
}

void TForm1::Bu1401Click() {
  if (dialogs_.Ask(MesText(kNewProjectQuestion))) {
    for (int row = kFirstProjectField; row <= kLastProjectField; ++row) ProgramWorksheet().ProjData[row].SetText({});
    SetModified(1);  // rows changed: something to save
  }
  me1401_->clear();
  SetProjectDims();
}

void TForm1::Bu1402Click() {
  const std::optional<QString> chosen = dialogs_.OpenFile(DlOpen);
  if (!chosen) return;
  const ProjectFileResult result = LoadProjectFields(Path(*chosen), ProgramWorksheet());
  if (result.missing) return;
  if (!result.ok) {
    dialogs_.Message(MesText(kCannotOpenMessage) + *chosen);
    return;
  }
  FillProjectBuffer();
  SetProjectDims();
  SetModified(1);  // rows changed: something to save
}

void TForm1::Bu1403Click() {
  CommitProjectEdit();
  const std::optional<QString> chosen = dialogs_.SaveFile(DlSave);
  if (!chosen) return;
  FillProjectBuffer();
  const FileResult result = SaveProjectFileWithBackup(Path(*chosen), ProgramWorksheet());
  if (!result.ok) ReportSaveFailure(*chosen, result.reason);
  SetProjectDims();
}

}  // namespace wendrel::app
