// The U-value dialog works a construction out again at every key: a
// ten-layer wall with a bridged layer (studs in insulation) and its working
// as text, which must take well under a millisecond.
#include <benchmark/benchmark.h>

#include <vector>

#include "construction/construction.h"
#include "construction/working_text.h"

namespace {

using namespace wendrel::construction;

// The benchmark's wall, with its layers listed from render to skim coat; plain layers keep the
// default kind.
Construction TenLayers() {
  Construction c;
  c.name = "Timber frame wall, rendered blockwork outer leaf";
  c.element = Element::kWalls1;
  // E.g. plain(100, 0.57, "Block") gives a 100 mm layer with lambda 0.57.
  const auto plain = [](double mm, double lambda, const char* name) {
    Layer l;
    l.thickness_mm = mm;
    l.lambda = lambda;
    l.name = name;
    return l;
  };
  // The air layer gets only its kind and thickness; no lambda or name is set.
  Layer cavity;
  cavity.kind = LayerKind::kAir;
  cavity.thickness_mm = 50;
  // Studs in insulation: 85% mineral wool at 0.038 and 15% softwood at 0.13, fractions summing to
  // 1.
  Layer studs = plain(140, 0.038, "Mineral wool");
  studs.kind = LayerKind::kBridged;
  studs.fraction = 0.85;
  studs.bridge_name = "Softwood studs";
  studs.bridge_lambda = 0.13;
  studs.bridge_fraction = 0.15;
  c.layered.layers = {plain(15, 1.0, "Render"),          plain(100, 0.57, "Block"),
                      cavity,                            plain(0.5, 0.17, "Breather membrane"),
                      plain(9, 0.13, "OSB"),             studs,
                      plain(25, 0.023, "PIR board"),     plain(0.2, 0.33, "Vapour control layer"),
                      plain(12.5, 0.25, "Plasterboard"), plain(3, 0.40, "Skim coat")};
  return c;
}

// Times WorkOut alone; DoNotOptimize on u keeps the result from being dropped.
void BM_TenLayersWithABridgedLayer(benchmark::State& state) {
  const Construction c = TenLayers();
  for (auto _ : state) {
    const ConstructionResult result = WorkOut(c);
    benchmark::DoNotOptimize(result.u);
  }
}
BENCHMARK(BM_TenLayersWithABridgedLayer)->Unit(benchmark::kMicrosecond);

// Adds the working text to each run, so the gap between this result and the one above is the cost
// of WorkingLines.
void BM_TenLayersWorkedOutAndShown(benchmark::State& state) {
  const Construction c = TenLayers();
  for (auto _ : state) {
    const ConstructionResult result = WorkOut(c);
    std::vector<std::string> lines = WorkingLines(c, result);
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(BM_TenLayersWorkedOutAndShown)->Unit(benchmark::kMicrosecond);

}  // namespace
