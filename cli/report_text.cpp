// --report and --report-out: the worksheet report of each worksheet, as the
// window's Preview makes it, on standard output or in one file with CR LF.
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/one_line_text.h"
#include "cli/worksheet_inputs.h"
#include "construction/construction_file.h"
#include "report/report_generator.h"
#include "worksheet/box_names.h"
#include "language/lang_file.h"
#include "persistence/text_lines.h"

namespace wendrel::cli {

int RunReport(const Invocation& run) {
  const Options& o = run.options;
  std::vector<std::string> report_lines;  // --report-out: every report, one after another
  // The texts of --lang hold for this run only.
  struct Restore {
    MessageTable saved = MessageTable::FromProgram();
    ~Restore() { saved.StoreToProgram(); }
  } restore;
  LoadDutchMessages(o, run.environment, run.err);
  int status = RunEachWorksheet(run, false, [&](const std::string& name, const Worksheet& ws, OrderedOutput& output) {
    ReportMaker::Result report = run.reports.Make(ws, o.language);
    if (!report.ok) {
      output.Err() += "wendrel-calc: " + OneLineText(name) + ": " + OneLineText(report.error) + "\n";
      return 2;
    }
    // After the designed report: the dwelling's constructions, when it has a
    // constructions file beside its data file.
    const construction::ConstructionsFile constructions =
        construction::ReadConstructions(construction::ConstructionsPathFor(name), true);
    const bool dutch = o.language == "nl" || (o.language.empty() && ws.Opts[opt::kLanguage] != 0);
    report::AppendConstructionsSection(constructions.constructions, ws, dutch ? ',' : '.', report.lines);
    if (o.report_path.empty()) {
      std::string& out = output.Out();
      for (const std::string& line : report.lines) out += line + "\n";
    } else {
      report_lines.insert(report_lines.end(), report.lines.begin(), report.lines.end());
    }
    return 0;
  });
  // Written as the window's Save writes it, replacing the file in one step;
  // when no report could be made the file is left as it was.
  if (!o.report_path.empty() && !report_lines.empty()) {
    const FileResult written = WriteTextLines(o.report_path, report_lines);
    if (!written.ok) {
      run.err << "wendrel-calc: " << OneLineText(o.report_path) << ": " << OneLineText(written.reason) << "\n";
      status = 2;
    }
  }
  return status;
}

}  // namespace wendrel::cli
