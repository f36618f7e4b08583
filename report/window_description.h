// What every box and every option of the window means, from the tables the
// window is built from: the layout data (which edit shows which box, which
// list or check box sets which option), the captions and list items of a
// language file (through ReportControls), and the box table (who writes a
// box, its decimals, its worksheet line). wendrel-calc's --describe and
// --json read it; a test holds it against the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "layout/layout_data.h"
#include "report/layout_report_view.h"
#include "worksheet/box_table.h"
#include "worksheet/worksheet.h"

namespace wendrel::report {

struct BoxDescription {
  int box = 0;
  std::string line;     // the worksheet line ("26", "27a"); empty when it has none
  std::string caption;  // the row's caption, with the column's heading where the row shows several boxes
  BoxKind kind = BoxKind::Unused;
  int decimals = 3;
  std::string control;  // the edit that shows it ("Ed0303"); empty when no edit does
};

struct OptionItem {
  std::int32_t value = 0;
  std::string text;
};

struct OptionDescription {
  int option = 0;         // the Opts index
  std::string caption;    // the caption of its row, or of the check box
  std::string control;    // "Cb0301", "Ch0401"
  bool check_box = false;  // a check box: 0 clear, anything else ticked
  std::vector<OptionItem> items;  // a list's items, value 0 first
};

struct WindowDescription {
  std::vector<BoxDescription> boxes;        // every box with a meaning, by number
  std::vector<OptionDescription> options;   // every option a list or check box sets, by index
  std::vector<std::pair<int, std::string>> project_rows;  // project rows the project page captions
};

// The description with the captions of `controls` (a language file applied
// to the layout the controls were made from).
WindowDescription DescribeWindow(const layout::WindowLayout& layout, const ReportControls& controls);

// What the window calls `box`, as its plausibility list and Undo name it:
// the caption of the box's row, which ends in its worksheet line, with the
// column's heading where the row shows several boxes ("Walls Type 1 29,
// U-value"); the box table's label for a box no edit shows; "box N" for a
// box without a meaning.
std::string BoxCaption(const WindowDescription& description, int box);

// The worksheet line at the end of a box table label ("Doors A*U 26": "26",
// "Flueless gas fires 9a": "9a"); empty for none.
std::string WorksheetLineOf(std::string_view label);

// The item an option's value stands for: a list's item text, "ticked" or
// "clear" for a check box; nothing when the value is no item of the list.
std::optional<std::string> OptionMeaning(const OptionDescription& option, std::int32_t value);

}  // namespace wendrel::report
