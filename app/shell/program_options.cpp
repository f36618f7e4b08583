#include "app/shell/program_options.h"

#include <utility>

namespace wendrel::app {

ProgramOptions ParseProgramOptions(const std::vector<std::string>& args) {
  const auto only = [](ProgramOptions::Action action, std::string problem = std::string()) {
    ProgramOptions answer;
    answer.action = action;
    answer.problem = std::move(problem);
    return answer;
  };
  for (const std::string& arg : args) {
    if (arg == "--version") return only(ProgramOptions::Action::PrintVersion);
    if (arg == "--help" || arg == "-h") return only(ProgramOptions::Action::PrintHelp);
  }
  const auto bad = [&only](std::string problem) {
    return only(ProgramOptions::Action::BadArguments, std::move(problem));
  };
  ProgramOptions options;
  bool options_end = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!options_end && arg == "--") {
      options_end = true;
    } else if (!options_end && arg == "--render-pages") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return bad("--render-pages needs a folder");
      options.render_pages_dir = args[++i];
    } else if (!options_end && arg == "--time-first-paint") {
      options.time_first_paint = true;
    } else if (!options_end && arg.size() > 1 && arg[0] == '-') {
      return bad("unknown option " + arg);
    } else if (arg.empty()) {
      return bad("an empty file name");
    } else if (!options.data_file.empty()) {
      return bad("one data file at a time: " + options.data_file + " and " + arg);
    } else {
      options.data_file = arg;
    }
  }
  return options;
}

bool AnswersOnTerminal(const ProgramOptions& options) {
  return options.action == ProgramOptions::Action::PrintVersion ||
         options.action == ProgramOptions::Action::PrintHelp;
}

std::string VersionText(std::string_view version) {
  return "Wendrel " + std::string(version) + " (SAP worksheet version 9.80)\n";
}

std::string HelpText() {
  return "Usage: wendrel [FILE.dbl]\n"
         "The SAP worksheet 9.80 calculator for the energy rating of a dwelling.\n"
         "Opens the worksheet data file FILE.dbl, or data/sapdata.dbl when none is given.\n"
         "\n"
         "  --version  the program's version\n"
         "  --help     this text\n"
         "\n"
         "The program keeps its files in its own folder when it may write there,\n"
         "otherwise in the user's data folder (such as ~/.local/share/Wendrel),\n"
         "filled from the program's folder on the first start.\n"
         "The same calculation without a window: wendrel-calc --help.\n";
}

}  // namespace wendrel::app
