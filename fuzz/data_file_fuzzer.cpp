// The worksheet data file: any bytes, read as the program reads a ".dbl",
// then calculated as wendrel-calc does.
#include <cmath>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "persistence/data_file.h"
#include "worksheet/calc_worksheet.h"

using namespace wendrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Worksheet ws;
  DecodeDataImage(data, size, ws);
  for (int n = 1; n <= kBoxCount; ++n) fuzz::Require(std::isfinite(ws.Vals[n]), "boxes are numbers");
  for (int n = 1; n <= kProjRowCount; ++n) {
    fuzz::Require(ws.ProjData[n].raw[0] <= kProjTextMax, "a row holds at most 127 bytes");
  }

  // What was read is what a save writes back, byte for byte where the
  // worksheet keeps the bytes.
  const DataImage image = EncodeDataImage(ws);
  Worksheet again;
  DecodeDataImage(image.data(), image.size(), again);
  fuzz::Require(again == ws, "a saved worksheet reads back the same");

  CalcWorksheet(ws);
  return 0;
}
