// How long the summer overheating check takes on the example dwelling, with
// the overheating inputs of a typical assessment entered: the check alone
// (as the compliance report refreshes it after each input), and with the
// report's lines and its working page.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "compliance/summer_overheating.h"
#include "compliance/summer_text.h"
#include "persistence/data_file.h"
#include "worksheet/calc_worksheet.h"

namespace {

wendrel::Worksheet ExampleWithOverheatingInputs() {
  std::ifstream in(std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  wendrel::Worksheet ws;
  wendrel::DecodeDataImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), ws);
  wendrel::CalcWorksheet(ws);
  wendrel::compliance::SummerInputs inputs;
  inputs.region = 11;  // East Pennines
  inputs.opening = wendrel::compliance::WindowOpening::HalfTheTime;
  inputs.blinds = wendrel::compliance::Blinds::NetWhole;
  inputs.overshading = wendrel::compliance::SummerOvershading::Average;
  inputs.overhang_ratio[4] = 0.4;  // the south row
  inputs.overhang_width[4] = wendrel::compliance::OverhangWidth::Wide;
  inputs.mass = wendrel::compliance::ThermalMass::Medium;
  wendrel::compliance::WriteSummerInputs(ws, inputs);
  return ws;
}

void BM_SummerOverheatingCheck(benchmark::State& state) {
  const wendrel::Worksheet ws = ExampleWithOverheatingInputs();
  if (!wendrel::compliance::AssessSummerOverheating(ws).assessed) {
    state.SkipWithError("the example is not assessed");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(wendrel::compliance::AssessSummerOverheating(ws));
}
BENCHMARK(BM_SummerOverheatingCheck);

void BM_SummerOverheatingReportAndWorking(benchmark::State& state) {
  const wendrel::Worksheet ws = ExampleWithOverheatingInputs();
  for (auto _ : state) {
    const wendrel::compliance::SummerResult r = wendrel::compliance::AssessSummerOverheating(ws);
    benchmark::DoNotOptimize(wendrel::compliance::SummerReportLines(r, false, '.'));
    benchmark::DoNotOptimize(wendrel::compliance::SummerWorkingLines(r, false, '.'));
  }
}
BENCHMARK(BM_SummerOverheatingReportAndWorking);

}  // namespace
