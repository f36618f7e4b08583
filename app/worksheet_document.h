// The one assessment the window works on: the worksheet (Vals, Opts,
// ProjData), whether it has unsaved changes, and the data file it came from
// and goes back to. The window owns it; every part of the window gets it.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>


#include "worksheet/worksheet.h"

namespace wendrel::app {

class WorksheetDocument {
 public:
  Worksheet& Ws() { return worksheet_; }
  const Worksheet& Ws() const { return worksheet_; }

  // The worksheet has changes the data file does not hold yet: set by
  // every input, cleared at the end of the start-up and by a save.
  std::uint8_t Modified() const { return modified_; }
  std::uint8_t SetModified(std::uint8_t flag) {
    modified_ = flag;
    if (flag != 0) {
      ChangeAccepted();
    } else {
      if (on_clean_) on_clean_();
      for (const auto& listener : more_on_clean_) listener();
    }
    return modified_;
  }

  // Every accepted change of the worksheet ends here, so that the undo
  // history sees each one: every SetModified(1), the recalculation cycle,
  // a stored project field. Telling it of a change that changed nothing
  // does no harm.
  void ChangeAccepted() const {
    if (on_change_) on_change_();
    for (const auto& listener : more_on_change_) listener();
  }
  // Who hears of the accepted changes, and of Modified being cleared (the
  // files hold the worksheet now).
  void Listen(std::function<void()> on_change, std::function<void()> on_clean) {
    on_change_ = std::move(on_change);
    on_clean_ = std::move(on_clean);
  }
  // One more listener beside the undo history (the recovery copy).
  void AlsoListen(std::function<void()> on_change, std::function<void()> on_clean) {
    more_on_change_.push_back(std::move(on_change));
    more_on_clean_.push_back(std::move(on_clean));
  }


  // Full path of the data file in use; changed by Files > Load Data, New
  // worksheet…, Save As… and a restored recovery copy.
  QString DataFile;

 private:
  Worksheet worksheet_;
  std::uint8_t modified_ = 0;
  std::function<void()> on_change_;
  std::function<void()> on_clean_;
  std::vector<std::function<void()>> more_on_change_;
  std::vector<std::function<void()>> more_on_clean_;

};

}  // namespace wendrel::app
