/*
 * A widget that holds the label's content and paints it with the shared PaintEnergyLabel painter;
 * ShowContent stores new content and schedules a repaint. Its height stays fixed by its size
 * policy.
 */
#include "app/aids/energy_label.h"

#include <QPainter>
#include <QPaintEvent>

namespace wendrel::app {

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
  // The painter gets the widget's rectangle inset by 2 pixels on each side.
  PaintEnergyLabel(painter, QRectF(rect()).adjusted(2, 2, -2, -2), content_);
}

}  // namespace wendrel::app
