// wendrel-calc --compliance: the Regulations Compliance Report of each data
// file as text (its numbered sections, then the working of the summer
// overheating check on a page of its own), or with --csv one row per
// dwelling with a column per criterion; a folder named instead of a file
// stands for its data files, and the pressure tests each dwelling type of
// the folders needs follow their reports.
#include <filesystem>
#include <vector>

#include "cli/commands.h"
#include "cli/one_line_text.h"
#include "compliance/compliance_text.h"
#include "compliance/regulations_report.h"
#include "compliance/site_summary.h"
#include "compliance/summer_text.h"
#include "language/apply_language.h"
#include "language/lang_file.h"
#include "language/lang_file_name.h"
#include "persistence/data_file.h"
#include "report/report_date.h"

namespace wendrel::cli {

namespace {

// The data files an argument stands for: itself, or a folder's data files.
std::vector<compliance::SiteRow> RowsOf(const std::string& arg, std::ostream& err, int& status) {
  std::error_code ec;
  if (std::filesystem::is_directory(arg, ec)) {
    std::string error;
    std::vector<compliance::SiteRow> rows = compliance::ScanFolder(arg, error);
    if (!error.empty()) {
      err << "wendrel-calc: " << OneLineText(arg) << ": " << OneLineText(error) << "\n";
      status = 2;
    }
    return rows;
  }
  return {compliance::SiteRowFor(arg)};
}

// Today's date as the report's header prints it: 17/12/2026, in Dutch 17-12-2026.
std::string Today(bool dutch) {
  std::tm day = report::LocalTimeNow();
  day.tm_hour = day.tm_min = day.tm_sec = 0;
  return report::FormatReportDateTime(day, dutch ? report::DateStyle::Dutch : report::DateStyle::English);
}

// The whole report of one dwelling; its summer working, when the check was
// made, after a form feed, on a page of its own when printed.
void WriteReport(const Worksheet& ws, bool dutch, char decimal, const std::string& date, std::ostream& out) {
  const compliance::RegulationsReport r = compliance::MakeRegulationsReport(ws);
  for (const std::string& line : compliance::RegulationsReportLines(r, dutch, decimal, date)) out << line << "\n";
  if (!r.summer.assessed) return;
  out << "\f\n";
  for (const std::string& line : compliance::SummerWorkingLines(r.summer, dutch, decimal)) out << line << "\n";
}

}  // namespace

// Exit status: 0 when every dwelling passes (DER <= TER), 1 when one fails
// or has no floor area, 2 when a file or folder could not be read.
int RunCompliance(const Invocation& run) {
  const Options& o = run.options;
  std::ostream& out = run.out;
  std::ostream& err = run.err;
  const ReportEnvironment& environment = run.environment;
  // The texts of --lang hold for this run only.
  struct Restore {
    MessageTable saved = MessageTable::FromProgram();
    ~Restore() { saved.StoreToProgram(); }
  } restore;
  LoadDutchMessages(o, environment, err);  // --lang nl: data/compn.lng
  const bool dutch = o.language == "nl";
  const char decimal = dutch ? ',' : '.';
  const std::string date = Today(dutch);
  int status = 0;
  if (o.mode == OutputMode::Csv) out << compliance::SiteCsvHeader();
  bool first = true;
  std::vector<compliance::SiteRow> site;  // the dwellings of the folders named
  for (const std::string& arg : o.files) {
    std::error_code ec;
    const bool folder = std::filesystem::is_directory(arg, ec);
    for (const compliance::SiteRow& row : RowsOf(arg, err, status)) {
      if (folder) site.push_back(row);
      if (!row.readable) {
        err << "wendrel-calc: " << OneLineText(row.path) << ": " << OneLineText(row.reason) << "\n";
        status = 2;
        if (o.mode == OutputMode::Csv) out << compliance::SiteCsvRow(row);
        continue;
      }
      if (!row.pass && status == 0) status = 1;
      if (o.mode == OutputMode::Csv) {
        out << compliance::SiteCsvRow(row);
        continue;
      }
      Worksheet ws;
      ReadDataFile(row.path, ws);
      if (!first) out << "\n";
      first = false;
      out << OneLineText(row.path) << "\n";
      WriteReport(ws, dutch, decimal, date, out);
    }
  }
  if (o.mode != OutputMode::Csv && !site.empty()) {
    out << "\n";
    for (const std::string& line :
         compliance::SiteTestLines(compliance::SiteTests(site, compliance::BuiltInPartLTable()), dutch))
      out << line << "\n";
  }
  return status;
}

}  // namespace wendrel::cli
