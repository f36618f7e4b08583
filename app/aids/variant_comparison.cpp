#include "app/aids/variant_comparison.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/aids/plausibility_marker.h"
#include "app/widgets/sortable_item.h"
#include "app/widgets/ui_text.h"
#include "app/shell/window_menus.h"
#include "app/widgets/results_table.h"
#include "app/shell/file_filters.h"
#include "persistence/data_file.h"
#include "worksheet/box_table.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::app {

namespace {

constexpr int kColumns = 4;

// "box 61" -> {"box", 61}.
std::pair<QString, int> ItemParts(const std::string& what) {
  const QString text = QString::fromStdString(what);
  const qsizetype space = text.indexOf(u' ');
  return {text.left(space), text.mid(space + 1).toInt()};
}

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
  table_->setHorizontalHeaderLabels({MesText(Msg::kComparisonItem), MesText(Msg::kComparisonCaption),
                                     MesText(Msg::kComparisonBase), MesText(Msg::kComparisonVariant)});
  int row = 0;
  for (const variants::InputDifference& d : c.inputs) {
    const auto [kind, number] = ItemParts(d.what);
    const QString item = (kind == u"box" ? MesText(Msg::kBox) : MesText(Msg::kChoice)) +
                         QString::number(number);
    // Boxes before choices, each by number.
    table_->setItem(row, 0, new SortableItem(item, (kind == u"box" ? 0 : 1000) + number));
    table_->setItem(row, 1, new SortableItem(caption_of(d), std::nullopt));
    table_->setItem(row, 2, new SortableItem(value_of(d, false), NumberOf(d.base)));
    table_->setItem(row, 3, new SortableItem(value_of(d, true), NumberOf(d.variant)));
    for (int column = 2; column < kColumns; ++column)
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
  // Built with the window, before any language file: the labels still
  // carry the captions the box table knows them by.
  for (QObject* component : context.components.InOrder()) {
    auto* label = qobject_cast<QLabel*>(component);
    if (label == nullptr || KindOf(label) != ComponentKind::kLabel || WorksheetPageOf(label) == 0) continue;
    labels_by_caption_.insert(label->text().simplified(), label);
  }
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

QObject* VariantComparison::ChoiceControl(int index) const {
  for (QObject* component : context_.components.InOrder()) {
    if (TagOf(component) != index || WorksheetPageOf(component) == 0) continue;
    if (qobject_cast<QCheckBox*>(component) || qobject_cast<QComboBox*>(component)) return component;
  }
  return nullptr;
}

// The label at the left of an edit on its row of the page's grid: the row's
// caption in a table of boxes, where the box table's caption names the
// column as well.
QLabel* VariantComparison::RowLabelOf(const QWidget* edit) const {
  if (edit == nullptr || edit->parentWidget() == nullptr) return nullptr;
  auto* grid = qobject_cast<QGridLayout*>(edit->parentWidget()->layout());
  const int index = grid != nullptr ? grid->indexOf(edit) : -1;
  if (index < 0) return nullptr;
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(index, &row, &column, &rows, &columns);
  for (int left = column - 1; left >= 0; --left) {
    QLayoutItem* item = grid->itemAtPosition(row, left);
    auto* label = item != nullptr ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    if (label != nullptr && KindOf(label) == ComponentKind::kLabel) return label;
  }
  return nullptr;
}

QString VariantComparison::CaptionOf(const variants::InputDifference& d) const {
  const auto [kind, number] = ItemParts(d.what);
  if (kind == u"box") {
    const QString english = FromUtf8(BoxInfoFor(number).label).simplified();
    // The box table's caption is the English one, and names the column of a
    // table row too; another language has the label's caption, or at least
    // the caption of the box's row.
    if (context_.Ws().Opts[opt::kLanguage] == 0) return english;
    if (QLabel* label = labels_by_caption_.value(english)) return label->text().simplified();
    if (QLabel* label = RowLabelOf(BoxEditOf(context_.components, number))) return label->text().simplified();
    return english;
  }
  QObject* control = ChoiceControl(number);
  if (auto* check = qobject_cast<QCheckBox*>(control)) return check->text().remove(u'&').simplified();
  // A combo box has its caption on the label just before it on its page.
  if (control != nullptr) {
    const auto& all = context_.components.InOrder();
    for (auto it = std::find(all.begin(), all.end(), control); it != all.begin();) {
      --it;
      if (PageOf(*it) != PageOf(control)) break;
      if (auto* label = qobject_cast<QLabel*>(*it); label && KindOf(label) == ComponentKind::kLabel)
        return label->text().simplified();
    }
  }
  return FromUtf8(d.caption);
}

QString VariantComparison::ValueOf(const variants::InputDifference& d, bool variant) const {
  const std::string& text = variant ? d.variant : d.base;
  const auto [kind, number] = ItemParts(d.what);
  if (kind == u"box") {
    QString shown = FromUtf8(text);
    if (context_.separators.decimal != '.') shown.replace(u'.', QChar::fromLatin1(context_.separators.decimal));
    return shown;
  }
  const int value = FromUtf8(text).toInt();
  QObject* control = ChoiceControl(number);
  if (qobject_cast<QCheckBox*>(control)) return value != 0 ? QStringLiteral("\u2713") : QStringLiteral("-");
  if (auto* combo = qobject_cast<QComboBox*>(control); combo && value >= 0 && value < combo->count())
    return combo->itemText(value).trimmed();
  return FromUtf8(text);
}

}  // namespace wendrel::app
