// The boiler look-up over a file of 5,000 made-up boilers in the layout of
// the boiler efficiency data file (the published one holds about 5,900 gas
// and oil boilers): reading the file, one search as the user types, and a
// whole query typed letter by letter. The goal is well under 50 ms for a
// search.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "boilers/boiler_file.h"
#include "boilers/boiler_search.h"

using namespace wendrel::boilers;

namespace {

constexpr int kBoilers = 5000;

// The file's text: a comment block, the boiler table of kBoilers records
// with names made from a few word lists, and the end line.
std::string GeneratedFile() {
  const char* const brands[] = {"Exemplar", "Fictitia", "Nonesuch", "Dummy & Sons", "Møller", "Placeholder",
                                "Imaginary", "Specimen", "Sampleworth", "Notareal", "Pretendo", "Mockheat"};
  const char* const models[] = {"Aurora", "Condensa", "Glowmaster", "Stowaway", "Oakfire", "Utility", "Eco",
                                "Compact", "Premier", "Classic", "Heatline", "Vision", "Elite", "Silhouette"};
  const char* const kinds[] = {"Combi", "System", "Regular", "Store", "HE", "Plus"};
  std::string text = "# Made-up boilers for the search benchmark\n$001,1,2026,12,17\n$103,206,1,2026,12,17\n";
  unsigned seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  const unsigned fuels[] = {1, 1, 1, 2, 4};  // mostly mains gas, as in the published file
  char line[512];
  for (int i = 1; i <= kBoilers; ++i) {
    const unsigned manufacturer = next() % 300;
    const char* const brand = brands[next() % 12];
    const char* const model = models[next() % 14];
    const char* const kind = kinds[next() % 6];
    const unsigned output = 9 + next() % 40;
    const char* const suffix = next() % 2 ? "HE" : "ErP";
    const unsigned gc1 = 41 + next() % 7, gc2 = next() % 1000, gc3 = next() % 100;
    const unsigned first_year = 1995 + next() % 20;
    const unsigned fuel = fuels[next() % 5];
    const unsigned type = next() % 3 + 1;
    const char band = "ABCDEFG"[next() % 7];
    const unsigned whole = 65 + next() % 27, tenth = next() % 10;
    std::snprintf(line, sizeof line,
                  "%06d,%06u,%s Heating,%s,%s %s,%u %s,GC No %02u-%03u-%02u,%u,current,%u,2,1,%u,2,2,2,%u,%u,%c,,"
                  "%u.%u,2,,104,1,2,120,3,0,,,,,,,,,,,2026/Dec/17 12:00\n",
                  i, manufacturer, brand, brand, model, kind, output, suffix, gc1, gc2, gc3, first_year, fuel, type,
                  output, output, band, whole, tenth);
    text += line;
  }
  return text + "$999\n";
}

const std::string& FilePath() {
  static const std::string path = [] {
    const std::string p = (std::filesystem::temp_directory_path() / "wendrel-bench-boilers.dat").string();
    std::ofstream(p, std::ios::binary) << GeneratedFile();
    return p;
  }();
  return path;
}

const BoilerSearch& Search() {
  static const BoilerSearch search(ReadBoilerFile(FilePath()).boilers);
  return search;
}

void BM_ReadBoilerFile(benchmark::State& state) {
  for (auto _ : state) {
    const BoilerFile file = ReadBoilerFile(FilePath());
    if (file.boilers.size() != static_cast<std::size_t>(kBoilers)) state.SkipWithError("not every boiler was read");
    benchmark::DoNotOptimize(file.boilers.data());
  }
}
BENCHMARK(BM_ReadBoilerFile)->Unit(benchmark::kMillisecond);

void BM_BuildSearch(benchmark::State& state) {
  const std::vector<BoilerRecord> boilers = ReadBoilerFile(FilePath()).boilers;
  for (auto _ : state) {
    BoilerSearch search(boilers);
    benchmark::DoNotOptimize(search.boilers().data());
  }
}
BENCHMARK(BM_BuildSearch)->Unit(benchmark::kMillisecond);

// One search over the 5,000 boilers, for queries of each kind.
void BM_FindBoiler(benchmark::State& state, const char* query, BoilerFilter filter) {
  std::size_t found = 0;
  for (auto _ : state) {
    const std::vector<std::size_t> matches = Search().Find(query, filter);
    found = matches.size();
    benchmark::DoNotOptimize(matches.data());
  }
  state.counters["matches"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(BM_FindBoiler, one_letter, "a", BoilerFilter{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindBoiler, brand_and_model, "exemplar aurora", BoilerFilter{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindBoiler, run_together, "AuroraCombi", BoilerFilter{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindBoiler, gc_number, "47-12", BoilerFilter{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindBoiler, no_match, "nothing like this", BoilerFilter{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindBoiler, gas_combis, "", (BoilerFilter{BoilerFuel::MainsGas, BoilerType::Combi, {}}))
    ->Unit(benchmark::kMicrosecond);

// "exemplar aurora combi 30" typed letter by letter: a search after each key.
void BM_TypeAQuery(benchmark::State& state) {
  const std::string query = "exemplar aurora combi 30";
  for (auto _ : state) {
    for (std::size_t n = 1; n <= query.size(); ++n) {
      const std::vector<std::size_t> matches = Search().Find(std::string_view(query).substr(0, n));
      benchmark::DoNotOptimize(matches.data());
    }
  }
  state.counters["searches"] = static_cast<double>(query.size());
}
BENCHMARK(BM_TypeAQuery)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
