// The pop-up menus of the solar-gains table on page 6: pointing at a box of
// the table makes it the target (SolarBoxTag), and a menu item stores its
// value there (shade factor, transmittance, frame factor) or resets the
// flux column.
#pragma once

#include <QObject>
#include <QSet>
#include <cstdint>

#include "app/frame/window_context.h"

namespace wendrel::app {


class SolarMenus final : public QObject {
 public:
  SolarMenus(const WindowContext& context, QObject* parent);

  // The box under the mouse becomes the target and takes
  // the focus.
  void PointAtSolarBox(QObject* box);
  // The item's value into the
  // target box when the box is in the item's column.
  void PickShadeFactor(QObject* item);
  void PickTransmittance(QObject* item);
  void PickFrameFactor(QObject* item);
  // Every frame factor := the last one picked.
  void SetAllFrameFactors();
  // "Reset" asks, then the flux boxes get their defaults.
  void ResetFlux(QObject* item);

  std::uint16_t SolarBoxTag = 0;
  double LastFrameFactor = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const WindowContext& context_;
  QSet<QObject*> solar_boxes_;
};

}  // namespace wendrel::app
