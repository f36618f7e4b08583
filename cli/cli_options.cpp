/*
 * Turns the argument list into an Options record in one pass. Each argument is a file name, a
 * flag, or an option whose value is the next argument. Each option is looked up in kOptionNames,
 * sets its bit in Options::given and is checked where it is stored, so a bad value adds a line to
 * Options::errors instead of stopping the loop, and every mistake of a run is gathered. Only after
 * every argument is read does ChooseCommand pick the command from the given bits, adding its own
 * line only when no argument was bad.
 */
#include "cli/cli_options.h"

#include <charconv>
#include <limits>

#include "cli/commands.h"
#include "cli/one_line_text.h"
#include "cli/vary_text.h"
#include "input/number_input.h"
#include "worksheet/worksheet.h"

namespace wendrel::cli {

namespace {

// "N=VALUE" split at the first "="; N must be a whole number in [1, max].
bool SplitIndexed(const std::string& arg, int max, int& index, std::string& value) {
  // The split is at the first '=', so the value may itself hold '=': "--text 3=a=b" gives row 3
  // and text "a=b". A leading '=' ("=5") has no number and is refused.
  const auto eq = arg.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  const std::string number = arg.substr(0, eq);
  int n = 0;
  // from_chars must use up the whole number part, so "12x=3", " 12=3" and "+12=3" fail, as does a
  // number too large for int. The value after '=' may be empty: "5=" succeeds with value "", and
  // each caller decides whether that is acceptable.
  const auto result = std::from_chars(number.data(), number.data() + number.size(), n);
  if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return false;
  // Worked example: "61=0.3" with max 400 gives index 61 and value "0.3"; "0=1" and "401=1" are
  // refused here.
  if (n < 1 || n > max) return false;
  index = n;
  value = arg.substr(eq + 1);
  return true;
}

// One row of the option table: the spelling to match exactly, the Arg whose bit it sets, and
// whether the next argument is consumed as its value.
struct OptionName {
  std::string_view name;
  Arg arg;
  bool takes_value;
};

// Every option; what each command takes is the table of commands.
constexpr OptionName kOptionNames[] = {
    {"--csv", Arg::kCsv, false},           {"--boxes", Arg::kBoxes, false},
    {"--report", Arg::kReport, false},     {"--json", Arg::kJson, false},
    {"--describe", Arg::kDescribe, false}, {"--compare", Arg::kCompare, false},
    {"--check", Arg::kCheck, false},       {"--compliance", Arg::kCompliance, false},
    {"--improve", Arg::kImprove, false},   {"--no-calc", Arg::kNoCalc, false},
    {"--new", Arg::kNew, false},           {"--report-out", Arg::kReportOut, true},
    {"--lang", Arg::kLang, true},          {"--vary", Arg::kVary, true},
    {"--write", Arg::kWrite, true},        {"--set", Arg::kSet, true},
    {"--opt", Arg::kOpt, true},            {"--text", Arg::kText, true},
    {"--jobs", Arg::kJobs, true},          {"--boilers", Arg::kBoilers, true},
    {"--db", Arg::kDb, true},              {"--certificate", Arg::kCertificate, false},
    {"--pdf", Arg::kPdf, true},              {"--u-value", Arg::kUValue, true},
};

// The match is exact, so abbreviations and forms like "--csv=1" are not found and ParseOptions
// reports them as unknown options. The pointer returned is into the static table.
const OptionName* FindOption(const std::string& a) {
  for (const OptionName& option : kOptionNames)
    if (a == option.name) return &option;
  return nullptr;
}

// An option without a value.
void SetFlag(Arg a, Options& o) {
  // Each output flag overwrites mode, so with "--csv --json" the mode ends as Json. Which command
  // runs is decided separately from the given bits.
  switch (a) {
    case Arg::kCsv: o.mode = OutputMode::Csv; break;
    case Arg::kBoxes: o.mode = OutputMode::Boxes; break;
    case Arg::kReport: o.mode = OutputMode::Report; break;
    case Arg::kJson: o.mode = OutputMode::Json; break;
    case Arg::kNoCalc: o.calculate = false; break;
    case Arg::kNew: o.new_worksheet = true; break;
    default: break;  // a command's own name: the table of commands picks it up
  }
}

// "--set 61=0.3": the box and the number, or the error.
void SetBox(const std::string& value, Options& o) {
  // The number is parsed only when the split succeeded. A bad box number and a bad number give the
  // same message.
  int box = 0;
  std::string number;
  const auto parsed =
      SplitIndexed(value, kBoxCount, box, number) ? ParseBoxNumber(number, {'.', '.'}) : std::nullopt;
  if (parsed) {
    // Every --set is appended in argument order, including repeats for the same box.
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
  // The value must be a whole int32 that fills the rest of the argument: "37=2" and "37=-1" pass,
  // "37=2.5" stops at the '.' and is refused.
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
  // Same whole-argument rule as SetOpt, plus the range: with kMaxJobs 256, "0", "257" and "4x" are
  // all refused and leave jobs at its earlier value.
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

// An option with its value.
void SetValueOption(const std::string& a, const std::string& value, Options& o) {
  // Dispatches on the spelling rather than the Arg. Every table entry with takes_value set has a
  // branch here; a new valued option needs one too, or its value is consumed and silently dropped.
  if (a == "--report-out") {
    if (value.empty()) {
      o.errors.push_back("wendrel-calc: --report-out needs a file name");
    } else {
      o.report_path = value;
      // --report-out also switches the output to the report, so it needs no --report beside it.
      o.mode = OutputMode::Report;
    }
  } else if (a == "--lang") {
    // Only these two are accepted; an empty language field means no --lang was given.
    if (value == "en" || value == "nl") {
      o.language = value;
    } else {
      o.errors.push_back("wendrel-calc: bad --lang '" + OneLineText(value) + "' (expected en or nl)");
    }
  } else if (a == "--vary") {
    std::string why;
    // ParseVaryRange fills `why` when it fails, and that text becomes the error after the program
    // name.
    if (const auto range = ParseVaryRange(value, why)) {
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
    // An empty query is accepted here, since the usage text says "" lists every boiler.
    o.boiler_query = value;
  } else if (a == "--u-value") {
    if (value.empty()) {
      o.errors.push_back("wendrel-calc: --u-value needs a constructions file");
    } else {
      o.u_value_file = value;
    }
  } else if (a == "--db") {
    if (value.empty()) {
      o.errors.push_back("wendrel-calc: --db needs a file name");
    } else {
      o.boiler_db = value;
    }
  } else if (a == "--pdf") {
    if (value.empty()) {
      o.errors.push_back("wendrel-calc: --pdf needs a file name");
    } else {
      o.pdf_path = value;
    }
  } else if (a == "--set") {
    SetBox(value, o);
  } else if (a == "--opt") {
    SetOpt(value, o);
  } else if (a == "--text") {
    int row = 0;
    std::string text;
    // The text after the first '=' is kept whole, possibly empty and possibly containing '='.
    if (SplitIndexed(value, kProjRowCount, row, text)) {
      o.texts.push_back({row, text});
    } else {
      o.errors.push_back("wendrel-calc: bad --text '" + OneLineText(value) + "' (expected N=TEXT, N 1-100)");
    }
  }
}

}  // namespace

// kDataFile is not an option, so it has its own name. Every other Arg below kCount is in
// kOptionNames, so "?" is reached only for kCount or a value outside the enum.
std::string_view ArgName(Arg a) {
  if (a == Arg::kDataFile) return "data files";
  for (const OptionName& option : kOptionNames)
    if (option.arg == a) return option.name;
  return "?";
}

// A fixed text, not built from kOptionNames or the command table, so an option added there appears
// here only when it is written in by hand.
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
         "                    check, --check's impossible values, --json and --describe\n"
         "                    captions (default: the worksheet's own; --describe and\n"
         "                    --check: English)\n"
         "  --compare         BASE.dbl VARIANT.dbl...: the inputs that differ and the change\n"
         "                    of rating, band, cost and CO2 (--set/--opt change the variants)\n"
         "  --vary N=FROM:TO:STEP  rating, cost and CO2 for each value of box N\n"
         "  --check           the basics each file still lacks (floor area, windows, walls,\n"
         "                    the heating and hot-water efficiencies, the prices of the\n"
         "                    fuels in use, the lighting) and its impossible values;\n"
         "                    exit status 1 when any file is incomplete or impossible\n"
         "  --improve         the recommended improvements of the measures file\n"
         "                    (data/measures.txt): rating, band, cost and CO2 after each\n"
         "                    measure, cumulative, and the potential rating; with --json\n"
         "                    also each measure's group, cost and saving and both ratings\n"
         "  --certificate FILE.dbl --pdf OUT.pdf  the energy certificate as a two-page\n"
         "                    PDF: both ratings current and potential, the yearly costs\n"
         "                    and the recommendations in groups (--lang en|nl; needs\n"
         "                    wendrel-calc built with the window)\n"
         "  --compliance      FILE.dbl or FOLDER...: the Regulations Compliance Report\n"
         "                    (Part L1A 2006: every section, the summer working; a\n"
         "                    folder's pressure tests per dwelling type); with --csv one\n"
         "                    row per dwelling, a column per criterion; exit status 1\n"
         "                    when one fails DER <= TER\n"
         "  --boilers TEXT    the boilers of the boiler efficiency data file whose brand,\n"
         "                    model, qualifier or GC number match TEXT (every word, any\n"
         "                    case and spacing; \"\" lists all), with --csv or --json\n"
         "  --db FILE         the boiler data file for --boilers (default: the one chosen\n"
         "                    in the window, else the shipped made-up example boilers)\n"
         "  --u-value FILE    the working and the U-value of each construction of a\n"
         "                    constructions file (with --lang nl in Dutch); exit status 2\n"
         "                    when the file can't be used or a construction has no U\n"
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

// The command is chosen after the loop, so option order never changes which command runs, except
// through later values overwriting earlier ones.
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
      // A file is anything after "--", anything not starting with '-', or a lone "-". So "-x" is
      // an unknown option, but after "--" even "--csv" is a file name.
      o.files.push_back(a);
      o.given |= Bit(Arg::kDataFile);
    } else if (a == "--") {
      // The "--" itself is not stored, and once it is seen every later argument is a file.
      only_files = true;
    } else if (const OptionName* option = FindOption(a)) {
      // The bit is set before the value is checked, so a bad value still counts for command
      // choice. ChooseCommand then adds no combination line, because errors is already non-empty.
      o.given |= Bit(option->arg);
      if (!option->takes_value) {
        SetFlag(option->arg, o);
      } else if (i + 1 >= args.size()) {
        // The value is the next argument.
        o.errors.push_back("wendrel-calc: " + a + " needs a value");
      } else {
        // The next argument is taken as the value whatever it looks like: "--write --csv" writes
        // to a file named "--csv" and sets no --csv bit.
        SetValueOption(a, args[++i], o);
      }
    } else if (a == "--help" || a == "-h") {
      // --help and -h are not in the table and set no bit in given, so they never make a
      // combination refused.
      o.help = true;
    } else {
      o.errors.push_back("wendrel-calc: unknown option '" + OneLineText(a) + "'");
    }
  }
  // This runs even when errors were collected, so command is set either way; only its extra error
  // line is suppressed.
  ChooseCommand(o, CommandTable());
  return o;
}

}  // namespace wendrel::cli
