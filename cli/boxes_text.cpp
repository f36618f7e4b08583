// --boxes: every box as 'N<TAB>value', then every option as 'opt N<TAB>value'.
#include <charconv>
#include <string>

#include "cli/commands.h"
#include "cli/run_calc.h"
#include "cli/worksheet_inputs.h"

namespace wendrel::cli {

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

int RunBoxes(const Invocation& run) {
  return RunEachWorksheet(run, true, [](const std::string&, const Worksheet& ws, OrderedOutput& output) {
    AppendBoxes(output.Out(), ws);
    return 0;
  });
}

}  // namespace wendrel::cli
