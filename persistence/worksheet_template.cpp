#include "persistence/worksheet_template.h"

#include "worksheet/lighting_energy.h"

namespace wendrel {

Worksheet TemplateOf(const Worksheet& ws) {
  Worksheet out;
  out.Opts = ws.Opts;
  out.Opts[opt::kRatingBand] = 0;
  // No dwelling, no typed lighting: a new worksheet works it out.
  SetLightingEnergyTyped(out, false);
  for (int box : kTemplateBoxes) out.Vals[box] = ws.Vals[box];
  return out;
}

FileResult ReadNewWorksheet(const std::string& path, Worksheet& ws) {
  Worksheet read;
  const FileResult result = ReadDataFile(path, read);
  ws = result.ok ? TemplateOf(read) : Worksheet{};
  return result;
}

}  // namespace wendrel
