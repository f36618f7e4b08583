// The table of commands: which command the options choose, and the one line
// that refuses an option the command doesn't take.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "cli/commands.h"

namespace wendrel::cli {
namespace {

using run_support::Calc;
using run_support::CliRun;
using run_support::kExample;

// Each case goes through Calc and must end with status 2, nothing on standard output, and standard
// error that starts with the program name and the case's message and holds exactly one newline.
// The message names every offending option and, where the entry lists them, what the chosen
// command does take.
TEST(CommandTable, BadCombinationsAreRefusedFromTheTableInOneLine) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // The last two cases have no option that chooses a command, so the summary is chosen. Its
  // refusal says "goes with" and lists the commands that take the option. Two misplaced options
  // are joined by a semicolon.
  const Case cases[] = {
      {{"--describe", kExample}, "--describe can't be combined with data files (--describe takes --lang and --json only)"},
      {{"--describe", "--csv"}, "--describe can't be combined with --csv (--describe takes --lang and --json only)"},
      {{"--boilers", "x", "--new"}, "--boilers can't be combined with --new (--boilers takes --csv, --json and --db only)"},
      {{"--compare", "--vary", "61=0:1:0.5", kExample, kExample},
       "--compare can't be combined with --vary (--compare takes data files, --set, --opt, --text and --csv only)"},
      {{"--vary", "61=0:1:0.5", "--no-calc", "--json", kExample},
       "--vary can't be combined with --no-calc and --json (--vary takes data files, --set, --opt, --text and --csv "
       "only)"},
      {{"--check", "--csv", "--write", "x.dbl", kExample},
       "--check can't be combined with --write and --csv (--check takes data files, --new, --set, --opt, --text and "
       "--lang only)"},
      {{"--compliance", "--set", "1=2", "--jobs", "2", kExample},
       "--compliance can't be combined with --set and --jobs (--compliance takes data files, --lang and --csv only)"},
      {{"--improve", "--text", "1=x", kExample},
       "--improve can't be combined with --text (--improve takes data files, --new, --set, --opt, --lang, --csv and "
       "--json only)"},
      {{"--report-out", "r.txt", "--jobs", "2", kExample},
       "--report-out can't be combined with --jobs (--report-out takes data files, --new, --set, --opt, --text, "
       "--no-calc, --write and --lang only)"},
      {{"--report", "--json", kExample}, "--report can't be combined with --json"},
      {{"--u-value", "wall.txt", "--json"}, "--u-value can't be combined with --json (--u-value takes --lang only)"},
      {{"--boxes", "--csv", kExample}, "--boxes can't be combined with --csv"},
      {{"--csv", "--lang", "nl", kExample}, "--csv can't be combined with --lang"},
      {{"--lang", "nl", kExample}, "--lang goes with --u-value, --describe, --check, --compliance, --improve, --certificate, --report and --json"},
      {{"--db", "b.dat", "--lang", "nl", kExample},
       "--lang goes with --u-value, --describe, --check, --compliance, --improve, --certificate, --report and --json; --db goes with --boilers"},
  };
  for (const Case& c : cases) {
    const CliRun r = Calc(c.args);
    EXPECT_EQ(r.status, 2) << c.error;
    EXPECT_EQ(r.out, "") << c.error;
    // rfind from position 0 can only match at the very start, so the message must be a prefix of
    // standard error; whatever follows it on that line isn't checked.
    EXPECT_EQ(r.err.rfind("wendrel-calc: " + std::string(c.error), 0), 0u) << r.err;
    // A single newline means the whole refusal is one line, even when two options are named.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

TEST(CommandTable, EveryOptionIsTakenOrChoosesACommand) {
  // Walks the Arg values from 0 up to kCount, taking them as contiguous. Any option in neither
  // mask of any entry could never be accepted.
  for (int i = 0; i < static_cast<int>(Arg::kCount); ++i) {
    const Arg a = static_cast<Arg>(i);
    // OR-ing the two masks lets one check cover both an option that chooses a command and one that
    // a command takes.
    EXPECT_TRUE(std::any_of(CommandTable().begin(), CommandTable().end(),
                            [a](const Command& c) { return ((c.chosen_by | c.takes) & Bit(a)) != 0; }))
        << ArgName(a);
  }
  EXPECT_EQ(CommandTable().back().chosen_by, 0u) << "the summary comes last: it runs when no other is chosen";
}

// Writes how many inputs it got and returns kStatusAnswerNo, so both the output and the status
// show that this entry's function was the one called.
int RunNothing(const Invocation& run) {
  run.out << "ran " << run.inputs.size() << "\n";
  return kStatusAnswerNo;
}

// A new command is one entry; one that needs the window says so in a build without it.
TEST(CommandTable, AnEntryIsACommand) {
  // All three entries take only data files, so any other option is refused with "takes data files
  // only". The null function of --compare is how an entry that is missing from this build is
  // marked.
  const Command table[] = {
      {"--check", Bit(Arg::kCheck), Bit(Arg::kDataFile), RunNothing},
      {"--compare", Bit(Arg::kCompare), Bit(Arg::kDataFile), nullptr},
      {"the summary", 0, Bit(Arg::kDataFile), RunNothing},
  };
  // The parse errors are cleared so that only ChooseCommand and RunCommandOf, working from this
  // local table, decide the outcome. The last argument is passed as an empty value.
  const auto run = [&table](const std::vector<std::string>& args) {
    Options o = ParseOptions(args);
    o.errors.clear();
    ChooseCommand(o, table);
    std::ostringstream out, err;
    const int status = RunCommandOf(o, out, err, {});
    return CliRun{status, out.str(), err.str()};
  };
  // Two data files give "ran 2", and the status is passed through from RunNothing.
  const CliRun chosen = run({"--check", "a.dbl", "b.dbl"});
  EXPECT_EQ(chosen.status, kStatusAnswerNo);
  EXPECT_EQ(chosen.out, "ran 2\n");
  EXPECT_EQ(run({"--check", "--csv", "a.dbl"}).err,
            "wendrel-calc: --check can't be combined with --csv (--check takes data files only)\n");
  // A chosen command with no data file is refused before its function runs.
  EXPECT_EQ(run({"--check"}).err, "wendrel-calc: no input file (try --help)\n");
  // With a null function, RunCommandOf reports that the build lacks the window and returns
  // kStatusFailed.
  const CliRun window = run({"--compare", "a.dbl"});
  EXPECT_EQ(window.status, kStatusFailed);
  EXPECT_EQ(window.err, "wendrel-calc: --compare needs wendrel-calc built with the window; this one was built "
                        "without it\n");
  // WorseStatus keeps the more severe of the two, so a failure outranks the "no" answer.
  EXPECT_EQ(WorseStatus(kStatusAnswerNo, kStatusFailed), kStatusFailed);
}

}  // namespace
}  // namespace wendrel::cli
