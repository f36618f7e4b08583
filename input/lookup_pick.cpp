/*
 * Maps lookup-tree targets to their table files and writes a picked line's value into the
 * worksheet. PickLine is the entry point: it splits the node text with ValueAfterColon and
 * TextBeforeColon. It then fills a heating row through SplitHeatingValues and SetValues, stores a
 * fuel record through ParseFuelRecord and StoreFuelRecord, or writes one number into one box. The
 * table-name functions are independent lookups the window calls before any pick.
 */
#include "input/lookup_pick.h"

#include <algorithm>

#include "input/lookup_tree.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel {

namespace {

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// Trims every control character and blank, as the value parts are trimmed.
std::string_view TrimControl(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  auto low = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (first < last && low(text[first])) ++first;
  while (last > first && low(text[last - 1])) --last;
  return text.substr(first, last - first);
}


}  // namespace

// Example: "Ed0305" gives "data/t06e05e.txt". The name must be exactly six characters with digits
// in its last two places, and a page other than 03 or 13 gives an empty name.
std::string UValueTableName(std::string_view edit_name) {
  if (edit_name.size() != 6 || !edit_name.starts_with("Ed") || !IsDigitChar(edit_name[4]) ||
      !IsDigitChar(edit_name[5])) {
    return {};
  }
  const std::string_view page = edit_name.substr(2, 2);
  const std::string digits(edit_name.substr(4, 2));
  if (page == "03") return "data/t06e" + digits + "e.txt";
  if (page == "13") return "data/t13e" + digits + "e.txt";
  return {};
}

std::string StorageTableName(int box) {
  switch (box) {
    case 91:
    case 95:
      return "data/t02b.txt";
    case 93:
      return "data/t02a.txt";
    case 99:
      return "data/t03.txt";
    case 100:
      return "data/t03a.txt";
    default:
      return {};
  }
}

std::string FuelTableName(int box) {
  switch (box) {
    case 220:
    case 221:
      return "data/t12_ae.txt";
    case 226:
    case 229:
    case 231:
      return "data/t12_be.txt";
    default:
      return {};
  }
}

std::string HeatingTableName(int row) {
  // Rows 1..7 give "tables/t04e_01.txt" to "tables/t04e_07.txt".
  if (!heating::IsRow(row)) return {};
  return "tables/t04e_0" + std::to_string(row) + ".txt";
}

std::array<std::string, 3> SplitHeatingValues(std::string_view value) {
  std::array<std::string, 3> fields{"0", "0", "0"};
  std::string_view rest = TrimControl(value);
  // Example: "89.5 1 1" gives "89.5 ", "1 " and "1". Each field before the last keeps its trailing
  // space, and the re-trim drops runs of blanks between fields. A field longer than 16 characters
  // is cut, but the split still resumes after its space.
  for (std::string& field : fields) {
    const auto space = rest.find(' ');
    if (space == std::string_view::npos) {
      field = std::string(rest.substr(0, 16));
      break;
    }
    field = std::string(rest.substr(0, std::min<std::size_t>(space + 1, 16)));
    rest = TrimControl(rest.substr(space + 1));
  }
  return fields;
}

void SetValues(Worksheet& ws, int row, std::string_view value, NumberSeparators separators) {
  if (!heating::IsRow(row)) return;
  const auto fields = SplitHeatingValues(value);
  // The first box is looked up from the worksheet, so the same row number lands in different boxes
  // depending on the system shown.
  const int first = HeatingRowFirstBox(ws, row);
  for (int i = 0; i < 3; ++i) {
    // A field that is no number stores 0 instead of leaving the box unchanged.
    ws.Vals[first + i] = ParseBoxNumber(fields[static_cast<std::size_t>(i)], separators).value_or(0.0);
  }
}

FuelRecord ParseFuelRecord(std::string_view value, NumberSeparators separators) {
  const std::string_view text = TrimControl(value);
  // Columns counted from 1: start column and width of each field.
  constexpr std::array<std::pair<std::size_t, std::size_t>, 4> kFields{
      {{1, 5}, {7, 4}, {12, 5}, {18, 4}}};
  FuelRecord record;
  std::array<std::optional<double>*, 4> targets{&record.standing_charge, &record.price,
                                                &record.emission_factor,
                                                &record.primary_energy_factor};
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    const auto [column, width] = kFields[i];
    // Example: "12.50 3.45 0.194 1.02" fills all four fields. A text shorter than a field's start
    // column ends reading, while substr clamps a field running past the end, so a short last field
    // is still read.
    if (text.size() < column) break;
    const auto number = ParsePointOrComma(text.substr(column - 1, width), separators);
    if (!number) break;
    *targets[i] = number;
  }
  return record;
}

std::optional<int> EmissionFactorBox(int price_box) {
  switch (price_box) {
    case 220:
      return 261;
    case 222:
      return 264;
    case 226:
    case 229:
    case 231:
      return 267;
    case 233:
      return 278;
    case 236:
      return 281;
    case 240:
      return 284;
    case 242:
      return 287;
    default:
      return std::nullopt;
  }
}

std::optional<int> StandingChargeBox(int price_box) {
  switch (price_box) {
    case 220:
      return 246;
    case 222:
      return 247;
    default:
      return std::nullopt;
  }
}

void StoreFuelRecord(Worksheet& ws, int price_box, const FuelRecord& record) {
  // Each field is stored only when every earlier field is present. Without a standing charge
  // nothing is stored at all, even for a price box such as 226 that has no standing-charge box.
  if (!IsBox(price_box)) return;
  if (!record.standing_charge) return;
  if (const auto box = StandingChargeBox(price_box)) ws.Vals[*box] = *record.standing_charge;
  if (!record.price) return;
  ws.Vals[price_box] = *record.price;
  if (!record.emission_factor) return;
  if (const auto box = EmissionFactorBox(price_box)) ws.Vals[*box] = *record.emission_factor;
}

void PickLine(Worksheet& ws, TreeUse use, int target, std::string_view node_text,
              bool is_reset_node, NumberSeparators separators) {
  if (use == TreeUse::HeatingRow) {
    if (!heating::IsRow(target)) return;
    const int first = HeatingRowFirstBox(ws, target);
    const int text_row = HeatingRowTextIndex(ws, target);
    // Row 4a no longer holds a product's own figures.
    const auto from_table = [&] {
      if (target != heating::kEfficiencyRow) return;
      // An Opts value of 1 selects the secondary system; any other value, including 0, is taken as
      // the main system.
      const int system = ws.Opts[opt::kHeatingSystemShown] == 1 ? 1 : 0;
      ws.Opts[heating::EfficiencySourceOptOf(system)] = 0;
      ws.Opts[heating::BoilerTypeOptOf(system)] = 0;
      ws.Opts[heating::BoilerIndexOptOf(system)] = 0;
    };
    // The reset node zeroes the three boxes, empties the description and, for row 4a, clears the
    // source and boiler options, all without reading the node text.
    if (is_reset_node) {
      for (int i = 0; i < 3; ++i) ws.Vals[first + i] = 0;
      ws.ProjData[text_row].SetText("");
      from_table();
      return;
    }
    const std::string value = ValueAfterColon(node_text, separators);
    // A heading line (no colon) or a colon with nothing after it leaves the row untouched,
    // description included.
    if (value.empty()) return;
    ws.ProjData[text_row].SetText(TextBeforeColon(node_text));
    SetValues(ws, target, value, separators);
    from_table();
    return;
  }
  // For the other uses the target is a box number, checked here before either the reset or a value
  // writes to it.
  if (!IsBox(target)) return;
  if (is_reset_node) {
    ws.Vals[target] = 0;
    return;
  }
  const std::string value = ValueAfterColon(node_text, separators);
  if (value.empty()) return;
  if (use == TreeUse::FuelRecord) {
    StoreFuelRecord(ws, target, ParseFuelRecord(value, separators));
  } else {
    // SingleValue and StorageLoss both land here; a value that is no number stores 0.
    ws.Vals[target] = ParseBoxNumber(value, separators).value_or(0.0);
  }
}

}  // namespace wendrel
