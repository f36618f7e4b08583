// The recovery copy in the window (persistence/recovery_file.h): written a
// few seconds after every accepted change while the worksheet has unsaved
// changes, removed when the files hold the worksheet again (a save, Save As)
// and by a clean quit, and offered back at the first start-up after the
// program ended without either.
#pragma once

#include <QObject>
#include <functional>

#include "app/frame/window_context.h"

class QTimer;

namespace wendrel::app {

class RecoveryCopyKeeper final : public QObject {
 public:
  // How long after a change the copy is written.
  static constexpr int kDelayMs = 2000;

  // `show_all` shows a restored worksheet: the display, the project page,
  // the colours.
  RecoveryCopyKeeper(const WindowContext& context, std::function<void()> show_all, QObject* parent);

  // The first start-up has shown its data file: a copy left by a program that
  // did not end cleanly is offered back. Yes takes the copy's worksheet and
  // data file, unsaved (the data file stays as it was until the user saves);
  // No discards the copy. Asked once per run.
  void OfferRestore();
  // Writes the copy now when the worksheet has unsaved changes.
  void WriteNow();
  // The program ends cleanly, or the unsaved changes are given up (another
  // file is loaded): the copy goes.
  void Discard();
  QTimer* Timer() const { return timer_; }

 private:
  const WindowContext& context_;
  std::function<void()> show_all_;
  QTimer* timer_;
  bool offered_ = false;
};

}  // namespace wendrel::app
