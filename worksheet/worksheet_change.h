// What one accepted change of the worksheet did, kept free of any language
// for the Edit menu to name it by the captions the window shows ("Undo
// Walls Type 1 29, U-value", "Undo Energy for lighting 93, 109"), and which
// parts of the worksheet are the user's to undo. Plain C++, no Qt.
//
// Undo keeps only what the user put in: the boxes typed or picked, the
// choices, the colours and the project rows. It never keeps the computed
// boxes and the options the program sets itself (the band, the language,
// the heating system page 7 shows, the report's Yes/No words): those follow
// from the inputs, or are a view of them, and the recalculation after an
// undo puts them right.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet/worksheet.h"

namespace wendrel {

// Whether undo restores this box / option.
bool IsUndoableBox(int box);
bool IsUndoableOpt(int index);

// Copies everything undo leaves alone from `current` into `snapshot`, so a
// comparison of the two shows only the user's changes.
void TakeOverNonUndoable(Worksheet& snapshot, const Worksheet& current);

enum class ChangeKind {
  kNone,
  kBox,          // one box: `first`
  kBoxes,        // several boxes: `first` to `last`, each of them in `boxes`
  kChoice,       // a check or combo box: option `first` set to `value`
  kColours,      // the category colours: category `first` (1..9), or 0 for several
  kProjectRow,   // project row `first`
  kReportRows,   // which project rows the report prints
};

struct ChangeSummary {
  ChangeKind kind = ChangeKind::kNone;
  int first = 0;
  int last = 0;
  int value = 0;
  std::vector<int> boxes;  // kBox, kBoxes: every box the change touched, in order
  bool operator==(const ChangeSummary&) const = default;
};

// What the change from `before` to `after` is called, by what mattered to
// the user: a choice before the boxes it switched (a combo box that empties
// box 28), the boxes before the project rows a table pick describes them in.
ChangeSummary SummariseChange(const Worksheet& before, const Worksheet& after);

// The summary as the undo history keeps it ("box 61", "boxes 235 280" with
// every box the step touched,
// "choice 24 2", "colours 7", "colours", "row 5", "report-rows"): a name free of any
// language, turned into words when the menu shows it.
std::string ChangeKey(const ChangeSummary& summary);
std::optional<ChangeSummary> ParseChangeKey(std::string_view key);

}  // namespace wendrel
