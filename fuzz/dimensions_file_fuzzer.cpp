// A dimensions file: room lines summed into the floor boxes of tab 1.
#include <cmath>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "input/dimensions_file.h"
#include "persistence/text_lines.h"

using namespace wendrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = SplitTextLines(fuzz::AsText(data, size));
  for (const NumberSeparators separators : {NumberSeparators{'.', ','}, NumberSeparators{',', '.'}}) {
    const DimsResult result = CalcDims(lines, separators);
    if (result.status == DimsResult::Status::BadLine) {
      fuzz::Require(result.bad_line >= 1 && static_cast<std::size_t>(result.bad_line) <= lines.size(),
                    "a bad line is a line of the file");
      (void)DimsBadLineMessage("Error in line ", result);
    }
    Worksheet ws;
    StoreFloorBoxes(ws, result);
    for (const std::string& line : lines) {
      if (line.size() >= kDimsBlockWidth) {
        (void)SetDimSeparators(std::string_view(line).substr(line.size() - kDimsBlockWidth),
                               separators.decimal);
      }
    }
  }
  return 0;
}
