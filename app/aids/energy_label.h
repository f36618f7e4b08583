// The energy label: the familiar A-G scale, seven bars in the band colours
// with A at the top, each with its letter and its range of ratings, and at
// the right the current and the potential SAP rating as arrows in the rows
// of their bands. Page 11 shows it (group Gb1102) after every recalculation;
// the improvements window, its PDF report and the energy certificate draw
// it with the same painter.
#pragma once

#include <QString>
#include <QWidget>

#include "drawing/energy_label_paint.h"

namespace wendrel::app {

// The painter (drawing/energy_label_paint.h) the certificate uses too.
using drawing::EnergyLabelContent;
using drawing::LabelScale;
using drawing::PaintEnergyLabel;
using drawing::ArrowText;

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
