#include "cli/machine_output.h"

#include <set>

#include "cli/one_line_text.h"
#include "layout/window_layout_text.h"
#include "worksheet/box_table.h"

namespace wendrel::cli {

namespace {

// Captions on one line, so a tab-separated row stays a row.
std::string Cell(const std::string& text) { return OneLineText(text); }

}  // namespace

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
      for (const std::int32_t value : {0, 1})
        text += "\t" + std::to_string(value) + "\t" + *report::OptionMeaning(option, value) + "\n";
    }
    for (const report::OptionItem& item : option.items)
      text += "\t" + std::to_string(item.value) + "\t" + Cell(item.text) + "\n";
  }
  return text;
}

int RunDescribe(const Options& o, ReportMaker& reports, std::ostream& out, std::ostream& err) {
  const std::string language = o.language.empty() ? "en" : o.language;
  std::string error;
  const report::ReportControls* controls = reports.Controls(language, error);
  if (controls == nullptr) {
    err << "wendrel-calc: " << OneLineText(error) << "\n";
    return 2;
  }
  const report::WindowDescription description = report::DescribeWindow(layout::BuiltInWindowLayout(), *controls);
  out << (o.mode == OutputMode::Json ? report::JsonText(report::DescriptionJson(description, language))
                                     : DescribeText(description));
  return 0;
}

std::string CaptionLanguage(const Options& o, const Worksheet& ws) {
  if (!o.language.empty()) return o.language;
  return ws.Opts[opt::kLanguage] == 0 ? "en" : "nl";
}

int JsonOutput::Add(const Options& o, const std::string& name, const Worksheet& ws, std::ostream& err) {
  const std::string language = CaptionLanguage(o, ws);
  std::string error;
  const report::ReportControls* controls = reports_.Controls(language, error);
  if (controls == nullptr) {
    err << "wendrel-calc: " << OneLineText(name) << ": " << OneLineText(error) << "\n";
    return 2;
  }
  documents_.push_back(report::AssessmentJson(
      name, ws, report::DescribeWindow(layout::BuiltInWindowLayout(), *controls), language, o.calculate));
  return 0;
}

void JsonOutput::Write(std::ostream& out) const {
  if (several_) {
    out << report::JsonText(documents_);
  } else if (!documents_.empty()) {
    out << report::JsonText(documents_.front());
  }
}

void WarnComputedBoxes(const Options& o, std::ostream& err) {
  if (!o.calculate) return;
  std::set<int> warned;
  for (const BoxSetting& b : o.boxes) {
    const BoxInfo& info = BoxInfoFor(b.box);
    if (info.kind != BoxKind::Computed || !warned.insert(b.box).second) continue;
    err << "wendrel-calc: warning: box " << b.box << " (" << info.label
        << ") is computed; the calculation replaces the value set\n";
  }
}

}  // namespace wendrel::cli
