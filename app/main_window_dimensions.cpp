// The dimensions memo of page 1: a room-by-room list that fills the floor
// boxes 1 to 12, saved to and loaded from a plain text file.
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/main_window.h"
#include "input/dimensions_file.h"
#include "language/messages.h"
#include "persistence/text_lines.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/worksheet.h"

namespace wendrel::app {

namespace {

// Message-table indices, read through MesText or Mes.
constexpr int kSaveFirstQuestion = 5;
constexpr int kBadLineMessage = 7;
constexpr int kClearQuestion = 41;
// The dialogs' filter_index is set to this, choosing the second entry of whatever filter the
// shared dialog state holds.
constexpr int kSecondFilter = 2;
// The Calculate button ignores a memo of fewer lines; with 4 lines Bu0104Click returns at once.
constexpr std::size_t kCalculateMinLines = 5;

// The memo reads its fields by character position.
QFont MemoFont() {
  QFont font(QStringLiteral("Courier New"));
  // The style hint lets Qt fall back to another monospaced font when Courier New is not installed.
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSize(10);
  return font;
}

// Null when the layout built no Me0101; every caller checks before use.
QPlainTextEdit* Memo(const TForm1& form) { return form.Find<QPlainTextEdit>(u"Me0101"); }

// An absent button gives an empty caption, so the dialog opens untitled.
QString ButtonCaption(const TForm1& form, QStringView name) {
  auto* button = form.Find<QAbstractButton>(name);
  return button != nullptr ? button->text() : QString();
}

// The file functions take std::string, so the path goes in the local file-system encoding that
// QFile itself would use.
std::string FileName(const QString& file) { return QFile::encodeName(file).toStdString(); }

}  // namespace

// Without wrapping, each memo line stays one visible row. Every text change, including
// setPlainText and clear, reaches Me0101Change.
void TForm1::WireDimensions() {
  if (QPlainTextEdit* memo = Memo(*this)) {
    memo->setFont(MemoFont());
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setMinimumHeight(160);
    connect(memo, &QPlainTextEdit::textChanged, this, &TForm1::Me0101Change);
  }
  const std::array<std::pair<const char16_t*, void (TForm1::*)()>, 4> buttons{{
      {u"Bu0101", &TForm1::Bu0101Click},
      {u"Bu0102", &TForm1::Bu0102Click},
      {u"Bu0103", &TForm1::Bu0103Click},
      {u"Bu0104", &TForm1::Bu0104Click},
  }};
  // Buttons the layout did not build are skipped.
  for (const auto& [name, handler] : buttons)
    if (auto* button = Find<QAbstractButton>(QStringView(name)))
      connect(button, &QAbstractButton::clicked, this, handler);
}

// No memo gives no lines, which CalcDims treats like an empty memo.
std::vector<std::string> TForm1::DimsLines() const {
  const QPlainTextEdit* memo = Memo(*this);
  if (memo == nullptr) return {};
  return SplitTextLines(memo->toPlainText().toStdString());
}

void TForm1::SetDimsLines(const std::vector<std::string>& lines) {
  QPlainTextEdit* memo = Memo(*this);
  if (memo == nullptr) return;
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) texts << QString::fromStdString(line);
  // This fires textChanged, so any load marks the memo and the worksheet as changed.
  memo->setPlainText(texts.join(u'\n'));
}

bool TForm1::WriteDims(const QString& file) {
  const FileResult result = WriteTextLines(FileName(file), DimsLines());
  if (!result.ok) dialogs_.Message(QString::fromStdString(result.reason) + QStringLiteral(": ") + file);
  return result.ok;
}

bool TForm1::CalcDims() {
  const std::vector<std::string> lines = DimsLines();
  // Qualified so that it reaches the free function; unqualified, the member of the same name would
  // hide it.
  const DimsResult result = wendrel::CalcDims(lines, separators_);
  // True, so callers still run Cycle, but the floor boxes keep their values.
  if (result.status == DimsResult::Status::Empty) return true;  // nothing to do
  if (result.status == DimsResult::Status::BadLine) {
    dialogs_.Message(QString::fromStdString(DimsBadLineMessage(Mes(kBadLineMessage), result)));
    return false;
  }
  // The boxes are stored first so that SetDims shows the new values.
  StoreFloorBoxes(ProgramWorksheet(), result);
  SetDims();
  return true;
}

// The file's lines replace the memo's; a file that can't be read is shown
// with the reason and leaves the memo as it was.
bool TForm1::LoadDimsFile(const QString& file) {
  std::vector<std::string> lines;
  const TextReadResult read = ReadTextLines(FileName(file), lines);
  if (!read.ok) {
    dialogs_.Message(QString::fromStdString(read.reason) + QStringLiteral(": ") + file);
    return false;
  }
  SetDimsLines(lines);
  return true;
}

// "Load Dimensions": the file's lines replace the memo's; no calculation.
void TForm1::Bu0101Click() {
  DlOpen.title = ButtonCaption(*this, u"Bu0101");
  DlOpen.initial_dir = AppDir;
  DlOpen.filter_index = kSecondFilter;
  const std::optional<QString> file = dialogs_.OpenFile(DlOpen);
  if (!file) return;
  if (!LoadDimsFile(*file)) return;
}

// "Save Dimensions": marks the memo changed whatever the dialog's answer,
// so a later double-click load still offers to save.
void TForm1::Bu0102Click() {
  DimsModified = true;
  DlSave.title = ButtonCaption(*this, u"Bu0102");
  DlSave.initial_dir = AppDir;
  DlSave.filter_index = kSecondFilter;
  const std::optional<QString> file = dialogs_.SaveFile(DlSave);
  // A cancelled dialog or a failed write leaves the boxes uncalculated.
  if (!file || !WriteDims(*file)) return;
  if (CalcDims()) Cycle();
}

void TForm1::Bu0103Click() {
  if (!dialogs_.Ask(MesText(kClearQuestion))) return;
  // Clearing fires Me0101Change, so the emptied memo counts as changed.
  if (QPlainTextEdit* memo = Memo(*this)) memo->clear();
}

void TForm1::Bu0104Click() {
  if (DimsLines().size() < kCalculateMinLines) return;
  if (CalcDims()) Cycle();
}

void TForm1::Me0101Change() {
  DimsModified = true;
  SetModified(1);
}

void TForm1::Me0101DblClick() {
  // Declining, or a failed save, does not stop the load below.
  if (DimsModified && dialogs_.Ask(MesText(kSaveFirstQuestion))) SaveDimensions();
  // The filter stays in DlOpen for later dialogs that do not set their own.
  DlOpen.filter = QStringLiteral("All files|*.*");
  const std::optional<QString> file = dialogs_.OpenFile(DlOpen);
  if (!file) return;
  if (!LoadDimsFile(*file)) return;
  if (QPlainTextEdit* memo = Memo(*this)) memo->setVisible(true);
  // Reset after the load, whose setPlainText has just set it through Me0101Change.
  DimsModified = false;
  if (CalcDims()) Cycle();
}

void TForm1::SaveDimensions() {
  const std::optional<QString> file = dialogs_.SaveFile(DlSave);
  // Stays set when the dialog is cancelled or the write fails, so the next load asks again.
  if (file && WriteDims(*file)) DimsModified = false;
}

}  // namespace wendrel::app
