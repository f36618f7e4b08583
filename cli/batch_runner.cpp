#include "cli/batch_runner.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace wendrel::cli {

namespace {

// Files per block: the unit a thread takes and the output is written in.
constexpr std::size_t kBlockFiles = 32;
// Blocks made ahead of the one being written, per thread.
constexpr std::size_t kBlocksAheadPerThread = 4;

struct Block {
  OrderedOutput output;
  int status = 0;
};

int RunBlock(std::size_t block, std::size_t count, const std::function<int(std::size_t, OrderedOutput&)>& work,
             const BlockPrepare& prepare, OrderedOutput& output) {
  int status = 0;
  const std::size_t end = std::min(count, (block + 1) * kBlockFiles);
  if (prepare) prepare(block * kBlockFiles, end);
  for (std::size_t i = block * kBlockFiles; i < end; ++i) status |= work(i, output);
  return status;
}

}  // namespace

std::string& OrderedOutput::Switch(bool to_err) {
  if (runs_.empty() || runs_.back().err != to_err) runs_.push_back({text_.size(), to_err});
  return text_;
}

void OrderedOutput::WriteTo(std::ostream& out, std::ostream& err) {
  for (std::size_t r = 0; r < runs_.size(); ++r) {
    const std::size_t begin = runs_[r].begin;
    const std::size_t end = r + 1 < runs_.size() ? runs_[r + 1].begin : text_.size();
    if (end > begin) {
      (runs_[r].err ? err : out).write(text_.data() + begin, static_cast<std::streamsize>(end - begin));
    }
  }
  text_.clear();
  runs_.clear();
}

int RunInOrder(std::size_t count, int jobs, const std::function<int(std::size_t, OrderedOutput&)>& work,
               std::ostream& out, std::ostream& err, const BlockPrepare& prepare) {
  const std::size_t blocks = (count + kBlockFiles - 1) / kBlockFiles;
  const std::size_t threads = std::min<std::size_t>(static_cast<std::size_t>(std::max(jobs, 1)), blocks);
  int status = 0;
  if (threads <= 1) {
    OrderedOutput output;
    for (std::size_t b = 0; b < blocks; ++b) {
      status |= RunBlock(b, count, work, prepare, output);
      output.WriteTo(out, err);
    }
    return status;
  }

  // Each thread takes the next block; the calling thread writes the blocks
  // in order as they are done. A thread waits while it is too far ahead of
  // the writer, so the output held stays small.
  const std::size_t ahead = kBlocksAheadPerThread * threads;
  std::mutex mutex;
  std::condition_variable block_done;
  std::condition_variable block_written;
  std::deque<std::optional<Block>> pending;  // blocks from `written` on
  std::size_t written = 0;
  std::size_t next = 0;
  const auto worker = [&] {
    while (true) {
      std::size_t b;
      {
        std::unique_lock lock(mutex);
        block_written.wait(lock, [&] { return next >= blocks || next < written + ahead; });
        if (next >= blocks) return;
        b = next++;
      }
      Block block;
      block.status = RunBlock(b, count, work, prepare, block.output);
      {
        std::lock_guard lock(mutex);
        if (pending.size() <= b - written) pending.resize(b - written + 1);
        pending[b - written] = std::move(block);
      }
      block_done.notify_one();
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (std::size_t t = 0; t < threads; ++t) pool.emplace_back(worker);
  while (written < blocks) {
    Block block;
    {
      std::unique_lock lock(mutex);
      block_done.wait(lock, [&] { return !pending.empty() && pending.front().has_value(); });
      block = std::move(*pending.front());
      pending.pop_front();
      ++written;
    }
    block_written.notify_all();
    block.output.WriteTo(out, err);
    status |= block.status;
  }
  for (std::thread& t : pool) t.join();
  return status;
}

}  // namespace wendrel::cli
