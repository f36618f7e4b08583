// --check: the basics each worksheet still lacks and its impossible values.
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/one_line_text.h"
#include "cli/run_calc.h"
#include "cli/worksheet_inputs.h"
#include "layout/window_layout_text.h"
#include "report/window_description.h"
#include "worksheet/box_table.h"
#include "worksheet/completeness.h"

namespace wendrel::cli {

namespace {

// The message of the language file, or else its English.
std::string Words(const report::ReportControls& texts, int id, const char* english) {
  const std::string text = texts.Messages().Get(id);
  return text.empty() ? std::string(english) : text;
}

// The window's "Impossible value" inside a line: "impossible value".
constexpr int kImpossibleValueMessage = 68;

std::string Lowered(std::string text) {
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

}  // namespace

std::string CheckText(const std::string& name, const RatingCheck& check, const report::ReportControls& texts,
                      char decimal) {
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
  if (check.impossible.empty()) return text;
  const report::WindowDescription description = report::DescribeWindow(layout::BuiltInWindowLayout(), texts);
  const std::string impossible = Lowered(Words(texts, kImpossibleValueMessage, "Impossible value"));
  for (const PlausibilityWarning& w : check.impossible) {
    char value[32];
    std::snprintf(value, sizeof value, "%.10g", w.value);
    std::string number = value;
    for (char& c : number)
      if (c == '.') c = decimal;
    text += "  - " + impossible + " " + number + ": " + report::BoxCaption(description, w.box) + ": " +
            Words(texts, w.message, PlausibilityDefaultMessage(w.rule)) + "\n";
  }
  return text;
}

// --check FILE...: per file "complete", or "incomplete" and what is missing,
// and the impossible values ("check inputs" when nothing is missing). Exit
// status 0 when every file is complete with no impossible value, 1 when one
// is not, 2 when a file could not be read.
int RunCheck(const Invocation& run) {
  const std::string language = run.options.language.empty() ? "en" : run.options.language;
  std::string error;
  const report::ReportControls* texts = run.reports.Controls(language, error);
  if (texts == nullptr) {
    run.err << "wendrel-calc: " << OneLineText(error) << "\n";
    return 2;
  }
  const char decimal = language == "nl" ? ',' : '.';
  int status = 0;
  for (const Input& input : run.inputs) {
    Worksheet ws;
    if (!ReadInput(input.path, run.options, true, ws, run.err, input.blank)) {
      status = 2;
      continue;
    }
    const RatingCheck check = CheckRating(ws);
    run.out << CheckText(OneLineText(NameOf(input)), check, *texts, decimal);
    if (!check.Rated() && status == 0) status = 1;
  }
  return status;
}

}  // namespace wendrel::cli
