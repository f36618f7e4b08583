// The commands of wendrel-calc, as one table: each command is chosen by its
// option (the summary by none), says which other options it takes and has
// one run function, in a file of its own. A combination of options no
// command takes is refused from this table, before anything is read.
//
// The exit status, for every command: 0 when everything asked was done and
// every answer is yes, 1 when an answer is no (--check finds a file
// incomplete, --compliance a dwelling failing), 2 when a file or an argument
// could not be used. A run that meets several gives the highest.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/report_output.h"

namespace wendrel::cli {

constexpr int kStatusDone = 0;
constexpr int kStatusAnswerNo = 1;
constexpr int kStatusFailed = 2;
// The status of a run that met both.
constexpr int WorseStatus(int a, int b) { return a > b ? a : b; }

// What a worksheet command calculates: a data file, or --new's empty worksheet.
struct Input {
  bool blank;
  std::string path;
};

// Everything a command's run gets.
struct Invocation {
  const Options& options;
  std::ostream& out;
  std::ostream& err;
  const ReportEnvironment& environment;
  ReportMaker& reports;
  const std::vector<Input>& inputs;  // the data files and --new, in order
  bool can_write;                    // --write with exactly one input
};

using CommandRun = int (*)(const Invocation&);

struct Command {
  const char* name;  // as --help and the messages call it: "--compare", "the summary"
  ArgSet chosen_by;  // any of these options picks the command; none: the summary
  ArgSet takes;      // the other options it takes (kDataFile: it reads data files)
  CommandRun run;    // null: the command needs the window's Qt, which this build lacks
};

// The commands, in the order they are looked for: the first whose option is
// given runs, and every other option given must be one it takes.
std::span<const Command> CommandTable();

// Picks the command of `o.given` from `table` into `o.command`; when an
// option given is not one the command takes, adds one line to `o.errors`
// naming it (unless an argument is bad already: that line is the one shown).
void ChooseCommand(Options& o, std::span<const Command> table);

// Runs the command of parsed options (ParseOptions, or ChooseCommand with
// another table): the errors, --help, or the command's run.
int RunCommandOf(const Options& o, std::ostream& out, std::ostream& err, const ReportEnvironment& environment);

// The run functions of the table, one file each.
int RunSummary(const Invocation& run);     // cli/summary_text.cpp
int RunCsv(const Invocation& run);         // cli/csv_text.cpp
int RunBoxes(const Invocation& run);       // cli/boxes_text.cpp
int RunReport(const Invocation& run);      // cli/report_text.cpp
int RunJson(const Invocation& run);        // cli/json_output.cpp
int RunDescribe(const Invocation& run);    // cli/describe_text.cpp
int RunCheck(const Invocation& run);       // cli/check_text.cpp
int RunCompare(const Invocation& run);     // cli/compare_text.cpp
int RunVary(const Invocation& run);        // cli/vary_text.cpp
int RunImprove(const Invocation& run);     // cli/improve_text.cpp
int RunCompliance(const Invocation& run);  // cli/compliance_text.cpp
int RunBoilers(const Invocation& run);     // cli/boilers_text.cpp
// Drawn with Qt: only in wendrel-calc built with the window (WindowRun).
int RunCertificate(const Invocation& run);  // cli/certificate_text.cpp
int RunUValue(const Invocation& run);      // cli/u_value_text.cpp
// --lang nl: the Dutch messages of data/compn.lng beside the program, for
// the texts made from messages (the working of constructions).
void LoadDutchMessages(const Options& o, const ReportEnvironment& environment, std::ostream& err);

}  // namespace wendrel::cli
