#include "worksheet/undo_history.h"

#include <cstring>

namespace wendrel {

namespace {

// Bit-for-bit comparison, so that a NaN or a -0 read from a file still counts
// as unchanged when it is.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

UndoHistory::UndoHistory(std::size_t limit) : limit_(limit == 0 ? 1 : limit) {}

void UndoHistory::Reset() {
  steps_.clear();
  position_ = 0;
  saved_position_ = 0;
}

bool UndoHistory::Record(const Worksheet& before, const Worksheet& after, std::string description) {
  Step step;
  step.description = std::move(description);
  for (int box = 1; box <= kBoxCount; ++box)
    if (!SameBits(before.Vals[box], after.Vals[box]))
      step.boxes.push_back({static_cast<std::int16_t>(box), before.Vals[box], after.Vals[box]});
  for (int i = 1; i <= kOptCount; ++i)
    if (before.Opts[i] != after.Opts[i])
      step.opts.push_back({static_cast<std::int16_t>(i), before.Opts[i], after.Opts[i]});
  for (int row = 1; row <= kProjRowCount; ++row)
    if (!(before.ProjData[row] == after.ProjData[row]))
      step.rows.push_back({static_cast<std::int16_t>(row), before.ProjData[row], after.ProjData[row]});
  if (step.boxes.empty() && step.opts.empty() && step.rows.empty()) return false;

  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
  if (saved_position_ > static_cast<long long>(position_)) saved_position_ = -1;
  steps_.push_back(std::move(step));
  ++position_;
  if (steps_.size() > limit_) {
    steps_.pop_front();
    --position_;
    saved_position_ = saved_position_ > 0 ? saved_position_ - 1 : -1;
  }
  return true;
}

std::string UndoHistory::UndoDescription() const {
  return CanUndo() ? steps_[position_ - 1].description : std::string();
}

std::string UndoHistory::RedoDescription() const {
  return CanRedo() ? steps_[position_].description : std::string();
}

void UndoHistory::Apply(const Step& step, Worksheet& ws, bool forward) {
  for (const BoxChange& c : step.boxes) ws.Vals[c.box] = forward ? c.after : c.before;
  for (const OptChange& c : step.opts) ws.Opts[c.index] = forward ? c.after : c.before;
  for (const RowChange& c : step.rows) ws.ProjData[c.row] = forward ? c.after : c.before;
}

bool UndoHistory::Undo(Worksheet& ws) {
  if (!CanUndo()) return false;
  --position_;
  Apply(steps_[position_], ws, false);
  return true;
}

bool UndoHistory::Redo(Worksheet& ws) {
  if (!CanRedo()) return false;
  Apply(steps_[position_], ws, true);
  ++position_;
  return true;
}

void UndoHistory::MarkSaved() { saved_position_ = static_cast<long long>(position_); }

bool UndoHistory::AtSavedState() const { return saved_position_ == static_cast<long long>(position_); }

std::size_t UndoHistory::MemoryBytes() const {
  std::size_t bytes = sizeof(*this);
  for (const Step& s : steps_) {
    bytes += sizeof(Step) + s.description.capacity() + s.boxes.capacity() * sizeof(BoxChange) +
             s.opts.capacity() * sizeof(OptChange) + s.rows.capacity() * sizeof(RowChange);
  }
  return bytes;
}

}  // namespace wendrel
