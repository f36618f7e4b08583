#include "cli/cli_options.h"

#include <charconv>
#include <limits>

#include "cli/one_line_text.h"
#include "cli/vary_text.h"
#include "input/number_input.h"
#include "worksheet/worksheet.h"

namespace wendrel::cli {

namespace {

// "N=VALUE" split at the first "="; N must be a whole number in [1, max].
bool SplitIndexed(const std::string& arg, int max, int& index, std::string& value) {
  const auto eq = arg.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  const std::string number = arg.substr(0, eq);
  int n = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), n);
  if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return false;
  if (n < 1 || n > max) return false;
  index = n;
  value = arg.substr(eq + 1);
  return true;
}

// The options without a value; false for any other argument.
bool SetFlag(const std::string& a, Options& o) {
  if (a == "--csv") {
    o.mode = OutputMode::Csv;
  } else if (a == "--boxes") {
    o.mode = OutputMode::Boxes;
  } else if (a == "--report") {
    o.mode = OutputMode::Report;
  } else if (a == "--json") {
    o.mode = OutputMode::Json;
  } else if (a == "--describe") {
    o.describe = true;
  } else if (a == "--compare") {
    o.compare = true;
  } else if (a == "--check") {
    o.check = true;
  } else if (a == "--compliance") {
    o.compliance = true;
  } else if (a == "--improve") {
    o.improve = true;
  } else if (a == "--no-calc") {
    o.calculate = false;
  } else if (a == "--new") {
    o.new_worksheet = true;
  } else if (a == "--help" || a == "-h") {
    o.help = true;
  } else {
    return false;
  }
  return true;
}

bool TakesValue(const std::string& a) {
  for (const char* option : {"--report-out", "--lang", "--vary", "--write", "--set", "--opt", "--text", "--jobs",
                             "--boilers", "--db"})
    if (a == option) return true;
  return false;
}

// "--set 61=0.3": the box and the number, or the error.
void SetBox(const std::string& value, Options& o) {
  int box = 0;
  std::string number;
  const auto parsed =
      SplitIndexed(value, kBoxCount, box, number) ? ParseBoxNumber(number, {'.', '.'}) : std::nullopt;
  if (parsed) {
    o.boxes.push_back({box, *parsed});
  } else {
    o.errors.push_back("wendrel-calc: bad --set '" + OneLineText(value) + "' (expected N=NUMBER, N 1-400)");
  }
}

// "--opt 37=2": the option and the whole number, or the error.
void SetOpt(const std::string& value, Options& o) {
  int index = 0;
  std::string number;
  std::int32_t v = 0;
  bool ok = SplitIndexed(value, kOptCount, index, number);
  if (ok) {
    const auto r = std::from_chars(number.data(), number.data() + number.size(), v);
    ok = r.ec == std::errc() && r.ptr == number.data() + number.size() && !number.empty();
  }
  if (ok) {
    o.opts.push_back({index, v});
  } else {
    o.errors.push_back("wendrel-calc: bad --opt '" + OneLineText(value) + "' (expected N=WHOLE NUMBER, N 1-200)");
  }
}

// "--jobs 4": how many threads calculate the files, 1 to kMaxJobs.
void SetJobs(const std::string& value, Options& o) {
  int n = 0;
  const auto r = std::from_chars(value.data(), value.data() + value.size(), n);
  if (r.ec == std::errc() && r.ptr == value.data() + value.size() && !value.empty() && n >= 1 &&
      n <= kMaxJobs) {
    o.jobs = n;
  } else {
    o.errors.push_back("wendrel-calc: bad --jobs '" + OneLineText(value) + "' (expected a whole number 1-" +
                       std::to_string(kMaxJobs) + ")");
  }
}

// An option of TakesValue with its value.
void SetValueOption(const std::string& a, const std::string& value, Options& o) {
  if (a == "--report-out") {
    if (value.empty()) {
      o.errors.push_back("wendrel-calc: --report-out needs a file name");
    } else {
      o.report_path = value;
      o.mode = OutputMode::Report;
    }
  } else if (a == "--lang") {
    if (value == "en" || value == "nl") {
      o.language = value;
    } else {
      o.errors.push_back("wendrel-calc: bad --lang '" + OneLineText(value) + "' (expected en or nl)");
    }
  } else if (a == "--vary") {
    std::string why;
    if (const auto range = ParseVaryRange(value, why)) {
      o.vary = true;
      o.vary_range = *range;
    } else {
      o.errors.push_back("wendrel-calc: " + why);
    }
  } else if (a == "--write") {
    if (value.empty()) {
      o.errors.push_back("wendrel-calc: --write needs a file name");
    } else {
      o.write_path = value;
    }
  } else if (a == "--jobs") {
    SetJobs(value, o);
  } else if (a == "--boilers") {
    o.boilers = true;
    o.boiler_query = value;
  } else if (a == "--db") {
    if (value.empty()) {
      o.errors.push_back("wendrel-calc: --db needs a file name");
    } else {
      o.boiler_db = value;
    }
  } else if (a == "--set") {
    SetBox(value, o);
  } else if (a == "--opt") {
    SetOpt(value, o);
  } else if (a == "--text") {
    int row = 0;
    std::string text;
    if (SplitIndexed(value, kProjRowCount, row, text)) {
      o.texts.push_back({row, text});
    } else {
      o.errors.push_back("wendrel-calc: bad --text '" + OneLineText(value) + "' (expected N=TEXT, N 1-100)");
    }
  }
}

// --describe reads no worksheet; --json is its only other output form.
void CheckDescribe(Options& o) {
  if (!o.describe) return;
  if (!o.files.empty() || o.new_worksheet || !o.boxes.empty() || !o.opts.empty() || !o.texts.empty() ||
      !o.write_path.empty() || !o.calculate || o.compare || o.vary || o.check ||
      (o.mode != OutputMode::Summary && o.mode != OutputMode::Json))
    o.errors.push_back("wendrel-calc: --describe takes no file or other option (only --lang and --json)");
}

// --boilers reads a boiler data file, no worksheet: only --db, --csv and --json go with it.
void CheckBoilers(Options& o) {
  if (!o.boilers) {
    if (!o.boiler_db.empty()) o.errors.push_back("wendrel-calc: --db goes with --boilers");
    return;
  }
  if (!o.files.empty() || o.new_worksheet || !o.boxes.empty() || !o.opts.empty() || !o.texts.empty() ||
      !o.write_path.empty() || !o.report_path.empty() || !o.calculate || o.compare || o.vary || o.check ||
      o.describe || o.compliance || o.improve || !o.language.empty() ||
      (o.mode != OutputMode::Summary && o.mode != OutputMode::Csv && o.mode != OutputMode::Json))
    o.errors.push_back("wendrel-calc: --boilers is an output of its own (with --db, --csv and --json only)");
}

// The comparison and the sensitivity table are outputs of their own.
void CheckCombinations(Options& o) {
  const int special = (o.compare ? 1 : 0) + (o.vary ? 1 : 0) + (o.mode == OutputMode::Boxes ? 1 : 0) +
                      (o.mode == OutputMode::Report ? 1 : 0) + (o.mode == OutputMode::Json ? 1 : 0);
  if (o.check && (o.compare || o.vary || o.mode != OutputMode::Summary || !o.write_path.empty()))
    o.errors.push_back("wendrel-calc: --check is an output of its own (no --compare, --vary, --csv, --boxes, "
                       "--report or --write)");
  if (o.compliance && (o.compare || o.vary || o.check || special > 0 || !o.write_path.empty() || o.new_worksheet ||
                       !o.calculate || !o.boxes.empty() || !o.opts.empty() || !o.texts.empty()))
    o.errors.push_back("wendrel-calc: --compliance takes data files or folders as they are (with --csv and "
                       "--lang only)");
  if (o.improve && (o.compare || o.vary || o.check || o.compliance || o.describe || special > 0 || !o.write_path.empty() || !o.calculate))
    o.errors.push_back("wendrel-calc: --improve is an output of its own (with --csv, --lang, --set and --opt only)");
  if ((o.compare || o.vary) && special > 1)
    o.errors.push_back(
        "wendrel-calc: --compare and --vary can't be combined with each other, --boxes, --report or --json");
  if ((o.compare || o.vary) && (!o.write_path.empty() || o.new_worksheet || !o.calculate))
    o.errors.push_back("wendrel-calc: --compare and --vary take data files and always recalculate "
                       "(no --write, --new or --no-calc)");
  CheckDescribe(o);
  CheckBoilers(o);
}

}  // namespace

std::string UsageText() {
  return "Usage: wendrel-calc [options] FILE.dbl...\n"
         "Reads SAP 9.80 worksheet data files, recalculates them and prints a summary.\n"
         "\n"
         "  --csv             one CSV row per file, with a header row\n"
         "  --boxes           every box as 'N<TAB>value', then 'opt N<TAB>value'\n"
         "  --report          the worksheet report, as the window's Preview makes it\n"
         "  --report-out OUT  write the report(s) to OUT with CR LF line ends instead\n"
         "  --json            every box, option and project row with its meaning, and the\n"
         "                    results, as JSON: one object, or an array for several files\n"
         "  --describe        every box (number, worksheet line, kind, decimals, caption)\n"
         "                    and every option with its items; with --json as JSON\n"
         "  --lang en|nl      language of the report, the improvements, the compliance\n"
         "                    check, --json and --describe captions (default: the\n"
         "                    worksheet's own; --describe: English)\n"
         "  --compare         BASE.dbl VARIANT.dbl...: the inputs that differ and the change\n"
         "                    of rating, band, cost and CO2 (--set/--opt change the variants)\n"
         "  --vary N=FROM:TO:STEP  rating, cost and CO2 for each value of box N\n"
         "  --check           the basics each file still lacks (floor area, windows, walls,\n"
         "                    the heating and hot-water efficiencies, the prices of the\n"
         "                    fuels in use, the lighting) and its impossible values;\n"
         "                    exit status 1 when any file is incomplete or impossible\n"
         "  --improve         the recommended improvements of the measures file\n"
         "                    (data/measures.txt): rating, band, cost and CO2 after each\n"
         "                    measure, cumulative, and the potential rating\n"
         "  --compliance      FILE.dbl or FOLDER...: the Part L1A 2006 check (fuel factor,\n"
         "                    TER, DER, verdict, U-value and air permeability checks);\n"
         "                    with --csv one row per dwelling; exit status 1 when one fails\n"
         "  --boilers TEXT    the boilers of the boiler efficiency data file whose brand,\n"
         "                    model, qualifier or GC number match TEXT (every word, any\n"
         "                    case and spacing; \"\" lists all), with --csv or --json\n"
         "  --db FILE         the boiler data file for --boilers (default: the one chosen\n"
         "                    in the window, else the shipped made-up example boilers)\n"
         "  --set N=VALUE     set box N (1-400) before the calculation (repeatable); a\n"
         "                    computed box is replaced by the calculation (a warning says so)\n"
         "  --opt N=VALUE     set option N (1-200) before the calculation (repeatable)\n"
         "  --text N=TEXT     set project row N (1-100), cut to 127 bytes (repeatable)\n"
         "  --no-calc         print the file as stored, without recalculating\n"
         "  --write OUT.dbl   write the (recalculated) worksheet to OUT.dbl (one input only)\n"
         "  --new             start from an empty worksheet instead of a file: every box 0,\n"
         "                    every option 0 (each list at its first item, e.g. other\n"
         "                    structural infiltration, no draught lobby, mechanical\n"
         "                    ventilation without heat recovery, default thermal bridging\n"
         "                    y = 0.15, water heated by the main system, no solar collector;\n"
         "                    every check box clear), English, no fuel prices; the lighting\n"
         "                    energy (boxes 235, 280) worked out (--set 235=... types it)\n"
         "  --jobs N          calculate the files on N threads at once (default 1); the\n"
         "                    output keeps the order of the files\n"
         "  --help            this text\n"
         "\n"
         "Numbers use a point as decimal mark. A bad option or argument stops the run\n"
         "before any output, with exit status 2. Exit status 2 also when a file could\n"
         "not be used; the other files are still processed.\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  bool only_files = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.empty()) {
      // Never a blank worksheet by accident: "$FILE" with FILE unset must not
      // let --write replace a dwelling with an empty one. --new is the way.
      o.errors.push_back(
          "wendrel-calc: empty file name (use --new to start from an empty worksheet)");
    } else if (only_files || a[0] != '-' || a == "-") {
      o.files.push_back(a);
    } else if (a == "--") {
      only_files = true;
    } else if (SetFlag(a, o)) {
    } else if (TakesValue(a)) {
      // The value is the next argument.
      if (i + 1 >= args.size()) {
        o.errors.push_back("wendrel-calc: " + a + " needs a value");
        continue;
      }
      SetValueOption(a, args[++i], o);
    } else {
      o.errors.push_back("wendrel-calc: unknown option '" + OneLineText(a) + "'");
    }
  }
  CheckCombinations(o);
  return o;
}

}  // namespace wendrel::cli
