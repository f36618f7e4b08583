/*
 * Wires the page's dimensions memo to four buttons and a double-click on its viewport. The memo
 * text is split into lines that go three ways: to a text file, into the memo from a file, or
 * through CalcDims into the floor boxes as one document change that keeps the Modified mark.
 * DimsModified is set by every memo edit and by the save button, and is cleared only after a
 * double-click load or a SaveDimensions that wrote a file. Filling the memo from a file fires
 * textChanged, so the flag must be cleared after the load, never before it.
 */
#include "app/worksheet_view/dimensions_memo.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFile>
#include <QPlainTextEdit>

#include "app/widgets/event_hook.h"
#include "app/widgets/ui_text.h"
#include "input/dimensions_file.h"
#include "layout/control_names.h"
#include "persistence/text_lines.h"

namespace wendrel::app {

namespace {

constexpr int kSecondFilter = 2;
// With fewer lines the Calculate button does nothing and shows no message; a memo of four lines
// returns at once.
constexpr std::size_t kCalculateMinLines = 5;

// The memo reads its fields by character position.
QFont MemoFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSize(10);
  return font;
}

// Converts to Qt's local 8-bit file-name encoding for the std::string file functions.
std::string FileName(const QString& file) { return QFile::encodeName(file).toStdString(); }

}  // namespace

DimensionsMemo::DimensionsMemo(const WindowContext& context, QObject* parent)
    : QObject(parent), context_(context), memo_(context.Find<QPlainTextEdit>(ctl::kMe0101)) {
  if (memo_ != nullptr) {
    memo_->setFont(MemoFont());
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setMinimumHeight(160);
    connect(memo_, &QPlainTextEdit::textChanged, this, &DimensionsMemo::MemoChanged);
    // Double-clicks land on the viewport.
    auto* hook = new EventHook(this, [this](QObject*, QEvent* event) {
      // Other events pass through, and the double-click itself is consumed.
      if (event->type() != QEvent::MouseButtonDblClick) return false;
      LoadFileAndCalculate();
      return true;
    });
    hook->Watch(memo_->viewport());
  }
  ConnectButtons<DimensionsMemo>(context, this,
                                 {{ctl::kBu0101, &DimensionsMemo::LoadFile},
                                  {ctl::kBu0102, &DimensionsMemo::SaveFileAndCalculate},
                                  {ctl::kBu0103, &DimensionsMemo::Clear},
                                  {ctl::kBu0104, &DimensionsMemo::Calculate}});
}

QString DimensionsMemo::ButtonCaption(QStringView name) const {
  auto* button = context_.Find<QAbstractButton>(name);
  // An empty caption when the button is missing, which leaves the dialog title empty.
  return button != nullptr ? button->text() : QString();
}

std::vector<std::string> DimensionsMemo::DimsLines() const {
  if (memo_ == nullptr) return {};
  return SplitTextLines(memo_->toPlainText().toStdString());
}

void DimensionsMemo::SetDimsLines(const std::vector<std::string>& lines) {
  if (memo_ == nullptr) return;
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) texts << FromUtf8(line);
  // setPlainText emits textChanged, so MemoChanged sets DimsModified and marks the document
  // modified.
  memo_->setPlainText(texts.join(u'\n'));
}

bool DimensionsMemo::WriteDims(const QString& file) {
  const FileResult result = WriteTextLines(FileName(file), DimsLines());
  // The reason is shown in the language from Opts, followed by the file name.
  if (!result.ok) context_.dialogs.Message(
      ReasonText(result.reason, context_.Ws().Opts[opt::kLanguage]) + QStringLiteral(": ") + file);
  return result.ok;
}

bool DimensionsMemo::CalcDims() {
  const DimsResult result = wendrel::CalcDims(DimsLines(), context_.separators);
  if (result.status == DimsResult::Status::BadLine) {
    context_.dialogs.Message(FromUtf8(DimsBadLineMessage(MessageText(Msg::kBadDimensionsLine), result)));
    return false;
  }
  // Recalculated even when the memo holds no rooms: the floor boxes as typed.
  context_.document.Change(
      [&result](Worksheet& ws) {
        if (result.status != DimsResult::Status::Empty) StoreFloorBoxes(ws, result);
      },
      ModifiedMark::kKeep);
  return true;
}

// The file's lines replace the memo's; a file that can't be read is shown
// with the reason and leaves the memo as it was.
bool DimensionsMemo::LoadDimsFile(const QString& file) {
  std::vector<std::string> lines;
  const TextReadResult read = ReadTextLines(FileName(file), lines);
  if (!read.ok) {
    context_.dialogs.Message(ReasonText(read.reason, context_.Ws().Opts[opt::kLanguage]) + QStringLiteral(": ") + file);
    return false;
  }
  SetDimsLines(lines);
  return true;
}

// No calculation.
void DimensionsMemo::LoadFile() {
  FileDialogState& dialog = context_.InDataFolder(context_.open_dialog);
  dialog.title = ButtonCaption(ctl::kBu0101);
  // Both the load and save buttons open their dialog on this same filter index.
  dialog.filter_index = kSecondFilter;
  if (const std::optional<QString> file = context_.dialogs.OpenFile(dialog)) LoadDimsFile(*file);
}

// Marks the memo changed whatever the dialog's answer, so a later
// double-click load still offers to save.
void DimensionsMemo::SaveFileAndCalculate() {
  DimsModified = true;
  FileDialogState& dialog = context_.InDataFolder(context_.save_dialog);
  dialog.title = ButtonCaption(ctl::kBu0102);
  dialog.filter_index = kSecondFilter;
  const std::optional<QString> file = context_.dialogs.SaveFile(dialog);
  // Nothing is calculated when the dialog is cancelled or the write fails.
  if (!file || !WriteDims(*file)) return;
  CalcDims();
}

void DimensionsMemo::Clear() {
  // Answering no leaves the memo untouched; clear() also fires MemoChanged.
  if (!context_.dialogs.Ask(MesText(Msg::kClearDimensions))) return;
  if (memo_ != nullptr) memo_->clear();
}

void DimensionsMemo::Calculate() {
  if (DimsLines().size() < kCalculateMinLines) return;
  CalcDims();
}

void DimensionsMemo::MemoChanged() {
  DimsModified = true;
  context_.document.MarkModified();
}

void DimensionsMemo::LoadFileAndCalculate() {
  // Declining the question, or cancelling the save dialog, still goes on to the load, which
  // replaces the unsaved lines.
  if (DimsModified && context_.dialogs.Ask(MesText(Msg::kSaveDimensionsFirst))) SaveDimensions();
  // The filter is assigned on the shared open dialog, which the Load button also uses.
  context_.open_dialog.filter = QStringLiteral("All files|*.*");
  const std::optional<QString> file = context_.dialogs.OpenFile(context_.InDataFolder(context_.open_dialog));
  if (!file || !LoadDimsFile(*file)) return;
  if (memo_ != nullptr) memo_->setVisible(true);
  // Must come after LoadDimsFile, whose setPlainText set the flag through MemoChanged.
  DimsModified = false;
  CalcDims();
}

void DimensionsMemo::SaveDimensions() {
  const std::optional<QString> file = context_.dialogs.SaveFile(context_.InDataFolder(context_.save_dialog));
  // The flag stays set when no file is chosen or the write fails.
  if (file && WriteDims(*file)) DimsModified = false;
}

}  // namespace wendrel::app
