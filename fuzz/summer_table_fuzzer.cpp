// The summer overheating table: any text reads without a crash, every error
// names the file, and a region found has its code in range.
#include <cstdint>

#include "compliance/summer_overheating.h"
#include "compliance/summer_table.h"
#include "fuzz/fuzz_support.h"
#include "worksheet/box_names.h"

using namespace wendrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const compliance::SummerTableParse parse = compliance::ParseSummerTable(fuzz::AsText(data, size), "f.txt");
  for (const std::string& e : parse.errors) fuzz::Require(e.rfind("f.txt", 0) == 0, "an error names the file");
  for (const compliance::ClimateRegion& r : parse.table.regions)
    fuzz::Require(r.code >= 1 && r.code <= 99, "a region code is in range");
  // The check runs on whatever the table holds.
  Worksheet ws;
  ws.Vals[box::kDwellingVolume] = 100;
  compliance::SummerInputs in;
  in.region = parse.table.regions.empty() ? 1 : parse.table.regions.front().code;
  in.opening = compliance::WindowOpening::FullyOpen;
  in.mass = compliance::ThermalMass::Low;
  in.overhang_ratio.fill(0.5);
  compliance::WriteSummerInputs(ws, in);
  (void)compliance::AssessSummerOverheating(ws, parse.table);
  return 0;
}
