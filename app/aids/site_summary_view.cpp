/*
 * Shows one folder of data files in the site summary window. ShowSite scans the folder into rows_,
 * creates the dialog once and connects its buttons. FillSite then writes the rows into a sortable
 * table and the pressure-test lines into the box below it. Each file cell keeps the index of its
 * entry in rows_, so RowsShown and OpenRow can map the table's sorted order back to rows_.
 * SiteText lays out the shown rows as fixed-width lines for the PDF and the print-out, while the
 * CSV export writes rows_ in scan order. Folder and file choices go through the window context's
 * shared dialog states.
 */
#include "app/aids/site_summary_view.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/frame/file_filters.h"
#include "app/frame/window_menus.h"
#include "app/pages/report_pdf.h"
#include "app/pages/report_print.h"
#include "app/pages/reports_page.h"
#include "app/widgets/results_table.h"
#include "app/widgets/sortable_item.h"
#include "app/widgets/ui_text.h"
#include "compliance/compliance_text.h"
#include "persistence/text_lines.h"

namespace wendrel::app {

namespace {

using compliance::Text;
using compliance::TextOf;

// A compliance text id turned into a QString through its UTF-8 text.
QString Q(Text id) { return FromUtf8(TextOf(id)); }

// The site summary's columns.
enum Column { kFile, kSap, kBand, kDer, kTer, kPass, kFailed, kColumns };

// The pressure tests take a few lines per dwelling type.
constexpr int kTestsLines = 8;

}  // namespace

SiteSummaryWindow::SiteSummaryWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SiteSummaryWindow"));
  setModal(false);
  resize(860, 560);
  auto* layout = new QVBoxLayout(this);
  folder_ = new QLabel(this);
  folder_->setObjectName(QStringLiteral("SiteSummaryFolder"));
  folder_->setTextFormat(Qt::PlainText);
  table_ = NewResultsTable(kColumns, QStringLiteral("SiteSummaryTable"), this);
  // By file name until a click on a heading sorts otherwise.
  table_->horizontalHeader()->setSortIndicator(kFile, Qt::AscendingOrder);
  tests_ = new QPlainTextEdit(this);
  tests_->setObjectName(QStringLiteral("SiteSummaryTests"));
  tests_->setReadOnly(true);
  tests_->setLineWrapMode(QPlainTextEdit::NoWrap);
  tests_->setFont(ReportMemoFont());
  // The tests box is at least eight memo-font lines high, whatever the table's share of the
  // height.
  tests_->setMinimumHeight(QFontMetrics(tests_->font()).lineSpacing() * kTestsLines);
  export_ = new QPushButton(this);
  export_->setObjectName(QStringLiteral("SiteSummaryExport"));
  // Only the PDF button gets its text here. FillSite sets the other captions and the title each
  // time it fills the window, from the current texts.
  pdf_ = new QPushButton(QStringLiteral("PDF…"), this);
  pdf_->setObjectName(QStringLiteral("SiteSummaryPdf"));
  print_ = new QPushButton(this);
  print_->setObjectName(QStringLiteral("SiteSummaryPrint"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(export_);
  buttons->addWidget(pdf_);
  buttons->addWidget(print_);
  layout->addWidget(folder_);
  // The table and the tests box share the height in the ratio 3 to 2.
  layout->addWidget(table_, 3);
  layout->addWidget(tests_, 2);
  layout->addLayout(buttons);
}

SiteSummaryView::SiteSummaryView(const WindowContext& context, std::function<void(const QString&)> open_data_file,
                                 QObject* parent)
    : QObject(parent), context_(context), open_data_file_(std::move(open_data_file)) {
  // The Site summary menu action leads to the folder choice.
  ConnectMenuActions(context.components, {{MenuAction::kSiteSummary, [this](QAction*) { ChooseSiteFolder(); }}},
                     this);
}

void SiteSummaryView::ChooseSiteFolder() {
  FileDialogState& dialog = context_.open_dialog;
  dialog.title = Q(Text::kChooseFolder);
  dialog.filter = DataFileFilter();
  // Starts in the last site folder shown or, before any, in the folder of the current data file.
  dialog.initial_dir = site_folder_.isEmpty() ? DataFileFolder(context_.document.DataFile, context_.app_dir) : site_folder_;
  const std::optional<QString> folder = context_.dialogs.ChooseFolder(dialog);
  // Cancelling the choice changes nothing.
  if (folder) ShowSite(*folder);
}

void SiteSummaryView::ShowSite(const QString& folder) {
  site_folder_ = folder;
  std::string error;
  // Any scan error is shown after FillSite, replacing the folder line that FillSite writes.
  rows_ = compliance::ScanFolder(folder.toStdString(), error);
  // The window is built and connected once. Later folders refill the same window and raise it.
  if (site_ == nullptr) {
    site_ = new SiteSummaryWindow(&context_.window);
    connect(site_->Export(), &QPushButton::clicked, this, [this] { ExportSiteCsv(); });
    connect(site_->Pdf(), &QPushButton::clicked, this, [this] { SavePdf(); });
    connect(site_->Print(), &QPushButton::clicked, this, [this] { Print(); });
    // The double-click passes the row as the table shows it; OpenRow maps it through the file
    // cell.
    connect(site_->Table(), &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenRow(row); });
  }
  FillSite();
  if (!error.empty()) site_->Folder()->setText(folder + QStringLiteral(": ") + FromUtf8(error));
  site_->show();
  site_->raise();
}

void SiteSummaryView::FillSite() {
  const char decimal = context_.separators.decimal;
  QTableWidget* table = site_->Table();
  site_->setWindowTitle(Q(Text::kSiteSummary));
  site_->Export()->setText(Q(Text::kExportCsv));
  site_->Print()->setText(Q(Text::kPrint));
  site_->Folder()->setText(rows_.empty() ? site_folder_ + QStringLiteral(": ") + Q(Text::kNoDataFiles) : site_folder_);
  // Sorting is off while the cells are set, so QTableWidget cannot move rows mid-fill. Turning it
  // back on at the end sorts by the current heading indicator.
  table->setSortingEnabled(false);
  table->clearContents();
  table->setRowCount(static_cast<int>(rows_.size()));
  table->setHorizontalHeaderLabels({Q(Text::kFile), Q(Text::kSapRating), Q(Text::kBand), QStringLiteral("DER"),
                                    QStringLiteral("TER"), Q(Text::kPass), Q(Text::kFailedChecks)});
  const auto number = [decimal](double value) { return FromUtf8(compliance::Number(value, 2, decimal)); };
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
    const compliance::SiteRow& r = rows_[static_cast<std::size_t>(i)];
    auto* file = new SortableItem(FromUtf8(r.name), std::nullopt);
    file->setData(Qt::UserRole + 1, i);  // the row of rows_, whatever the sorting
    table->setItem(i, kFile, file);
    if (!r.readable) {
      // An unreadable file gets empty cells up to the failed-checks column, which holds the
      // reason. Every row then has an item in each column.
      for (int c = kSap; c < kFailed; ++c) table->setItem(i, c, new SortableItem(QString(), std::nullopt));
      table->setItem(i, kFailed, new SortableItem(Q(Text::kUnreadable) + FromUtf8(r.reason), std::nullopt));
      continue;
    }
    table->setItem(i, kSap, new SortableItem(number(r.sap), r.sap));
    table->setItem(i, kBand, new SortableItem(QString(QChar::fromLatin1(r.band)), std::nullopt));
    table->setItem(i, kDer, new SortableItem(number(r.der), r.der));
    table->setItem(i, kTer, new SortableItem(number(r.ter), r.ter));
    table->setItem(i, kPass, new SortableItem(Q(r.pass ? Text::kPasses : Text::kFails), std::nullopt));
    table->setItem(i, kFailed, new SortableItem(FromUtf8(r.failed), std::nullopt));
    // The three numeric columns are right-aligned.
    for (const int c : {kSap, kDer, kTer}) table->item(i, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  table->setSortingEnabled(true);
  table->resizeColumnsToContents();

  // Any non-zero language option picks the Dutch test lines.
  const bool dutch = context_.Ws().Opts[opt::kLanguage] != 0;
  QStringList tests;
  // Worked out from every scanned row against the built-in Part L table.
  for (const std::string& line :
       compliance::SiteTestLines(compliance::SiteTests(rows_, compliance::BuiltInPartLTable()), dutch))
    tests << FromUtf8(line);
  site_->Tests()->setPlainText(tests.join(u'\n'));
}

std::vector<const compliance::SiteRow*> SiteSummaryView::RowsShown() const {
  std::vector<const compliance::SiteRow*> shown;
  // Nothing has been listed before the first site is shown.
  if (site_ == nullptr) return shown;
  const QTableWidget* table = site_->Table();
  for (int i = 0; i < table->rowCount(); ++i) {
    const QTableWidgetItem* item = table->item(i, kFile);
    // A missing file cell, or an index outside rows_, is skipped, so no pointer ever leaves rows_.
    const int index = item != nullptr ? item->data(Qt::UserRole + 1).toInt() : -1;
    if (index >= 0 && index < static_cast<int>(rows_.size())) shown.push_back(&rows_[static_cast<std::size_t>(index)]);
  }
  return shown;
}

QStringList SiteSummaryView::SiteText() const {
  const char decimal = context_.separators.decimal;
  // The title, the folder, then a blank line.
  QStringList lines{Q(Text::kSiteSummary), site_folder_, QString()};
  const std::vector<const compliance::SiteRow*> shown = RowsShown();
  // The name column takes the longer of the heading and the longest name. A 4-character heading
  // with names of up to 9 characters gives a width of 9.
  qsizetype name_width = Q(Text::kFile).size();
  for (const compliance::SiteRow* r : shown) name_width = std::max(name_width, FromUtf8(r->name).size());
  const auto right = [](const QString& text, int width) { return text.rightJustified(width); };
  const auto number = [decimal](double value) { return FromUtf8(compliance::Number(value, 2, decimal)); };
  // The heading uses the same widths as the rows below it: 12 for the SAP rating and 8 each for
  // DER and TER.
  lines << Q(Text::kFile).leftJustified(name_width) + right(Q(Text::kSapRating), 12) + QStringLiteral("  ") +
               Q(Text::kBand) + QStringLiteral("  ") + right(QStringLiteral("DER"), 8) +
               right(QStringLiteral("TER"), 8) + QStringLiteral("  ") + Q(Text::kPass);
  for (const compliance::SiteRow* r : shown) {
    QString line = FromUtf8(r->name).leftJustified(name_width);
    if (!r->readable) {
      lines << line + QStringLiteral("  ") + Q(Text::kUnreadable) + FromUtf8(r->reason);
      continue;
    }
    // The band letter is padded to the width of its heading, so the DER and TER figures line up
    // under theirs.
    line += right(number(r->sap), 12) + QStringLiteral("  ") + QString(QChar::fromLatin1(r->band)).leftJustified(Q(Text::kBand).size()) +
            QStringLiteral("  ") + right(number(r->der), 8) + right(number(r->ter), 8) + QStringLiteral("  ") +
            Q(r->pass ? Text::kPasses : Text::kFails);
    // The failed checks follow the verdict only when there are any.
    if (!r->failed.empty()) line += QStringLiteral("  ") + FromUtf8(r->failed);
    lines << line;
  }
  if (site_ != nullptr) {
    lines << QString();
    // The test lines are read back from the window's box, so the PDF and the print-out match what
    // the window shows.
    lines << site_->Tests()->toPlainText().split(u'\n');
  }
  return lines;
}

void SiteSummaryView::SavePdf() {
  FileDialogState& dialog = context_.save_dialog;
  dialog.initial_dir = site_folder_.isEmpty() ? DataFileFolder(context_.document.DataFile, context_.app_dir) : site_folder_;
  dialog.title = MesText(Msg::kSitePdfTitle);
  dialog.filter = PdfFileFilter();
  dialog.filter_index = 1;
  const std::optional<QString> chosen = context_.dialogs.SaveFile(dialog);
  if (!chosen) return;
  QString path = *chosen;
  // A name without a suffix gets ".pdf"; a name with any suffix is kept as typed.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  // QFontInfo resolves the memo font to the family actually used, and the PDF is written in that
  // family.
  const PdfWriteResult result = WriteReportPdf(path, SiteText(), QFont(QFontInfo(ReportMemoFont()).family()));
  // The failure message follows the worksheet's language option.
  if (!result.ok) context_.dialogs.Message(CannotSaveText(path, result.reason, context_.Ws().Opts[opt::kLanguage]));
}

void SiteSummaryView::Print() {
  // Only a failed print gets a message; other outcomes say nothing.
  if (PrintReportLines(context_.dialogs, MesText(Msg::kPrintSiteTitle), SiteText(),
                       QFont(QFontInfo(ReportMemoFont()).family())) == PrintOutcome::kFailed)
    context_.dialogs.Message(MesText(Msg::kPrintFailed));
}

void SiteSummaryView::ExportSiteCsv() {
  FileDialogState& dialog = context_.save_dialog;
  dialog.initial_dir = site_folder_.isEmpty() ? DataFileFolder(context_.document.DataFile, context_.app_dir) : site_folder_;
  dialog.title = Q(Text::kSaveCsvTitle);
  dialog.filter = CsvFileFilter();
  dialog.filter_index = 1;
  const std::optional<QString> chosen = context_.dialogs.SaveFile(dialog);
  if (!chosen) return;
  QString path = *chosen;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
  // The CSV is built as one text with the header first, then cut into the lines that
  // WriteTextLines takes.
  std::string text = compliance::SiteCsvHeader();
  for (const compliance::SiteRow& r : rows_) text += compliance::SiteCsvRow(r);
  std::vector<std::string> lines;
  // Cuts at each '\n'. A final newline ends the loop without an empty line after it.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  const FileResult written = WriteTextLines(path.toStdString(), lines);
  // The message names the path and the reason the write gave.
  if (!written.ok) context_.dialogs.Message(CannotSaveText(path, written.reason, context_.Ws().Opts[opt::kLanguage]));
}

void SiteSummaryView::OpenRow(int row) {
  if (site_ == nullptr) return;
  const QTableWidgetItem* item = site_->Table()->item(row, kFile);
  if (item == nullptr) return;
  // The index stored in the file cell, not the view row, picks the entry, so a sorted table still
  // opens the right file.
  const int index = item->data(Qt::UserRole + 1).toInt();
  if (index < 0 || index >= static_cast<int>(rows_.size())) return;
  // The row's stored path goes to the callback the view was built with.
  open_data_file_(FromUtf8(rows_[static_cast<std::size_t>(index)].path));
}

}  // namespace wendrel::app
