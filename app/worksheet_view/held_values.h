// Held boxes take no typing: a right-click on their row's label asks for the
// numbers in a dialog (the labels and boxes come from the layout's `held`).
// The on-peak table column of page 10 is chosen the same way from a list.
#pragma once

#include <QObject>
#include <cstdint>

#include "app/frame/window_context.h"

namespace wendrel::app {


// After a language file was applied: a label hint the window composed and
// the file left as it was is composed again in `language` (Opts[12]) from the
// messages; a hint the file gives stays.
void RefreshComposedHints(const ComponentList& components, std::int32_t language);

class HeldValueDialogs final : public QObject {
 public:
  HeldValueDialogs(const WindowContext& context, QObject* parent);

  // Asks for every held box of the label in turn; a Cancel or a bad number
  // changes nothing. The on-peak label asks for the table column.
  void AskHeldValues(QObject* label, Qt::MouseButton button);

 private:
  void ChooseOnPeakColumn();

  const WindowContext& context_;
};

}  // namespace wendrel::app
