// The display refresh (ShowWorksheet): every worksheet edit, check box and combo
// box, the heating grid of page 7, the rating label and the charts of page
// 11 show the document's Vals and Opts. It listens to the document: after
// every change, once recalculated, it shows the worksheet again.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>


#include "app/frame/window_context.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace wendrel::app {

class EnergyChart;

class WorksheetDisplay {
 public:
  explicit WorksheetDisplay(const WindowContext& context);

  // Copies Vals and Opts into the controls; calculates nothing and leaves
  // Modified alone. The controls are written with their signals blocked, so
  // no input handler takes what the display shows for a choice of the
  // user's. In tag mode it only says so.
  void ShowWorksheet();
  // Adds a listener told after every refresh that showed the worksheet
  // (none in tag mode); every listener added is told.
  void OnShown(std::function<void()> listener) { on_shown_.push_back(std::move(listener)); }


  // The controls show their tags (Debug tools > Set Tags); no refresh then.
  bool TagMode = false;

 private:
  struct BoxEdit {
    QLineEdit* edit;
    int box;
    int decimals;
    // The value last formatted for the edit and its text, so that a box
    // whose value has not changed is not formatted again.
    bool formatted = false;
    std::uint64_t value_bits = 0;
    char separator = '.';
    QString text;
  };
  template <typename T>
  struct OptControl {
    T* control;
    int index;  // its Opts element
  };

  const WindowContext& context_;
  std::vector<BoxEdit> box_edits_;
  std::vector<OptControl<QCheckBox>> check_boxes_;
  std::vector<OptControl<QComboBox>> combo_boxes_;
  std::vector<EnergyChart*> charts_;  // page 11: the cost by use, the heat loss by element
  QTableWidget* heating_grid_ = nullptr;  // Sg0701
  QLabel* system_label_ = nullptr;        // Lb0728
  QLabel* rating_label_ = nullptr;        // Lb1106
  std::vector<std::function<void()>> on_shown_;

};

}  // namespace wendrel::app
