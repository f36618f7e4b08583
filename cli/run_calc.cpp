#include "cli/run_calc.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>
#include <sstream>

#include "cli/batch_runner.h"
#include "cli/boilers_text.h"
#include "cli/cli_options.h"
#include "cli/compare_text.h"
#include "cli/compliance_text.h"
#include "cli/improve_text.h"
#include "cli/machine_output.h"
#include "cli/one_line_text.h"
#include "cli/text_fields.h"
#include "cli/vary_text.h"
#include "persistence/data_file.h"
#include "persistence/data_file_block.h"
#include "persistence/text_lines.h"
#include "worksheet/box_format.h"
#include "worksheet/box_names.h"
#include "worksheet/box_table.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/lighting_energy.h"
#include "worksheet/completeness.h"
#include "worksheet/rating_band.h"

namespace wendrel::cli {

namespace {

struct Figure {
  const char* title;
  const char* csv_name;
  int box;
  const char* unit;
};

// The figures of the summary, in worksheet order.
constexpr Figure kFigures[] = {
    {"Total floor area", "total_floor_area_m2", box::kTotalFloorArea, "m2"},
    {"Dwelling volume", "dwelling_volume_m3", box::kDwellingVolume, "m3"},
    {"Heat loss coefficient", "heat_loss_coefficient_w_per_k", box::kHeatLossCoefficient, "W/K"},
    {"Heat loss parameter (HLP)", "hlp_w_per_m2k", box::kHeatLossParameter, "W/m2K"},
    {"Space heating requirement", "space_heating_requirement_kwh", box::kSpaceHeatingRequirement, "kWh/year"},
    {"Main heating fuel", "main_heating_fuel_kwh", box::kMainHeatingFuel, "kWh/year"},
    {"Secondary heating fuel", "secondary_heating_fuel_kwh", box::kSecondaryHeatingFuel, "kWh/year"},
    {"Water heating energy", "water_heating_energy_kwh", box::kWaterHeatingEnergy, "kWh/year"},
    {"Total energy cost", "total_energy_cost_gbp", box::kTotalEnergyCost, "GBP/year"},
    {"Energy cost factor (ECF)", "ecf", box::kEnergyCostFactor, ""},
    {"SAP rating", "sap_rating", box::kSapRating, ""},
    {"CO2 emissions", "co2_kg_per_year", box::kTotalCo2, "kg/year"},
    {"CO2 emission rate", "co2_kg_per_m2_year", box::kCo2EmissionRate, "kg/m2/year"},
};

char Band(const Worksheet& ws) { return BandLetter(ws.Opts[opt::kRatingBand]); }

// A summary line is cut to this many characters, as its first 160-byte buffer cut it.
constexpr std::size_t kSummaryLineMax = 159;

}  // namespace

void AppendSummary(std::string& out, std::string_view name, const Worksheet& ws) {
  out += name;
  out += '\n';
  for (const Figure& f : kFigures) {
    // "  %-27s %14s %s" cut to 159 characters, without trailing blanks.
    const std::size_t start = out.size();
    out += "  ";
    out += f.title;
    const std::size_t title_length = std::char_traits<char>::length(f.title);
    if (title_length < 27) out.append(27 - title_length, ' ');
    out += ' ';
    const std::size_t value_start = out.size();
    AppendFixed3(out, ws.Vals[f.box]);
    const std::size_t value_length = out.size() - value_start;
    if (value_length < 14) out.insert(value_start, 14 - value_length, ' ');
    out += ' ';
    if (f.box == box::kSapRating) {
      out += "band ";
      out += Band(ws);
    } else {
      out += f.unit;
    }
    if (out.size() - start > kSummaryLineMax) out.resize(start + kSummaryLineMax);
    while (out.size() > start && out.back() == ' ') out.pop_back();
    out += '\n';
  }
}

std::string SummaryText(const std::string& name, const Worksheet& ws) {
  std::string text;
  AppendSummary(text, name, ws);
  return text;
}

std::string CsvHeader() {
  std::string header = "file";
  for (const Figure& f : kFigures) {
    header += ",";
    header += f.csv_name;
    if (f.box == box::kSapRating) header += ",band";
  }
  return header + "\n";
}

void AppendCsvRow(std::string& out, std::string_view name, const Worksheet& ws) {
  AppendCsvField(out, name);
  for (const Figure& f : kFigures) {
    out += ',';
    AppendFixed3(out, ws.Vals[f.box]);
    if (f.box == box::kSapRating) {
      out += ',';
      out += Band(ws);
    }
  }
  out += '\n';
}

std::string CsvRow(const std::string& name, const Worksheet& ws) {
  std::string row;
  AppendCsvRow(row, name, ws);
  return row;
}

std::string CheckText(const std::string& name, const RatingCheck& check) {
  if (check.Rated()) return name + ": complete\n";
  std::string text = name + ": ";
  if (!check.missing.empty()) text += "incomplete, " + std::to_string(check.missing.size()) + " missing";
  if (!check.impossible.empty()) {
    text += check.missing.empty() ? "check inputs, " : ", ";
    text += std::to_string(check.impossible.size()) +
            (check.impossible.size() == 1 ? " impossible value" : " impossible values");
  }
  text += "\n";
  for (const MissingInput& m : check.missing) text += "  - " + MissingInputText(m) + "\n";
  for (const PlausibilityWarning& w : check.impossible) {
    char value[32];
    std::snprintf(value, sizeof value, "%.10g", w.value);
    text += "  - impossible value " + std::string(value) + ": " + std::string(BoxInfoFor(w.box).label) + " (box " +
            std::to_string(w.box) + "): " + PlausibilityDefaultMessage(w.rule) + "\n";
  }
  return text;
}

void AppendBoxes(std::string& out, const Worksheet& ws) {
  char buffer[64];
  const auto append = [&out, &buffer](auto value) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
  };
  for (int n = 1; n <= kBoxCount; ++n) {
    append(n);
    out += '\t';
    append(ws.Vals[n]);  // the shortest text that reads back as the same double
    out += '\n';
  }
  for (int n = 1; n <= kOptCount; ++n) {
    out += "opt ";
    append(n);
    out += '\t';
    append(ws.Opts[n]);
    out += '\n';
  }
}

std::string BoxesText(const Worksheet& ws) {
  std::string text;
  AppendBoxes(text, ws);
  return text;
}

namespace {

// The line that says why a file could not be used.
std::string FileFailureLine(const std::string& path, const std::string& reason) {
  return "wendrel-calc: " + OneLineText(path) + ": " + OneLineText(reason) + "\n";
}

// Reads one data file; says why on one line when it can't be read.
bool ReadOrSay(const std::string& path, Worksheet& ws, std::ostream& err) {
  const FileResult read = ReadDataFile(path, ws);
  if (!read.ok) err << FileFailureLine(path, read.reason);
  return read.ok;
}

// The --set, --opt and --text changes.
void ApplyChanges(const Options& o, Worksheet& ws) {
  for (const BoxSetting& b : o.boxes) {
    ws.Vals[b.box] = b.value;
    NoteTypedBox(ws, b.box);  // a lighting energy set is a typed one
  }
  for (const OptSetting& s : o.opts) ws.Opts[s.index] = s.value;
  for (const TextSetting& t : o.texts) ws.ProjData[t.row].SetText(t.text);
}

// Reads one data file, applies the changes when asked and calculates.
// A `blank` input is --new's empty worksheet, read from no file.
bool ReadInput(const std::string& path, const Options& o, bool apply_changes, Worksheet& ws, std::ostream& err,
               bool blank = false) {
  if (blank) SetLightingEnergyTyped(ws, false);  // a new worksheet works it out
  if (!blank && !ReadOrSay(path, ws, err)) return false;
  if (apply_changes) ApplyChanges(o, ws);
  CalcWorksheet(ws);
  return true;
}

// What to calculate: a blank worksheet only when --new asks for one.
struct Input {
  bool blank;
  std::string path;
};

// A batch of at least this many files reads each block of files together;
// for fewer, setting that up costs more than it saves.
constexpr std::size_t kFilesReadAheadFrom = 8;

// The block of files a thread of a batch has read ahead: inputs [first, end).
struct FilesAhead {
  DataFileBlock files;
  std::size_t first = 0;
  std::size_t end = 0;
};

FilesAhead& ThreadFilesAhead() {
  thread_local FilesAhead ahead;
  return ahead;
}

std::vector<Input> InputsOf(const Options& o) {
  std::vector<Input> inputs;
  if (o.new_worksheet) inputs.push_back({true, {}});
  for (const std::string& file : o.files) inputs.push_back({false, file});
  return inputs;
}

// The name an input goes by in the output.
std::string NameOf(const Input& input) { return input.blank ? "(new worksheet)" : input.path; }

// Whether --write may write: with exactly one input. (A bad argument stops
// the run before this, so a result without a change the user asked for is
// never written over a file.)
bool CanWrite(const Options& o, std::size_t inputs, std::ostream& err, int& status) {
  const bool can_write = !o.write_path.empty() && inputs == 1;
  if (!o.write_path.empty() && inputs != 1) {
    err << "wendrel-calc: --write takes exactly one input file\n";
    status = 2;
  }
  return can_write;
}

// The worksheet in the form --csv, --boxes, --report or the summary asks
// for; a report for --report-out is kept in `report_lines`. 2 when a report
// could not be made.
int Output(const Options& o, const std::string& name, const Worksheet& ws, ReportMaker& reports,
           std::vector<std::string>& report_lines, JsonOutput& json, std::ostream& out, std::ostream& err) {
  switch (o.mode) {
    case OutputMode::Json: return json.Add(o, name, ws, err);
    case OutputMode::Summary: out << SummaryText(OneLineText(name), ws); break;
    case OutputMode::Csv: out << CsvRow(name, ws); break;
    case OutputMode::Boxes: out << BoxesText(ws); break;
    case OutputMode::Report: {
      ReportMaker::Result report = reports.Make(ws, o.language);
      if (!report.ok) {
        err << "wendrel-calc: " << OneLineText(name) << ": " << OneLineText(report.error) << "\n";
        return 2;
      }
      if (o.report_path.empty()) {
        for (const std::string& line : report.lines) out << line << "\n";
      } else {
        report_lines.insert(report_lines.end(), report.lines.begin(), report.lines.end());
      }
      break;
    }
  }
  return 0;
}

int WriteOrSay(const std::string& path, const Worksheet& ws, std::ostream& err) {
  const FileResult written = WriteDataFile(path, ws);
  if (written.ok) return 0;
  err << "wendrel-calc: " << OneLineText(path) << ": " << OneLineText(written.reason) << "\n";
  return 2;
}

// --compare BASE VARIANT...: the changes apply to the variants only, so
// "--compare house.dbl house.dbl --set 61=0.3" shows what better walls do.
int RunCompare(const Options& o, std::ostream& out, std::ostream& err) {
  if (o.files.size() < 2) {
    err << "wendrel-calc: --compare needs a base file and at least one variant\n";
    return 2;
  }
  Worksheet base;
  if (!ReadInput(o.files[0], o, false, base, err)) return 2;
  int status = 0;
  std::vector<variants::Comparison> comparisons;
  for (std::size_t i = 1; i < o.files.size(); ++i) {
    Worksheet variant;
    if (!ReadInput(o.files[i], o, true, variant, err)) {
      status = 2;
      continue;
    }
    comparisons.push_back(variants::CompareWorksheets(base, variant, o.files[i]));
  }
  out << (o.mode == OutputMode::Csv ? ComparisonCsv(o.files[0], comparisons)
                                    : ComparisonText(o.files[0], comparisons));
  return status;
}

// --check FILE...: per file "complete", or "incomplete" and what is missing,
// and the impossible values ("check inputs" when nothing is missing). Exit
// status 0 when every file is complete with no impossible value, 1 when one
// is not, 2 when a file could not be read.
int RunCheck(const Options& o, std::ostream& out, std::ostream& err) {
  int status = 0;
  for (const Input& input : InputsOf(o)) {
    Worksheet ws;
    if (!ReadInput(input.path, o, true, ws, err, input.blank)) {
      status = 2;
      continue;
    }
    const RatingCheck check = CheckRating(ws);
    out << CheckText(OneLineText(NameOf(input)), check);
    if (!check.Rated() && status == 0) status = 1;
  }
  return status;
}

// --vary N=FROM:TO:STEP FILE...: a sensitivity table per file.
int RunVary(const Options& o, std::ostream& out, std::ostream& err) {
  if (o.files.empty()) {
    err << "wendrel-calc: --vary needs a data file\n";
    return 2;
  }
  int status = 0;
  for (const std::string& file : o.files) {
    Worksheet ws;
    if (!ReadInput(file, o, true, ws, err)) {
      status = 2;
      continue;
    }
    const std::vector<variants::VaryRow> rows = variants::VaryBox(ws, o.vary_range);
    out << (o.mode == OutputMode::Csv ? VaryCsv(o.vary_range, rows) : VaryText(file, o.vary_range, rows));
  }
  return status;
}

}  // namespace

int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunCalc(args, out, err, ProgramReportEnvironment());
}

int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const ReportEnvironment& environment) {
  const Options o = ParseOptions(args);
  int status = 0;
  // A bad argument stops the run before any output: a result without the
  // change asked for must not pass for the changed one.
  for (const std::string& e : o.errors) {
    err << e << "\n";
    status = 2;
  }
  if (o.help) {
    out << UsageText();
    return status;
  }
  if (status != 0) return status;
  ReportMaker reports(environment);
  if (o.describe) return RunDescribe(o, reports, out, err);
  if (o.boilers) return RunBoilers(o, out, err, environment);

  const std::vector<Input> inputs = InputsOf(o);
  if (inputs.empty()) {
    err << "wendrel-calc: no input file (try --help)\n";
    return 2;
  }
  const bool can_write = CanWrite(o, inputs.size(), err, status);
  WarnComputedBoxes(o, err);

  if (o.compare) return status | RunCompare(o, out, err);
  if (o.check) return std::max(status, RunCheck(o, out, err));
  if (o.compliance) return std::max(status, RunCompliance(o, out, err, environment));
  if (o.vary) return status | RunVary(o, out, err);
  if (o.improve) return status | RunImprove(o, out, err, environment);

  if (o.mode == OutputMode::Csv) out << CsvHeader();
  std::vector<std::string> report_lines;  // --report-out: every report, one after another
  JsonOutput json(reports, inputs.size() > 1);
  // The summary, CSV rows and boxes are made straight into the batch's
  // buffer, by as many threads as --jobs asks for; any other output goes
  // through Output, on one thread.
  const bool fast_output =
      o.mode == OutputMode::Summary || o.mode == OutputMode::Csv || o.mode == OutputMode::Boxes;
  const bool read_ahead = fast_output && inputs.size() >= kFilesReadAheadFrom;
  const BlockPrepare read_block = [&](std::size_t first, std::size_t end) {
    FilesAhead& ahead = ThreadFilesAhead();
    std::vector<const std::string*> paths;
    paths.reserve(end - first);
    for (std::size_t i = first; i < end; ++i) paths.push_back(inputs[i].blank ? nullptr : &inputs[i].path);
    // The summary, CSV rows and boxes show boxes and options, never the
    // project rows, and a batch writes no file: the rows are not read.
    ahead.files.Read(paths, kProjDataOffset);
    ahead.first = first;
    ahead.end = end;
  };
  const auto run_one = [&](std::size_t i, OrderedOutput& output) {
    const Input& input = inputs[i];
    Worksheet ws;
    const auto read_before = [&] {
      const FilesAhead& ahead = ThreadFilesAhead();
      return read_ahead && ahead.first <= i && i < ahead.end && ahead.files.Take(i - ahead.first, ws);
    };
    if (input.blank) SetLightingEnergyTyped(ws, false);  // a new worksheet works it out
    if (!input.blank && !read_before()) {
      const FileResult read = ReadDataFile(input.path, ws);
      if (!read.ok) {
        output.Err() += FileFailureLine(input.path, read.reason);
        return 2;
      }
    }
    ApplyChanges(o, ws);
    if (o.calculate) CalcWorksheet(ws);
    int result = 0;
    const std::string name = NameOf(input);
    switch (fast_output ? o.mode : OutputMode::Report) {
      case OutputMode::Summary: AppendSummary(output.Out(), OneLineText(name), ws); break;
      case OutputMode::Csv: AppendCsvRow(output.Out(), name, ws); break;
      case OutputMode::Boxes: AppendBoxes(output.Out(), ws); break;
      default: {
        std::ostringstream made, said;
        result |= Output(o, name, ws, reports, report_lines, json, made, said);
        output.Err() += said.str();
        output.Out() += made.str();
        break;
      }
    }
    if (can_write) {
      std::ostringstream said;
      result |= WriteOrSay(o.write_path, ws, said);
      output.Err() += said.str();
    }
    return result;
  };
  status |= RunInOrder(inputs.size(), fast_output ? o.jobs : 1, run_one, out, err,
                       read_ahead ? read_block : BlockPrepare{});
  if (o.mode == OutputMode::Json) json.Write(out);
  // Written as the window's Save writes it, replacing the file in one step;
  // when no report could be made the file is left as it was.
  if (!o.report_path.empty() && !report_lines.empty()) {
    const FileResult written = WriteTextLines(o.report_path, report_lines);
    if (!written.ok) {
      err << "wendrel-calc: " << OneLineText(o.report_path) << ": " << OneLineText(written.reason) << "\n";
      status = 2;
    }
  }
  return status;
}

}  // namespace wendrel::cli
