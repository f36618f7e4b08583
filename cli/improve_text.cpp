/*
 * RunImprove applies the command line's box and option settings to each worksheet, or to a blank
 * one for a new worksheet. It picks English or Dutch and loads that language's measures file and
 * messages once per language. It then runs variants::ImproveWorksheet and writes the result as
 * text, CSV or JSON. FileMessages gives message texts from the language file, falling back to the
 * compiled-in defaults. ImprovementsText lays out columns sized in UTF-8 characters. JSON
 * documents are collected and written at the end: an array when there are several inputs, or a
 * single object otherwise.
 */
#include "cli/improve_text.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "cli/commands.h"
#include "cli/one_line_text.h"
#include "cli/text_fields.h"
#include "language/lang_file.h"
#include "language/lang_file_name.h"
#include "persistence/data_file.h"
#include "report/json_export.h"
#include "worksheet/rating_band.h"
#include "worksheet/lighting_energy.h"

namespace wendrel::cli {

namespace {

// Characters of a UTF-8 text (not bytes).
std::size_t Width(const std::string& text) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "é", which is two
  // bytes, counts as one.
  std::size_t chars = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
  return chars;
}

// Padded to `width` characters.
std::string Pad(const std::string& text, std::size_t width, bool right = false) {
  // A text already as wide as `width`, or wider, comes back unchanged; `right` puts the fill in
  // front, which right-aligns numbers.
  const std::size_t chars = Width(text);
  const std::string fill(chars < width ? width - chars : 0, ' ');
  return right ? fill + text : text + fill;
}

// The messages of the language file of `language` in the program folder;
// a missing file or message gives the English text compiled in.
class FileMessages {
 public:
  // If the file can't be read, texts_ stays empty and every lookup falls back to the default text.
  FileMessages(const std::string& program_dir, std::int32_t language) {
    std::vector<std::string> lines;
    const std::filesystem::path path =
        std::filesystem::path(program_dir) / LangFileName("data/comps.lng", language);
    if (!ReadLanguageFile(path.string(), lines).ok) return;
    for (const std::string& line : lines) {
      const LangLine parts = SplitLangLine(line);
      // Only message-array lines that carry a component give a message; the component is the
      // message's number.
      if (parts.kind != layout::ComponentKind::kMessageArray || parts.component.empty()) continue;
      // Parses the component as a decimal number: "12" gives 12; any non-digit, or a sixth digit,
      // gives 0, and the line is dropped.
      int index = 0;
      for (const char c : parts.component) {
        if (c < '0' || c > '9' || index > 9999) {
          index = 0;
          break;
        }
        index = index * 10 + (c - '0');
      }
      // Index 0 is never stored; a later line with the same number replaces an earlier one.
      if (index > 0) texts_[index] = parts.key;
    }
  }
  std::string operator()(Msg id) const {
    const auto found = texts_.find(static_cast<int>(id));
    // An empty text in the file also falls back to the default.
    if (found != texts_.end() && !found->second.empty()) return found->second;
    return std::string(DefaultMessage(static_cast<int>(id)));
  }

 private:
  std::map<int, std::string> texts_;
};

// --lang en gives 0 and --lang nl gives 1; otherwise a language option of 0 means English and any
// other value means Dutch.
std::int32_t LanguageOf(const Options& o, const Worksheet& ws) {
  if (o.language == "en") return 0;
  if (o.language == "nl") return 1;
  return ws.Opts[opt::kLanguage] == 0 ? 0 : 1;
}

// Adds a trailing slash so file names can be appended; an empty folder stays empty.
std::string Folder(const std::string& dir) {
  if (dir.empty() || dir.back() == '/') return dir;
  return dir + "/";
}

}  // namespace

std::string MeasureErrorText(const MeasureError& error, const MessageOf& message) {
  return error.file + ":" + std::to_string(error.line) + ": " + message(variants::MeasureFaultMessage(error.fault)) + ": " + OneLineText(error.text);
}

std::string LeftOutLine(const variants::Improvements& im, const MessageOf& message) {
  std::string names;
  // Names are joined with ", " and appended directly after the message text.
  for (const std::string& name : im.left_out) names += (names.empty() ? "" : ", ") + OneLineText(name);
  return message(Msg::kImprovementsLeftOut) + names;
}

std::string ImprovementsText(const std::string& name, const variants::Improvements& im, const MessageOf& message) {
  // Each column as wide as its heading or its widest entry.
  std::vector<std::string> labels;
  int number = 0;
  for (const variants::ImprovementStep& step : im.steps)
    labels.push_back(std::to_string(++number) + ". " + OneLineText(step.name));
  const std::string heads[] = {message(Msg::kImprovementsMeasure), message(Msg::kComparisonSapRating),
                               message(Msg::kComparisonBand), message(Msg::kImprovementsCostChange),
                               message(Msg::kImprovementsCo2Change)};
  // The name column fits its heading, the "current" and "potential" labels and every numbered step
  // label.
  std::size_t name_width = std::max({Width(heads[0]), Width(message(Msg::kImprovementsCurrent)),
                                     Width(message(Msg::kImprovementsPotential))});
  for (const std::string& label : labels) name_width = std::max(name_width, Width(label));
  // The SAP column is at least 8 characters and the cost column at least 10, so a heading of "SAP
  // rating" (10 characters) gives a width of 10. The band and CO2 columns take their headings'
  // widths.
  const std::size_t sap_width = std::max<std::size_t>(Width(heads[1]), 8);
  const std::size_t band_width = Width(heads[2]);
  const std::size_t cost_width = std::max<std::size_t>(Width(heads[3]), 10);
  auto row = [&](const std::string& label, const variants::Outcome& o, const std::string& cost,
                 const std::string& co2) {
    std::string line = "  " + Pad(label, name_width) + "  " + Pad(Fixed3(o.sap), sap_width, true) + "  " +
                       Pad(std::string(1, o.band), band_width);
    // The current row passes no cost, so it stops after the band; trailing padding is trimmed from
    // every row.
    if (!cost.empty()) line += "  " + Pad(cost, cost_width, true) + "  " + Pad(co2, Width(heads[4]), true);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line + "\n";
  };
  std::ostringstream s;
  s << name << "\n";
  s << "  " << message(Msg::kImprovementsTitle) << "\n";
  s << "  " << Pad(heads[0], name_width) << "  " << Pad(heads[1], sap_width, true) << "  " << heads[2] << "  "
    << Pad(heads[3], cost_width, true) << "  " << heads[4] << "\n";
  s << row(message(Msg::kImprovementsCurrent), im.current, "", "");
  for (std::size_t i = 0; i < im.steps.size(); ++i)
    s << row(labels[i], im.steps[i].after, Signed(im.steps[i].cost_change), Signed(im.steps[i].co2_change));
  // With no steps, this line stands between the current row and the potential row.
  if (im.steps.empty()) s << "  " << message(Msg::kImprovementsNone) << "\n";
  // The potential row's changes are potential minus current.
  s << row(message(Msg::kImprovementsPotential), im.potential, Signed(im.potential.cost - im.current.cost),
           Signed(im.potential.co2 - im.current.co2));
  if (!im.left_out.empty()) s << "  " << LeftOutLine(im, message) << "\n";
  s << "  " << ImpactLine(im, message) << "\n";
  s << "  (" << message(Msg::kImprovementsCumulative) << ")\n";
  return s.str();
}

// Only the first %1 and the first %2 are replaced; a message without a marker keeps its text. A
// known rating of 72 gives "72" followed by its band letter, and an unknown one gives "-".
std::string ImpactLine(const variants::Improvements& im, const MessageOf& message) {
  const auto rating = [](const EnvironmentalImpact& ei) {
    return ei.known ? std::to_string(ei.rating) + " " + BandLetter(ei.band) : std::string("-");
  };
  std::string line = message(Msg::kImprovementsImpactLine);
  for (const auto& [mark, text] : {std::pair<std::string, std::string>{"%1", rating(im.current_impact)},
                                   std::pair<std::string, std::string>{"%2", rating(im.potential_impact)}}) {
    const std::size_t at = line.find(mark);
    if (at != std::string::npos) line.replace(at, mark.size(), text);
  }
  return line;
}

std::string ImprovementsCsvHeader() {
  return "file,step,measure,sap_rating,band,total_energy_cost_gbp,co2_kg_per_year,cost_change_gbp,co2_change_kg\n";
}

// In the CSV, every row's changes are relative to the current figures, so the current row's
// changes are Signed(0) and each step shows its cumulative change.
std::string ImprovementsCsv(const std::string& name, const variants::Improvements& im, const MessageOf& message) {
  std::string csv;
  const std::string file = CsvField(name);
  auto row = [&](const std::string& step, const std::string& measure, const variants::Outcome& o) {
    csv += file + "," + step + "," + CsvField(measure) + "," + Fixed3(o.sap) + "," + o.band + "," + Fixed3(o.cost) +
           "," + Fixed3(o.co2) + "," + Signed(o.cost - im.current.cost) + "," + Signed(o.co2 - im.current.co2) + "\n";
  };
  row("current", message(Msg::kImprovementsCurrent), im.current);
  int number = 0;
  for (const variants::ImprovementStep& step : im.steps) row(std::to_string(++number), step.name, step.after);
  row("potential", message(Msg::kImprovementsPotential), im.potential);
  return csv;
}

namespace {

// Any group outside the three listed gives an empty key.
const char* GroupKey(MeasureGroup group) {
  switch (group) {
    case MeasureGroup::LowerCost: return "lower";
    case MeasureGroup::HigherCost: return "higher";
    case MeasureGroup::Further: return "further";
  }
  return "";
}

// A band of '?' becomes an empty string in the JSON.
nlohmann::json OutcomeJson(const variants::Outcome& o, const EnvironmentalImpact& impact) {
  return {{"sap_rating", report::BoxValueJson(o.sap)},
          {"band", o.band == '?' ? std::string() : std::string(1, o.band)},
          {"total_energy_cost_gbp", report::BoxValueJson(o.cost)},
          {"co2_kg_per_year", report::BoxValueJson(o.co2)},
          {"environmental_impact", report::EnvironmentalImpactJson(impact)}};
}

}  // namespace

nlohmann::json ImprovementsJson(const std::string& name, const std::string& language,
                                const variants::Improvements& im) {
  nlohmann::json doc = nlohmann::json::object();
  doc["schema"] = "wendrel-improvements/1";
  doc["file"] = name;
  doc["language"] = language;
  doc["current"] = OutcomeJson(im.current, im.current_impact);
  nlohmann::json steps = nlohmann::json::array();
  int number = 0;
  for (const variants::ImprovementStep& step : im.steps) {
    nlohmann::json j = OutcomeJson(step.after, step.impact_after);
    j["step"] = ++number;
    j["measure"] = step.name;
    j["line"] = step.line;
    j["group"] = GroupKey(step.group);
    // A step with no indicative cost gets null instead of a low/high pair.
    j["cost_gbp"] = step.cost ? nlohmann::json{{"low", step.cost->low}, {"high", step.cost->high}}
                              : nlohmann::json(nullptr);
    j["saving_gbp"] = report::BoxValueJson(step.saving);
    j["cost_change_gbp"] = report::BoxValueJson(step.cost_change);
    j["co2_change_kg"] = report::BoxValueJson(step.co2_change);
    steps.push_back(std::move(j));
  }
  doc["steps"] = std::move(steps);
  nlohmann::json potential = OutcomeJson(im.potential, im.potential_impact);
  potential["cost_change_gbp"] = report::BoxValueJson(im.potential.cost - im.current.cost);
  potential["co2_change_kg"] = report::BoxValueJson(im.potential.co2 - im.current.co2);
  doc["potential"] = std::move(potential);
  doc["left_out"] = im.left_out;
  return doc;
}

int RunImprove(const Invocation& invocation) {
  const Options& o = invocation.options;
  std::ostream& out = invocation.out;
  std::ostream& err = invocation.err;
  const ReportEnvironment& environment = invocation.environment;
  // With neither a data file nor a new worksheet there is nothing to improve, so the run ends with
  // status 2.
  if (o.files.empty() && !o.new_worksheet) {
    err << "wendrel-calc: --improve needs a data file\n";
    return 2;
  }
  const std::string folder = Folder(environment.program_dir);
  // The measures file and the messages of each language, read once.
  std::map<std::int32_t, MeasureList> measures;
  std::map<std::int32_t, FileMessages> messages;
  int status = 0;
  if (o.mode == OutputMode::Csv) out << ImprovementsCsvHeader();
  // --json: one document per worksheet, an array of them for several inputs.
  nlohmann::json documents = nlohmann::json::array();
  auto run = [&](const std::string& name, Worksheet& ws) {
    // The settings are applied before the language is chosen, so a setting of the language option
    // changes the output language.
    for (const BoxSetting& b : o.boxes) ws.Vals[b.box] = b.value;
    for (const OptSetting& s : o.opts) ws.Opts[s.index] = s.value;
    const std::int32_t language = LanguageOf(o, ws);
    // try_emplace builds FileMessages only the first time a language is needed.
    const FileMessages& message = messages.try_emplace(language, folder, language).first->second;
    auto found = measures.find(language);
    if (found == measures.end()) {
      const std::string path = MeasuresFileFor(folder, language);
      // The read errors and warnings are printed only when the file is first read, so they appear
      // once per language, not once per worksheet.
      found = measures.emplace(language, ReadMeasuresFile(path)).first;
      if (!found->second.read) {
        err << "wendrel-calc: " << message(Msg::kMeasuresUnreadable) << OneLineText(path) << ": "
            << OneLineText(found->second.read_error) << "\n";
      }
      // A malformed line is left out and the run goes on: a warning, not a failure.
      for (const MeasureError& e : found->second.errors)
        err << "wendrel-calc: warning: " << MeasureErrorText(e, message) << "\n";
    }
    // Every worksheet in a language whose measures file is unreadable is skipped, and the status
    // becomes 2.
    if (!found->second.read) {
      status = 2;
      return;
    }
    const variants::Improvements im = variants::ImproveWorksheet(ws, found->second.measures);
    if (o.mode == OutputMode::Json) {
      documents.push_back(ImprovementsJson(name, language == 0 ? "en" : "nl", im));
      return;
    }
    out << (o.mode == OutputMode::Csv ? ImprovementsCsv(name, im, message)
                                      : ImprovementsText(OneLineText(name), im, message));
  };
  // A new worksheet is run before the files, named "(new worksheet)", with its lighting energy
  // marked as not typed.
  if (o.new_worksheet) {
    Worksheet blank;
    SetLightingEnergyTyped(blank, false);
    run("(new worksheet)", blank);
  }
  for (const std::string& file : o.files) {
    Worksheet ws;
    // An unreadable data file is reported and skipped with status 2; the other files still run.
    const FileResult read = ReadDataFile(file, ws);
    if (!read.ok) {
      err << "wendrel-calc: " << OneLineText(file) << ": " << OneLineText(read.reason) << "\n";
      status = 2;
      continue;
    }
    run(file, ws);
  }
  if (o.mode == OutputMode::Json) {
    // Inputs are counted, not successful documents, so two files with one unreadable still give an
    // array; a single failed input writes nothing.
    const std::size_t inputs = o.files.size() + (o.new_worksheet ? 1 : 0);
    if (inputs > 1) {
      out << report::JsonText(documents);
    } else if (!documents.empty()) {
      out << report::JsonText(documents.front());
    }
  }
  return status;
}

}  // namespace wendrel::cli
