#include "cli/commands.h"

#include <string_view>

namespace wendrel::cli {

namespace {

// What every command reading worksheets takes to change them first.
constexpr ArgSet kChanges = Args({Arg::kSet, Arg::kOpt, Arg::kText});
// What the outputs of each worksheet take: data files or --new, the changes,
// --no-calc and --write.
constexpr ArgSet kWorksheets = Args({Arg::kDataFile, Arg::kNew, Arg::kNoCalc, Arg::kWrite}) | kChanges;

// A command that draws with Qt (a PDF) is in the table always; its run
// exists only in wendrel-calc built with the window (WENDREL_GUI), else it
// says so. Write its run as WindowRun(RunCertificate).
#if defined(WENDREL_CALC_WITH_WINDOW)
#define WindowRun(run) run
#else
#define WindowRun(run) nullptr
#endif

constexpr Command kCommands[] = {
    {"--u-value", Bit(Arg::kUValue), Bit(Arg::kLang), RunUValue},
    {"--describe", Bit(Arg::kDescribe), Args({Arg::kLang, Arg::kJson}), RunDescribe},
    {"--boilers", Bit(Arg::kBoilers), Args({Arg::kDb, Arg::kCsv, Arg::kJson}), RunBoilers},
    {"--compare", Bit(Arg::kCompare), Args({Arg::kDataFile, Arg::kCsv}) | kChanges, RunCompare},
    {"--vary", Bit(Arg::kVary), Args({Arg::kDataFile, Arg::kCsv}) | kChanges, RunVary},
    {"--check", Bit(Arg::kCheck), Args({Arg::kDataFile, Arg::kNew, Arg::kLang}) | kChanges, RunCheck},
    {"--compliance", Bit(Arg::kCompliance), Args({Arg::kDataFile, Arg::kCsv, Arg::kLang}), RunCompliance},
    {"--improve", Bit(Arg::kImprove),
     Args({Arg::kDataFile, Arg::kNew, Arg::kCsv, Arg::kJson, Arg::kLang, Arg::kSet, Arg::kOpt}), RunImprove},
    {"--certificate", Bit(Arg::kCertificate), Args({Arg::kDataFile, Arg::kPdf, Arg::kLang}) | kChanges,
     WindowRun(RunCertificate)},
    {"--report", Args({Arg::kReport, Arg::kReportOut}), kWorksheets | Bit(Arg::kLang), RunReport},
    {"--json", Bit(Arg::kJson), kWorksheets | Bit(Arg::kLang), RunJson},
    {"--boxes", Bit(Arg::kBoxes), kWorksheets | Bit(Arg::kJobs), RunBoxes},
    {"--csv", Bit(Arg::kCsv), kWorksheets | Bit(Arg::kJobs), RunCsv},
    {"the summary", 0, kWorksheets | Bit(Arg::kJobs), RunSummary},
};

#undef WindowRun

// "a", "a and b", "a, b and c".
std::string NameList(const std::vector<std::string_view>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

std::vector<std::string_view> NamesOf(ArgSet set) {
  std::vector<std::string_view> names;
  for (int i = 0; i < static_cast<int>(Arg::kCount); ++i)
    if (set & Bit(static_cast<Arg>(i))) names.push_back(ArgName(static_cast<Arg>(i)));
  return names;
}

// The option that chose `command` among those given ("--report-out").
std::string_view ChosenBy(const Command& command, ArgSet given) { return NamesOf(command.chosen_by & given).front(); }

// "--lang goes with --report, --json, --describe, --compliance and --improve".
std::string GoesWith(Arg a, std::span<const Command> table) {
  std::vector<std::string_view> commands;
  for (const Command& c : table)
    if ((c.takes & Bit(a)) && c.chosen_by != 0) commands.push_back(c.name);
  return std::string(ArgName(a)) + " goes with " + (commands.empty() ? "no command" : NameList(commands));
}

}  // namespace

std::span<const Command> CommandTable() { return kCommands; }

void ChooseCommand(Options& o, std::span<const Command> table) {
  o.command = nullptr;
  for (const Command& c : table) {
    if (c.chosen_by == 0 || (c.chosen_by & o.given)) {
      o.command = &c;
      break;
    }
  }
  if (o.command == nullptr) return;
  const ArgSet refused = o.given & ~(o.command->chosen_by | o.command->takes);
  if (refused == 0 || !o.errors.empty()) return;
  if (o.command->chosen_by == 0) {
    std::string line = "wendrel-calc: ";
    bool first = true;
    for (int i = 0; i < static_cast<int>(Arg::kCount); ++i) {
      if (!(refused & Bit(static_cast<Arg>(i)))) continue;
      if (!first) line += "; ";
      first = false;
      line += GoesWith(static_cast<Arg>(i), table);
    }
    o.errors.push_back(line);
    return;
  }
  const std::string_view name = ChosenBy(*o.command, o.given);
  const std::vector<std::string_view> takes = NamesOf(o.command->takes);
  o.errors.push_back("wendrel-calc: " + std::string(name) + " can't be combined with " + NameList(NamesOf(refused)) +
                     " (" + std::string(name) + (takes.empty() ? " takes no other option)" : " takes " + NameList(takes) + " only)"));
}

}  // namespace wendrel::cli
