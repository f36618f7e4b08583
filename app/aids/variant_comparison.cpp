#include "app/aids/variant_comparison.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/aids/box_captions.h"
#include "app/widgets/sortable_item.h"
#include "app/widgets/ui_text.h"
#include "app/frame/window_menus.h"
#include "app/widgets/results_table.h"
#include "app/frame/file_filters.h"
#include "persistence/data_file.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::app {

namespace {

constexpr int kColumns = 3;

std::optional<double> NumberOf(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0') return std::nullopt;
  return value;
}

QString Fixed(double value, int decimals, QChar decimal) {
  QString text = QString::number(value, 'f', decimals);
  if (decimal != u'.') text.replace(u'.', decimal);
  return text;
}

QString Change(double from, double to, int decimals, QChar decimal) {
  const double change = to - from;
  QString text = Fixed(change, decimals, decimal);
  if (change > 0 && text != Fixed(0, decimals, decimal)) text.prepend(u'+');
  return text;
}

}  // namespace

ComparisonWindow::ComparisonWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ComparisonWindow"));
  setModal(false);
  resize(720, 420);
  auto* layout = new QVBoxLayout(this);
  outcome_ = new QLabel(this);
  outcome_->setObjectName(QStringLiteral("ComparisonOutcome"));
  outcome_->setTextFormat(Qt::PlainText);
  outcome_->setWordWrap(true);
  table_ = NewResultsTable(kColumns, QStringLiteral("ComparisonTable"), this);
  layout->addWidget(outcome_);
  layout->addWidget(table_);
}

void ComparisonWindow::ShowComparison(
    const QString& variant_name, const variants::Comparison& c,
    const std::function<QString(const variants::InputDifference&)>& caption_of,
    const std::function<QString(const variants::InputDifference&, bool variant)>& value_of, QChar decimal) {
  setWindowTitle(MesText(Msg::kComparisonTitle) + variant_name);
  table_->setSortingEnabled(false);
  table_->clearContents();
  table_->setRowCount(static_cast<int>(c.inputs.size()));
  table_->setHorizontalHeaderLabels(
      {MesText(Msg::kComparisonCaption), MesText(Msg::kComparisonBase), MesText(Msg::kComparisonVariant)});
  int row = 0;
  for (const variants::InputDifference& d : c.inputs) {
    // Each input by the caption of its row with its worksheet line; in
    // worksheet order, the boxes before the choices.
    table_->setItem(row, 0, new SortableItem(caption_of(d), d.box != 0 ? d.box : 1000 + d.option));
    table_->setItem(row, 1, new SortableItem(value_of(d, false), NumberOf(d.base)));
    table_->setItem(row, 2, new SortableItem(value_of(d, true), NumberOf(d.variant)));
    for (int column = 1; column < kColumns; ++column)
      table_->item(row, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ++row;
  }
  table_->setSortingEnabled(true);
  table_->sortByColumn(0, Qt::AscendingOrder);
  table_->resizeColumnsToContents();

  const QString arrow = QStringLiteral(" \u2192 ");
  QStringList lines;
  lines << QStringLiteral("%1: %2%3%4 (%5)")
               .arg(MesText(Msg::kComparisonSapRating), Fixed(c.base.sap, 1, decimal), arrow,
                    Fixed(c.variant.sap, 1, decimal), Change(c.base.sap, c.variant.sap, 1, decimal));
  lines << QStringLiteral("%1: %2%3%4")
               .arg(MesText(Msg::kComparisonBand), QChar(c.base.band), arrow, QChar(c.variant.band));
  lines << QStringLiteral("%1: %2%3%4 (%5)")
               .arg(MesText(Msg::kComparisonCost), Fixed(c.base.cost, 2, decimal), arrow,
                    Fixed(c.variant.cost, 2, decimal), Change(c.base.cost, c.variant.cost, 2, decimal));
  lines << QStringLiteral("%1: %2%3%4 (%5)")
               .arg(MesText(Msg::kComparisonCo2), Fixed(c.base.co2, 1, decimal), arrow,
                    Fixed(c.variant.co2, 1, decimal), Change(c.base.co2, c.variant.co2, 1, decimal));
  outcome_->setText(lines.join(u'\n'));
  show();
  raise();
}

VariantComparison::VariantComparison(const WindowContext& context, QObject* parent)
    : QObject(parent), context_(context) {
  ConnectMenuActions(context.components, {{MenuAction::kCompare, [this](QAction*) { ChooseVariant(); }}}, this);
}

void VariantComparison::ChooseVariant() {
  FileDialogState& dialog = context_.InDataFolder(context_.open_dialog);
  dialog.title = MesText(Msg::kComparisonTitle).trimmed();
  dialog.filter = DataFileFilter();
  const std::optional<QString> chosen = context_.dialogs.OpenFile(dialog);
  if (chosen) CompareWith(*chosen);
}

bool VariantComparison::CompareWith(const QString& path) {
  Worksheet variant;
  const FileResult read = ReadDataFile(path.toStdString(), variant);
  if (!read.ok) {
    context_.dialogs.Message(MesText(Msg::kCannotRead) + path);
    return false;
  }
  // Both as a fresh calculation gives them; the window's own worksheet is
  // not touched (at start-up it still shows the figures the file holds).
  Worksheet base = context_.Ws();
  CalcWorksheet(base);
  CalcWorksheet(variant);
  last_ = variants::CompareWorksheets(base, variant, path.toStdString());
  if (window_ == nullptr) window_ = new ComparisonWindow(&context_.window);
  window_->ShowComparison(
      QFileInfo(path).fileName(), last_, [this](const variants::InputDifference& d) { return CaptionOf(d); },
      [this](const variants::InputDifference& d, bool v) { return ValueOf(d, v); },
      QChar::fromLatin1(context_.separators.decimal));
  return true;
}

QString VariantComparison::CaptionOf(const variants::InputDifference& d) const {
  if (d.box != 0) return CaptionOfBox(context_.components, d.box);
  const QString caption = CaptionOfChoice(context_.components, d.option);
  return caption.isEmpty() ? FromUtf8(d.caption) : caption;
}

QString VariantComparison::ValueOf(const variants::InputDifference& d, bool variant) const {
  if (d.box != 0)
    return FromUtf8(variants::ShownValue(d, variant, std::string(1, context_.separators.decimal)));
  const QString item =
      ChoiceValueText(context_.components, d.option, static_cast<int>(variant ? d.variant_value : d.base_value));
  return item.isEmpty() ? FromUtf8(variant ? d.variant : d.base) : item;
}

}  // namespace wendrel::app
