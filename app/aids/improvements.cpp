/*
 * Works out the recommended improvements for the worksheet in the main window and shows them in
 * three places: a non-modal window with a table and an energy label, a one-page A4 PDF, and the
 * energy label and impact group on page 11. Work runs variants::ImproveWorksheet over the measures
 * from Measures(). Measures() reads the measures file of the interface language again only when
 * its path or modification time changes. ViewOf turns the result into an ImprovementsView of
 * ready-formatted strings, and ImprovementsWindow::Show, ImprovementsPdf and RefreshPageLabel all
 * read from it. The window is created on the first Open; LoadImproved and ExportPdf act on a
 * freshly computed list each time.
 */
#include "app/aids/improvements.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/frame/assessment_messages.h"
#include "app/pages/report_pdf.h"
#include "app/frame/status_bar.h"
#include "app/frame/window_menus.h"
#include "app/widgets/ui_text.h"
#include "app/worksheet_view/worksheet_display.h"
#include "app/widgets/results_table.h"
#include "app/frame/file_filters.h"
#include "layout/control_names.h"
#include "worksheet/completeness.h"
#include "worksheet/rating_band.h"

namespace wendrel::app {

namespace {

constexpr layout::ControlName kLabelGroup = ctl::kGb1102;
constexpr layout::ControlName kImprovementsButton = ctl::kBu1101;
const QString kPdfSuffix = QStringLiteral("pdf");
const QString kDataSuffix = QStringLiteral("dbl");
const QString kImprovedSuffix = QStringLiteral("-improved");
const QString kReportSuffix = QStringLiteral("-improvements");
// Seven columns, matching the seven heads built in ViewOf and the seven width fractions in
// ImprovementsPdf.
constexpr int kColumns = 7;

// A free name beside `data_file` for its improved worksheet.
QString ImprovedName(const QString& data_file, const QString& app_dir) {
  // With no data file yet, the name is formed as if the worksheet were data/sapdata.dbl under
  // app_dir.
  const QFileInfo info(data_file.isEmpty() ? app_dir + QStringLiteral("data/sapdata.dbl") : data_file);
  const QString stem = info.dir().filePath(info.completeBaseName() + kImprovedSuffix);
  QString name = stem + u'.' + kDataSuffix;
  // House.dbl gives house-improved.dbl; if that exists, the loop tries house-improved-2.dbl, then
  // -3 and so on, until a name is free on disk.
  for (int n = 2; QFileInfo::exists(name); ++n) name = stem + u'-' + QString::number(n) + u'.' + kDataSuffix;
  return name;
}

}  // namespace

ImprovementsWindow::ImprovementsWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ImprovementsWindow"));
  // Non-modal, so the main window stays usable while the list is open.
  setModal(false);
  resize(1140, 640);  // wide enough for the Dutch column heads with the environmental impact
  auto* layout = new QVBoxLayout(this);
  table_ = NewResultsTable(kColumns, QStringLiteral("ImprovementsTable"), this);
  left_out_ = new QLabel(this);
  left_out_->setObjectName(QStringLiteral("ImprovementsLeftOut"));
  // Plain text, so measure names taken from the measures file are shown as typed and never read as
  // markup.
  left_out_->setTextFormat(Qt::PlainText);
  left_out_->setWordWrap(true);
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("ImprovementsNote"));
  note_->setWordWrap(true);
  errors_ = new QLabel(this);
  errors_->setObjectName(QStringLiteral("ImprovementsErrors"));
  errors_->setTextFormat(Qt::PlainText);
  errors_->setWordWrap(true);
  errors_->setStyleSheet(QStringLiteral("color: #b00020"));
  label_ = new EnergyLabel(this);
  label_->setObjectName(QStringLiteral("ImprovementsLabel"));
  load_ = new QPushButton(this);
  load_->setObjectName(QStringLiteral("ImprovementsLoad"));
  pdf_ = new QPushButton(this);
  pdf_->setObjectName(QStringLiteral("ImprovementsPdf"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(load_);
  buttons->addWidget(pdf_);
  buttons->addStretch(1);
  // Only the table gets stretch, so extra height goes to the rows and the labels and buttons keep
  // their natural size.
  layout->addWidget(table_, 1);
  layout->addWidget(left_out_);
  layout->addWidget(note_);
  layout->addWidget(errors_);
  layout->addWidget(label_);
  layout->addLayout(buttons);
}

// Rebuilds every widget from `view` on each call, so a second Open or a load refreshes the same
// window in place.
void ImprovementsWindow::Show(const ImprovementsView& view, bool can_load) {
  setWindowTitle(view.title);
  // clearContents keeps the header items, and setRowCount then sizes the table to the new row
  // count before the heads are set.
  table_->clearContents();
  table_->setRowCount(static_cast<int>(view.rows.size()));
  table_->setHorizontalHeaderLabels(view.heads);
  for (int row = 0; row < view.rows.size(); ++row) {
    // Cells past kColumns are ignored, and a shorter row leaves its remaining cells empty.
    for (int column = 0; column < kColumns && column < view.rows[row].size(); ++column) {
      auto* item = new QTableWidgetItem(view.rows[row][column]);
      // Column 0 holds the measure name and stays left-aligned; every figure column is
      // right-aligned.
      if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The current and the potential rating stand out from the measures.
      if (row == 0 || row == view.rows.size() - 1) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      table_->setItem(row, column, item);
    }
  }
  table_->resizeColumnsToContents();
  left_out_->setText(view.left_out);
  left_out_->setVisible(!view.left_out.isEmpty());
  // While the band is withheld, its reason goes on a line above the cumulative note.
  note_->setText(view.withheld.isEmpty() ? view.note : view.withheld + u'\n' + view.note);
  errors_->setText(view.errors);
  errors_->setVisible(!view.errors.isEmpty());
  label_->ShowContent(view.label);
  // Button texts are set here rather than in the constructor, so they follow the interface
  // language at each Show.
  load_->setText(MesText(Msg::kImprovementsLoad));
  load_->setEnabled(can_load);
  pdf_->setText(MesText(Msg::kImprovementsExportPdf));
  // raise brings an already open window in front of the main window.
  show();
  raise();
}

// Paints into an in-memory buffer and returns its bytes; writing them to a file is left to the
// caller.
QByteArray ImprovementsPdf(const ImprovementsView& view, const QString& heading) {
  constexpr int kResolution = 300;
  constexpr double kMargin = 15;  // mm
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Wendrel"));
    writer.setTitle(MesText(Msg::kImprovementsReport));
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter));
    // Printable area in device pixels at 300 dpi: A4 less 15 mm margins is 180 by 267 mm, about
    // 2126 by 3154 pixels, and every y below counts down from its top.
    const QRectF page(QPointF(0, 0), QSizeF(writer.pageLayout().paintRectPixels(kResolution).size()));
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    // The report title is page height / 42, about 75 pixels; the body text below is page height /
    // 60, about 52 pixels.
    font.setPixelSize(static_cast<int>(page.height() / 42));
    font.setBold(true);
    painter.setFont(font);
    // The metrics are taken against the writer so the line spacing matches its 300 dpi device, not
    // the screen.
    const double line = QFontMetricsF(font, &writer).lineSpacing();
    double y = 0;
    painter.drawText(QRectF(0, y, page.width(), line * 1.4), Qt::AlignLeft | Qt::AlignVCenter,
                     MesText(Msg::kImprovementsReport));
    y += line * 1.4;
    font.setBold(false);
    font.setPixelSize(static_cast<int>(page.height() / 60));
    painter.setFont(font);
    const double small = QFontMetricsF(font, &writer).lineSpacing();
    if (!heading.isEmpty()) {
      painter.drawText(QRectF(0, y, page.width(), small), Qt::AlignLeft | Qt::AlignVCenter, heading);
      y += small * 1.5;
    }
    if (!view.withheld.isEmpty()) {
      painter.drawText(QRectF(0, y, page.width(), small), Qt::AlignLeft | Qt::AlignVCenter, view.withheld);
      y += small * 1.5;
    }
    // The label over the upper part of the page, the measures under it.
    painter.drawText(QRectF(0, y, page.width(), small), Qt::AlignLeft | Qt::AlignVCenter, MesText(Msg::kEnergyLabel));
    y += small * 1.2;
    // The label gets 80 % of the width and 36 % of the height; the table starts one line below it.
    const QRectF label_area(0, y, page.width() * 0.8, page.height() * 0.36);
    PaintEnergyLabel(painter, label_area, view.label);
    y = label_area.bottom() + small;
    painter.drawText(QRectF(0, y, page.width(), small), Qt::AlignLeft | Qt::AlignVCenter, view.title);
    y += small * 1.5;
    // Width fractions of the page, summing to 1.0, with the widest share for the measure name.
    const double widths[kColumns] = {0.34, 0.11, 0.07, 0.15, 0.15, 0.11, 0.07};
    // Draws one table row in two passes. The first measures each cell's wrapped text and keeps the
    // tallest, and the second draws every cell at that height, so the columns stay aligned. The
    // row then moves y on by its height plus a quarter line.
    const auto draw_row = [&](const QStringList& cells, bool bold) {
      QFont f = font;
      f.setBold(bold);
      painter.setFont(f);
      double x = 0;
      double height = small;
      for (int c = 0; c < kColumns; ++c) {
        const double w = page.width() * widths[c];
        // A third of a line is taken off each cell's width as the gap to the next column.
        const QRectF cell(x, y, w - small * 0.3, small * 3);
        const QRectF used = painter.boundingRect(cell, (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::TextWordWrap,
                                                 c < cells.size() ? cells[c] : QString());
        height = std::max(height, used.height());
        x += w;
      }
      x = 0;
      for (int c = 0; c < kColumns; ++c) {
        const double w = page.width() * widths[c];
        painter.drawText(QRectF(x, y, w - small * 0.3, height),
                         (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop | Qt::TextWordWrap,
                         c < cells.size() ? cells[c] : QString());
        x += w;
      }
      y += height + small * 0.25;
    };
    draw_row(view.heads, true);
    painter.drawLine(QPointF(0, y), QPointF(page.width(), y));
    y += small * 0.25;
    // The first row (current) and the last (potential) are bold, as in the window.
    for (int r = 0; r < view.rows.size(); ++r) draw_row(view.rows[r], r == 0 || r == view.rows.size() - 1);
    // Back to the plain body font, since draw_row leaves the last row's weight on the painter.
    painter.setFont(font);
    if (!view.left_out.isEmpty()) {
      // The left-out line is measured first so the note can start just below however many lines it
      // wrapped to.
      const QRectF used = painter.boundingRect(QRectF(0, y + small * 0.5, page.width(), small * 3),
                                               Qt::AlignLeft | Qt::TextWordWrap, view.left_out);
      painter.drawText(used, Qt::AlignLeft | Qt::TextWordWrap, view.left_out);
      y = used.bottom();
    }
    painter.drawText(QRectF(0, y + small * 0.5, page.width(), small * 3), Qt::AlignLeft | Qt::TextWordWrap, view.note);
    painter.end();
  }
  return bytes;
}

// page_impact_ is built from the context in the initialiser list, before the page label exists.
Improvements::Improvements(const WindowContext& context, WorksheetDisplay& display, QObject* parent)
    : QObject(parent), context_(context), display_(display), page_impact_(context) {
  // Set tags hides the page figures because tag mode shows no figures; Set values brings them back
  // through RefreshPageLabel, which checks tag mode itself.
  ConnectMenuActions(context.components,
                     {{MenuAction::kImprovements, [this](QAction*) { Open(); }},
                      {MenuAction::kSetTags, [this](QAction*) {
                         page_label_->hide();
                         page_impact_.Hide();
                       }},
                      {MenuAction::kSetValues, [this](QAction*) { RefreshPageLabel(); }}},
                     this);
  ConnectButtons(context, this, {{kImprovementsButton, &Improvements::Open}});
  // Created without a parent; adding it to the group's grid or, failing that, parenting it to the
  // main window gives it an owner.
  page_label_ = new EnergyLabel(nullptr);
  page_label_->setObjectName(QStringLiteral("EnergyLabel1102"));
  auto* group = context.Find<QGroupBox>(kLabelGroup);
  auto* grid = group != nullptr ? qobject_cast<QGridLayout*>(group->layout()) : nullptr;
  if (grid != nullptr) {
    // A new row under the group's contents, spanning all its columns (at least one).
    grid->addWidget(page_label_, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
  } else {
    context.components.NoteMissing("no group " + std::string(kLabelGroup.View()) + " for the energy label");
    // Without the group the label still belongs to the main window, hidden. No page contains it,
    // so RefreshPageLabel never fills it.
    page_label_->setParent(&context.window);
    page_label_->hide();
  }
  // Refreshed after every display of the worksheet and whenever another page tab is chosen.
  display.OnShown([this] { RefreshPageLabel(); });
  connect(&context.pages, &QTabWidget::currentChanged, this, [this] { RefreshPageLabel(); });
}

// Caches the measures file by path and modification time, so a change of language or an edit to
// the file is picked up on the next call. An invalid time, as for a missing file, forces a read on
// every call.
const MeasureList& Improvements::Measures() {
  const std::string folder = context_.app_dir.toStdString();
  const QString path = QString::fromStdString(MeasuresFileFor(folder, context_.Ws().Opts[opt::kLanguage]));
  const QDateTime changed = QFileInfo(path).lastModified();
  if (path != measures_path_ || changed != measures_time_ || !changed.isValid()) {
    measures_ = ReadMeasuresFile(path.toStdString());
    measures_path_ = path;
    measures_time_ = changed;
  }
  return measures_;
}

// Measures() runs first here, so measures_ and measures_path_ are current when ViewOf reads them
// afterwards.
variants::Improvements Improvements::Work() { return variants::ImproveWorksheet(context_.Ws(), Measures().measures); }

// Non-finite values show as "-"; otherwise a fixed number of decimals with the point replaced by
// the user's separator, so 1.5 with one decimal and ',' becomes "1,5".
QString Improvements::Number(double value, int decimals) const {
  if (!std::isfinite(value)) return QStringLiteral("-");
  QString text = QString::number(value, 'f', decimals);
  if (context_.separators.decimal != '.') text.replace(u'.', QChar::fromLatin1(context_.separators.decimal));
  return text;
}

// A plus sign only for a value that does not round to zero: 1.25 with 2 decimals gives "+1.25",
// and 0.004 gives "0.00". A value that prints as "-0.00" loses its minus, so a change that rounds
// away shows as plain zero.
QString Improvements::Signed(double value, int decimals) const {
  QString text = Number(value, decimals);
  if (value > 0 && text != Number(0, decimals)) text.prepend(u'+');
  if (text.startsWith(u'-') && text.mid(1) == Number(0, decimals)) text = text.mid(1);
  return text;
}

// Builds one row for the current rating, one numbered row per applied step (or a single "none"
// row), and one for the potential rating. Each row has five SAP cells plus the two impact cells,
// seven in all. ViewOf reads measures_ without reading the file again, so it relies on a Work call
// just before it.
ImprovementsView Improvements::ViewOf(const variants::Improvements& im) const {
  ImprovementsView view;
  view.title = MesText(Msg::kImprovementsTitle);
  view.heads = QStringList{MesText(Msg::kImprovementsMeasure), MesText(Msg::kComparisonSapRating),
                           MesText(Msg::kComparisonBand), MesText(Msg::kImprovementsCostChange),
                           MesText(Msg::kImprovementsCo2Change), MesText(Msg::kImprovementsImpactRating),
                           MesText(Msg::kImprovementsImpactBand)};
  // A worksheet that is incomplete or holds an impossible value shows no band
  // anywhere: not in the list, not as an arrow on the label.
  const QString withheld = WithheldRatingText(CheckRating(context_.Ws()));
  // While a reason is withheld, every band cell is empty, though the SAP figures still show.
  const auto band = [&withheld](char letter) { return withheld.isEmpty() ? QString(QChar::fromLatin1(letter)) : QString(); };
  // The environmental impact rating after the SAP figures, banded alike.
  const auto impact = [&band](const EnvironmentalImpact& ei) {
    // An unknown impact rating shows "-" with an empty band cell.
    if (!ei.known) return QStringList{QStringLiteral("-"), QString()};
    return QStringList{QString::number(ei.rating), band(BandLetter(ei.band))};
  };
  // The current row has no change of cost or CO2, so those two cells stay empty.
  view.rows.append(QStringList{MesText(Msg::kImprovementsCurrent), Number(im.current.sap, 2), band(im.current.band),
                               QString(), QString()} +
                   impact(im.current_impact));
  int number = 0;
  for (const variants::ImprovementStep& step : im.steps)
    view.rows.append(QStringList{QStringLiteral("%1. %2").arg(++number).arg(FromUtf8(step.name)),
                                 Number(step.after.sap, 2), band(step.after.band), Signed(step.cost_change, 2),
                                 Signed(step.co2_change, 1)} +
                     impact(step.impact_after));
  if (im.steps.empty())
    view.rows.append({MesText(Msg::kImprovementsNone), QString(), QString(), QString(), QString(), QString(), QString()});
  // The potential row's changes are the differences from the current cost and CO2, not the sum of
  // the step cells.
  view.rows.append(QStringList{MesText(Msg::kImprovementsPotential), Number(im.potential.sap, 2),
                               band(im.potential.band), Signed(im.potential.cost - im.current.cost, 2),
                               Signed(im.potential.co2 - im.current.co2, 1)} +
                   impact(im.potential_impact));
  view.impact = {im.current_impact, im.potential_impact, measures_.read, withheld};
  if (!im.left_out.empty()) {
    QStringList names;
    for (const std::string& name : im.left_out) names << FromUtf8(name);
    view.left_out = MesText(Msg::kImprovementsLeftOut) + names.join(QStringLiteral(", "));
  }
  view.note = MesText(Msg::kImprovementsCumulative);
  QStringList errors;
  // An unreadable file is named by its path, and each faulty line follows as file:line: message:
  // text.
  if (!measures_.read) errors << MesText(Msg::kMeasuresUnreadable) + measures_path_;
  for (const MeasureError& e : measures_.errors)
    errors << QStringLiteral("%1:%2: %3: %4")
                  .arg(FromUtf8(e.file))
                  .arg(e.line)
                  .arg(MesText(variants::MeasureFaultMessage(e.fault)), FromUtf8(e.text));
  view.errors = errors.join(u'\n');
  // The label gets arrows only when a band may show, and the potential arrow only when the
  // measures file was read.
  if (withheld.isEmpty()) {
    view.label.current = im.current.sap;
    if (measures_.read) view.label.potential = im.potential.sap;
  } else {
    view.withheld = AssessText(AssessMsg::kNoBand).arg(withheld);
  }
  // The arrow's column says why it is empty, in the badge's words.
  view.label.current_caption = withheld.isEmpty() ? MesText(Msg::kEnergyLabelCurrent) : withheld;
  view.label.potential_caption = MesText(Msg::kEnergyLabelPotential);
  view.label.top_caption = MesText(Msg::kEnergyLabelTop);
  view.label.bottom_caption = MesText(Msg::kEnergyLabelBottom);
  return view;
}

// Keeps the page-11 label and impact group in step with the worksheet, and hides both in tag mode.
void Improvements::RefreshPageLabel() {
  if (display_.TagMode) {
    page_label_->hide();
    page_impact_.Hide();
    return;
  }
  // Worked out while page 11 is shown, and again when it comes forward, so
  // that input on the other pages does not wait for the list.
  QWidget* current = context_.pages.currentWidget();
  // Computes only while the page holding the label is current, so the improvements list is not
  // worked out on every display of other pages.
  if (current == nullptr || !current->isAncestorOf(page_label_)) return;
  const ImprovementsView view = ViewOf(Work());
  page_label_->ShowContent(view.label);
  page_label_->show();
  page_impact_.Show(view.impact);
}

void Improvements::Open() {
  // The list is worked out before the window exists, so a first Open creates and fills the window
  // in one step.
  const variants::Improvements im = Work();
  if (window_ == nullptr) {
    window_ = new ImprovementsWindow(&context_.window);
    // The buttons are connected once, when the window is created, so each click runs its handler a
    // single time.
    connect(window_->LoadButton(), &QPushButton::clicked, this, [this] { LoadImproved(); });
    connect(window_->PdfButton(), &QPushButton::clicked, this, [this] { ExportPdf(); });
  }
  // Load is enabled only when at least one measure applies.
  window_->Show(ViewOf(im), !im.steps.empty());
}

bool Improvements::LoadImproved() {
  // Works the list out again from the current worksheet rather than trusting what the window
  // shows.
  const variants::Improvements im = Work();
  if (im.steps.empty()) return false;
  WorksheetDocument& document = context_.document;
  // The new name is set before the change, so the document carries it from the moment the improved
  // worksheet arrives.
  document.DataFile = ImprovedName(document.DataFile, context_.app_dir);
  // The whole worksheet is replaced in one Change, one step for Edit > Undo.
  document.Change([&im](Worksheet& ws) { ws = im.improved; });
  context_.status_bar.SetPanelText(0, MesText(Msg::kImprovementsLoaded) + document.DataFile);
  context_.status_bar.SetPanelText(1, MesText(Msg::kDataFrom) + document.DataFile);
  context_.window.setWindowTitle(WindowTitleFor(document.DataFile));
  // An open window is refilled from the improved worksheet, with loading disabled.
  if (window_ != nullptr && window_->isVisible()) window_->Show(ViewOf(Work()), false);
  return true;
}

bool Improvements::ExportPdf() {
  // The save dialog opens in the data folder and offers the PDF filter first, with a name beside
  // the data file ending in -improvements.pdf.
  FileDialogState& dialog = context_.InDataFolder(context_.save_dialog);
  dialog.title = MesText(Msg::kImprovementsSavePdf);
  dialog.filter = PdfFileFilter();
  dialog.filter_index = 1;
  const QFileInfo data(context_.document.DataFile);
  dialog.file_name = NameBesideDataFile(data.filePath(), kReportSuffix + u'.' + kPdfSuffix);
  const std::optional<QString> chosen = context_.dialogs.SaveFile(dialog);
  if (!chosen) return false;
  QString path = *chosen;
  // A name typed without a suffix gets .pdf, so "report" is saved as report.pdf.
  if (QFileInfo(path).suffix().isEmpty()) path += u'.' + kPdfSuffix;
  const ImprovementsView view = ViewOf(Work());
  // The heading is the data file's name without its folder; with no data file it is empty, and the
  // PDF leaves the heading line out.
  const PdfWriteResult result = WritePdfFile(path, ImprovementsPdf(view, data.fileName()));
  if (!result.ok) {
    // The failure message is in the worksheet's language option, with the path and the writer's
    // reason.
    context_.dialogs.Message(CannotSaveText(path, result.reason, context_.Ws().Opts[opt::kLanguage]));
    return false;
  }
  return true;
}

}  // namespace wendrel::app
