// Undo of one step, the sensitivity table's recalculations per second and the
// improvements list of one dwelling.
#include <benchmark/benchmark.h>

#include <string>

#include "cli/vary_text.h"
#include "input/measures_file.h"
#include "variants/improve.h"
#include "persistence/data_file.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/undo_history.h"

namespace {

bool ReadExample(wendrel::Worksheet& ws, benchmark::State& state) {
  const std::string path = std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl";
  if (wendrel::ReadDataFile(path, ws).ok) return true;
  state.SkipWithError(("cannot read " + path).c_str());
  return false;
}

// Record a typed wall U-value, then undo and redo it with the recalculation
// that follows each in the window (the display is measured in gui_bench).
void BM_UndoRedoOneStep(benchmark::State& state) {
  wendrel::Worksheet ws;
  if (!ReadExample(ws, state)) return;
  wendrel::CalcWorksheet(ws);
  wendrel::UndoHistory history;
  const wendrel::Worksheet before = ws;
  ws.Vals[61] = 0.3;
  wendrel::CalcWorksheet(ws);
  history.Record(before, ws, "box 61");
  for (auto _ : state) {
    history.Undo(ws);
    wendrel::CalcWorksheet(ws);
    history.Redo(ws);
    wendrel::CalcWorksheet(ws);
    benchmark::DoNotOptimize(ws.Vals[252]);
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_UndoRedoOneStep);

// Recording a step compares the whole worksheet before and after.
void BM_RecordOneStep(benchmark::State& state) {
  wendrel::Worksheet ws;
  if (!ReadExample(ws, state)) return;
  wendrel::CalcWorksheet(ws);
  wendrel::Worksheet after = ws;
  after.Vals[61] = 0.3;
  wendrel::CalcWorksheet(after);
  for (auto _ : state) {
    wendrel::UndoHistory history;
    benchmark::DoNotOptimize(history.Record(ws, after, "box 61"));
  }
}
BENCHMARK(BM_RecordOneStep);

// --vary: items per second is recalculations per second (goal: a million).
void BM_VaryWallUValue(benchmark::State& state) {
  wendrel::Worksheet ws;
  if (!ReadExample(ws, state)) return;
  std::string error;
  const auto range = wendrel::cli::ParseVaryRange("61=0.1:2.0:0.0001", error);
  for (auto _ : state) {
    const auto rows = wendrel::variants::VaryBox(ws, *range);
    benchmark::DoNotOptimize(rows.back().outcome.sap);
  }
  state.SetItemsProcessed(state.iterations() * range->count);
}
BENCHMARK(BM_VaryWallUValue)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The improvements list of one dwelling (target: under 1 ms): the shipped
// measures tried on the example, each one that applies made and the
// worksheet recalculated; with and without reading the measures file.
void BM_ImprovementsOfOneDwelling(benchmark::State& state) {
  wendrel::Worksheet ws;
  if (!ReadExample(ws, state)) return;
  const std::string path = std::string(WENDREL_RESOURCE_DIR) + "/data/measures.txt";
  const bool read_file = state.range(0) != 0;
  const wendrel::MeasureList list = wendrel::ReadMeasuresFile(path);
  if (!list.read) {
    state.SkipWithError(("cannot read " + path).c_str());
    return;
  }
  for (auto _ : state) {
    const wendrel::variants::Improvements im =
        wendrel::variants::ImproveWorksheet(ws, read_file ? wendrel::ReadMeasuresFile(path).measures : list.measures);
    benchmark::DoNotOptimize(im.potential.sap);
  }
}
BENCHMARK(BM_ImprovementsOfOneDwelling)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
