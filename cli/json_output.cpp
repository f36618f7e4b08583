// --json: every box, option and project row of each worksheet with its
// meaning, the results and the whole Regulations Compliance Report, for
// other programs: one object, or an array
// when the run has several inputs.
#include <sstream>
#include <string>
#include <utility>

#include "cli/commands.h"
#include "cli/one_line_text.h"
#include "cli/worksheet_inputs.h"
#include "construction/construction_file.h"
#include "layout/window_layout_text.h"
#include "report/json_export.h"
#include "report/window_description.h"

namespace wendrel::cli {

namespace {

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
  if (o.calculate) document["compliance"] = report::ComplianceJson(ws);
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
