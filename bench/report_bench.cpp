// How long the worksheet report takes: built from the layout view on the
// example dwelling, and the whole command line (read, calculate, report)
// per file.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "cli/run_calc.h"
#include "language/lang_file.h"
#include "persistence/data_file.h"
#include "report/layout_report_view.h"
#include "report/report_generator.h"
#include "layout/window_layout_text.h"
#include "worksheet/calc_worksheet.h"

namespace {

const std::string kResources = WENDREL_RESOURCE_DIR;

wendrel::Worksheet ExampleDwelling() {
  std::ifstream in(kResources + "/data/sapdata.dbl", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  wendrel::Worksheet ws;
  wendrel::DecodeDataImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), ws);
  wendrel::CalcWorksheet(ws);
  return ws;
}

// One report from controls already built, as each Preview is.
void BM_ReportFromLayoutView(benchmark::State& state) {
  wendrel::report::ReportControls controls(wendrel::layout::BuiltInWindowLayout());
  std::vector<std::string> lines;
  if (!wendrel::ReadLanguageFile(kResources + "/data/compe.lng", lines).ok) {
    state.SkipWithError("cannot read compe.lng");
    return;
  }
  controls.ApplyLanguageLines(lines);
  const wendrel::Worksheet ws = ExampleDwelling();
  wendrel::report::LayoutViewSettings settings;
  settings.date_time_text = "23/05/2014 14:07:31";
  for (auto _ : state) {
    const wendrel::report::LayoutReportView view(controls, ws, settings);
    const wendrel::report::ReportLines report = wendrel::report::BuildReport(view);
    benchmark::DoNotOptimize(report.data());
  }
}
BENCHMARK(BM_ReportFromLayoutView)->Unit(benchmark::kMicrosecond);

// The view's set-up: the layout's controls and the language file applied.
void BM_ReportControlsWithLanguage(benchmark::State& state) {
  std::vector<std::string> lines;
  wendrel::ReadLanguageFile(kResources + "/data/compn.lng", lines);
  for (auto _ : state) {
    wendrel::report::ReportControls controls(wendrel::layout::BuiltInWindowLayout());
    benchmark::DoNotOptimize(controls.ApplyLanguageLines(lines).ok);
  }
}
BENCHMARK(BM_ReportControlsWithLanguage)->Unit(benchmark::kMicrosecond);

// wendrel-calc --report on one file: read it, calculate, read the language
// file, build and print the report (the layout is parsed once per process).
void BM_CommandLineReportPerFile(benchmark::State& state) {
  const std::vector<std::string> args = {"--report", kResources + "/data/sapdata.dbl"};
  const wendrel::cli::ReportEnvironment environment{kResources, [] { return std::tm{}; }};
  for (auto _ : state) {
    std::ostringstream out, err;
    const int status = wendrel::cli::RunCalc(args, out, err, environment);
    if (status != 0) {
      state.SkipWithError(err.str().c_str());
      return;
    }
    benchmark::DoNotOptimize(out.str().size());
  }
}
BENCHMARK(BM_CommandLineReportPerFile)->Unit(benchmark::kMicrosecond);

}  // namespace
