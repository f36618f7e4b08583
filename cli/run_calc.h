// wendrel-calc as a function, so the tests run it without a process.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/report_output.h"
#include "report/layout_report_view.h"
#include "worksheet/completeness.h"
#include "worksheet/worksheet.h"

namespace wendrel::cli {

// Runs the command line on the arguments (without the program name); returns
// the exit status: 0, or 2 when a file or an argument could not be used
// (--check: 1 when a worksheet is incomplete).
int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same with the folder holding data/ (the language files of --report)
// and the clock of the report's date lines given.
int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const ReportEnvironment& environment);

// The key figures of a worksheet, as the summary and the CSV show them.
std::string SummaryText(const std::string& name, const Worksheet& ws);
std::string CsvHeader();
std::string CsvRow(const std::string& name, const Worksheet& ws);
std::string BoxesText(const Worksheet& ws);
// The same three appended to `out`, for a batch that writes through one buffer.
void AppendSummary(std::string& out, std::string_view name, const Worksheet& ws);
void AppendCsvRow(std::string& out, std::string_view name, const Worksheet& ws);
void AppendBoxes(std::string& out, const Worksheet& ws);
// --check's lines for one worksheet: "NAME: complete", or "NAME: incomplete,
// N missing" (and ", M impossible values"; "check inputs, M impossible
// values" when nothing is missing), then one line per missing input and one
// per impossible value, which names its box as the window does (the caption
// of its row with the worksheet line) in the language of `texts` (the
// captions, the rule's words and "impossible value" of a language file).
std::string CheckText(const std::string& name, const RatingCheck& check, const report::ReportControls& texts,
                      char decimal);

}  // namespace wendrel::cli
