// How long the whole Regulations Compliance Report takes on the shipped
// example, as the report window and the badge refresh it after each input:
// the notional dwelling and TER, the fabric and air checks, the services,
// the summer overheating check (with its inputs entered) and the key
// features, then the report's lines. The goal is under 1 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "compliance/regulations_report.h"
#include "compliance/summer_overheating.h"
#include "persistence/data_file.h"

namespace {

wendrel::Worksheet ShippedExample(bool summer_inputs) {
  std::ifstream in(std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  wendrel::Worksheet ws;
  wendrel::DecodeDataImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), ws);
  if (summer_inputs) {
    wendrel::compliance::SummerInputs inputs;
    inputs.region = 1;  // Thames valley
    inputs.opening = wendrel::compliance::WindowOpening::HalfTheTime;
    inputs.mass = wendrel::compliance::ThermalMass::Medium;
    wendrel::compliance::WriteSummerInputs(ws, inputs);
  }
  return ws;
}

// The example as shipped (the summer check says "not assessed") and with
// the summer inputs of the guide's worked example.
void BM_RegulationsReport(benchmark::State& state) {
  const wendrel::Worksheet ws = ShippedExample(state.range(0) != 0);
  const wendrel::compliance::RegulationsReport first = wendrel::compliance::MakeRegulationsReport(ws);
  if (!first.compliance.ok || first.summer.assessed != (state.range(0) != 0)) {
    state.SkipWithError("the example is not what the benchmark expects");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(wendrel::compliance::MakeRegulationsReport(ws));
}
BENCHMARK(BM_RegulationsReport)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RegulationsReportWithItsLines(benchmark::State& state) {
  const wendrel::Worksheet ws = ShippedExample(true);
  for (auto _ : state) {
    const wendrel::compliance::RegulationsReport r = wendrel::compliance::MakeRegulationsReport(ws);
    benchmark::DoNotOptimize(wendrel::compliance::RegulationsReportLines(r, false, '.', "17/12/2026"));
  }
}
BENCHMARK(BM_RegulationsReportWithItsLines)->Unit(benchmark::kMicrosecond);

}  // namespace
