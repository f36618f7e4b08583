// What a picked lookup-table line does to the worksheet, and which table file
// serves which box. No window: the window shows the trees, asks these
// functions, then recalculates and refreshes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "input/number_input.h"
#include "worksheet/worksheet.h"

namespace wendrel {

// How a tree's picked line is used (the tree's tag).
enum class TreeUse {
  SingleValue = 1,   // U-values, tab-13 solar inputs, secondary fraction: one number into a box
  StorageLoss = 2,   // storage and circuit losses: one number into a box
  HeatingRow = 3,    // a Table 4 row: three numbers and the line's description
  FuelRecord = 4,    // Table 12: standing charge, price, emission factor, primary energy factor
};

// ---- Which file serves which box (paths relative to the program folder) ----

// U-value and solar tables opened by a right-click on an edit named
// "EdPPnn". Tab 3 ("Ed03nn") opens "data/t06e" + nn + "e.txt"; tab 13
// ("Ed13nn": annual solar radiation 05, overshading factor 06, dedicated
// solar storage 11, total cylinder volume 12) opens "data/t13e" + nn +
// "e.txt", tables of their own. The letter before ".txt" is the language
// placeholder (pass the name through LangFileName). Empty for other names.
std::string UValueTableName(std::string_view edit_name);

// Storage and circuit-loss tables by target box: 91 and 95 "data/t02b.txt",
// 93 "data/t02a.txt", 99 "data/t03.txt", 100 "data/t03a.txt"; empty for any
// other box (the window then shows message 24).
std::string StorageTableName(int box);

// The secondary-heating fraction table, for box 196.
inline constexpr std::string_view kSecondaryFractionTableName = "data/t11e.txt";

// The efficiencies of water heaters for water heating only (Table 4a), for
// the separate water heater of line 86 (box 212). The letter before ".txt"
// is the language placeholder (pass the name through LangFileName).
inline constexpr std::string_view kWaterHeaterTableName = "data/t04whe.txt";

// Fuel-price tables by price box: 220 and 221 "data/t12_ae.txt", 226, 229
// and 231 "data/t12_be.txt"; empty for any other box (the window then shows
// kNoFuelTableMessage and opens nothing).
std::string FuelTableName(int box);
inline constexpr std::string_view kNoFuelTableMessage = "mes24: Tv1001 file error";

// Table 4 row 1..7 ("4a".."4g"): "tables/t04e_0" + row + ".txt"; empty for
// any other row.
std::string HeatingTableName(int row);

// ---- Table 4 rows ----

// The three fields of a Table 4 value part: trimmed; up to three times the
// text up to and including its first space becomes the next field (or the
// whole rest, ending the split), the rest trimmed again; each field keeps at
// most 16 characters; fields not reached stay "0". Text after the third field
// is ignored.
std::array<std::string, 3> SplitHeatingValues(std::string_view value);

// Stores the three fields into the three boxes of heating row `row` (1..7)
// of the system shown (Opts[7]); a field that is no number stores 0. Rows
// outside 1..7 change nothing.
void SetValues(Worksheet& ws, int row, std::string_view value, NumberSeparators separators);

// ---- Table 12 records ----

// A fuel line's value part, read by column after trimming (columns from 1):
//   1..5  standing charge, pounds a year
//   7..10 price, pence per kWh
//   12..16 CO2 emission factor, kg CO2 per kWh
//   18..21 primary energy factor
// Columns 6, 11 and 17 separate the fields. Each field may use a point or a
// comma as decimal mark. Reading stops at the first field that is no number;
// the fields after it are absent.
struct FuelRecord {
  std::optional<double> standing_charge;
  std::optional<double> price;
  std::optional<double> emission_factor;
  std::optional<double> primary_energy_factor;
};
FuelRecord ParseFuelRecord(std::string_view value, NumberSeparators separators);

// The box of tab 12 that holds the emission factor of the energy priced in
// `price_box`: 220 -> 261 (main space heating), 222 -> 264 (secondary space
// heating), 226, 229 and 231 -> 267 (water heating, whichever tariff or
// fuel), 233 -> 278 (pumps and fans), 236 -> 281 (lighting), 240 -> 284
// (energy produced or saved), 242 -> 287 (energy consumed by a technology).
// Nothing for any other box.
std::optional<int> EmissionFactorBox(int price_box);

// The box that takes a record's standing charge: only a price that has a
// standing-charge box of its own, 220 -> 246 (main system) and 222 -> 247
// (secondary system). Nothing for any other price box: its pick stores the
// price and the emission factor only.
std::optional<int> StandingChargeBox(int price_box);

// Stores a record picked for `price_box`, field by field until the first
// absent one: the standing charge into StandingChargeBox (when the price box
// has one), the price into the price box, the emission factor into
// EmissionFactorBox (when the price box has one). The primary energy factor
// has no box and is not stored.
void StoreFuelRecord(Worksheet& ws, int price_box, const FuelRecord& record);

// ---- A picked line ----

// What a double-clicked line does to the worksheet, before the window
// recalculates and refreshes (which it does whatever happened here):
// - the reset node (`is_reset_node`): the target box is set to 0, or for a
//   Table 4 row its three boxes are set to 0 and its description emptied
//   (row 4a also clears the mark of a product's own figures, Opts[102] or
//   Opts[103] by the system shown);
// - a line without a value: nothing;
// - SingleValue, StorageLoss: the box := the value, or 0 when it is no number;
// - HeatingRow: the row's description := the text before the colon (cut to
//   127 bytes), then SetValues (row 4a: and the mark cleared, as above);
// - FuelRecord: StoreFuelRecord.
// `target` is a box number 1..400, or a Table 4 row 1..7 for HeatingRow; any
// other target changes nothing.
void PickLine(Worksheet& ws, TreeUse use, int target, std::string_view node_text,
              bool is_reset_node, NumberSeparators separators);

}  // namespace wendrel
