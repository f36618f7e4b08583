// The environmental impact (CO2) rating on page 11, in its group beside the
// energy label (Gb1150 of the layout file): the EI value and the rating with
// its band, current and after the recommended improvements, each rating on
// its band's colour as the badge shows the SAP rating. The improvements part
// fills it whenever it redraws the page's energy label, from the same list,
// so it costs a recalculation nothing. A worksheet that shows no SAP band
// shows no band here either; tag mode shows no figures, so the group hides.
#pragma once

#include <QString>

#include "app/frame/window_context.h"
#include "worksheet/environmental_impact.h"

class QGroupBox;
class QLabel;

namespace wendrel::app {

struct ImpactFigures {
  EnvironmentalImpact current;
  EnvironmentalImpact potential;
  bool has_potential = false;  // false without a measures file
  QString withheld;            // "incomplete 3" while the worksheet shows no band
};

class ImpactGroup {
 public:
  explicit ImpactGroup(const WindowContext& context);

  void Show(const ImpactFigures& figures);
  void Hide();

  QGroupBox* Group() const { return group_; }

 private:
  void ShowColumn(const EnvironmentalImpact& impact, bool shown, QLabel* value, QLabel* rating,
                  const QString& withheld) const;

  const WindowContext& context_;
  QGroupBox* group_ = nullptr;
  QLabel* current_value_ = nullptr;
  QLabel* potential_value_ = nullptr;
  QLabel* current_rating_ = nullptr;
  QLabel* potential_rating_ = nullptr;
  QLabel* note_ = nullptr;
};

}  // namespace wendrel::app
