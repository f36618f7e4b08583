// A constructions file and a materials table as a user may edit them:
// parsed, every construction read worked out and written back. Properties:
// a fault names a line of the text; a U, when there is one, is finite and
// above 0; what is written reads back whole to the same lines.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "construction/construction_file.h"
#include "construction/working_text.h"
#include "fuzz/fuzz_support.h"
#include "persistence/text_lines.h"

using namespace wendrel;
using namespace wendrel::construction;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const int line_count = static_cast<int>(SplitTextLines(text).size());
  for (const bool dwelling : {true, false}) {
    const ConstructionsFile file = ParseConstructions(text, dwelling);
    for (const LineFault& fault : file.faults)
      fuzz::Require(fault.line >= 1 && fault.line <= std::max(line_count, 1), "a fault names a line of the file");
    Worksheet ws;
    for (const Construction& c : file.constructions) {
      const ConstructionResult result = WorkOut(c);
      fuzz::Require(result.u.has_value() != result.fault.has_value(), "a U or a fault, never both");
      if (result.u) fuzz::Require(std::isfinite(*result.u) && *result.u > 0, "a U is finite and above 0");
      (void)WorkingLines(c, result);
    }
    (void)ConstructionsReport(file.constructions, ws);
    const std::vector<std::string> lines = ConstructionsLines(file.constructions);
    const ConstructionsFile again = ParseConstructions(JoinLinesCrLf(lines), false);
    fuzz::Require(again.faults.empty(), "what is written reads back whole");
    fuzz::Require(ConstructionsLines(again.constructions) == lines, "and gives the same lines");
  }
  const MaterialsTable table = ParseMaterials(text);
  for (const LineFault& fault : table.faults)
    fuzz::Require(fault.line >= 1 && fault.line <= std::max(line_count, 1), "a material fault names a line");
  for (const Material& m : table.materials) fuzz::Require(m.lambda > 0, "a material has a λ above 0");
  return 0;
}
