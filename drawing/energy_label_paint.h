// The A-G graph of an energy label, drawn with any painter (a widget, a PDF
// page, a printer): seven bars in the band colours with A at the top, each
// with its letter and its range of ratings, the words above and below the
// bars, and at the right the current and the potential rating as arrows in
// the rows of their bands. Either graph of a certificate: the energy
// efficiency (SAP) rating on the green-to-red scale, or the environmental
// impact (CO2) rating on the blue-to-grey one. Read in grey, the two arrows
// stay apart by shape and text: the current one is filled with its band's
// colour and points plainly, the potential one is white inside a thick
// border of its band's colour with a notched tail, and each column is headed
// by its caption.
#pragma once

#include <QString>
#include <optional>

class QPainter;
class QRectF;

namespace wendrel::drawing {

enum class LabelScale { kEnergy, kImpact };

struct EnergyLabelContent {
  LabelScale scale = LabelScale::kEnergy;
  QString title;                    // over the whole graph; empty: none (page 11 has its group's caption)
  std::optional<double> current;    // none: no arrow (an incomplete worksheet)
  std::optional<double> potential;  // none: no arrow (no measures file)
  QString current_caption;          // the column heads over the arrows
  QString potential_caption;
  QString top_caption;              // the words over the bars and under them
  QString bottom_caption;
};

// Draws the graph into `area`.
void PaintEnergyLabel(QPainter& painter, const QRectF& area, const EnergyLabelContent& content);

// The whole number an arrow shows: the rating cut, as its band goes by it.
QString ArrowText(double rating);

}  // namespace wendrel::drawing
