#include "app/lighting_helper.h"

#include <QMouseEvent>
#include <QWidget>

#include "app/assessment_messages.h"
#include "app/input_feedback.h"
#include "app/plausibility_marker.h"
#include "app/status_bar.h"
#include "app/ui_text.h"
#include "app/worksheet_display.h"
#include "input/number_input.h"
#include "worksheet/box_format.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_steps.h"

namespace wendrel::app {

namespace {

constexpr int kLightingOutlets = 108;
constexpr int kLowEnergyOutlets = 109;
// The nine rows of the solar gains table on page "6": access factor %, area,
// flux, solar transmittance, frame factor, gains.
constexpr int kFirstSolarBox = 120;
constexpr int kSolarRows = 9;
constexpr int kSolarBoxesPerRow = 6;

// The light transmittance of the glazing, from the solar transmittance the
// row holds (the menu's values: single 0.85, double 0.63 to 0.76, triple
// 0.57 to 0.68).
double LightTransmittance(double solar) {
  if (solar >= 0.8) return 0.90;  // single glazed
  if (solar >= 0.70 || (solar > 0.6 && solar < 0.64)) return 0.80;  // double glazed
  return solar > 0 ? 0.70 : 0;  // triple glazed
}

// The light access factor for the overshading the access factor % stands for
// (heavy 30, more than average 54, average 77, very little 100).
double LightAccess(double access_percent) {
  if (access_percent >= 100) return 1.0;
  if (access_percent >= 77) return 0.83;
  if (access_percent >= 54) return 0.67;
  return access_percent > 0 ? 0.5 : 0;
}

QString Number(double value, int decimals, char decimal) {
  return FromUtf8(FormatBoxValue(decimals, value, std::string(1, decimal))).trimmed();
}

}  // namespace

LightingInputs LightingInputsOf(const Worksheet& ws) {
  LightingInputs in;
  in.total_floor_area = ws.Vals[box::kTotalFloorArea];
  in.occupants = calc::AssumedOccupancy(in.total_floor_area);
  in.fixed_outlets = ws.Vals[kLightingOutlets];
  in.low_energy_outlets = ws.Vals[kLowEnergyOutlets];
  double sum = 0;
  for (int r = 0; r < kSolarRows; ++r) {
    const int k = kFirstSolarBox + kSolarBoxesPerRow * r;
    sum += DaylightContribution(ws.Vals[k + 1], LightTransmittance(ws.Vals[k + 3]), ws.Vals[k + 4],
                                LightAccess(ws.Vals[k]));
  }
  in.daylight_factor = in.total_floor_area > 0 ? sum / in.total_floor_area : 0;
  return in;
}

LightingHelper::LightingHelper(const WindowContext& context, WorksheetDisplay& display, QObject* parent)
    : QObject(parent), context_(context), display_(display) {
  for (const int box : {box::kLightingEnergy, box::kLightingEnergyForCo2}) {
    if (QWidget* edit = BoxEditOf(context.components, box)) {
      // The boxes are not typed into (disabled): a click on one reaches its
      // own filter, or else its parent's.
      edit->installEventFilter(this);
      if (edit->parentWidget() != nullptr) edit->parentWidget()->installEventFilter(this);
      edit->setToolTip(AssessText(AssessMsg::kLightingHint));
      edits_.push_back(edit);
    }
  }
}

bool LightingHelper::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::RightButton) return QObject::eventFilter(watched, event);
  for (QWidget* edit : edits_) {
    const bool on_edit = watched == edit || (watched == edit->parentWidget() &&
                                             edit->geometry().contains(mouse->position().toPoint()));
    if (!on_edit) continue;
    Open();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

bool LightingHelper::Open() {
  const char decimal = context_.separators.decimal;
  const LightingInputs offered = LightingInputsOf(context_.Ws());
  const QStringList labels{AssessText(AssessMsg::kLightingFloorArea), AssessText(AssessMsg::kLightingOccupants),
                           AssessText(AssessMsg::kLightingOutlets), AssessText(AssessMsg::kLightingLowEnergy),
                           AssessText(AssessMsg::kLightingDaylight)};
  const QStringList initial{Number(offered.total_floor_area, 2, decimal), Number(offered.occupants, 3, decimal),
                            Number(offered.fixed_outlets, 0, decimal), Number(offered.low_energy_outlets, 0, decimal),
                            Number(offered.daylight_factor, 3, decimal)};
  const std::optional<QStringList> answer = context_.dialogs.AskValues(AssessText(AssessMsg::kLightingTitle), labels, initial);
  if (!answer) return false;
  double values[5] = {};
  for (int i = 0; i < 5; ++i) {
    const std::optional<double> value = ParseBoxNumber(answer->value(i).toStdString(), context_.separators);
    if (!value) {
      ShowNotANumber(context_, answer->value(i));
      return false;
    }
    values[i] = *value;
  }
  const LightingResult result = LightingEnergy({values[0], values[1], values[2], values[3], values[4]});
  Worksheet& ws = context_.Ws();
  ws.Vals[box::kLightingEnergy] = result.energy;
  ws.Vals[box::kLightingEnergyForCo2] = result.energy;
  context_.document.SetModified(1);
  display_.Cycle();
  context_.status_bar.SetPanelText(
      0, AssessText(AssessMsg::kLightingResult)
             .arg(Number(result.base, 2, decimal), Number(result.low_energy_factor, 3, decimal),
                  Number(result.daylight_factor, 3, decimal), Number(result.energy, 2, decimal)));
  return true;
}

}  // namespace wendrel::app
