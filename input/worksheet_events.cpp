#include "input/worksheet_events.h"

#include <array>

#include "layout/control_names.h"

namespace wendrel {

bool CommitBoxText(Worksheet& ws, int tag, std::string_view text, NumberSeparators separators) {
  if (!decltype(ws.Vals)::Contains(tag)) return false;
  // An emptied box is 0, stored as typed: never a blank over the old value.
  if (text.find_first_not_of(" \t") == std::string_view::npos) {
    ws.Vals[tag] = 0;
    return true;
  }
  const std::optional<double> value = ParseBoxNumber(text, separators);
  if (!value) return false;
  ws.Vals[tag] = *value;
  return true;
}

namespace solar {
std::optional<Column> ColumnOf(int box) {
  if (box < kFirstBox || box >= kFirstBox + kBoxesPerRow * kRows) return std::nullopt;
  return static_cast<Column>((box - kFirstBox) % kBoxesPerRow);
}
}  // namespace solar

namespace {

constexpr std::array<PopupItem, 5> kShadeFactors{{
    {ctl::kMp06Af1, " 30: Heavy > 80% ", 30},
    {ctl::kMp06Af2, " 54: More then average 6-80%", 54},
    {ctl::kMp06Af3, " 77: Average 20-60%", 77},
    {ctl::kMp06Af4, "100: Very little <20%", 100},
    {ctl::kMp06Af5, " 77: Unknown", 77},
}};

constexpr std::array<PopupItem, 2> kFluxReset{{
    {ctl::kMn06Res1, "Reset", 1},
    {ctl::kMn06Res0, "Don't reset", 0},
}};

constexpr std::array<PopupItem, 7> kTransmittances{{
    {ctl::kMp06Tx1, "Single glazed", 85},
    {ctl::kMp06Tx2, "Double glazed  air or argon filled", 76},
    {ctl::kMp06Tx3, "Double glazed Low-E hard Coat", 72},
    {ctl::kMp06Tx4, "Double glazed Low-W Soft coated", 63},
    {ctl::kMp06Tx5, "Tripple glazed air or argon filled", 68},
    {ctl::kMp06Tx6, "Tripple glazed Low-E hard Coat", 64},
    {ctl::kMp06Tx7, "Tripple glazed Low-E Soft coated", 57},
}};

constexpr std::array<PopupItem, 4> kFrameFactors{{
    {ctl::kMp06Wd1, "Wood", 7},
    {ctl::kMp06Wd2, "Metal", 8},
    {ctl::kMp06Wd3, "Metal, thermal break", 8},
    {ctl::kMp06Wd4, "PVC-U", 7},
}};

// Default solar flux (W/m²) of the nine orientations, North to Rooflights.
constexpr std::array<double, solar::kRows> kDefaultFlux{29, 34, 48, 64, 72, 64, 48, 34, 75};

bool InColumn(int box, solar::Column column) { return solar::ColumnOf(box) == column; }

}  // namespace

std::span<const PopupItem> ShadeFactorItems() { return kShadeFactors; }
std::span<const PopupItem> FluxResetItems() { return kFluxReset; }
std::span<const PopupItem> TransmittanceItems() { return kTransmittances; }
std::span<const PopupItem> FrameFactorItems() { return kFrameFactors; }

bool ApplyShadeFactor(Worksheet& ws, int solar_box_tag, int item_tag) {
  if (!InColumn(solar_box_tag, solar::Column::Access)) return false;
  ws.Vals[solar_box_tag] = item_tag;
  return true;
}

bool ApplyTransmittance(Worksheet& ws, int solar_box_tag, int item_tag) {
  if (!InColumn(solar_box_tag, solar::Column::Transmittance)) return false;
  ws.Vals[solar_box_tag] = item_tag / 100.0;
  return true;
}

std::optional<double> ApplyFrameFactor(Worksheet& ws, int solar_box_tag, int item_tag) {
  if (!InColumn(solar_box_tag, solar::Column::FrameFactor)) return std::nullopt;
  const double factor = item_tag / 10.0;
  ws.Vals[solar_box_tag] = factor;
  return factor;
}

bool SetAllFrameFactors(Worksheet& ws, double last_frame_factor) {
  if (last_frame_factor == 0) return false;
  for (int row = 0; row < solar::kRows; ++row)
    ws.Vals[solar::Box(row, solar::Column::FrameFactor)] = last_frame_factor;
  return true;
}

void ResetFluxDefaults(Worksheet& ws) {
  for (int row = 0; row < solar::kRows; ++row)
    ws.Vals[solar::Box(row, solar::Column::Flux)] = kDefaultFlux[static_cast<std::size_t>(row)];
}

}  // namespace wendrel
