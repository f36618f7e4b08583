// The one assessment the window works on: the worksheet (Vals, Opts,
// ProjData), whether it has unsaved changes, and the data file it came from
// and goes back to. The window owns it; every part of the window gets it.
#pragma once

#include <QString>
#include <cstdint>

#include "worksheet/worksheet.h"

namespace wendrel::app {

class WorksheetDocument {
 public:
  Worksheet& Ws() { return worksheet_; }
  const Worksheet& Ws() const { return worksheet_; }

  // The worksheet has changes the data file does not hold yet: set by
  // every input, cleared at the end of the start-up and by a save.
  std::uint8_t Modified() const { return modified_; }
  std::uint8_t SetModified(std::uint8_t flag) { return modified_ = flag; }

  // Full path of the data file in use; changed only by Files > Load Data.
  QString DataFile;

 private:
  Worksheet worksheet_;
  std::uint8_t modified_ = 0;
};

}  // namespace wendrel::app
