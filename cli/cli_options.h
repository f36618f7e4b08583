// Command-line arguments of wendrel-calc.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "variants/vary.h"

namespace wendrel::cli {

constexpr int kMaxJobs = 256;  // --jobs at most

enum class OutputMode { Summary, Csv, Boxes, Report, Json };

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
  bool compare = false;  // --compare: the first file is the base, the others variants
  bool vary = false;     // --vary N=FROM:TO:STEP
  bool check = false;    // --check: the missing basics of each file
  int jobs = 1;          // --jobs N: files calculated by N threads at once
  bool describe = false; // --describe: every box and option, no file
  bool compliance = false;  // --compliance: the Part L1A 2006 check of each file or folder
  bool improve = false;  // --improve: the recommended improvements of each file
  bool boilers = false;  // --boilers TEXT: the boilers of the boiler data file that match TEXT
  std::string boiler_query;
  std::string boiler_db;  // --db FILE: that boiler data file instead of the remembered or made-up one
  variants::VaryRange vary_range;
};

Options ParseOptions(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace wendrel::cli
