// wendrel-calc --u-value FILE: the working and the U-value of each
// construction of a constructions file (a dwelling's or a library), in the
// language of --lang (Dutch: its texts and the decimal comma).
#include <filesystem>
#include <vector>

#include "cli/commands.h"
#include "cli/one_line_text.h"
#include "construction/working_text.h"
#include "language/apply_language.h"
#include "language/lang_file.h"
#include "language/lang_file_name.h"

namespace wendrel::cli {

namespace {

// Only the messages of a language file matter here.
class NoComponents : public ComponentSink {
 public:
  LanguageComponent* FindComponent(std::string_view) override { return nullptr; }
};

}  // namespace

void LoadDutchMessages(const Options& o, const ReportEnvironment& environment, std::ostream& err) {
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

// Exit status 2 when the file can't be read, has a bad line or a
// construction without a U (the reason is in the working).
int RunUValue(const Invocation& run) {
  const Options& o = run.options;
  // The texts of --lang hold for this run only.
  struct Restore {
    MessageTable saved = MessageTable::FromProgram();
    ~Restore() { saved.StoreToProgram(); }
  } restore;
  LoadDutchMessages(o, run.environment, run.err);
  const construction::FileWorking working =
      construction::WorkingOfFile(o.u_value_file, o.language == "nl" ? ',' : '.');
  for (const std::string& line : working.lines) run.out << line << "\n";
  if (working.ok) return 0;
  run.err << "wendrel-calc: " << OneLineText(o.u_value_file) << ": no U-value for every construction\n";
  return 2;
}

}  // namespace wendrel::cli
