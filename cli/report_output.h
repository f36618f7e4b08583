// The worksheet report on the command line (--report, --report-out, --lang):
// the same report the window's "Preview" builds, made from the window layout,
// the language file in the program's data/ folder and the worksheet.
#pragma once

#include <array>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/layout_report_view.h"
#include "worksheet/worksheet.h"

namespace wendrel::cli {

// "en" English, "nl" Dutch, or empty for the language the worksheet was
// saved with (Opts[12]: 0 English, anything else Dutch).
bool IsReportLanguage(const std::string& language);

// Where the report's files and clock come from.
struct ReportEnvironment {
  std::string program_dir;        // holds data/compe.lng and data/compn.lng
  std::function<std::tm()> now;   // the current local time
};

// The environment of the real program: the local clock and AppDir as the
// window finds it (persistence/app_folders.h), so that an installed program
// reads the user's edited language files; "" when the executable's folder
// can't be found.
ReportEnvironment ProgramReportEnvironment();

// Makes reports, reading each language file once.
class ReportMaker {
 public:
  explicit ReportMaker(ReportEnvironment environment);

  struct Result {
    bool ok = true;
    std::string error;  // "<language file>: <reason>" when not ok
    std::vector<std::string> lines;
  };
  // The report of the worksheet as it is (calculate it first). The decimal
  // mark of the boxes and the date form follow the language ("." and
  // dd/mm/yyyy in English, "," and dd-mm-yyyy in Dutch); the Yes/No words
  // follow Opts[20], as in the window.
  Result Make(const Worksheet& ws, const std::string& language);

  // The window's controls with the captions of the language file of
  // `language` ("en" or "nl"); null when the file can't be used, and
  // `error` says why.
  const report::ReportControls* Controls(const std::string& language, std::string& error);

 private:
  struct Language {
    bool loaded = false;
    std::string error;
    std::unique_ptr<report::ReportControls> controls;
  };
  Language& Load(std::int32_t language);

  ReportEnvironment environment_;
  std::array<Language, 2> languages_;
};

}  // namespace wendrel::cli
