// Undo and redo of worksheet changes. Each step keeps only the boxes, options
// and project rows that the change touched (old and new value), so a thousand
// steps of single-box edits take a few hundred kilobytes at most.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "worksheet/worksheet.h"

namespace wendrel {

class UndoHistory {
 public:
  static constexpr std::size_t kDefaultLimit = 1000;

  explicit UndoHistory(std::size_t limit = kDefaultLimit);

  // Forgets every step; the current worksheet counts as the saved state.
  // Used after loading a data file and after "New".
  void Reset();

  // Records the change from `before` to `after` under a description such as
  // "box 12" (shown as "Undo box 12"). A change that touches nothing is not
  // recorded (returns false). Recording drops every step that could be redone
  // and, past the limit, the oldest step.
  bool Record(const Worksheet& before, const Worksheet& after, std::string description);

  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ < steps_.size(); }
  // Description of the step that Undo (Redo) would take back (do again).
  std::string UndoDescription() const;
  std::string RedoDescription() const;

  // Puts the worksheet back as it was before the last step (after the next
  // step). Only the touched entries are written; the caller recalculates.
  bool Undo(Worksheet& ws);
  bool Redo(Worksheet& ws);

  // The worksheet as it stands has just been saved.
  void MarkSaved();
  // True when undo and redo have brought the worksheet back to what was last
  // saved (or loaded), so it is not modified.
  bool AtSavedState() const;

  std::size_t StepCount() const { return steps_.size(); }
  std::size_t MemoryBytes() const;

 private:
  struct BoxChange {
    std::int16_t box;
    double before;
    double after;
  };
  struct OptChange {
    std::int16_t index;
    std::int32_t before;
    std::int32_t after;
  };
  struct RowChange {
    std::int16_t row;
    ProjRecord before;
    ProjRecord after;
  };
  struct Step {
    std::string description;
    std::vector<BoxChange> boxes;
    std::vector<OptChange> opts;
    std::vector<RowChange> rows;
  };

  static void Apply(const Step& step, Worksheet& ws, bool forward);

  std::size_t limit_;
  std::deque<Step> steps_;
  std::size_t position_ = 0;  // steps before this one are done
  // Position of the saved state; -1 when it can't be reached any more.
  long long saved_position_ = 0;
};

}  // namespace wendrel
