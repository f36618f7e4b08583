// The command line that explains itself: --describe (every box and option
// with its meaning), --json (an assessment for other programs) and the
// warning for a --set that the calculation replaces.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/report_output.h"
#include "report/json_export.h"
#include "report/window_description.h"

namespace wendrel::cli {

// "--describe" as text: a tab-separated table of the boxes (number, line,
// kind, decimals, caption), then one of the options (number, list or check
// box, caption) with a line per item (blank, value, text).
std::string DescribeText(const report::WindowDescription& description);

// --describe [--json]: 0, or 2 when the language file can't be used.
int RunDescribe(const Options& o, ReportMaker& reports, std::ostream& out, std::ostream& err);

// The language of a worksheet's captions: --lang, or the worksheet's own.
std::string CaptionLanguage(const Options& o, const Worksheet& ws);

// --json: collects one document per worksheet and writes them as one
// object, or as an array when the run has several inputs.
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

// One warning line on standard error for each --set of a box the
// calculation writes ("the calculation replaces it"); none with --no-calc.
void WarnComputedBoxes(const Options& o, std::ostream& err);

}  // namespace wendrel::cli
