// The energy label in the window's top row: the SAP rating with one decimal
// and the band letter on the band's colour of the familiar A-G scale, seen
// on every page. It follows every refresh of the worksheet display (not in
// tag mode, which shows no figures); a click opens page "11", where the
// rating is worked out; its tool tip gives the energy cost factor, the CO2
// per m², the total energy cost and the environmental impact (CO2) rating
// with its band.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QString>
#include <functional>

#include "drawing/band_look.h"
#include "worksheet/worksheet.h"

class QTabWidget;

namespace wendrel::app {

// How a band looks on the label (drawing/band_look.h): the letter and the
// colours of band 1..7, neutral with "?" for any other number.
using drawing::BandLook;
using drawing::LookOfBand;

class RatingBadge final : public QLabel {
 public:
  RatingBadge(QTabWidget& pages, QWidget* parent);

  // Shows the rating, band and tool tip of `ws` with `decimal` as the
  // decimal mark.
  void ShowRating(const Worksheet& ws, QChar decimal);
  // Shows "incomplete" with the number of missing basics, or "check inputs"
  // with the number of impossible values, instead of a band (the tool tip
  // lists them); a click then runs `on_incomplete_click`.
  void ShowIncomplete(const QString& text, const QString& tip);
  bool Incomplete() const { return incomplete_; }
  void OnIncompleteClick(std::function<void()> handler) { on_incomplete_click_ = std::move(handler); }
  // Keeps the badge's top right corner here, however wide its text.
  void PlaceAt(QPoint top_right);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void FitText();

  QTabWidget& pages_;
  QPoint top_right_;
  bool incomplete_ = false;
  std::function<void()> on_incomplete_click_;
};

// Brings the page whose widget is named `page_name` ("Ts11") forward.
void ShowPageNamed(QTabWidget& pages, const QString& page_name);

}  // namespace wendrel::app
