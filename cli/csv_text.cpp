// --csv: a header, then the key figures of each worksheet as one row, and
// after them the environmental impact (CO2) rating: its value, whole-number
// rating and band, empty without a floor area.
#include <string>

#include "cli/commands.h"
#include "cli/key_figures.h"
#include "cli/run_calc.h"
#include "cli/text_fields.h"
#include "cli/worksheet_inputs.h"
#include "worksheet/environmental_impact.h"

namespace wendrel::cli {

std::string CsvHeader() {
  std::string header = "file";
  for (const Figure& f : kFigures) {
    header += ",";
    header += f.csv_name;
    if (f.box == box::kSapRating) header += ",band";
  }
  return header + ",environmental_impact,environmental_impact_rating,environmental_impact_band\n";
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
  const EnvironmentalImpact ei = EnvironmentalImpactOf(ws);
  out += ',';
  if (ei.known) {
    AppendFixed3(out, ei.value);
    out += ',';
    out += std::to_string(ei.rating);
    out += ',';
    out += BandLetter(ei.band);
  } else {
    out += ",,";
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
