// The energy certificate of the shipped example: its content (the rating,
// every measure applied in turn, both ratings after each) and its two-page
// PDF, as "Save as PDF…" and wendrel-calc --certificate write it. The goal:
// the whole PDF in well under 200 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "drawing/certificate_pages.h"
#include "input/measures_file.h"
#include "persistence/data_file.h"
#include "report/energy_certificate.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel {
namespace {

struct Example {
  Worksheet ws;
  MeasureList measures;
  report::CertificateInputs inputs;
};

const Example& Shipped() {
  static const Example example = [] {
    Example e;
    const std::string data = std::string(WENDREL_RESOURCE_DIR) + "/data/";
    if (!ReadDataFile(data + "sapdata.dbl", e.ws).ok) std::abort();
    CalcWorksheet(e.ws);
    e.measures = ReadMeasuresFile(data + "measures.txt");
    e.inputs.assessor_name = "Jane Smith";
    e.inputs.accreditation_number = "STRO001234";
    e.inputs.date = "17/12/2026";
    return e;
  }();
  return example;
}

// The content and the two pages drawn into a PDF: what one click costs.
void BM_CertificatePdfMadeAndWritten(benchmark::State& state) {
  const Example& e = Shipped();
  for (auto _ : state) {
    const report::EnergyCertificate c = report::MakeEnergyCertificate(e.ws, e.measures.measures, e.inputs);
    benchmark::DoNotOptimize(drawing::CertificatePdf(c));
  }
}
BENCHMARK(BM_CertificatePdfMadeAndWritten)->Unit(benchmark::kMillisecond);

// The drawing alone.
void BM_CertificatePdfDrawn(benchmark::State& state) {
  const Example& e = Shipped();
  const report::EnergyCertificate c = report::MakeEnergyCertificate(e.ws, e.measures.measures, e.inputs);
  for (auto _ : state) benchmark::DoNotOptimize(drawing::CertificatePdf(c));
}
BENCHMARK(BM_CertificatePdfDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendrel
