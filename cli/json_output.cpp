// --json: every box, option and project row of each worksheet with its
// meaning, and the results, for other programs: one object, or an array
// when the run has several inputs.
#include <sstream>
#include <string>
#include <utility>

#include "cli/commands.h"
#include "cli/one_line_text.h"
#include "cli/worksheet_inputs.h"
#include "compliance/compliance_check.h"
#include "construction/construction_file.h"
#include "layout/window_layout_text.h"
#include "report/json_export.h"
#include "report/window_description.h"

namespace wendrel::cli {

namespace {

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

// The language of a worksheet's captions: --lang, or the worksheet's own.
std::string CaptionLanguage(const Options& o, const Worksheet& ws) {
  if (!o.language.empty()) return o.language;
  return ws.Opts[opt::kLanguage] == 0 ? "en" : "nl";
}

// Collects one document per worksheet and writes them as one object, or as
// an array when the run has several inputs.
class JsonOutput {
 public:
  JsonOutput(ReportMaker& reports, bool several) : reports_(reports), several_(several) {}
  // 2 when the language file can't be used (nothing is added then).
  int Add(const Options& o, const std::string& name, const Worksheet& ws, std::ostream& err);
  void Write(std::ostream& out) const;

 private:
  ReportMaker& reports_;
  bool several_;
  nlohmann::json documents_ = nlohmann::json::array();
};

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
  // The dwelling's constructions, when it has a constructions file.
  const construction::ConstructionsFile constructions =
      construction::ReadConstructions(construction::ConstructionsPathFor(name), true);
  if (!constructions.missing) document["constructions"] = report::ConstructionsJson(constructions.constructions);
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

}  // namespace

int RunJson(const Invocation& run) {
  JsonOutput json(run.reports, run.inputs.size() > 1);
  const int status = RunEachWorksheet(run, false, [&](const std::string& name, const Worksheet& ws, OrderedOutput& output) {
    std::ostringstream said;
    const int result = json.Add(run.options, name, ws, said);
    output.Err() += said.str();
    return result;
  });
  json.Write(run.out);
  return status;
}

}  // namespace wendrel::cli
