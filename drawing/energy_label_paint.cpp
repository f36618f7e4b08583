#include "drawing/energy_label_paint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "drawing/band_look.h"
#include "worksheet/rating_band.h"

namespace wendrel::drawing {

namespace {

// The band of a rating as the engine finds it; the rows count from A.
int BandOfRating(double rating) {
  return BandOfWholeRating(static_cast<long long>(std::floor(std::max(-1e9, std::min(1e9, rating)))));
}

BandLook LookOn(LabelScale scale, int band) {
  return scale == LabelScale::kImpact ? LookOfImpactBand(band) : LookOfBand(band);
}

// "(92-100)", ..., "(1-20)" (G holds everything below 21).
QString RangeText(int band) {
  const int low = kBandLowest[band - 1];
  const int high = band == 1 ? 100 : kBandLowest[band - 2] - 1;
  return QStringLiteral("(%1-%2)").arg(low).arg(high);
}

// Draws `text` in `box` with `font`, made smaller as far as needed to fit
// its width on one line.
void FittedText(QPainter& painter, const QRectF& box, int flags, const QString& text, QFont font) {
  const double width = QFontMetricsF(font).horizontalAdvance(text);
  if (width > box.width() && width > 0)
    font.setPixelSize(std::max(4, static_cast<int>(font.pixelSize() * box.width() / width)));
  painter.setFont(font);
  painter.drawText(box, flags, text);
}

// An arrow pointing left with the rating inside. The current rating's arrow
// is filled with its band's colour; the potential one is white inside a
// thick border of that colour and has a notch in its tail, so that the two
// differ in grey print too.
void PaintArrow(QPainter& painter, const QRectF& cell, double rating, LabelScale scale, bool potential) {
  const BandLook look = LookOn(scale, BandOfRating(rating));
  const double tip = cell.height() / 2;
  const double notch = potential ? cell.height() * 0.3 : 0;
  QPainterPath path;
  path.moveTo(cell.left(), cell.center().y());
  path.lineTo(cell.left() + tip, cell.top());
  path.lineTo(cell.right(), cell.top());
  path.lineTo(cell.right() - notch, cell.center().y());
  path.lineTo(cell.right(), cell.bottom());
  path.lineTo(cell.left() + tip, cell.bottom());
  path.closeSubpath();
  const double line = std::max(1.0, cell.height() / 30);
  if (potential) {
    painter.fillPath(path, QColor(Qt::white));
    const double border = std::max(2.0, cell.height() / 8);
    painter.setPen(QPen(QColor(look.background), border, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(path);
    painter.setPen(QPen(QColor(Qt::black), line));
    painter.drawPath(path);
    painter.setPen(QColor(0x1a, 0x1a, 0x1a));
  } else {
    painter.fillPath(path, QColor(look.background));
    painter.setPen(QPen(QColor(Qt::black), line));
    painter.drawPath(path);
    painter.setPen(QColor(look.text));
  }
  painter.drawText(cell.adjusted(tip * 0.8, 0, -notch, 0), Qt::AlignCenter, ArrowText(rating));
}

}  // namespace

QString ArrowText(double rating) {
  if (!std::isfinite(rating)) return QStringLiteral("-");
  return QString::number(static_cast<long long>(std::floor(std::max(-1e9, std::min(1e9, rating)))));
}

void PaintEnergyLabel(QPainter& painter, const QRectF& whole, const EnergyLabelContent& content) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  QRectF area = whole;
  // The title takes a row of its own above the graph.
  const double title_row = content.title.isEmpty() ? 0 : whole.height() / (kBandCount + 4);
  // Seven rows of bars between a caption row above and one below; the two
  // arrow columns take the right third.
  area.setTop(whole.top() + title_row);
  const double row = area.height() / (kBandCount + 3);
  const double gap = row * 0.12;
  const double arrows_left = area.left() + area.width() * 0.66;
  const double arrow_width = (area.right() - arrows_left) / 2;
  const double bars_width = arrows_left - area.left() - gap * 2;

  QFont font = painter.font();
  font.setPixelSize(std::max(6, static_cast<int>(row * 0.5)));
  font.setBold(true);
  QFont small = font;
  small.setBold(false);
  small.setPixelSize(std::max(6, static_cast<int>(row * 0.4)));
  painter.setPen(QColor(Qt::black));

  if (title_row > 0) {
    painter.fillRect(QRectF(whole.left(), whole.top(), whole.width(), title_row * 0.9), QColor(0x1b, 0x4f, 0x8a));
    painter.setPen(QColor(Qt::white));
    FittedText(painter, QRectF(whole.left() + gap, whole.top(), whole.width() - gap * 2, title_row * 0.9),
               Qt::AlignLeft | Qt::AlignVCenter, content.title, font);
    painter.setPen(QColor(Qt::black));
  }

  QFont head = small;
  head.setBold(true);
  FittedText(painter, QRectF(arrows_left + gap, area.top(), arrow_width - gap * 2, row), Qt::AlignCenter,
             content.current_caption, head);
  FittedText(painter, QRectF(arrows_left + arrow_width + gap, area.top(), arrow_width - gap * 2, row),
             Qt::AlignCenter, content.potential_caption, head);
  FittedText(painter, QRectF(area.left(), area.top() + row * 0.4, arrows_left - area.left() - gap, row * 0.6),
             Qt::AlignLeft | Qt::AlignVCenter, content.top_caption, small);
  // Below the arrow columns the bottom words have the whole width.
  FittedText(painter, QRectF(area.left(), area.top() + row * (kBandCount + 1), area.width(), row),
             Qt::AlignLeft | Qt::AlignVCenter, content.bottom_caption, small);

  for (int band = 1; band <= kBandCount; ++band) {
    const double top = area.top() + row * band + gap / 2;
    const double width = bars_width * (0.4 + 0.6 * (band - 1) / (kBandCount - 1));
    const QRectF bar(area.left(), top, width, row - gap);
    const BandLook look = LookOn(content.scale, band);
    painter.fillRect(bar, QColor(look.background));
    painter.setPen(QColor(look.text));
    painter.setFont(small);
    painter.drawText(bar.adjusted(gap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, RangeText(band));
    painter.setFont(font);
    painter.drawText(bar.adjusted(0, 0, -gap, 0), Qt::AlignRight | Qt::AlignVCenter, QString(look.letter));
  }
  // The arrows in the rows of their bands.
  const auto arrow = [&](const std::optional<double>& rating, double left, bool potential) {
    if (!rating || !std::isfinite(*rating)) return;
    const int band = BandOfRating(*rating);
    const QRectF cell(left + gap, area.top() + row * band + gap / 2, arrow_width - gap * 2, row - gap);
    PaintArrow(painter, cell, *rating, content.scale, potential);
  };
  painter.setFont(font);
  arrow(content.current, arrows_left, false);
  arrow(content.potential, arrows_left + arrow_width, true);
  // The frame of the two arrow columns.
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), std::max(1.0, row / 40)));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(arrows_left, area.top(), arrow_width, row * (kBandCount + 1)));
  painter.drawRect(QRectF(arrows_left + arrow_width, area.top(), arrow_width, row * (kBandCount + 1)));
  painter.restore();
}

}  // namespace wendrel::drawing
