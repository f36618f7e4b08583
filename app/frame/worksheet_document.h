// The one assessment the window works on: the worksheet (Vals, Opts,
// ProjData), whether it has unsaved changes, and the data file it came from
// and goes back to. The window owns it; every part of the window gets it.
//
// Every change of the worksheet takes one path: a part hands the document
// the change (one box, one option, a project row, or several at once); the
// document writes it, recalculates (CalcWorksheet), marks itself modified and
// tells its listeners once. The display, the rating badge, the plausibility
// marks, the undo history, the recovery copy and the charts listen; no part
// recalculates or refreshes the display itself.
#pragma once

#include <QFileInfo>
#include <QString>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "construction/construction.h"
#include "worksheet/worksheet.h"

namespace wendrel::app {

// What a change does to the mark of unsaved changes.
enum class ModifiedMark {
  kSet,    // the worksheet now differs from the data file (every input)
  kKeep,   // left as it was (a choice that only says how a box is filled)
  kClear,  // the worksheet is back at what the data file holds (an undo)
};

// What the listeners are told.
struct DocumentEvent {
  // The worksheet changed and was recalculated: show it, record it.
  bool recalculated = false;
  // Modified was cleared just now: the files hold the worksheet.
  bool unmodified = false;
};

class WorksheetDocument {
 public:
  // The worksheet to read. Writing goes through Change, but for the data
  // file read whole (start-up, Files > Load Data, a restored copy).
  Worksheet& Ws() { return worksheet_; }
  const Worksheet& Ws() const { return worksheet_; }

  // The worksheet has changes the data file does not hold yet: set by
  // every input, cleared at the end of the start-up and by a save.
  std::uint8_t Modified() const { return modified_; }

  // The one path of a change: `edit` writes the worksheet; then the document
  // recalculates, sets the mark as `mark` says and tells every listener
  // once. An edit that returns false changed nothing, and nothing follows.
  template <typename Edit>
  bool Change(Edit&& edit, ModifiedMark mark = ModifiedMark::kSet) {
    if constexpr (std::is_void_v<std::invoke_result_t<Edit, Worksheet&>>) {
      std::forward<Edit>(edit)(worksheet_);
    } else {
      if (!std::forward<Edit>(edit)(worksheet_)) return false;
    }
    Recalculate(mark);
    return true;
  }
  void SetBox(int box, double value) {
    Change([box, value](Worksheet& ws) { ws.Vals[box] = value; });
  }
  void SetOpt(int index, std::int32_t value) {
    Change([index, value](Worksheet& ws) { ws.Opts[index] = value; });
  }

  // Something the data file keeps besides the worksheet (the fonts) or a
  // text still being typed changed: marked modified, nothing recalculated.
  void MarkModified() {
    modified_ = 1;
    Tell({});
  }
  // The files hold the worksheet now (a save, the end of the start-up).
  void MarkUnmodified() {
    modified_ = 0;
    Tell({.recalculated = false, .unmodified = true});
  }

  // Adds a listener; every listener added hears every event, in the order
  // they were added.
  void Listen(std::function<void(const DocumentEvent&)> listener) { listeners_.push_back(std::move(listener)); }

  // Full path of the data file in use; changed by Files > Load Data, New
  // worksheet…, Save As… and a restored recovery copy.
  QString DataFile;
  // The constructions of the dwelling (page 3's U-value calculator), kept in
  // the constructions file beside the data file; the report lists them.
  std::vector<construction::Construction> Constructions;

 private:
  void Recalculate(ModifiedMark mark);
  void Tell(const DocumentEvent& event) const {
    for (const auto& listener : listeners_) listener(event);
  }

  Worksheet worksheet_;
  std::uint8_t modified_ = 0;
  std::vector<std::function<void(const DocumentEvent&)>> listeners_;
};

// The window title: the program's, then the data file's name, with the
// place of the mark of unsaved changes.
inline QString WindowTitleFor(const QString& data_file) {
  const QString title = QStringLiteral("SAP Worksheet (Version 9.80)");
  const QString mark = QStringLiteral("[*]");
  return data_file.isEmpty() ? title + mark : title + QStringLiteral(" - ") + QFileInfo(data_file).fileName() + mark;
}

}  // namespace wendrel::app
