// Command-line arguments of wendrel-calc.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "variants/vary.h"

namespace wendrel::cli {

constexpr int kMaxJobs = 256;  // --jobs at most

// The output form: --csv, --boxes, --report (or --report-out), --json, else the summary.
enum class OutputMode { Summary, Csv, Boxes, Report, Json };

// Every option, and the data files named, as the table of commands
// (cli/commands.h) says which a command takes.
enum class Arg : int {
  kDataFile,  // a data file (or, for --compliance, a folder) named
  kNew,
  kSet,
  kOpt,
  kText,
  kNoCalc,
  kWrite,
  kJobs,
  kLang,
  kCsv,
  kBoxes,
  kReport,
  kReportOut,
  kJson,
  kDescribe,
  kCompare,
  kVary,
  kCheck,
  kCompliance,
  kImprove,
  kBoilers,
  kDb,
  kCertificate,
  kPdf,
  kUValue,
  kCount
};

// A set of Args, one bit each.
using ArgSet = std::uint32_t;
static_assert(static_cast<int>(Arg::kCount) <= 32);
constexpr ArgSet Bit(Arg a) { return ArgSet{1} << static_cast<int>(a); }
constexpr ArgSet Args(std::initializer_list<Arg> args) {
  ArgSet set = 0;
  for (const Arg a : args) set |= Bit(a);
  return set;
}
// How an Arg is written in a message: "--csv", "data files".
std::string_view ArgName(Arg a);

struct BoxSetting {
  int box;
  double value;
};
struct OptSetting {
  int index;
  std::int32_t value;
};
struct TextSetting {
  int row;
  std::string text;
};

struct Command;

struct Options {
  OutputMode mode = OutputMode::Summary;
  bool calculate = true;
  bool new_worksheet = false;  // start from an empty worksheet instead of a file
  std::string write_path;      // empty: write nothing
  std::string report_path;     // --report-out: the reports go to this file (CR LF) instead
  std::string language;        // --lang "en" or "nl"; empty: each worksheet's own language
  std::vector<BoxSetting> boxes;
  std::vector<OptSetting> opts;
  std::vector<TextSetting> texts;
  std::vector<std::string> files;
  std::vector<std::string> errors;  // one line per bad argument
  bool help = false;
  int jobs = 1;          // --jobs N: files calculated by N threads at once
  std::string boiler_query;  // --boilers TEXT
  std::string pdf_path;   // --pdf FILE: where --certificate writes its PDF
  std::string u_value_file;  // --u-value FILE: a constructions file to work out
  std::string boiler_db;  // --db FILE: that boiler data file instead of the remembered or made-up one
  variants::VaryRange vary_range;  // --vary N=FROM:TO:STEP
  ArgSet given = 0;               // every option named, and kDataFile when a file is
  const Command* command = nullptr;  // the command the options chose; null when they chose none that fits
};

Options ParseOptions(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace wendrel::cli
