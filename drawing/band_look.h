// How a band of the A-G scale looks: its letter and colours. The energy
// efficiency scale runs from dark green (A) to red (G), as the window's
// badge and every energy label show it; the environmental impact (CO2)
// scale from light blue (A) to grey (G), as a certificate's second graph
// shows it.
#pragma once

#include <QChar>
#include <QString>

namespace wendrel::drawing {

// The letter and the colours as "#rrggbb".
struct BandLook {
  QChar letter;
  QString background;
  QString text;  // dark on the light bands, white on the dark ones
};

// Band 1..7 ("A".."G", as CalcWorksheet keeps it in the band option); any
// other number (no calculation yet, a damaged file) looks neutral with "?".
BandLook LookOfBand(int band);
// The same band on the environmental impact scale.
BandLook LookOfImpactBand(int band);

}  // namespace wendrel::drawing
