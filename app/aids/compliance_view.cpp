#include "app/aids/compliance_view.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/aids/box_captions.h"
#include "app/frame/assessment_messages.h"
#include "app/pages/report_pdf.h"
#include "app/pages/reports_page.h"
#include "app/frame/window_menus.h"
#include "app/widgets/sortable_item.h"
#include "app/widgets/ui_text.h"
#include "app/worksheet_view/worksheet_display.h"
#include "app/widgets/results_table.h"
#include "app/frame/file_filters.h"
#include "compliance/compliance_check.h"
#include "compliance/compliance_text.h"
#include "persistence/text_lines.h"

namespace wendrel::app {

namespace {

using compliance::Text;
using compliance::TextOf;

QString Q(Text id) { return FromUtf8(TextOf(id)); }

}  // namespace

ComplianceWindow::ComplianceWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ComplianceWindow"));
  setModal(false);
  resize(900, 560);
  auto* layout = new QVBoxLayout(this);
  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("ComplianceText"));
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(ReportMemoFont());
  auto* buttons = new QHBoxLayout;
  notional_ = new QCheckBox(this);
  notional_->setObjectName(QStringLiteral("ComplianceNotional"));
  pdf_ = new QPushButton(QStringLiteral("PDF…"), this);
  pdf_->setObjectName(QStringLiteral("CompliancePdf"));
  buttons->addWidget(notional_);
  buttons->addStretch();
  buttons->addWidget(pdf_);
  layout->addWidget(text_);
  layout->addLayout(buttons);
}

ComplianceView::ComplianceView(const WindowContext& context, WorksheetDisplay& display, QObject* parent)
    : QObject(parent), context_(context) {
  ConnectMenuActions(context.components, {{MenuAction::kCompliance, [this](QAction*) { ShowCompliance(); }}}, this);
  // Live, as the badge: every refresh of the worksheet refreshes the view.
  display.OnShown([this] {
    if (window_ != nullptr && window_->isVisible()) Refresh();
  });
}

QStringList ComplianceView::ComplianceText() const {
  const Worksheet& ws = context_.Ws();
  const bool dutch = ws.Opts[opt::kLanguage] != 0;
  const char decimal = context_.separators.decimal;
  const compliance::ComplianceResult r = compliance::CheckCompliance(ws);
  QStringList lines;
  // An incomplete worksheet, or one with an impossible value, is no dwelling
  // to pass or fail yet: said first, in the badge's words.
  if (const QString withheld = WithheldRatingText(CheckRating(ws)); !withheld.isEmpty())
    lines << AssessText(AssessMsg::kNoBand).arg(withheld) << QString();
  for (const std::string& line : compliance::ComplianceLines(r, dutch, decimal)) lines.append(FromUtf8(line));
  if (window_ != nullptr && window_->ShowNotional()->isChecked()) {
    lines.append(QString());
    // Each box by its caption in the window's language, as Undo names it.
    const auto caption = [this](int box) { return CaptionOfBox(context_.components, box).toStdString(); };
    for (const std::string& line : compliance::NotionalLines(r.notional, decimal, caption)) lines.append(FromUtf8(line));
  }
  return lines;
}

void ComplianceView::ShowCompliance() {
  if (window_ == nullptr) {
    window_ = new ComplianceWindow(&context_.window);
    connect(window_->ShowNotional(), &QCheckBox::toggled, this, [this] { Refresh(); });
    connect(window_->Pdf(), &QPushButton::clicked, this, [this] { SavePdf(); });
  }
  Refresh();
  window_->show();
  window_->raise();
}

void ComplianceView::Refresh() {
  if (window_ == nullptr) return;
  window_->setWindowTitle(Q(Text::kTitle));
  window_->ShowNotional()->setText(Q(Text::kShowNotional));
  const int scroll = window_->Text()->verticalScrollBar() != nullptr ? window_->Text()->verticalScrollBar()->value() : 0;
  window_->Text()->setPlainText(ComplianceText().join(u'\n'));
  window_->Text()->verticalScrollBar()->setValue(scroll);
}

void ComplianceView::SavePdf() {
  FileDialogState& dialog = context_.InDataFolder(context_.save_dialog);
  dialog.title = MesText(Msg::kCompliancePdfTitle);
  dialog.filter = PdfFileFilter();
  dialog.filter_index = 1;
  dialog.file_name = NameBesideDataFile(context_.document.DataFile, QStringLiteral("-compliance.pdf"));
  const std::optional<QString> chosen = context_.dialogs.SaveFile(dialog);
  if (!chosen) return;
  QString path = *chosen;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  const QFont font = ReportMemoFont();
  const PdfWriteResult result = WriteReportPdf(path, ComplianceText(), QFont(QFontInfo(font).family()));
  if (!result.ok) context_.dialogs.Message(CannotSaveText(path, result.reason, context_.Ws().Opts[opt::kLanguage]));
}

}  // namespace wendrel::app
