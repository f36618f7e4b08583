// Hands the events of the controls it watches to one function; the function
// returns true to consume an event. Parts of the window use it to get key,
// mouse and focus events of controls they don't own.
#pragma once

#include <QObject>
#include <functional>
#include <utility>

namespace wendrel::app {

class EventHook final : public QObject {
 public:
  using Handler = std::function<bool(QObject* watched, QEvent* event)>;
  EventHook(QObject* parent, Handler handler) : QObject(parent), handler_(std::move(handler)) {}
  void Watch(QObject* control) { control->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override { return handler_(watched, event); }

 private:
  Handler handler_;
};

}  // namespace wendrel::app
