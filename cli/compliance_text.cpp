// wendrel-calc --compliance: the Part L1A 2006 check of each data file as
// text (fuel, fuel factor, TER, DER, the verdict with the excess and each
// check), or with --csv one row per dwelling; a folder named instead of a
// file stands for its data files.
#include <filesystem>
#include <vector>

#include "cli/commands.h"
#include "cli/one_line_text.h"
#include "compliance/compliance_check.h"
#include "compliance/compliance_text.h"
#include "compliance/site_summary.h"
#include "language/apply_language.h"
#include "language/lang_file.h"
#include "language/lang_file_name.h"
#include "persistence/data_file.h"

namespace wendrel::cli {

namespace {

// Only the messages of a language file matter here.
class NoComponents : public ComponentSink {
 public:
  LanguageComponent* FindComponent(std::string_view) override { return nullptr; }
};

// --lang nl: the Dutch texts of data/compn.lng beside the program.
void LoadLanguage(const Options& o, const ReportEnvironment& environment, std::ostream& err) {
  if (o.language != "nl") return;
  const std::filesystem::path path =
      std::filesystem::path(environment.program_dir) / LangFileName("data/comps.lng", 1);
  std::vector<std::string> lines;
  const FileResult read = ReadLanguageFile(path.string(), lines);
  if (!read.ok) {
    err << "wendrel-calc: " << OneLineText(path.string()) << ": " << OneLineText(read.reason) << "\n";
    return;
  }
  NoComponents none;
  ApplyLanguage(lines, none);
}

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
  LoadLanguage(o, environment, err);
  const bool dutch = o.language == "nl";
  const char decimal = dutch ? ',' : '.';
  int status = 0;
  if (o.mode == OutputMode::Csv) out << compliance::SiteCsvHeader();
  bool first = true;
  for (const std::string& arg : o.files) {
    for (const compliance::SiteRow& row : RowsOf(arg, err, status)) {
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
      const compliance::ComplianceResult r = compliance::CheckCompliance(ws);
      if (!first) out << "\n";
      first = false;
      out << OneLineText(row.path) << "\n";
      for (const std::string& line : compliance::ComplianceLines(r, dutch, decimal)) out << line << "\n";
    }
  }
  return status;
}

}  // namespace wendrel::cli
