/*
 * Ties the project fields of the main window to the worksheet's ProjData rows. Text reaches a row
 * only when the user leaves a typed-in field or a save commits it, and SetProjectDims writes the
 * rows back into the edits. Clicks on the row labels mark rows as left out of the report, and the
 * labels' tags together form the worksheet's row mask. The plain-text buffer memo is refilled from
 * the rows around loads and saves.
 */
#include "app/pages/project_page.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <optional>

#include "app/frame/status_bar.h"
#include "app/widgets/ui_text.h"
#include "layout/control_names.h"
#include "compliance/compliance_inputs.h"
#include "persistence/project_data.h"

namespace wendrel::app {

namespace {
// Typing in "File Name:" alone doesn't mark the assessment as changed.
constexpr int kFileNameRow = 16;
// The dwelling type's field, below the project file's fields.
constexpr layout::ControlName kDwellingTypeEdit = ctl::kEd1480;

// The labels and edits of rows 2..22.
constexpr layout::ControlName kLabels[] = {
    ctl::kLb1402, ctl::kLb1403, ctl::kLb1404, ctl::kLb1405, ctl::kLb1406, ctl::kLb1407, ctl::kLb1408,
    ctl::kLb1409, ctl::kLb1410, ctl::kLb1411, ctl::kLb1412, ctl::kLb1413, ctl::kLb1414, ctl::kLb1415,
    ctl::kLb1416, ctl::kLb1417, ctl::kLb1418, ctl::kLb1419, ctl::kLb1420, ctl::kLb1421, ctl::kLb1422};
constexpr layout::ControlName kEdits[] = {
    ctl::kEd1402, ctl::kEd1403, ctl::kEd1404, ctl::kEd1405, ctl::kEd1406, ctl::kEd1407, ctl::kEd1408,
    ctl::kEd1409, ctl::kEd1410, ctl::kEd1411, ctl::kEd1412, ctl::kEd1413, ctl::kEd1414, ctl::kEd1415,
    ctl::kEd1416, ctl::kEd1417, ctl::kEd1418, ctl::kEd1419, ctl::kEd1420, ctl::kEd1421, ctl::kEd1422};

// Picks the name at row minus kFirstProjectField, so row 5 gives index 3 (Ed1405 or Lb1405); any
// row outside the field range gives an empty name.
QString FieldName(const layout::ControlName (&names)[kProjectFieldCount], int row) {
  return row >= kFirstProjectField && row <= kLastProjectField ? QStringView(names[row - kFirstProjectField]).toString()
                                                               : QString();
}

std::string Path(const QString& path) { return path.toStdString(); }
}  // namespace

QString ProjectEditName(int row) { return FieldName(kEdits, row); }
QString ProjectLabelName(int row) { return FieldName(kLabels, row); }

// Both use the WindowText role that a QLabel draws its text with, changed on a copy so the label's
// other colours stay.
QColor LabelColour(const QLabel& label) { return label.palette().color(QPalette::WindowText); }

void SetLabelColour(QLabel& label, const QColor& colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
}

// A row whose edit or label isn't found is skipped. Each found control gets this object as event
// filter, which routes leaving a field to StoreField and label clicks to MarkRowForReport.
ProjectPage::ProjectPage(const WindowContext& context, QPlainTextEdit& buffer_memo, QObject* parent)
    : QObject(parent), context_(context), buffer_memo_(buffer_memo) {
  for (int row = kFirstProjectField; row <= kLastProjectField; ++row) {
    if (QLineEdit* edit = ProjectEdit(row)) {
      // The fields' change marks the worksheet modified.
      if (row != kFileNameRow)
        connect(edit, &QLineEdit::textEdited, this, [this] { context_.document.MarkModified(); });
      edit->installEventFilter(this);
    }
    if (QLabel* label = ProjectLabel(row)) label->installEventFilter(this);
  }
  // Stored under compliance::kDwellingTypeRow rather than its tag, and unlike File Name every edit
  // of it marks the worksheet modified.
  if (QLineEdit* edit = DwellingTypeEdit()) {
    connect(edit, &QLineEdit::textEdited, this, [this] { context_.document.MarkModified(); });
    edit->installEventFilter(this);
  }
  ConnectButtons<ProjectPage>(context, this,
                              {{ctl::kBu1401, &ProjectPage::NewProject},
                               {ctl::kBu1402, &ProjectPage::LoadProjectFile},
                               {ctl::kBu1403, &ProjectPage::SaveProjectFile}});
}

// Never consumes an event.
bool ProjectPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
      // A menu that opens, or the window losing activation, leaves the user
      // in the field: only a focus that moves on is an exit.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) StoreField(edit);
    }
  } else if (event->type() == QEvent::MouseButtonPress) {
    if (auto* label = qobject_cast<QLabel*>(watched))
      MarkRowForReport(label, static_cast<QMouseEvent*>(event)->button());
  }
  return QObject::eventFilter(watched, event);
}

QLineEdit* ProjectPage::ProjectEdit(int row) const { return context_.Find<QLineEdit>(ProjectEditName(row)); }
QLabel* ProjectPage::ProjectLabel(int row) const { return context_.Find<QLabel>(ProjectLabelName(row)); }
QLineEdit* ProjectPage::DwellingTypeEdit() const { return context_.Find<QLineEdit>(kDwellingTypeEdit); }

// Only edits whose text differs are set, so a field already showing its row keeps its caret.
// setText emits no textEdited, so a refresh never marks the worksheet modified.
void ProjectPage::SetProjectDims() {
  const Worksheet& ws = context_.Ws();
  for (int row = kFirstProjectField; row <= kLastProjectField; ++row) {
    QLineEdit* edit = ProjectEdit(row);
    const QString text = FromUtf8(ws.ProjData[row].Text());
    if (edit != nullptr && edit->text() != text) edit->setText(text);
  }
  if (QLineEdit* edit = DwellingTypeEdit()) {
    const QString text = FromUtf8(ws.ProjData[compliance::kDwellingTypeRow].Text());
    if (edit->text() != text) edit->setText(text);
  }
}

// One line per row from 1 to kProjectFileRows, empty rows included, so line n holds row n.
void ProjectPage::FillProjectBuffer() {
  QStringList lines;
  for (int row = 1; row <= kProjectFileRows; ++row) lines << FromUtf8(context_.Ws().ProjData[row].Text());
  buffer_memo_.setPlainText(lines.join(u'\n'));
}

void ProjectPage::ReportSaveFailure(const QString& path, const std::string& reason) {
  context_.dialogs.Message(CannotSaveText(path, reason, context_.Ws().Opts[opt::kLanguage]));
}

// A missing file is silent and an unreadable one gets a message; either way the buffer and fields
// show what the rows now hold.
void ProjectPage::LoadProjectData(const QString& path) {
  const ProjectFileResult result = LoadProjectRows(Path(path), context_.Ws());
  if (!result.ok && !result.missing) context_.dialogs.Message(MesText(Msg::kCannotRead) + path);
  FillProjectBuffer();
  SetProjectDims();
}

bool ProjectPage::SaveProjectData(const QString& path) {
  FillProjectBuffer();
  const FileResult result = SaveProjectRows(Path(path), context_.Ws());
  if (!result.ok) ReportSaveFailure(path, result.reason);
  return result.ok;
}

// The reverse of MarkRowForReport: tags and colours are set from the worksheet's mask, tag 1 for a
// row left out and 0 for a printed one.
void ProjectPage::SetProjectLabels() {
  const std::int32_t mask = ProjectRowMask(context_.Ws());
  for (int row = kFirstProjectField; row <= kLastProjectField; ++row) {
    QLabel* label = ProjectLabel(row);
    if (label == nullptr) continue;
    const bool left_out = ProjectRowHidden(mask, row);
    SetTag(label, left_out ? 1 : 0);
    SetLabelColour(*label, left_out ? kLeftOutLabelColour : kPrintedLabelColour);
  }
}

void ProjectPage::StoreField(QLineEdit* edit) {
  // The dwelling type edit is matched by identity, since its tag is no field row; any other edit
  // needs a tag inside the field range, or nothing is stored.
  const int row = edit == DwellingTypeEdit() ? compliance::kDwellingTypeRow : TagOf(edit);
  if ((row < kFirstProjectField || row > kLastProjectField) && row != compliance::kDwellingTypeRow) return;
  // Only what the user typed is stored: a field that shows something else
  // for a while (its place and tag, Debug tools > Set Tags) keeps its row.
  if (!edit->isModified()) return;
  // Marked modified as it was typed.
  const std::string text = edit->text().toStdString();
  context_.document.Change([row, &text](Worksheet& ws) { ws.ProjData[row].SetText(text); }, ModifiedMark::kKeep);
  SetProjectDims();
}

// Stores the field the user is still in, for actions that run without the focus moving on; a focus
// widget that is no project field is left alone.
void ProjectPage::CommitProjectEdit() {
  // The window's own focus child: it stays the field while a question is
  // up in a dialog of its own.
  auto* edit = qobject_cast<QLineEdit*>(context_.window.focusWidget());
  if (edit != nullptr && edit == DwellingTypeEdit()) {
    StoreField(edit);
    return;
  }
  for (int row = kFirstProjectField; edit != nullptr && row <= kLastProjectField; ++row) {
    if (ProjectEdit(row) == edit) {
      StoreField(edit);
      return;
    }
  }
}

// A right click leaves the row out and a left click prints it. Any other button changes no label,
// but the mask is still rebuilt and stored.
void ProjectPage::MarkRowForReport(QLabel* label, Qt::MouseButton button) {
  if (button == Qt::RightButton || button == Qt::LeftButton) {
    const bool left_out = button == Qt::RightButton;
    SetTag(label, left_out ? 1 : 0);
    SetLabelColour(*label, left_out ? kLeftOutLabelColour : kPrintedLabelColour);
  }
  // Rebuilt from every label's tag rather than toggled from the clicked one, so it mirrors the
  // labels as shown; a label that can't be found counts as printed.
  std::int32_t mask = 0;
  for (int row = kFirstProjectField; row <= kLastProjectField; ++row) {
    const QLabel* row_label = ProjectLabel(row);
    mask = WithProjectRowHidden(mask, row, row_label != nullptr && TagOf(row_label) == 1);
  }
  context_.document.Change([mask](Worksheet& ws) { SetProjectRowMask(ws, mask); });
  context_.status_bar.SetPanelText(1, FromUtf8(ProjectRowMaskHex(mask)));
}

// The buffer is emptied and the fields refreshed even when erasing is declined; only rows
// kFirstProjectField to kLastProjectField are cleared.
void ProjectPage::NewProject() {
  if (context_.dialogs.Ask(MesText(Msg::kEraseValues))) {
    context_.document.Change([](Worksheet& ws) {
      for (int row = kFirstProjectField; row <= kLastProjectField; ++row) ws.ProjData[row].SetText({});
    });
  }
  buffer_memo_.clear();
  SetProjectDims();
}

void ProjectPage::LoadProjectFile() {
  const std::optional<QString> chosen = context_.dialogs.OpenFile(context_.InDataFolder(context_.open_dialog));
  if (!chosen) return;
  std::optional<ProjectFileResult> result;
  // The lambda returns true only when the file existed and was read. When read is false, a missing
  // file stays silent, any other failure gets a message, and the buffer and fields are left as
  // they were.
  const bool read = context_.document.Change([&](Worksheet& ws) {
    result = LoadProjectFields(Path(*chosen), ws);
    return !result->missing && result->ok;
  });
  if (!read) {
    if (!result->missing) context_.dialogs.Message(MesText(Msg::kCannotRead) + *chosen);
    return;
  }
  FillProjectBuffer();
  SetProjectDims();
}

void ProjectPage::SaveProjectFile() {
  // The field still being typed in is stored first, so that its text is in the saved file.
  CommitProjectEdit();
  const std::optional<QString> chosen = context_.dialogs.SaveFile(context_.InDataFolder(context_.save_dialog));
  if (!chosen) return;
  FillProjectBuffer();
  const FileResult result = SaveProjectFileWithBackup(Path(*chosen), context_.Ws());
  if (!result.ok) ReportSaveFailure(*chosen, result.reason);
  SetProjectDims();
}

}  // namespace wendrel::app
