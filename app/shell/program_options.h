// The window program's command line: `wendrel [FILE.dbl]`, plus --version
// and --help, which answer on the terminal without a display, and two
// options for development (--render-pages DIR, --time-first-paint). Plain
// C++, so the answers come before any window system is touched.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wendrel::app {

struct ProgramOptions {
  enum class Action { RunWindow, PrintVersion, PrintHelp, BadArguments };
  Action action = Action::RunWindow;
  std::string data_file;  // FILE.dbl to open instead of data/sapdata.dbl; empty: the usual one
  std::string render_pages_dir;  // --render-pages DIR; empty: show the window
  bool time_first_paint = false;
  std::string problem;  // for BadArguments: one line saying which argument
};

// `args` without the program name. --version and --help win over anything
// else on the line (they answer even beside arguments meant for the window
// system, which have not been taken out yet when they are asked).
ProgramOptions ParseProgramOptions(const std::vector<std::string>& args);

// Only --version or --help, for the look before the window system starts.
bool AnswersOnTerminal(const ProgramOptions& options);

std::string VersionText(std::string_view version);
std::string HelpText();

}  // namespace wendrel::app
