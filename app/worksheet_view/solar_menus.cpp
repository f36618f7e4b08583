#include "app/worksheet_view/solar_menus.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>

#include "app/widgets/ui_text.h"
#include "app/frame/window_menus.h"
#include "app/worksheet_view/worksheet_display.h"
#include "input/worksheet_events.h"

namespace wendrel::app {

namespace {
bool IsSolarInputBox(int tag) {
  const auto column = solar::ColumnOf(tag);
  return column && *column != solar::Column::Gains;
}
}  // namespace

SolarMenus::SolarMenus(const WindowContext& context, WorksheetDisplay& display, QObject* parent)
    : QObject(parent), context_(context), display_(display) {
  for (QObject* component : context.components.InOrder()) {
    auto* edit = qobject_cast<QLineEdit*>(component);
    if (edit == nullptr || KindOf(edit) != ComponentKind::kEdit || WorksheetPageOf(edit) != 6 || !IsSolarInputBox(TagOf(edit)))
      continue;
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
  return QObject::eventFilter(watched, event);
}

void SolarMenus::PointAtSolarBox(QObject* box) {
  SolarBoxTag = static_cast<std::uint16_t>(TagOf(box));
  if (auto* widget = qobject_cast<QWidget*>(box)) widget->setFocus(Qt::MouseFocusReason);
}

void SolarMenus::PickShadeFactor(QObject* item) {
  if (!ApplyShadeFactor(context_.Ws(), SolarBoxTag, TagOf(item))) return;
  context_.document.SetModified(1);
  display_.Cycle();
}

void SolarMenus::PickTransmittance(QObject* item) {
  if (!ApplyTransmittance(context_.Ws(), SolarBoxTag, TagOf(item))) return;
  context_.document.SetModified(1);
  display_.Cycle();
}

// Modified is left alone, as for the "set all" item.
void SolarMenus::PickFrameFactor(QObject* item) {
  const std::optional<double> factor = ApplyFrameFactor(context_.Ws(), SolarBoxTag, TagOf(item));
  if (!factor) return;
  LastFrameFactor = *factor;
  display_.Cycle();
}

void SolarMenus::SetAllFrameFactors() {
  if (wendrel::SetAllFrameFactors(context_.Ws(), LastFrameFactor)) display_.Cycle();
}

void SolarMenus::ResetFlux(QObject* item) {
  if (TagOf(item) == 1) {
    context_.document.SetModified(1);
    if (context_.dialogs.Ask(MesText(Msg::kResetFluxDefaults))) ResetFluxDefaults(context_.Ws());
  }
  display_.Cycle();
}

}  // namespace wendrel::app
