// The lighting helper: a right-click on the lighting energy boxes (235 on
// page "10" for the cost, 280 on page "12" for the CO2) asks for the total
// floor area, the occupants, the fixed outlets, those with low-energy lamps
// and the daylight factor of the glazing, each offered as the worksheet has
// it, works out the yearly lighting energy by the method of input/
// lighting_energy.h and puts it into both boxes as one change (one undo
// step). The working shows in the status bar.
#pragma once

#include <QObject>
#include <vector>

#include "app/window_context.h"
#include "input/lighting_energy.h"

namespace wendrel::app {

class WorksheetDisplay;

// What the worksheet offers for the dialog: box 13, the assumed occupancy of
// that area, boxes 108 and 109, and G_L from the window rows of page "6".
LightingInputs LightingInputsOf(const Worksheet& ws);

class LightingHelper final : public QObject {
 public:
  LightingHelper(const WindowContext& context, WorksheetDisplay& display, QObject* parent);

  // Asks, works out and fills both boxes; false when cancelled or a field
  // is no number (the boxes keep their values).
  bool Open();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const WindowContext& context_;
  WorksheetDisplay& display_;
  std::vector<QWidget*> edits_;  // the edits of boxes 235 and 280
};

}  // namespace wendrel::app
