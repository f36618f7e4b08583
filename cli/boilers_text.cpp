/*
 * Carries out the command line's boiler listing. RunBoilers picks the file through
 * ChooseBoilerFile, reads it and reports its problems to the error stream. It stops there when the
 * file gives no boilers, and otherwise searches with the query alone, without a filter or limit.
 * The matches go to one of three writers chosen by the output mode: aligned text, CSV or JSON. The
 * helpers above them render single fields for those writers.
 */
#include "cli/boilers_text.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "boilers/boiler_file.h"
#include "boilers/boiler_file_choice.h"
#include "boilers/boiler_search.h"
#include "cli/commands.h"
#include "cli/one_line_text.h"
#include "cli/text_fields.h"
#include "report/json_export.h"

namespace wendrel::cli {

namespace {

using boilers::BoilerRecord;

// The shortest text that reads back as the same number ("30", "20.5").
std::string Number(double value) {
  char buffer[64];
  // to_chars without a format gives the shortest round-trip form; 64 bytes is more than any double
  // needs.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string Years(const BoilerRecord& b) {
  const std::string first = b.first_year > 0 ? std::to_string(b.first_year) : "";
  // "current" takes the place of the last year whenever the record is still made, whatever
  // last_year holds.
  const std::string last = b.current ? "current" : b.last_year > 0 ? std::to_string(b.last_year) : "";
  if (first.empty() && last.empty()) return "years not given";
  if (last.empty()) return "from " + first;
  // No first year: "current" alone, or "until 2015".
  if (first.empty()) return b.current ? last : "until " + last;
  // E.g. "2012-2015" or "2012-current".
  return first + "-" + last;
}

std::string Output(const BoilerRecord& b) {
  if (!b.output_max_kw && !b.output_min_kw) return "output not given";
  // With only one bound both ends take it, so a lone maximum of 30 gives "30 kW"; 24 and 30 give
  // "24-30 kW".
  const double low = b.output_min_kw.value_or(*b.output_max_kw);
  const double high = b.output_max_kw.value_or(low);
  return (low == high ? Number(high) : Number(low) + "-" + Number(high)) + " kW";
}

// The same joining of brand, model and qualifier as BoilerDescription, without the SEDBUK part.
std::string Name(const BoilerRecord& b) {
  std::string name;
  for (const std::string* part : {&b.brand, &b.model, &b.qualifier}) {
    if (part->empty()) continue;
    if (!name.empty()) name += ' ';
    name += *part;
  }
  return name;
}

// Lower-case keys for CSV and JSON, kept apart from FuelWord's words ("mains_gas" against "mains
// gas").
std::string FuelKey(boilers::BoilerFuel fuel) {
  switch (fuel) {
    case boilers::BoilerFuel::MainsGas: return "mains_gas";
    case boilers::BoilerFuel::Lpg: return "lpg";
    case boilers::BoilerFuel::Oil: return "oil";
    case boilers::BoilerFuel::Other: break;
  }
  return "other";
}

std::string TypeKey(boilers::BoilerType type) {
  switch (type) {
    case boilers::BoilerType::Regular: return "regular";
    case boilers::BoilerType::Combi: return "combi";
    // "cpsu" here against TypeWord's "CPSU".
    case boilers::BoilerType::Cpsu: return "cpsu";
    case boilers::BoilerType::Unknown: break;
  }
  return "unknown";
}

std::string CondensingKey(const BoilerRecord& b) {
  // An unknown condensing flag gives an empty field.
  if (!b.condensing) return "";
  return *b.condensing ? "yes" : "no";
}

// A missing output gives an empty CSV field.
std::string Kw(const std::optional<double>& kw) { return kw ? Number(*kw) : std::string(); }

}  // namespace

std::string BoilersText(const std::vector<const BoilerRecord*>& found, std::size_t total, const std::string& file) {
  std::string text;
  for (const BoilerRecord* b : found) {
    std::string kind = std::string(boilers::FuelWord(b->fuel)) + ", " + std::string(boilers::TypeWord(b->type));
    if (b->condensing) kind += *b->condensing ? ", condensing" : ", non-condensing";
    // Two spaces after the index, then " | " between the parts that follow.
    text += boilers::IndexText(b->index) + "  " + OneLineText(Name(*b));
    // The GC part and its separator appear only when the file gives a GC number.
    if (!b->gc_number.empty()) text += " | " + OneLineText(b->gc_number);
    text += " | " + Years(*b) + " | " + kind + " | " + Output(*b) + " | SEDBUK ";
    // Old boilers with no band read "SEDBUK 65.0 %".
    if (!b->sedbuk_band.empty()) text += b->sedbuk_band + " ";
    text += boilers::EfficiencyText(b->sedbuk_efficiency) + " %\n";
  }
  // `total` counts the whole file, not the matches: "1 boiler of 3000 in FILE".
  text += std::to_string(found.size()) + (found.size() == 1 ? " boiler" : " boilers") + " of " +
          std::to_string(total) + " in " + OneLineText(file) + "\n";
  return text;
}

std::string BoilersCsv(const std::vector<const BoilerRecord*>& found) {
  std::string csv =
      "index,manufacturer,brand,model,qualifier,gc_number,first_year,last_year,fuel,type,condensing,"
      "output_kw_min,output_kw_max,sedbuk_band,sedbuk_efficiency\n";
  for (const BoilerRecord* b : found) {
    csv += boilers::IndexText(b->index);
    // The five free-text fields go through AppendCsvField. The years, keys and numbers are
    // appended as they are.
    for (const std::string* text : {&b->manufacturer, &b->brand, &b->model, &b->qualifier, &b->gc_number}) {
      csv += ',';
      AppendCsvField(csv, *text);
    }
    csv += ',' + (b->first_year > 0 ? std::to_string(b->first_year) : std::string());
    // The last-year column holds "current" for a boiler still made.
    csv += ',' + (b->current ? std::string("current") : b->last_year > 0 ? std::to_string(b->last_year) : std::string());
    csv += ',' + FuelKey(b->fuel) + ',' + TypeKey(b->type) + ',' + CondensingKey(*b);
    csv += ',' + Kw(b->output_min_kw) + ',' + Kw(b->output_max_kw) + ',' + b->sedbuk_band + ',' +
           Number(b->sedbuk_efficiency) + '\n';
  }
  return csv;
}

std::string BoilersJson(const std::vector<const BoilerRecord*>& found, const std::string& file,
                        const std::string& query) {
  nlohmann::json list = nlohmann::json::array();
  // A missing output bound becomes JSON null.
  const auto optional_number = [](const std::optional<double>& v) { return v ? nlohmann::json(*v) : nlohmann::json(); };
  for (const BoilerRecord* b : found) {
    list.push_back({
        {"index", boilers::IndexText(b->index)},
        {"manufacturer", b->manufacturer},
        {"brand", b->brand},
        {"model", b->model},
        {"qualifier", b->qualifier},
        {"gc_number", b->gc_number},
        {"first_year", b->first_year > 0 ? nlohmann::json(b->first_year) : nlohmann::json()},
        {"last_year", b->last_year > 0 ? nlohmann::json(b->last_year) : nlohmann::json()},
        {"current", b->current},
        {"fuel", FuelKey(b->fuel)},
        {"fuel_code", b->fuel_code},
        {"type", TypeKey(b->type)},
        {"condensing", b->condensing ? nlohmann::json(*b->condensing) : nlohmann::json()},
        {"output_kw_min", optional_number(b->output_min_kw)},
        {"output_kw_max", optional_number(b->output_max_kw)},
        {"sedbuk_band", b->sedbuk_band},
        {"sedbuk_efficiency", b->sedbuk_efficiency},
        {"line", b->line},
    });
  }
  nlohmann::json document = {
      {"schema", "wendrel-boilers/1"}, {"file", file}, {"query", query}, {"boilers", std::move(list)}};
  return report::JsonText(document);
}

int RunBoilers(const Invocation& run) {
  const Options& o = run.options;
  std::ostream& out = run.out;
  std::ostream& err = run.err;
  const ReportEnvironment& environment = run.environment;
  std::string folder = environment.program_dir;
  // ChooseBoilerFile appends the made-up file's name straight onto the folder, so it needs the
  // trailing '/'.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const boilers::BoilerFileChoice choice = boilers::ChooseBoilerFile(folder, o.boiler_db);
  const boilers::BoilerFile file = boilers::ReadBoilerFile(choice.path);
  // Lines left out are warnings while the file gives boilers; without any,
  // the file is no use and its problems are the failure.
  const std::string prefix = file.usable() ? "wendrel-calc: warning: " : "wendrel-calc: ";
  for (const boilers::BoilerProblem& problem : file.problems)
    err << prefix << OneLineText(boilers::ProblemText(choice.path, problem)) << "\n";
  // Status 2, after every problem has been written.
  if (!file.usable()) return 2;
  // The made-up warning goes only to the error stream, after the problems, so standard output
  // holds the listing alone.
  if (choice.made_up) err << "wendrel-calc: warning: " << MessageText(Msg::kBoilersMadeUp) << "\n";

  const std::size_t total = file.boilers.size();
  // The search holds its own copy of the boilers, because the constructor takes them by value from
  // the const file. `found` points into that copy and is valid only while `search` lives.
  const boilers::BoilerSearch search(file.boilers);
  std::vector<const BoilerRecord*> found;
  for (const std::size_t i : search.Find(o.boiler_query)) found.push_back(&search.boilers()[i]);
  switch (o.mode) {
    case OutputMode::Csv: out << BoilersCsv(found); break;
    case OutputMode::Json: out << BoilersJson(found, choice.path, o.boiler_query); break;
    // Any mode other than CSV or JSON gets the text listing.
    default: out << BoilersText(found, total, choice.path); break;
  }
  return 0;
}

}  // namespace wendrel::cli
