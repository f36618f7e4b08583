// How long one full recalculation of the worksheet takes.
#include <benchmark/benchmark.h>

#include <string>

#include "persistence/data_file.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/environmental_impact.h"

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

// The same recalculation followed by the environmental impact rating, as the
// window and the reports work it out from the boxes: next to the one above,
// it shows what the rating adds to a recalculation.
void BM_CalcWorksheetWithEnvironmentalImpact(benchmark::State& state) {
  wendrel::Worksheet ws;
  const std::string path = std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl";
  if (!wendrel::ReadDataFile(path, ws).ok) {
    state.SkipWithError(("cannot read " + path).c_str());
    return;
  }
  for (auto _ : state) {
    wendrel::CalcWorksheet(ws);
    const wendrel::EnvironmentalImpact ei = wendrel::EnvironmentalImpactOf(ws);
    benchmark::DoNotOptimize(ei);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CalcWorksheetWithEnvironmentalImpact);

// The environmental impact rating alone.
void BM_EnvironmentalImpact(benchmark::State& state) {
  double co2 = 1894.9079;
  for (auto _ : state) {
    benchmark::DoNotOptimize(co2);
    const wendrel::EnvironmentalImpact ei = wendrel::EnvironmentalImpactOf(co2, 100);
    benchmark::DoNotOptimize(ei);
  }
}
BENCHMARK(BM_EnvironmentalImpact);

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
