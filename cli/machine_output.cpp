#include "cli/machine_output.h"

#include <set>
#include <utility>

#include "cli/one_line_text.h"
#include "compliance/compliance_check.h"
#include "layout/window_layout_text.h"
#include "worksheet/box_table.h"

namespace wendrel::cli {

namespace {

// Captions on one line, so a tab-separated row stays a row.
std::string Cell(const std::string& text) { return OneLineText(text); }

// Keys of the compliance check that do not change with the language.
const char* ElementKey(compliance::ElementType e) {
  switch (e) {
    case compliance::ElementType::Walls: return "walls";
    case compliance::ElementType::Floors: return "floors";
    case compliance::ElementType::Roofs: return "roofs";
    case compliance::ElementType::Openings: return "openings";
  }
  return "";
}

const char* CheckKey(compliance::CheckKind k) {
  switch (k) {
    case compliance::CheckKind::AverageU: return "average_u";
    case compliance::CheckKind::WorstU: return "worst_u";
    case compliance::CheckKind::AirPermeability: return "air_permeability";
  }
  return "";
}

// The Part L1A 2006 check of the worksheet: null when it has no floor area.
nlohmann::json ComplianceJson(const Worksheet& ws) {
  const compliance::ComplianceResult r = compliance::CheckCompliance(ws);
  if (!r.ok) return nullptr;
  nlohmann::json checks = nlohmann::json::array();
  for (const compliance::Check& c : r.checks) {
    nlohmann::json check = {{"check", CheckKey(c.kind)}, {"value", c.value}, {"limit", c.limit}, {"pass", c.pass}};
    if (c.kind != compliance::CheckKind::AirPermeability) check["element"] = ElementKey(c.element);
    checks.push_back(check);
  }
  return {{"fuel", r.fuel != nullptr ? r.fuel->key : ""}, {"fuel_recognised", r.fuel_recognised},
          {"fuel_factor", r.fuel_factor}, {"ter", r.ter}, {"der", r.der}, {"pass", r.pass},
          {"excess_kg_per_m2", r.excess}, {"excess_percent", r.excess_percent}, {"checks", checks}};
}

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
  nlohmann::json document = report::AssessmentJson(
      name, ws, report::DescribeWindow(layout::BuiltInWindowLayout(), *controls), language, o.calculate);
  if (o.calculate) document["compliance"] = ComplianceJson(ws);
  documents_.push_back(std::move(document));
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
