#include "worksheet/worksheet_change.h"

#include <charconv>
#include <cstring>
#include <vector>

#include "worksheet/box_names.h"
#include "worksheet/box_table.h"
#include "worksheet/lighting_energy.h"

namespace wendrel {

namespace {

constexpr int kColourCount = opt::kColourCount;
constexpr int kLightingEnergyBox = box::kLightingEnergy;
constexpr int kLightingEnergyForCo2Box = box::kLightingEnergyForCo2;

bool IsColourOpt(int index) { return index >= opt::kFirstColour && index < opt::kFirstColour + kColourCount; }

// Bit for bit, as the undo history compares: a NaN read from a file is
// still unchanged when it is.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::vector<int> Numbers(std::string_view text) {
  std::vector<int> numbers;
  while (!text.empty()) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || (end != text.data() + text.size() && *end != ' ')) return {};
    numbers.push_back(n);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  }
  return numbers;
}

}  // namespace

bool IsUndoableBox(int box) { return BoxInfoFor(box).kind != BoxKind::Computed; }

bool IsUndoableOpt(int index) {
  switch (index) {
    case opt::kHeatingSystemShown:
    case opt::kRatingBand:
    case opt::kLanguage:
    case opt::kReportYesNo:
      return false;
    default:
      return true;
  }
}

void TakeOverNonUndoable(Worksheet& snapshot, const Worksheet& current) {
  // The lighting energy: worked out both times, it follows from the inputs
  // as a computed box does; an older file's Opts[101] 0 that the calculation
  // set to what it stands for is no change of the user's.
  const bool typed_before = LightingEnergyTyped(snapshot);
  const bool typed_now = LightingEnergyTyped(current);
  if (typed_before == typed_now) snapshot.Opts[opt::kLightingEnergyMode] = current.Opts[opt::kLightingEnergyMode];
  if (!typed_before && !typed_now) {
    snapshot.Vals[kLightingEnergyBox] = current.Vals[kLightingEnergyBox];
    snapshot.Vals[kLightingEnergyForCo2Box] = current.Vals[kLightingEnergyForCo2Box];
  }
  for (int box = 1; box <= kBoxCount; ++box)
    if (!IsUndoableBox(box)) snapshot.Vals[box] = current.Vals[box];
  for (int i = 1; i <= kOptCount; ++i)
    if (!IsUndoableOpt(i)) snapshot.Opts[i] = current.Opts[i];
}

ChangeSummary SummariseChange(const Worksheet& before, const Worksheet& after) {
  int colours = 0;
  int colour = 0;  // the category, 1..9, when only one changed
  bool report_rows = false;
  int efficiency_source = 0;  // the mark of row 4a's source, named by the row's boxes
  for (int i = 1; i <= kOptCount; ++i) {
    if (before.Opts[i] == after.Opts[i] || !IsUndoableOpt(i)) continue;
    // Typed or worked out goes with the lighting energy's box, below.
    if (i == opt::kLightingEnergyMode) continue;
    // A picked boiler's type and index go with row 4a's boxes.
    if (heating::IsBoilerOpt(i)) continue;
    if (i == heating::EfficiencySourceOptOf(0) || i == heating::EfficiencySourceOptOf(1)) {
      if (efficiency_source == 0) efficiency_source = i;
    } else if (IsColourOpt(i)) {
      ++colours;
      colour = i - opt::kFirstColour + 1;
    } else if (i == opt::kProjectRowMask) {
      report_rows = true;
    } else {
      return {ChangeKind::kChoice, i, i, after.Opts[i], {}};
    }
  }
  if (colours == 1) return {ChangeKind::kColours, colour, colour, 0, {}};
  if (colours > 1) return {ChangeKind::kColours, 0, 0, 0, {}};

  std::vector<int> boxes;
  for (int box = 1; box <= kBoxCount; ++box) {
    if (SameBits(before.Vals[box], after.Vals[box]) || !IsUndoableBox(box)) continue;
    boxes.push_back(box);
  }
  if (!boxes.empty()) {
    const ChangeKind kind = boxes.size() == 1 ? ChangeKind::kBox : ChangeKind::kBoxes;
    return {kind, boxes.front(), boxes.back(), 0, std::move(boxes)};
  }
  if (before.Opts[opt::kLightingEnergyMode] != after.Opts[opt::kLightingEnergyMode])
    return {ChangeKind::kBox, kLightingEnergyBox, kLightingEnergyBox, 0, {kLightingEnergyBox}};

  for (int row = 1; row <= kProjRowCount; ++row)
    if (!(before.ProjData[row] == after.ProjData[row])) return {ChangeKind::kProjectRow, row, row, 0, {}};
  if (efficiency_source != 0)
    return {ChangeKind::kChoice, efficiency_source, efficiency_source, after.Opts[efficiency_source], {}};
  if (report_rows) return {ChangeKind::kReportRows, 0, 0, 0, {}};
  return {};
}

std::string ChangeKey(const ChangeSummary& s) {
  switch (s.kind) {
    case ChangeKind::kNone:
      return {};
    case ChangeKind::kBox:
      return "box " + std::to_string(s.first);
    case ChangeKind::kBoxes: {
      std::string key = "boxes";
      for (const int box : s.boxes) key += ' ' + std::to_string(box);
      return key;
    }
    case ChangeKind::kChoice:
      return "choice " + std::to_string(s.first) + ' ' + std::to_string(s.value);
    case ChangeKind::kColours:
      return s.first != 0 ? "colours " + std::to_string(s.first) : "colours";
    case ChangeKind::kProjectRow:
      return "row " + std::to_string(s.first);
    case ChangeKind::kReportRows:
      return "report-rows";
  }
  return {};
}

std::optional<ChangeSummary> ParseChangeKey(std::string_view key) {
  const std::size_t space = key.find(' ');
  const std::string_view word = key.substr(0, space);
  const std::vector<int> n = Numbers(space == std::string_view::npos ? std::string_view() : key.substr(space + 1));
  if (word == "box" && n.size() == 1) return ChangeSummary{ChangeKind::kBox, n[0], n[0], 0, n};
  if (word == "boxes" && n.size() >= 2) return ChangeSummary{ChangeKind::kBoxes, n.front(), n.back(), 0, n};
  if (word == "choice" && n.size() == 2) return ChangeSummary{ChangeKind::kChoice, n[0], n[0], n[1], {}};
  if (word == "row" && n.size() == 1) return ChangeSummary{ChangeKind::kProjectRow, n[0], n[0], 0, {}};
  if (key == "colours") return ChangeSummary{ChangeKind::kColours, 0, 0, 0, {}};
  if (word == "colours" && n.size() == 1 && n[0] >= 1 && n[0] <= kColourCount)
    return ChangeSummary{ChangeKind::kColours, n[0], n[0], 0, {}};
  if (key == "report-rows") return ChangeSummary{ChangeKind::kReportRows, 0, 0, 0, {}};
  return std::nullopt;
}

}  // namespace wendrel
