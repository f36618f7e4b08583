/*
 * Draws the rating badge. ShowRating fills it from a worksheet's rating, band and tool-tip
 * figures. ShowIncomplete replaces these with the caller's text in the neutral look and sets the
 * incomplete flag. FitText widens the badge to fit its text, while PlaceAt keeps its top right
 * corner where it was put. A left click goes to the incomplete handler while the flag is set and a
 * handler exists; otherwise it brings the page named "Ts11" forward.
 */
#include "app/aids/rating_badge.h"

#include <QMouseEvent>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "app/widgets/ui_text.h"
#include "worksheet/box_names.h"
#include "worksheet/environmental_impact.h"
#include "worksheet/rating_band.h"

namespace wendrel::app {

namespace {

constexpr int kBadgeWidth = 112;
constexpr int kBadgeHeight = 40;
constexpr int kBadgePadding = 24;
constexpr char kRatingPage[] = "Ts11";

QString Number(double value, int decimals, QChar decimal) {
  // Infinite and NaN figures show as a dash, never as "inf" or "nan".
  if (!std::isfinite(value)) return QStringLiteral("-");
  QString text = QString::number(value, 'f', decimals);
  if (decimal != u'.') text.replace(u'.', decimal);
  return text;
}

// The rating with one decimal cut, not rounded: the band goes by the whole
// number below the rating, so 91.97 shows as 91.9 with its "B" and never as
// a 92.0 that reads as an "A".
QString RatingText(double rating, QChar decimal) {
  if (!std::isfinite(rating)) return QStringLiteral("-");
  // Cutting goes toward zero: 91.97 gives 919.7, then 919, then 91.9, and -136.57 gives -136.5.
  // The signed 1e-9 nudge keeps a product lying less than 1e-9 short of a whole number from
  // dropping a tenth.
  const double cut = std::trunc(rating * 10 + (rating >= 0 ? 1e-9 : -1e-9)) / 10;
  QString text = QString::number(cut, 'f', 1);
  if (decimal != u'.') text.replace(u'.', decimal);
  return text;
}

}  // namespace

RatingBadge::RatingBadge(QTabWidget& pages, QWidget* parent) : QLabel(parent), pages_(pages) {
  setObjectName(QStringLiteral("RatingBadge"));
  setFixedSize(kBadgeWidth, kBadgeHeight);
  setAlignment(Qt::AlignCenter);
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  QFont badge_font = font();
  badge_font.setBold(true);
  badge_font.setPixelSize(18);
  setFont(badge_font);
  // A default worksheet gives the badge a first text, style and width before any data arrives. The
  // decimal point is used until a caller passes its own mark.
  ShowRating(Worksheet{}, QChar(u'.'));
}

void RatingBadge::ShowRating(const Worksheet& ws, QChar decimal) {
  // Cleared first, so a click on a real rating opens the rating page even when an incomplete
  // handler is set.
  incomplete_ = false;
  const BandLook look = LookOfBand(ws.Opts[opt::kRatingBand]);
  const QString text = QStringLiteral("SAP %1  %2").arg(RatingText(ws.Vals[box::kSapRating], decimal), look.letter);
  // The width depends only on the text, so FitText runs only when the text changes.
  if (this->text() != text) {
    setText(text);
    FitText();
  }
  const QString style = QStringLiteral("QLabel { background: %1; color: %2; border-radius: 6px; }")
                            .arg(look.background, look.text);
  if (styleSheet() != style) setStyleSheet(style);
  QString tip = MesText(Msg::kBadgeTip)
                    .arg(Number(ws.Vals[box::kEnergyCostFactor], 2, decimal),
                         Number(ws.Vals[box::kCo2EmissionRate], 2, decimal),
                         Number(ws.Vals[box::kTotalEnergyCost], 2, decimal));
  // The environmental impact (CO2) rating beside the SAP rating, banded alike.
  const EnvironmentalImpact impact = EnvironmentalImpactOf(ws);
  if (impact.known) {
    tip += u'\n';
    // The impact rating fills %1 of the message and its band letter fills %2.
    tip += MesText(Msg::kBadgeImpactTip).arg(impact.rating).arg(QChar::fromLatin1(BandLetter(impact.band)));
  }
  if (toolTip() != tip) setToolTip(tip);
}

void RatingBadge::ShowIncomplete(const QString& text, const QString& tip) {
  incomplete_ = true;
  if (this->text() != text) {
    setText(text);
    FitText();
  }
  const BandLook neutral = LookOfBand(0);  // no band: the neutral look
  const QString style = QStringLiteral("QLabel { background: %1; color: %2; border-radius: 6px; }")
                            .arg(neutral.background, neutral.text);
  if (styleSheet() != style) setStyleSheet(style);
  setToolTip(tip);
}

void RatingBadge::PlaceAt(QPoint top_right) {
  top_right_ = top_right;
  // Places the right edge on the given x using the current fitted width. FitText keeps that edge
  // there later on.
  move(top_right_.x() - width(), top_right_.y());
}

// Wide enough for a rating like -136.5 as well as for 72.5.
void RatingBadge::FitText() {
  // The badge grows with its text but never below the minimum: text measuring 100 pixels asks for
  // 124, which is wider than 112.
  const int wanted = std::max(kBadgeWidth, fontMetrics().horizontalAdvance(text()) + kBadgePadding);
  if (wanted == width()) return;
  setFixedWidth(wanted);
  // A null point means no corner has been placed, so the badge is only resized. Note that a corner
  // placed at (0,0) also counts as null.
  if (!top_right_.isNull()) move(top_right_.x() - width(), top_right_.y());
}

void RatingBadge::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && incomplete_ && on_incomplete_click_) {
    on_incomplete_click_();
    event->accept();
    return;
  }
  if (event->button() == Qt::LeftButton) {
    ShowPageNamed(pages_, QString::fromLatin1(kRatingPage));
    event->accept();
    return;
  }
  // Buttons other than the left one get QLabel's usual handling.
  QLabel::mousePressEvent(event);
}

void ShowPageNamed(QTabWidget& pages, const QString& page_name) {
  // Stops at the first page with that object name. When no page matches, the current page stays.
  for (int i = 0; i < pages.count(); ++i) {
    if (pages.widget(i)->objectName() == page_name) {
      pages.setCurrentIndex(i);
      return;
    }
  }
}

}  // namespace wendrel::app
