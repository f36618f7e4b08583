/*
 * Implements a fixed-height status bar whose three labelled panels are placed by hand from the
 * widths set on it, left to right. The last panel grows to fill the rest of the bar. An optional
 * corner widget sits at the right end of one panel and is placed again on every width change and
 * every resize. Panel indices outside 0 to 2 are ignored by the setters, and the getters give
 * empty text or 0 for them.
 */
#include "app/frame/status_bar.h"

#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

namespace wendrel::app {

namespace {
constexpr int kHeight = 23;
constexpr int kDesignedLastPanelWidth = 50;
// Guards every panel index the callers pass in.
bool Valid(int panel) { return panel >= 0 && panel < StatusBar::kPanels; }
}  // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
  setObjectName(QStringLiteral("Sb"));
  setFixedHeight(kHeight);
  setSizeGripEnabled(false);
  for (int i = 0; i < kPanels; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("SbPanel%1").arg(i));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    panels_[static_cast<std::size_t>(i)] = label;
  }
  // Placed here before the bar has its real width; resizeEvent places the panels again once it
  // has.
  SetPanelWidth(kPanels - 1, kDesignedLastPanelWidth);
}

QString StatusBar::PanelText(int panel) const {
  return Valid(panel) ? panels_[static_cast<std::size_t>(panel)]->text() : QString();
}

void StatusBar::SetPanelText(int panel, const QString& text) {
  if (Valid(panel)) panels_[static_cast<std::size_t>(panel)]->setText(text);
}

int StatusBar::PanelWidth(int panel) const {
  return Valid(panel) ? widths_[static_cast<std::size_t>(panel)] : 0;
}

void StatusBar::SetPanelWidth(int panel, int width) {
  if (!Valid(panel)) return;
  widths_[static_cast<std::size_t>(panel)] = width;
  PlacePanels();
}

// The panels are placed by hand, not by the status bar's layout, so that
// their widths never hold the window at a minimum size.
void StatusBar::PlacePanels() {
  // With widths {100, 200, 50} and a bar 600 wide, the panels span 0–100, 100–300 and 300–600. A
  // bar 320 wide keeps the last panel at 50, running past the right edge.
  int x = 0;
  for (int i = 0; i < kPanels; ++i) {
    const auto n = static_cast<std::size_t>(i);
    int w = std::max(0, widths_[n]);
    if (i == kPanels - 1) w = std::max(w, width() - x);
    panels_[n]->setGeometry(x, 0, w, height());
    x += w;
  }
  if (corner_widget_ != nullptr) {
    // The widget is aligned to its panel's right edge and narrowed to the panel's width if it is
    // wider. raise keeps it drawn above the label it overlaps.
    const QRect panel = panels_[static_cast<std::size_t>(corner_panel_)]->geometry();
    const int w = std::min(corner_widget_->width(), panel.width());
    corner_widget_->setGeometry(panel.right() + 1 - w, 0, w, height());
    corner_widget_->raise();
  }
}

void StatusBar::SetCornerWidget(int panel, QWidget* widget) {
  if (!Valid(panel)) return;
  corner_panel_ = panel;
  corner_widget_ = widget;
  if (widget != nullptr) {
    widget->setParent(this);
    widget->show();
    // The panel's text stops short of the widget.
    panels_[static_cast<std::size_t>(panel)]->setContentsMargins(0, 0, widget->width(), 0);
  }
  PlacePanels();
}

void StatusBar::resizeEvent(QResizeEvent* event) {
  QStatusBar::resizeEvent(event);
  PlacePanels();
}

void StatusBar::SetPanelAlignment(int panel, Qt::Alignment alignment) {
  // Vertical centring is always added, so callers pass only the horizontal part.
  if (Valid(panel)) panels_[static_cast<std::size_t>(panel)]->setAlignment(alignment | Qt::AlignVCenter);
}

void StatusBar::SetBrushColour(const QColor& colour) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, colour);
  setPalette(palette);
  // Without auto-fill the bar does not paint its background, and the colour set above would not
  // show.
  setAutoFillBackground(true);
}

}  // namespace wendrel::app
