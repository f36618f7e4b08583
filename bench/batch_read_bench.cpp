// Reading the data files of a batch: a block of 32 files one by one
// (ReadDataFile) against the same block read ahead together (DataFileBlock).
// Both include decoding every file into a worksheet; the files stay in the
// page cache, as in a batch over files just copied or written.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/data_file.h"
#include "persistence/data_file_block.h"

namespace {

constexpr int kBlockFiles = 32;

// 32 copies of the shipped example in a temporary folder, removed at exit.
class BlockOfFiles {
 public:
  BlockOfFiles() {
    char pattern[] = "/tmp/wendrel-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return;
    folder_ = pattern;
    wendrel::Worksheet ws;
    if (!wendrel::ReadDataFile(std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl", ws).ok) return;
    for (int i = 0; i < kBlockFiles; ++i) {
      paths_.push_back(folder_ + "/f" + std::to_string(i) + ".dbl");
      ws.Vals[1] = 40 + i;
      if (!wendrel::WriteDataFile(paths_.back(), ws).ok) return;
    }
    ready_ = true;
  }
  ~BlockOfFiles() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  bool ready() const { return ready_; }
  const std::vector<std::string>& paths() const { return paths_; }

 private:
  std::string folder_;
  std::vector<std::string> paths_;
  bool ready_ = false;
};

void BM_ReadBlockOneByOne(benchmark::State& state) {
  const BlockOfFiles files;
  if (!files.ready()) return state.SkipWithError("cannot make the files");
  wendrel::Worksheet ws;
  for (auto _ : state) {
    for (const std::string& path : files.paths()) {
      benchmark::DoNotOptimize(wendrel::ReadDataFile(path, ws).ok);
    }
    benchmark::DoNotOptimize(ws.Vals[1]);
  }
  state.SetItemsProcessed(state.iterations() * kBlockFiles);
}
BENCHMARK(BM_ReadBlockOneByOne)->Unit(benchmark::kMicrosecond);

void BM_ReadBlockAhead(benchmark::State& state) {
  const BlockOfFiles files;
  if (!files.ready()) return state.SkipWithError("cannot make the files");
  wendrel::DataFileBlock block;
  if (!block.ReadsAhead()) return state.SkipWithError("no io_uring here: nothing is read ahead");
  std::vector<const std::string*> paths;
  for (const std::string& path : files.paths()) paths.push_back(&path);
  wendrel::Worksheet ws;
  for (auto _ : state) {
    block.Read(paths);
    for (std::size_t k = 0; k < paths.size(); ++k) benchmark::DoNotOptimize(block.Take(k, ws));
    benchmark::DoNotOptimize(ws.Vals[1]);
  }
  state.SetItemsProcessed(state.iterations() * kBlockFiles);
}
BENCHMARK(BM_ReadBlockAhead)->Unit(benchmark::kMicrosecond);

}  // namespace
