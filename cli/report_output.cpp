#include "cli/report_output.h"

#include <filesystem>
#include <system_error>

#include "language/lang_file.h"
#include "language/lang_file_name.h"
#include "persistence/app_folders.h"
#include "persistence/file_system.h"
#include "report/report_date.h"
#include "report/report_generator.h"
#include "layout/window_layout_text.h"

namespace wendrel::cli {

namespace {
constexpr std::int32_t kEnglish = 0;
constexpr std::int32_t kDutch = 1;
}  // namespace

bool IsReportLanguage(const std::string& language) {
  return language.empty() || language == "en" || language == "nl";
}

ReportEnvironment ProgramReportEnvironment() {
  const std::string program_dir = fs::ExecutableFolder();
  if (program_dir.empty()) return {{}, report::LocalTimeNow};
  return {folders::FindAppFolders(program_dir, folders::UserDataFolder()).app_dir, report::LocalTimeNow};
}

ReportMaker::ReportMaker(ReportEnvironment environment) : environment_(std::move(environment)) {}

ReportMaker::Language& ReportMaker::Load(std::int32_t language) {
  Language& entry = languages_[language == kEnglish ? 0 : 1];
  if (entry.loaded) return entry;
  entry.loaded = true;
  const std::filesystem::path path =
      std::filesystem::path(environment_.program_dir) / LangFileName("data/comps.lng", language);
  std::vector<std::string> lines;
  const FileResult read = ReadLanguageFile(path.string(), lines);
  if (!read.ok) {
    entry.error = path.string() + ": " + read.reason;
    return entry;
  }
  auto controls = std::make_unique<report::ReportControls>(layout::BuiltInWindowLayout());
  const ApplyResult applied = controls->ApplyLanguageLines(lines);
  // The window keeps what a damaged file applied before its bad line; a
  // report half in the designed captions would mislead, so none is made.
  if (!applied.ok) {
    entry.error = path.string() + ": line " + std::to_string(applied.failed_line) + ": " + applied.reason;
    return entry;
  }
  entry.controls = std::move(controls);
  return entry;
}

const report::ReportControls* ReportMaker::Controls(const std::string& language, std::string& error) {
  const Language& loaded = Load(language == "nl" ? kDutch : kEnglish);
  if (!loaded.controls) error = loaded.error;
  return loaded.controls.get();
}

ReportMaker::Result ReportMaker::Make(const Worksheet& ws, const std::string& language) {
  std::int32_t chosen = ws.Opts[opt::kLanguage] == 0 ? kEnglish : kDutch;
  if (language == "en") chosen = kEnglish;
  if (language == "nl") chosen = kDutch;

  Result result;
  const Language& loaded = Load(chosen);
  if (!loaded.controls) {
    result.ok = false;
    result.error = loaded.error;
    return result;
  }
  report::LayoutViewSettings settings;
  settings.decimal_separator = chosen == kEnglish ? "." : ",";
  const std::tm now = environment_.now ? environment_.now() : report::LocalTimeNow();
  settings.date_time_text =
      report::FormatReportDateTime(now, chosen == kEnglish ? report::DateStyle::English : report::DateStyle::Dutch);
  const report::LayoutReportView view(*loaded.controls, ws, settings);
  result.lines = report::BuildReport(view);
  return result;
}

}  // namespace wendrel::cli
