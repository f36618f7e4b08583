// --csv: a header, then the key figures of each worksheet as one row.
#include <string>

#include "cli/commands.h"
#include "cli/key_figures.h"
#include "cli/run_calc.h"
#include "cli/text_fields.h"
#include "cli/worksheet_inputs.h"

namespace wendrel::cli {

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

int RunCsv(const Invocation& run) {
  run.out << CsvHeader();
  return RunEachWorksheet(run, true, [](const std::string& name, const Worksheet& ws, OrderedOutput& output) {
    AppendCsvRow(output.Out(), name, ws);
    return 0;
  });
}

}  // namespace wendrel::cli
