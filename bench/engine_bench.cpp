// How long one full recalculation of the worksheet takes.
#include <benchmark/benchmark.h>

#include <string>

#include "persistence/data_file.h"
#include "worksheet/calc_worksheet.h"

namespace {

void BM_CalcWorksheetExample(benchmark::State& state) {
  wendrel::Worksheet ws;
  const std::string path = std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl";
  if (!wendrel::ReadDataFile(path, ws).ok) {
    state.SkipWithError(("cannot read " + path).c_str());
    return;
  }
  for (auto _ : state) {
    wendrel::CalcWorksheet(ws);
    benchmark::DoNotOptimize(ws.Vals[252]);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CalcWorksheetExample);

void BM_DataFileEncodeDecode(benchmark::State& state) {
  wendrel::Worksheet ws;
  for (auto _ : state) {
    const auto image = wendrel::EncodeDataImage(ws);
    wendrel::DecodeDataImage(image.data(), image.size(), ws);
    benchmark::DoNotOptimize(ws.Vals[1]);
  }
}
BENCHMARK(BM_DataFileEncodeDecode);

}  // namespace
