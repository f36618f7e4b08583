/*
 * Builds the compliance window and keeps its three pages in step with the worksheet.
 * ComplianceWindow only lays out the widgets: two read-only unwrapped text pages, the inputs panel
 * inside a scroll area, and a row holding the notional check box and the PDF and Print buttons,
 * most captions left empty. ComplianceView creates that window on the first ShowCompliance,
 * connects its check box and buttons, and sets every caption and page in Refresh. While the window
 * is visible, each worksheet redraw also leads to a Refresh through a zero-delay timer. The PDF
 * and the print-out both take PrintedText, so they hold the same lines as the two text pages.
 */
#include "app/aids/compliance_view.h"

#include <QCheckBox>
#include <QDate>
#include <QFileInfo>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "app/aids/box_captions.h"
#include "app/aids/compliance_inputs_panel.h"
#include "app/frame/assessment_messages.h"
#include "app/frame/part_slots.h"
#include "app/pages/report_pdf.h"
#include "app/pages/reports_page.h"
#include "app/frame/window_menus.h"
#include "app/widgets/ui_text.h"
#include "app/worksheet_view/worksheet_display.h"
#include "app/frame/file_filters.h"
#include "compliance/compliance_check.h"
#include "compliance/compliance_text.h"
#include "compliance/regulations_report.h"
#include "compliance/summer_text.h"

namespace wendrel::app {

namespace {

using compliance::Text;
using compliance::TextOf;

// Turns a compliance text id into a QString through its UTF-8 text.
QString Q(Text id) { return FromUtf8(TextOf(id)); }

}  // namespace

ComplianceWindow::ComplianceWindow(const WindowContext& context, std::function<void(const QString&)> help,
                                   QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("ComplianceWindow"));
  setModal(false);
  resize(1160, 680);
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("ComplianceTabs"));
  // Each text page is read-only, unwrapped and in the report font, so every report line stays one
  // line on screen.
  const auto memo = [this](const char* name) {
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QString::fromLatin1(name));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(ReportMemoFont());
    return text;
  };
  text_ = memo("ComplianceText");
  working_ = memo("ComplianceSummerWorking");
  inputs_ = new ComplianceInputsPanel(context, std::move(help), this);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("ComplianceInputsScroll"));
  scroll->setWidget(inputs_);
  // A resizable widget lets the panel take the scroll area's width, with scroll bars only when the
  // panel needs more room than that.
  scroll->setWidgetResizable(true);
  // The tab captions stay empty here; Refresh sets them in the interface language each time it
  // runs.
  tabs_->addTab(text_, QString());
  tabs_->addTab(working_, QString());
  tabs_->addTab(scroll, QString());
  auto* buttons = new QHBoxLayout;
  notional_ = new QCheckBox(this);
  notional_->setObjectName(QStringLiteral("ComplianceNotional"));
  // The PDF button's caption is fixed; Refresh sets the captions of the other controls.
  pdf_ = new QPushButton(QStringLiteral("PDF…"), this);
  pdf_->setObjectName(QStringLiteral("CompliancePdf"));
  print_ = new QPushButton(this);
  print_->setObjectName(QStringLiteral("CompliancePrint"));
  buttons->addWidget(notional_);
  buttons->addStretch();
  buttons->addWidget(pdf_);
  buttons->addWidget(print_);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
}

ComplianceView::ComplianceView(const WindowContext& context, WorksheetDisplay& display, const PartSlots& part_slots,
                               QObject* parent)
    : QObject(parent), context_(context), part_slots_(part_slots) {
  ConnectMenuActions(context.components, {{MenuAction::kCompliance, [this](QAction*) { ShowCompliance(); }}}, this);
  // Live, as the badge: every refresh of the worksheet refreshes the view,
  // once the input that caused it is done (a burst of changes, as an undo
  // of several steps or a paste, refreshes it once), so that typing with
  // the window open stays as quick as without it.
  display.OnShown([this] {
    // A missing or hidden window is skipped, because ShowCompliance refreshes before showing it
    // again; refresh_pending_ lets only one queued Refresh exist at a time.
    if (window_ == nullptr || !window_->isVisible() || refresh_pending_) return;
    refresh_pending_ = true;
    QTimer::singleShot(0, this, [this] {
      refresh_pending_ = false;
      Refresh();
    });
  });
}

namespace {

// The date as the interface language writes it.
std::string Today(bool dutch) {
  // Dutch (Netherlands) when the worksheet's language is Dutch, otherwise English (United
  // Kingdom), in the locale's short date form.
  const QLocale locale(dutch ? QLocale::Dutch : QLocale::English,
                       dutch ? QLocale::Netherlands : QLocale::UnitedKingdom);
  return locale.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

QStringList Lines(const std::vector<std::string>& lines) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) out.append(FromUtf8(line));
  return out;
}

}  // namespace

QStringList ComplianceView::ComplianceText() const {
  const Worksheet& ws = context_.Ws();
  // Any nonzero language slot selects Dutch.
  const bool dutch = ws.Opts[opt::kLanguage] != 0;
  const char decimal = context_.separators.decimal;
  const compliance::RegulationsReport report = compliance::MakeRegulationsReport(ws);
  QStringList lines;
  // An incomplete worksheet, or one with an impossible value, is no dwelling
  // to pass or fail yet: said first, in the badge's words.
  if (const QString withheld = WithheldRatingText(CheckRating(ws)); !withheld.isEmpty())
    lines << AssessText(AssessMsg::kNoBand).arg(withheld) << QString();
  lines += Lines(compliance::RegulationsReportLines(report, dutch, decimal, Today(dutch)));
  // The notional lines need the window's check box, so without a window they are never added.
  if (window_ != nullptr && window_->ShowNotional()->isChecked()) {
    lines.append(QString());
    // Each box by the caption the window gives it, in its language.
    const ComponentList& components = context_.components;
    lines += Lines(compliance::NotionalLines(report.compliance.notional, decimal, [&components](int box) {
      return CaptionOfBox(components, box).toStdString();
    }));
  }
  return lines;
}

QStringList ComplianceView::WorkingText() const {
  const Worksheet& ws = context_.Ws();
  const bool dutch = ws.Opts[opt::kLanguage] != 0;
  return Lines(compliance::SummerWorkingLines(compliance::AssessSummerOverheating(ws), dutch,
                                              context_.separators.decimal));
}

QStringList ComplianceView::PrintedText() const {
  // The form feed is a line of its own between the report and the summer working.
  return ComplianceText() + QStringList{QStringLiteral("\f")} + WorkingText();
}

void ComplianceView::ShowCompliance() {
  // The window is made once and kept; later calls only refresh and raise it. Its F1 help goes to
  // the help window held in part_slots_.
  if (window_ == nullptr) {
    window_ = new ComplianceWindow(
        context_, [this](const QString& topic) { part_slots_.help->ShowHelp(topic); }, &context_.window);
    connect(window_->ShowNotional(), &QCheckBox::toggled, this, [this] { Refresh(); });
    connect(window_->Pdf(), &QPushButton::clicked, this, [this] { SavePdf(); });
    connect(window_->Print(), &QPushButton::clicked, this, [this] { Print(); });
  }
  // Refreshing before show means the window never appears with empty or out-of-date pages.
  Refresh();
  window_->show();
  window_->raise();
}

void ComplianceView::Refresh() {
  if (window_ == nullptr) return;
  window_->setWindowTitle(Q(Text::kReportTitle));
  window_->ShowNotional()->setText(Q(Text::kShowNotional));
  window_->Print()->setText(Q(Text::kPrint));
  window_->Tabs()->setTabText(0, MesText(Msg::kCwReportTab));
  window_->Tabs()->setTabText(1, MesText(Msg::kCwWorkingTab));
  window_->Tabs()->setTabText(2, MesText(Msg::kCwInputsTab));
  const auto show = [](QPlainTextEdit* memo, const QStringList& lines) {
    // setPlainText would otherwise move the view back to the top, so a refresh while reading keeps
    // the reader's place.
    const int scroll = memo->verticalScrollBar()->value();
    memo->setPlainText(lines.join(u'\n'));
    memo->verticalScrollBar()->setValue(scroll);
  };
  show(window_->Text(), ComplianceText());
  show(window_->Working(), WorkingText());
  window_->Inputs()->Fill();
}

void ComplianceView::SavePdf() {
  FileDialogState& dialog = context_.InDataFolder(context_.save_dialog);
  dialog.title = MesText(Msg::kCompliancePdfTitle);
  dialog.filter = PdfFileFilter();
  dialog.filter_index = 1;
  // The offered name is the data file's name with "-compliance.pdf", beside the data file.
  dialog.file_name = NameBesideDataFile(context_.document.DataFile, QStringLiteral("-compliance.pdf"));
  const std::optional<QString> chosen = context_.dialogs.SaveFile(dialog);
  if (!chosen) return;
  QString path = *chosen;
  // ".pdf" is added only when the chosen name has no suffix at all; a name such as "report.txt" is
  // kept as typed.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  const QFont font = ReportMemoFont();
  // QFontInfo gives the family actually used for the report font, so the PDF uses that family.
  const PdfWriteResult result = WriteReportPdf(path, PrintedText(), QFont(QFontInfo(font).family()));
  // A failed write is reported with the path and the reason, in the worksheet's language.
  if (!result.ok) context_.dialogs.Message(CannotSaveText(path, result.reason, context_.Ws().Opts[opt::kLanguage]));
}

void ComplianceView::Print() {
  QPrinter printer(QPrinter::HighResolution);
  // A4 pages with 15 mm margins on every side.
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  printer.setDocName(Q(Text::kReportTitle));
  // Nothing is printed when the print dialog is not accepted.
  if (!context_.dialogs.Print(printer, Q(Text::kReportTitle))) return;
  const QFont font = ReportMemoFont();
  if (!PaintReportPages(printer, printer.resolution(), PrintedText(), QFont(QFontInfo(font).family())))
    context_.dialogs.Message(MesText(Msg::kCwPrintFailed));
}

}  // namespace wendrel::app
