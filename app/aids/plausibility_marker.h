// The plausibility warnings in the status bar: a coloured mark with the
// number of warnings (green for none, amber for some), refreshed after every
// display of the worksheet. It never blocks: a click lists the warnings in
// the interface language in a list that never takes the keyboard, and choosing
// one brings the box's page forward with the focus in its edit.
#pragma once

#include <QToolButton>
#include <vector>

#include "app/frame/window_context.h"
#include "worksheet/plausibility.h"

class QListWidget;
class QListWidgetItem;

namespace wendrel::app {

class PlausibilityMarker final : public QToolButton {
 public:
  PlausibilityMarker(const WindowContext& context, QWidget* parent);

  // The worksheet has been shown after a recalculation (or a refresh):
  // checks its inputs again.
  void CheckShown();
  // A data file has just been read: its inputs, and once whether the
  // results it holds are the ones a fresh calculation gives.
  void CheckLoaded();

  const std::vector<PlausibilityWarning>& Warnings() const { return warnings_; }
  // The list of warnings, shown by a click; null before the first click.
  QListWidget* List() const { return list_; }
  void ShowList();
  // Brings the page of `box`'s worksheet edit forward and focuses the edit;
  // false when no page shows the box.
  bool JumpToBox(int box);

 protected:
  // Closes the list on Escape and on a click outside it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(std::vector<PlausibilityWarning> warnings);
  void ListChosen(QListWidgetItem* item);

  const WindowContext& context_;
  std::vector<PlausibilityWarning> warnings_;
  QListWidget* list_ = nullptr;
};


}  // namespace wendrel::app
