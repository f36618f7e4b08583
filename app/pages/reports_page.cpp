#include "app/pages/reports_page.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "app/frame/assessment_messages.h"
#include "app/pages/report_pdf.h"
#include "app/pages/report_print.h"
#include "app/pages/widget_report_view.h"
#include "app/widgets/ui_text.h"
#include "app/worksheet_view/worksheet_display.h"
#include "app/frame/file_filters.h"
#include "layout/control_names.h"
#include "persistence/text_lines.h"
#include "report/report_generator.h"

namespace wendrel::app {

namespace {

constexpr int kMemoFontPixels = 13;
// The memo shows a page's worth of the report at once: this many lines.
constexpr int kMemoVisibleLines = 34;
const QString kPdfSuffix = QStringLiteral("pdf");
const QString kReportPdfSuffix = QStringLiteral("-report.pdf");

// Every character as wide as every other: the columns line up.
bool LinesUp(const QFont& font) {
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(u'0');
  return width > 0 && metrics.horizontalAdvance(u'i') == width && metrics.horizontalAdvance(u'W') == width &&
         metrics.horizontalAdvance(u' ') == width;
}

std::string FileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

QFont ReportMemoFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(kMemoFontPixels);
  if (LinesUp(font)) return font;
  font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(kMemoFontPixels);
  return font;
}

ReportsPage::ReportsPage(const WindowContext& context, WorksheetDisplay& display)
    : context_(context), display_(display), memo_(context.Find<QPlainTextEdit>(ctl::kMe15Report)) {
  if (memo_ != nullptr) {
    memo_->setFont(ReportMemoFont());
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo_->setReadOnly(false);
    const int frame = 2 * memo_->frameWidth() + memo_->horizontalScrollBar()->sizeHint().height();
    memo_->setMinimumHeight(QFontMetrics(memo_->font()).lineSpacing() * kMemoVisibleLines + frame);
  }
  ConnectButtons<ReportsPage>(
      context, this,
      {{ctl::kBu1501, &ReportsPage::Preview}, {ctl::kBu1502, &ReportsPage::Save}, {ctl::kBu1503, &ReportsPage::SavePdf},
       {ctl::kBu1504, &ReportsPage::Print}});
}

void ReportsPage::Preview() {
  if (memo_ == nullptr) return;
  // In tag mode this only says so; the report then shows the tag labels.
  display_.ShowWorksheet();
  WidgetViewSettings settings;
  settings.decimal_separator = std::string(1, context_.separators.decimal);
  settings.date_time_text = ReportDateTimeText(QLocale(), Clock());  // the system's unless set otherwise
  const WidgetReportView view(context_.components, context_.Ws(),
                              [](int index) { return MesText(index).toStdString(); }, std::move(settings));
  report::ReportLines report_lines = report::BuildReport(view);
  // After the designed report: the dwelling's constructions and their working.
  report::AppendConstructionsSection(context_.document.Constructions, context_.Ws(), context_.separators.decimal,
                                     report_lines);
  QStringList lines;
  for (const std::string& line : report_lines) lines.append(FromUtf8(line));
  memo_->setPlainText(lines.join(u'\n'));
}

QStringList ReportsPage::MemoLines() const {
  QStringList lines;
  if (memo_ == nullptr || memo_->document()->isEmpty()) return lines;
  // Block by block, so the text stays as typed (the document's plain text
  // would turn no-break spaces into blanks).
  for (QTextBlock block = memo_->document()->begin(); block.isValid(); block = block.next())
    lines.append(block.text().split(QChar::LineSeparator));
  return lines;
}

void ReportsPage::ShowWriteFailure(const QString& path, const std::string& reason) {
  context_.dialogs.Message(CannotSaveText(path, reason, context_.Ws().Opts[opt::kLanguage]));
}

// The dialog is used as its last use left it, in the data file's folder: the
// report sets none of its other settings, and a chosen name is taken as it is.
void ReportsPage::Save() {
  const std::optional<QString> path = context_.dialogs.SaveFile(context_.InDataFolder(context_.save_dialog));
  if (!path) return;
  std::vector<std::string> lines;
  for (const QString& line : MemoLines()) lines.push_back(line.toStdString());
  const FileResult result = WriteTextLines(FileName(*path), lines);
  if (!result.ok) ShowWriteFailure(*path, result.reason);
}

std::optional<QStringList> ReportsPage::LinesToHandOut() {
  // A report of a worksheet without its basics would go to a client as if
  // its rating meant something: asked first.
  const RatingCheck check = CheckRating(context_.Ws());
  if (!check.missing.empty() && !context_.dialogs.Ask(AssessText(AssessMsg::kExportIncomplete).arg(check.missing.size())))
    return std::nullopt;
  if (!check.impossible.empty() &&
      !context_.dialogs.Ask(AssessText(AssessMsg::kExportImpossible).arg(check.impossible.size())))
    return std::nullopt;
  // Handed out all the same, it says first why its rating has no band.
  QStringList lines = MemoLines();
  if (const QString withheld = WithheldRatingText(check); !withheld.isEmpty())
    lines = QStringList{AssessText(AssessMsg::kNoBand).arg(withheld), QString()} + lines;
  return lines;
}

// Unlike Save, the PDF sets the dialog's title and filter and proposes the
// worksheet report's own name beside the data file, "<name>-report.pdf" (the
// improvements and compliance reports have theirs); a name typed without any
// extension gets ".pdf", since a PDF without it would not open in a viewer
// by a double-click.
void ReportsPage::SavePdf() {
  const std::optional<QStringList> lines = LinesToHandOut();
  if (!lines) return;
  FileDialogState& dialog = context_.InDataFolder(context_.save_dialog);
  dialog.title = MesText(Msg::kReportPdfTitle);
  dialog.filter = PdfFileFilter();
  dialog.filter_index = 1;
  dialog.file_name = NameBesideDataFile(context_.document.DataFile, kReportPdfSuffix);
  const std::optional<QString> chosen = context_.dialogs.SaveFile(dialog);
  if (!chosen) return;
  QString path = *chosen;
  if (QFileInfo(path).suffix().isEmpty()) path += u'.' + kPdfSuffix;
  const QFont font = memo_ != nullptr ? memo_->font() : ReportMemoFont();
  const PdfWriteResult result = WriteReportPdf(path, *lines, QFont(QFontInfo(font).family()));
  if (!result.ok) ShowWriteFailure(path, result.reason);
}

// The memo's lines as the PDF has them, on the printer the print dialog
// chooses.
void ReportsPage::Print() {
  const std::optional<QStringList> lines = LinesToHandOut();
  if (!lines) return;
  const QFont font = memo_ != nullptr ? memo_->font() : ReportMemoFont();
  if (PrintReportLines(context_.dialogs, MesText(Msg::kPrintReportTitle), *lines, QFont(QFontInfo(font).family())) ==
      PrintOutcome::kFailed)
    context_.dialogs.Message(MesText(Msg::kPrintFailed));
}

}  // namespace wendrel::app
