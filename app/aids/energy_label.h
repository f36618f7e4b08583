// The energy label: the familiar A-G scale, seven bars in the band colours
// with A at the top, each with its letter and its range of ratings, and at
// the right the current and the potential SAP rating as arrows in the rows
// of their bands. Page 11 shows it (group Gb1102) after every recalculation;
// the improvements window and its PDF report draw it with the same code.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class QPainter;
class QRectF;

namespace wendrel::app {

struct EnergyLabelContent {
  std::optional<double> current;    // none: no arrow (an incomplete worksheet)
  std::optional<double> potential;  // none: no arrow (no measures file)
  QString current_caption;          // the column heads over the arrows
  QString potential_caption;
  QString top_caption;              // the words over the bars and under them
  QString bottom_caption;
};

// Draws the label into `area` (any painter: the widget, a PDF page).
void PaintEnergyLabel(QPainter& painter, const QRectF& area, const EnergyLabelContent& content);

// The whole number an arrow shows: the rating cut, as its band goes by it.
QString ArrowText(double rating);

class EnergyLabel final : public QWidget {
 public:
  explicit EnergyLabel(QWidget* parent);

  void ShowContent(const EnergyLabelContent& content);
  const EnergyLabelContent& Content() const { return content_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  EnergyLabelContent content_;
};

}  // namespace wendrel::app
