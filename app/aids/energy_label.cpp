#include "app/aids/energy_label.h"

#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

#include "app/aids/rating_badge.h"
#include "worksheet/rating_band.h"

namespace wendrel::app {

namespace {

// The band of a rating as the engine finds it; the rows count from A.
int BandOfRating(double rating) {
  return BandOfWholeRating(static_cast<long long>(std::floor(std::max(-1e9, std::min(1e9, rating)))));
}

// "92-100", ..., "1-20" (G holds everything below 21).
QString RangeText(int band) {
  const int low = kBandLowest[band - 1];
  const int high = band == 1 ? 100 : kBandLowest[band - 2] - 1;
  return QStringLiteral("(%1-%2)").arg(low).arg(high);
}

// An arrow pointing left, filled with the band's colour, the rating inside.
void PaintArrow(QPainter& painter, const QRectF& cell, double rating) {
  const BandLook look = LookOfBand(BandOfRating(rating));
  const double tip = cell.height() / 2;
  QPainterPath path;
  path.moveTo(cell.left(), cell.center().y());
  path.lineTo(cell.left() + tip, cell.top());
  path.lineTo(cell.right(), cell.top());
  path.lineTo(cell.right(), cell.bottom());
  path.lineTo(cell.left() + tip, cell.bottom());
  path.closeSubpath();
  painter.fillPath(path, QColor(look.background));
  painter.setPen(QPen(QColor(Qt::black), std::max(1.0, cell.height() / 30)));
  painter.drawPath(path);
  painter.setPen(QColor(look.text));
  painter.drawText(cell.adjusted(tip, 0, 0, 0), Qt::AlignCenter, ArrowText(rating));
}

}  // namespace

QString ArrowText(double rating) {
  if (!std::isfinite(rating)) return QStringLiteral("-");
  return QString::number(static_cast<long long>(std::floor(std::max(-1e9, std::min(1e9, rating)))));
}

void PaintEnergyLabel(QPainter& painter, const QRectF& area, const EnergyLabelContent& content) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Seven rows of bars between a caption row above and one below; the two
  // arrow columns take the right third.
  const double row = area.height() / (kBandCount + 3);
  const double gap = row * 0.12;
  const double arrows_left = area.left() + area.width() * 0.66;
  const double arrow_width = (area.right() - arrows_left) / 2;
  const double bars_width = arrows_left - area.left() - gap * 2;

  QFont font = painter.font();
  font.setPixelSize(std::max(6, static_cast<int>(row * 0.5)));
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(Qt::black));

  const QRectF head(area.left(), area.top(), area.width(), row);
  painter.drawText(QRectF(arrows_left, head.top(), arrow_width, row), Qt::AlignCenter | Qt::TextWordWrap,
                   content.current_caption);
  painter.drawText(QRectF(arrows_left + arrow_width, head.top(), arrow_width, row),
                   Qt::AlignCenter | Qt::TextWordWrap, content.potential_caption);
  QFont small = font;
  small.setBold(false);
  small.setPixelSize(std::max(6, static_cast<int>(row * 0.4)));
  painter.setFont(small);
  painter.drawText(QRectF(area.left(), area.top() + row * 0.5, arrows_left - area.left(), row * 0.5),
                   Qt::AlignLeft | Qt::AlignVCenter, content.top_caption);
  painter.drawText(QRectF(area.left(), area.top() + row * (kBandCount + 1), arrows_left - area.left(), row),
                   Qt::AlignLeft | Qt::AlignVCenter, content.bottom_caption);

  for (int band = 1; band <= kBandCount; ++band) {
    const double top = area.top() + row * band + gap / 2;
    const double width = bars_width * (0.3 + 0.7 * (band - 1) / (kBandCount - 1));
    const QRectF bar(area.left(), top, width, row - gap);
    const BandLook look = LookOfBand(band);
    painter.fillRect(bar, QColor(look.background));
    painter.setPen(QColor(look.text));
    painter.setFont(small);
    painter.drawText(bar.adjusted(gap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, RangeText(band));
    painter.setFont(font);
    painter.drawText(bar.adjusted(0, 0, -gap, 0), Qt::AlignRight | Qt::AlignVCenter, QString(look.letter));
  }
  // The arrows in the rows of their bands.
  const auto arrow = [&](const std::optional<double>& rating, double left) {
    if (!rating || !std::isfinite(*rating)) return;
    const int band = BandOfRating(*rating);
    const QRectF cell(left + gap, area.top() + row * band + gap / 2, arrow_width - gap * 2, row - gap);
    PaintArrow(painter, cell, *rating);
  };
  painter.setFont(font);
  arrow(content.current, arrows_left);
  arrow(content.potential, arrows_left + arrow_width);
  // The frame of the two arrow columns.
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(arrows_left, area.top(), arrow_width, row * (kBandCount + 1)));
  painter.drawRect(QRectF(arrows_left + arrow_width, area.top(), arrow_width, row * (kBandCount + 1)));
  painter.restore();
}

EnergyLabel::EnergyLabel(QWidget* parent) : QWidget(parent) {
  setMinimumSize(320, 220);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void EnergyLabel::ShowContent(const EnergyLabelContent& content) {
  content_ = content;
  update();
}

QSize EnergyLabel::sizeHint() const { return {440, 260}; }

void EnergyLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  PaintEnergyLabel(painter, QRectF(rect()).adjusted(2, 2, -2, -2), content_);
}

}  // namespace wendrel::app
