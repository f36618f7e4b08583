/*
 * Shows and outputs the energy certificate of the current worksheet. CertificateWindow keeps its
 * own copy of the certificate, and each of its two page views holds a pointer to that copy and
 * paints one page of it. CertificatePart connects the menu action and the page-11 button to Open
 * and creates the window on first use. It builds each certificate with Make, from the worksheet,
 * the measures file for its language, the kept assessor and today's date. Every document event
 * refreshes a visible window. Saving as PDF and printing both call Make again rather than reusing
 * the shown copy.
 */
#include "app/aids/certificate_window.h"

#include "layout/control_names.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/frame/file_filters.h"
#include "app/frame/window_menus.h"
#include "app/pages/report_pdf.h"
#include "app/widgets/ui_text.h"
#include "drawing/certificate_pages.h"
#include "input/measures_file.h"
#include "report/report_date.h"
#include "settings/certificate_assessor.h"
#include "settings/preferences.h"

namespace wendrel::app {

namespace {

constexpr layout::ControlName kCertificateButton = ctl::kBu1160;
const QString kPdfSuffix = QStringLiteral("pdf");
// Added to the data file's name to propose the PDF's name.
const QString kCertificateSuffix = QStringLiteral("-certificate.pdf");
// A page of the preview, in pixels: A4's shape.
constexpr int kPreviewPageWidth = 460;
// 460 by 650 is a ratio of about 1 to 1.41, close to the 1 to √2 of A4.
constexpr int kPreviewPageHeight = 650;

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

CertificatePageView::CertificatePageView(int page, QWidget* parent) : QWidget(parent), page_(page) {
  // Object names run CertificatePage1 and CertificatePage2, from the zero-based page number.
  setObjectName(QStringLiteral("CertificatePage%1").arg(page + 1));
  // The minimum is half the preferred size, 230 by 325.
  setMinimumSize(kPreviewPageWidth / 2, kPreviewPageHeight / 2);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Only a pointer is kept, so the certificate must outlive this view. The window passes its own
// member, which is replaced in place by each Show.
void CertificatePageView::ShowCertificate(const report::EnergyCertificate* certificate) {
  certificate_ = certificate;
  update();
}

QSize CertificatePageView::sizeHint() const { return {kPreviewPageWidth, kPreviewPageHeight}; }

void CertificatePageView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // Grey surround, with the page drawn 6 px in from each edge.
  painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
  if (certificate_ != nullptr)
    drawing::PaintCertificatePage(painter, QRectF(rect()).adjusted(6, 6, -6, -6), *certificate_, page_);
}

CertificateWindow::CertificateWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CertificateWindow"));
  setModal(false);
  // 2*460+60 = 980 wide and 650+90 = 740 high: both pages side by side plus margins and the button
  // row.
  resize(2 * kPreviewPageWidth + 60, kPreviewPageHeight + 90);
  auto* layout = new QVBoxLayout(this);
  auto* sheet = new QWidget;
  auto* both = new QHBoxLayout(sheet);
  // pages_ holds two views, so kCertificatePageCount must not exceed two.
  for (int page = 0; page < drawing::kCertificatePageCount; ++page) {
    pages_[static_cast<std::size_t>(page)] = new CertificatePageView(page, sheet);
    both->addWidget(pages_[static_cast<std::size_t>(page)]);
  }
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setWidget(sheet);
  pdf_ = new QPushButton(MesText(Msg::kCertificateSavePdf), this);
  pdf_->setObjectName(QStringLiteral("CertificatePdf"));
  print_ = new QPushButton(MesText(Msg::kCertificatePrint), this);
  print_->setObjectName(QStringLiteral("CertificatePrint"));
  assessor_ = new QPushButton(MesText(Msg::kCertificateChangeAssessor), this);
  assessor_->setObjectName(QStringLiteral("CertificateAssessor"));
  auto* close = new QPushButton(MesText(Msg::kCertificateClose), this);
  close->setObjectName(QStringLiteral("CertificateClose"));
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(pdf_);
  buttons->addWidget(print_);
  buttons->addWidget(assessor_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addWidget(scroll, 1);
  layout->addLayout(buttons);
}

void CertificateWindow::Show(const report::EnergyCertificate& certificate) {
  // Stored before the views are told, so their pointers refer to the new copy.
  certificate_ = certificate;
  setWindowTitle(FromUtf8(certificate_.captions.title));
  // The buttons follow the interface language.
  pdf_->setText(MesText(Msg::kCertificateSavePdf));
  print_->setText(MesText(Msg::kCertificatePrint));
  assessor_->setText(MesText(Msg::kCertificateChangeAssessor));
  for (CertificatePageView* page : pages_) page->ShowCertificate(&certificate_);
  show();
  // show and raise also bring an already open, non-modal window to the front.
  raise();
}

CertificatePart::CertificatePart(const WindowContext& context, QObject* parent) : QObject(parent), context_(context) {
  ConnectMenuActions(context.components, {{MenuAction::kCertificate, [this](QAction*) { Open(); }}}, this);
  ConnectButtons(context, this, {{kCertificateButton, &CertificatePart::Open}});
  // Refresh ignores the event and only rebuilds when the window is open and visible.
  context.document.Listen([this](const DocumentEvent&) { Refresh(); });
}

report::EnergyCertificate CertificatePart::Make() const {
  const Worksheet& ws = context_.Ws();
  // Language option 0 picks English, and any other value picks Dutch, both for the measures file
  // and for the date style.
  const std::int32_t language = ws.Opts[opt::kLanguage];
  const MeasureList measures = ReadMeasuresFile(MeasuresFileFor(context_.app_dir.toStdString(), language));
  report::CertificateInputs inputs;
  // Without a kept assessor, the name and accreditation number stay at the inputs' defaults.
  if (const auto assessor = settings::ReadCertificateAssessor(context_.app_dir.toStdString())) {
    inputs.assessor_name = assessor->name;
    inputs.accreditation_number = assessor->accreditation_number;
  }
  std::tm today = report::LocalTimeNow();
  today.tm_hour = today.tm_min = today.tm_sec = 0;  // the date alone
  inputs.date = report::FormatReportDateTime(today, language == 0 ? report::DateStyle::English
                                                                  : report::DateStyle::Dutch);
  inputs.decimal_mark = std::string(1, context_.separators.decimal);
  return report::MakeEnergyCertificate(ws, measures.measures, inputs);
}

bool CertificatePart::AskAssessor() {
  const std::string folder = context_.app_dir.toStdString();
  // On the first question there is nothing kept, so the fields start empty.
  const settings::CertificateAssessor kept = settings::ReadCertificateAssessor(folder).value_or(settings::CertificateAssessor{});
  const std::optional<QStringList> answer =
      context_.dialogs.AskValues(MesText(Msg::kCertificateAssessorTitle),
                                 {MesText(Msg::kCertificateAssessor), MesText(Msg::kCertificateAccreditation)},
                                 {FromUtf8(kept.name), FromUtf8(kept.accreditation_number)});
  // A cancelled dialog, or one that returns fewer than two values, writes nothing.
  if (!answer || answer->size() < 2) return false;
  const FileResult written = settings::WriteCertificateAssessor(folder, {Utf8(answer->at(0)), Utf8(answer->at(1))});
  if (!written.ok) {
    // The error message names the preferences file in the program folder, where the assessor is
    // written.
    context_.dialogs.Message(CannotSaveText(context_.app_dir + QString::fromLatin1(settings::kPreferencesFile.data()),
                                            written.reason, context_.Ws().Opts[opt::kLanguage]));
    return false;
  }
  // An open preview is rebuilt at once, so it shows the new assessor.
  if (window_ != nullptr && window_->isVisible()) Refresh();
  return true;
}

void CertificatePart::Open() {
  // Asked for once: a cancelled question is asked again next time.
  if (!settings::ReadCertificateAssessor(context_.app_dir.toStdString())) AskAssessor();
  if (window_ == nullptr) {
    // The window is created once, under the main window, so the button connections below are also
    // made only once.
    window_ = new CertificateWindow(&context_.window);
    connect(window_->PdfButton(), &QPushButton::clicked, this, [this] { SavePdf(); });
    connect(window_->PrintButton(), &QPushButton::clicked, this, [this] { Print(); });
    connect(window_->AssessorButton(), &QPushButton::clicked, this, [this] { AskAssessor(); });
  }
  window_->Show(Make());
}

void CertificatePart::Refresh() {
  if (window_ != nullptr && window_->isVisible()) window_->Show(Make());
}

bool CertificatePart::SavePdf() {
  FileDialogState& dialog = context_.InDataFolder(context_.save_dialog);
  // The title, filter and proposed name are written into the shared save-dialog state that
  // InDataFolder returns.
  dialog.title = MesText(Msg::kCertificateSaveTitle);
  dialog.filter = PdfFileFilter();
  dialog.filter_index = 1;
  dialog.file_name = NameBesideDataFile(context_.document.DataFile, kCertificateSuffix);
  const std::optional<QString> chosen = context_.dialogs.SaveFile(dialog);
  if (!chosen) return false;
  QString path = *chosen;
  // A name without a suffix gets ".pdf", so "house" becomes "house.pdf". A name such as
  // "house.txt" keeps its own suffix.
  if (QFileInfo(path).suffix().isEmpty()) path += u'.' + kPdfSuffix;
  // The certificate is built afresh, so the file matches the worksheet at the moment of saving.
  const PdfWriteResult result = WritePdfFile(path, drawing::CertificatePdf(Make()));
  if (!result.ok) {
    context_.dialogs.Message(CannotSaveText(path, result.reason, context_.Ws().Opts[opt::kLanguage]));
    return false;
  }
  return true;
}

bool CertificatePart::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(MesText(Msg::kCertificateTitle));
  // False from the print dialog means it was cancelled. An invalid printer is reported separately
  // below.
  if (!context_.dialogs.Print(printer, MesText(Msg::kCertificateTitle))) return false;
  if (!printer.isValid()) {
    context_.dialogs.Message(MesText(Msg::kCertificatePrintFailed));
    return false;
  }
  // Both pages are painted onto the chosen printer.
  drawing::PaintCertificate(printer, Make());
  return true;
}

}  // namespace wendrel::app
