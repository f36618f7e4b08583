// --describe: every box (number, worksheet line, kind, decimals, caption)
// and every option with its items, from the window's own layout and language
// files; with --json as JSON.
#include "cli/describe_text.h"

#include <string>

#include "cli/commands.h"
#include "cli/one_line_text.h"
#include "layout/window_layout_text.h"
#include "report/json_export.h"
#include "worksheet/box_table.h"

namespace wendrel::cli {

namespace {

// Captions on one line, so a tab-separated row stays a row.
std::string Cell(const std::string& text) { return OneLineText(text); }

}  // namespace

// Two tables separated by a blank line; each row ends with a newline, including the last.
std::string DescribeText(const report::WindowDescription& description) {
  std::string text = "box\tline\tkind\tdecimals\tcaption\n";
  for (const report::BoxDescription& box : description.boxes) {
    text += std::to_string(box.box) + "\t" + box.line + "\t" + std::string(BoxKindName(box.kind)) + "\t" +
            std::to_string(box.decimals) + "\t" + Cell(box.caption) + "\n";
  }
  text += "\noption\tcontrol\tcaption\n";
  for (const report::OptionDescription& option : description.options) {
    text += std::to_string(option.option) + "\t" + (option.check_box ? "check box" : "list") + "\t" +
            Cell(option.caption) + "\n";
    if (option.check_box) {
      // A check box lists the meanings of 0 and 1 from OptionMeaning before any items the option
      // itself holds.
      for (const std::int32_t value : {0, 1})
        text += "\t" + std::to_string(value) + "\t" + *report::OptionMeaning(option, value) + "\n";
    }
    for (const report::OptionItem& item : option.items)
      text += "\t" + std::to_string(item.value) + "\t" + Cell(item.text) + "\n";
  }
  return text;
}

int RunDescribe(const Invocation& run) {
  const Options& o = run.options;
  std::ostream& out = run.out;
  std::ostream& err = run.err;
  ReportMaker& reports = run.reports;
  // Without --lang the English captions are described.
  const std::string language = o.language.empty() ? "en" : o.language;
  std::string error;
  // When the language's controls can't be had, the error goes to err and the run ends with status
  // 2, with nothing on out.
  const report::ReportControls* controls = reports.Controls(language, error);
  if (controls == nullptr) {
    err << "wendrel-calc: " << OneLineText(error) << "\n";
    return 2;
  }
  // The JSON and the text both come from this one description; the JSON also records the language
  // used.
  const report::WindowDescription description = report::DescribeWindow(layout::BuiltInWindowLayout(), *controls);
  out << (o.mode == OutputMode::Json ? report::JsonText(report::DescriptionJson(description, language))
                                     : DescribeText(description));
  return 0;
}

}  // namespace wendrel::cli
