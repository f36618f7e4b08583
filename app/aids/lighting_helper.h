// The lighting energy boxes (235 on page "10" for the cost, 280 on page "12"
// for the CO2), which the calculation works out from the worksheet by the
// method of worksheet/lighting_energy.h unless the assessor typed a figure
// (on the row's caption, the held-value dialog).
//
// Each box says which it is: its tool tip, and a small corner mark drawn
// over the box (blue for worked out, orange for typed) that takes no room of
// the page. A right-click on either box shows the working (the floor area,
// occupants, outlets, daylight factor, E_B, C1, C2 and E_L) and offers the
// worked-out figure or a typed one: going back to the worked-out figure, or
// typing one here, is one change (one undo step). The working shows in the
// status bar afterwards.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "app/frame/window_context.h"
#include "worksheet/lighting_energy.h"

class QWidget;

namespace wendrel::app {

class WorksheetDisplay;

class LightingHelper final : public QObject {
 public:
  LightingHelper(const WindowContext& context, WorksheetDisplay& display, QObject* parent);

  // Shows the working and asks: the worked-out figure, or a typed one (kept,
  // or asked for). False when cancelled or nothing changed.
  bool Open();

  // The tool tip and mark of both boxes, for the worksheet as it is (after
  // every display, and after a language change).
  void Refresh();

  // The corner mark of `box` (235 or 280); null when the page lacks the box.
  QWidget* MarkOf(int box) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString Working(const LightingResult& result, const LightingInputs& in) const;

  const WindowContext& context_;
  std::vector<QWidget*> edits_;  // the edits of boxes 235 and 280
  std::vector<QWidget*> marks_;  // their corner marks, in the same order
};

}  // namespace wendrel::app
