// What the worksheet's input events do to the worksheet, without any window:
// committing a typed box text, and the pick menus of the solar-gains table on
// page 6. The window's handlers call these, then recalculate and refresh.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "input/number_input.h"
#include "worksheet/box_names.h"
#include "worksheet/worksheet.h"

namespace wendrel {

// Commits the text typed into the edit of box `tag`: a complete number is
// stored into Vals[tag] (true); anything else leaves the box as it was
// (false). Either way the caller marks the worksheet modified and runs the
// cycle. An empty (or blank) text is 0: the user emptied the box.
bool CommitBoxText(Worksheet& ws, int tag, std::string_view text, NumberSeparators separators);

// The solar-gains table (worksheet/box_names.h: its columns and boxes).
namespace solar {
// Column of a box of the table; nothing for a box outside it.
std::optional<Column> ColumnOf(int box);
}  // namespace solar

// One item of a pop-up menu of the solar-gains table.
struct PopupItem {
  std::string_view name;     // object name of the menu item
  std::string_view caption;  // English caption
  int tag;                   // the value the item stands for
};

std::span<const PopupItem> ShadeFactorItems();    // menu Mp0601
std::span<const PopupItem> FluxResetItems();      // menu Mp0602: "Reset" (1), "Don't reset" (0)
std::span<const PopupItem> TransmittanceItems();  // menu Mp0603
std::span<const PopupItem> FrameFactorItems();    // menu Mp0604, before "Set all with last value"

// Each returns true when it changed the worksheet; a pick whose target box is
// not in the item's column changes nothing.
bool ApplyShadeFactor(Worksheet& ws, int solar_box_tag, int item_tag);
bool ApplyTransmittance(Worksheet& ws, int solar_box_tag, int item_tag);
// Stores item_tag / 10 and returns it, the new last frame factor.
std::optional<double> ApplyFrameFactor(Worksheet& ws, int solar_box_tag, int item_tag);
// All nine frame-factor boxes := last_frame_factor, unless it is 0.
bool SetAllFrameFactors(Worksheet& ws, double last_frame_factor);
// The nine flux boxes get the default flux of their orientation.
void ResetFluxDefaults(Worksheet& ws);

}  // namespace wendrel
