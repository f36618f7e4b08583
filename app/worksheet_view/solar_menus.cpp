/*
 * Connects the solar page's menu items to worksheet changes. The constructor watches each page-6
 * edit whose tag lies in a solar column other than Gains. Moving the mouse over such an edit
 * stores its tag in SolarBoxTag and gives it the focus, so a menu item picked afterwards applies
 * to that box. Each handler turns the item's Tag into one document change through the matching
 * worksheet function. Frame-factor changes keep the modified mark, and the last factor applied is
 * kept in LastFrameFactor for the set-all item.
 */
#include "app/worksheet_view/solar_menus.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>

#include "app/widgets/ui_text.h"
#include "app/frame/window_menus.h"
#include "input/worksheet_events.h"
#include "layout/control_names.h"

namespace wendrel::app {

namespace {
// A tag outside every solar column, or in the Gains column, is no input box.
bool IsSolarInputBox(int tag) {
  const auto column = solar::ColumnOf(tag);
  return column && *column != solar::Column::Gains;
}
}  // namespace

SolarMenus::SolarMenus(const WindowContext& context, QObject* parent)
    : QObject(parent), context_(context) {
  for (const layout::ControlEntry& entry : layout::kControls) {
    if (entry.kind != ComponentKind::kEdit || entry.worksheet_page != 6 || !IsSolarInputBox(entry.tag)) continue;
    auto* edit = context.Find<QLineEdit>(entry.name);
    if (edit == nullptr) continue;
    // Mouse tracking makes the edit send move events with no button held, which the filter relies
    // on.
    edit->setMouseTracking(true);
    edit->installEventFilter(this);
    solar_boxes_.insert(edit);
  }
  ConnectMenuActions(context.components, {
      {MenuAction::kShadeFactor, [this](QAction* item) { PickShadeFactor(item); }},
      {MenuAction::kTransmittance, [this](QAction* item) { PickTransmittance(item); }},
      {MenuAction::kFrameFactor, [this](QAction* item) { PickFrameFactor(item); }},
      {MenuAction::kAllFrameFactors, [this](QAction*) { SetAllFrameFactors(); }},
      {MenuAction::kFluxReset, [this](QAction* item) { ResetFlux(item); }},
  }, this);
}

bool SolarMenus::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && solar_boxes_.contains(watched)) PointAtSolarBox(watched);
  // The filter only watches; every event still reaches the edit.
  return QObject::eventFilter(watched, event);
}

void SolarMenus::PointAtSolarBox(QObject* box) {
  // Hovering is enough to retarget, so the box last moved over, not the one last clicked, receives
  // the next menu pick.
  SolarBoxTag = static_cast<std::uint16_t>(TagOf(box));
  if (auto* widget = qobject_cast<QWidget*>(box)) widget->setFocus(Qt::MouseFocusReason);
}

void SolarMenus::PickShadeFactor(QObject* item) {
  const int picked = TagOf(item);
  context_.document.Change([&](Worksheet& ws) { return ApplyShadeFactor(ws, SolarBoxTag, picked); });
}

void SolarMenus::PickTransmittance(QObject* item) {
  const int picked = TagOf(item);
  context_.document.Change([&](Worksheet& ws) { return ApplyTransmittance(ws, SolarBoxTag, picked); });
}

// Modified is left alone, as for the "set all" item.
void SolarMenus::PickFrameFactor(QObject* item) {
  const int picked = TagOf(item);
  context_.document.Change(
      [&](Worksheet& ws) {
        const std::optional<double> factor = ApplyFrameFactor(ws, SolarBoxTag, picked);
        // LastFrameFactor changes only when a factor was applied, and whether one was is what the
        // lambda returns.
        if (factor) LastFrameFactor = *factor;
        return factor.has_value();
      },
      ModifiedMark::kKeep);
}

void SolarMenus::SetAllFrameFactors() {
  // Uses the factor stored by PickFrameFactor; before any pick it is whatever LastFrameFactor
  // starts with.
  context_.document.Change([this](Worksheet& ws) { return wendrel::SetAllFrameFactors(ws, LastFrameFactor); },
                           ModifiedMark::kKeep);
}

// The first item marks the worksheet modified whatever the answer.
void SolarMenus::ResetFlux(QObject* item) {
  const bool reset_item = TagOf(item) == 1;
  // Only the item with Tag 1 asks; declining still runs the change with kSet, so the worksheet is
  // marked modified with nothing reset, while other items keep the mark.
  const bool reset = reset_item && context_.dialogs.Ask(MesText(Msg::kResetFluxDefaults));
  context_.document.Change(
      [reset](Worksheet& ws) {
        if (reset) ResetFluxDefaults(ws);
      },
      reset_item ? ModifiedMark::kSet : ModifiedMark::kKeep);
}

}  // namespace wendrel::app
