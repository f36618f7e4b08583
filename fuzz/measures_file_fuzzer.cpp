// The measures file of the recommended improvements, as a user may edit it,
// parsed and applied to the shipped example's shape of worksheet; and the
// Part L1A 2006 figures table read from any text.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "compliance/part_l_table.h"
#include "fuzz/fuzz_support.h"
#include "input/measures_file.h"
#include "variants/improve.h"
#include "worksheet/calc_worksheet.h"

using namespace wendrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  std::vector<std::string> lines;
  std::string line;
  for (const char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  lines.push_back(line);
  const MeasureList list = ParseMeasures(lines, "measures.txt");
  for (const MeasureError& e : list.errors) {
    fuzz::Require(e.line >= 1 && e.line <= static_cast<int>(lines.size()), "an error names a line of the file");
  }
  Worksheet ws;
  ws.Vals[1] = 50;
  ws.Vals[2] = 2.5;
  ws.Vals[61] = 0.6;
  CalcWorksheet(ws);
  const variants::Improvements improvements = variants::ImproveWorksheet(ws, list.measures);
  fuzz::Require(improvements.steps.size() <= list.measures.size(), "each measure applies at most once");

  const compliance::PartLParse table = compliance::ParsePartLTable(text);
  (void)table;
  return 0;
}
