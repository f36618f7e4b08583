#include "app/frame/worksheet_document.h"

#include "worksheet/calc_worksheet.h"

namespace wendrel::app {

void WorksheetDocument::Recalculate(ModifiedMark mark) {
  CalcWorksheet(worksheet_);
  DocumentEvent event{.recalculated = true, .unmodified = false};
  if (mark == ModifiedMark::kSet) {
    modified_ = 1;
  } else if (mark == ModifiedMark::kClear) {
    modified_ = 0;
    event.unmodified = true;
  }
  Tell(event);
}

}  // namespace wendrel::app
