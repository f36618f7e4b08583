// The window's status bar "Sb": three panels side by side, each with a width
// set by the program and a text.
#pragma once

#include <QStatusBar>
#include <array>

class QLabel;

namespace wendrel::app {

class StatusBar final : public QStatusBar {
  Q_OBJECT

 public:
  static constexpr int kPanels = 3;

  explicit StatusBar(QWidget* parent = nullptr);

  QString PanelText(int panel) const;
  void SetPanelText(int panel, const QString& text);
  int PanelWidth(int panel) const;
  // A negative width is shown as 0. The last panel also takes whatever
  // width is left at the right.
  void SetPanelWidth(int panel, int width);
  void SetPanelAlignment(int panel, Qt::Alignment alignment);
  void SetBrushColour(const QColor& colour);
  // A small widget at the right end inside a panel; the panel keeps its
  // width and its text stops short of the widget.
  void SetCornerWidget(int panel, QWidget* widget);


 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlacePanels();

  std::array<QLabel*, kPanels> panels_{};
  std::array<int, kPanels> widths_{};
  QWidget* corner_widget_ = nullptr;
  int corner_panel_ = 0;

};

}  // namespace wendrel::app
