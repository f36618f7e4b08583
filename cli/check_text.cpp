// --check: the basics each worksheet still lacks and its impossible values.
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/one_line_text.h"
#include "cli/run_calc.h"
#include "cli/worksheet_inputs.h"
#include "worksheet/box_table.h"
#include "worksheet/completeness.h"

namespace wendrel::cli {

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

// --check FILE...: per file "complete", or "incomplete" and what is missing,
// and the impossible values ("check inputs" when nothing is missing). Exit
// status 0 when every file is complete with no impossible value, 1 when one
// is not, 2 when a file could not be read.
int RunCheck(const Invocation& run) {
  int status = 0;
  for (const Input& input : run.inputs) {
    Worksheet ws;
    if (!ReadInput(input.path, run.options, true, ws, run.err, input.blank)) {
      status = 2;
      continue;
    }
    const RatingCheck check = CheckRating(ws);
    run.out << CheckText(OneLineText(NameOf(input)), check);
    if (!check.Rated() && status == 0) status = 1;
  }
  return status;
}

}  // namespace wendrel::cli
