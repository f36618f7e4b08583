#include "app/widgets/energy_chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QEvent>
#include <QHorizontalBarSeries>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "app/widgets/appearance.h"

namespace wendrel::app {

namespace {

constexpr int kBarHeight = 26;   // pixels per bar, with the gap
constexpr int kChartFrame = 90;  // title of the value axis, its numbers, margins
// The value at each bar is a whole number (pounds a year, watts per kelvin,
// as an energy report gives them), written with all its digits.
constexpr int kLabelDigits = 12;

// The bars' fill: a middle blue on a light background, a light one on a
// dark background; the outline is the text colour, so a grey print still
// shows each bar.
QColor BarFill(const QColor& background) {
  return ReadableOn(background, QColor()) == QColor(Qt::black) ? QColor(0x3a, 0x6e, 0xa5) : QColor(0x9c, 0xc3, 0xeb);
}

// The grid lines: three tenths of the text colour over the background.
QColor Faint(const QColor& text, const QColor& background) {
  const auto mix = [](int t, int b) { return (3 * t + 7 * b) / 10; };
  return QColor(mix(text.red(), background.red()), mix(text.green(), background.green()),
                mix(text.blue(), background.blue()));
}

struct Scale {
  double low;
  double high;
  int ticks;
};

// The value axis: from 0 (or below the lowest value) to a round number with
// room for the value beside the longest bar, in steps of 1, 2 or 5 times a
// power of ten, at most six of them.
Scale ScaleFor(double low, double high) {
  high *= 1.2;
  low *= 1.2;
  const double span = std::max(high - low, 1e-9);
  const double power = std::pow(10.0, std::floor(std::log10(span / 5)));
  double step = power;
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    step = factor * power;
    if (span / step <= 5) break;
  }
  const double from = std::floor(low / step) * step;
  const double to = std::max(std::ceil(high / step) * step, from + step);
  return {from, to, static_cast<int>(std::lround((to - from) / step)) + 1};
}

}  // namespace

EnergyChart::EnergyChart(std::span<const BreakdownPart> parts, const QString& caption, const QStringList& labels,
                         QWidget* parent)
    : QChartView(parent), parts_(parts), caption_(caption), labels_(labels) {
  while (labels_.size() < static_cast<qsizetype>(parts_.size())) labels_.append(QString());
  labels_.resize(static_cast<qsizetype>(parts_.size()));
  shown_.assign(parts_.size(), 0.0);
  pending_ = shown_;

  auto* chart = new QChart;
  chart->legend()->setVisible(false);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->setBackgroundRoundness(0);
  bars_ = new QBarSet(QString());
  // Top to bottom in the parts' order: a horizontal bar chart counts its
  // categories from the bottom.
  for (std::size_t i = 0; i < parts_.size(); ++i) bars_->append(0.0);
  auto* series = new QHorizontalBarSeries;
  series->append(bars_);
  series->setBarWidth(0.7);
  series->setLabelsVisible(true);
  series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
  series->setLabelsPrecision(kLabelDigits);
  chart->addSeries(series);
  names_ = new QBarCategoryAxis;
  values_ = new QValueAxis;
  values_->setLabelFormat(QStringLiteral("%.0f"));
  chart->addAxis(names_, Qt::AlignLeft);
  chart->addAxis(values_, Qt::AlignBottom);
  series->attachAxis(names_);
  series->attachAxis(values_);
  setChart(chart);
  setRenderHint(QPainter::Antialiasing);
  setFrameShape(QFrame::NoFrame);
  setMinimumHeight(kChartFrame + kBarHeight * static_cast<int>(parts_.size()));
  setMinimumWidth(360);
  ApplyLabels();
  SetCaption(caption_);
  Draw();
  ApplyColours();
}

void EnergyChart::SetCaption(const QString& caption) {
  caption_ = caption;
  values_->setTitleText(caption);
}

bool EnergyChart::SetLabel(int index, const QString& label) {
  if (index < 0 || index >= labels_.size()) return false;
  labels_[index] = label;
  ApplyLabels();
  return true;
}

void EnergyChart::ApplyLabels() {
  QStringList bottom_up;
  // A category axis wants distinct names: a blank or repeated name would
  // merge two bars, so such a name gets invisible padding.
  for (qsizetype i = labels_.size() - 1; i >= 0; --i) {
    QString name = labels_[i];
    while (bottom_up.contains(name)) name += QChar(0x200B);
    bottom_up.append(name);
  }
  names_->setCategories(bottom_up);
}

void EnergyChart::ShowWorksheet(const Worksheet& ws, char decimal_mark) {
  if (decimal_mark != decimal_mark_) {
    decimal_mark_ = decimal_mark;
    // The numbers at the bars and on the axis as the boxes write them,
    // without thousands separators.
    QLocale locale = decimal_mark == ',' ? QLocale(QLocale::Dutch, QLocale::Netherlands) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart()->setLocale(locale);
    chart()->setLocalizeNumbers(true);
  }
  pending_ = PartValues(parts_, ws);
  // Whole numbers, so that the bars' values read alike ("154", "12", not
  // "154.2", "12.46"); + 0.0 turns a rounded -0.4 into 0, not "-0".
  for (double& v : pending_) {
    if (std::isfinite(v)) v = std::round(v) + 0.0;
  }
  if (isVisible()) Draw();
}

std::vector<double> EnergyChart::Values() const {
  std::vector<double> values(parts_.size());
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = bars_->at(static_cast<int>(values.size() - 1 - i));
  return values;
}

void EnergyChart::showEvent(QShowEvent* event) {
  Draw();
  QChartView::showEvent(event);
}

void EnergyChart::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) ApplyColours();
  QChartView::changeEvent(event);
}

void EnergyChart::Draw() {
  if (pending_ == shown_) return;
  const std::size_t n = pending_.size();
  double low = 0;
  double high = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double v = std::isfinite(pending_[i]) ? pending_[i] : 0.0;
    // Only the bars that change: each one redraws the series.
    if (v != shown_[i]) bars_->replace(static_cast<int>(n - 1 - i), v);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  shown_ = pending_;
  for (double& v : shown_) v = std::isfinite(v) ? v : 0.0;
  const Scale scale = ScaleFor(low, high);
  // The axis only when its scale changes: a new range lays the chart out
  // again.
  if (scale.low != values_->min() || scale.high != values_->max() || scale.ticks != values_->tickCount()) {
    values_->setRange(scale.low, scale.high);
    values_->setTickCount(scale.ticks);
  }
}

void EnergyChart::ApplyColours() {
  const QColor background = palette().color(QPalette::Window);
  const QColor text = ReadableOn(background, palette().color(QPalette::WindowText));
  QChart* c = chart();
  c->setBackgroundBrush(background);
  setBackgroundBrush(background);
  bars_->setColor(BarFill(background));
  bars_->setBorderColor(text);
  bars_->setLabelColor(text);
  QFont small = font();
  small.setBold(false);  // a group box's font is bold; the chart's words are not headings
  bars_->setLabelFont(small);
  for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(names_), static_cast<QAbstractAxis*>(values_)}) {
    axis->setLabelsBrush(text);
    axis->setLabelsFont(small);
    axis->setTitleBrush(text);
    axis->setTitleFont(small);
    axis->setLinePenColor(text);
    axis->setGridLineColor(Faint(text, background));
  }
}

}  // namespace wendrel::app
