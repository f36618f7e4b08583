// Runs the files of a batch, on one thread or several, and writes what each
// file gives in the order of the files.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace wendrel::cli {

// The output of a run of files: text for the standard output and for the
// error stream, kept in the order it was made, so that a file's error line
// stands where the file does.
class OrderedOutput {
 public:
  // The buffer to append standard output to.
  std::string& Out() { return Switch(false); }
  // The buffer to append error lines to.
  std::string& Err() { return Switch(true); }
  std::size_t size() const { return text_.size(); }
  // Writes everything to the two streams, in order, and empties the buffer.
  void WriteTo(std::ostream& out, std::ostream& err);

 private:
  std::string& Switch(bool to_err);

  struct Run {
    std::size_t begin;
    bool err;
  };
  std::string text_;
  std::vector<Run> runs_;  // where the text changes stream
};

// Calls work(i, output) for every i in [0, count) and writes the outputs to
// `out` and `err` in the order of i. With jobs > 1 the calls are spread over
// that many threads, a few dozen files at a time, so `work` must be safe to
// call from several threads at once; the output still comes in order, and
// only a few blocks of it are held at any time. Returns the bitwise OR of
// what the calls returned.
//
// `prepare(first, end)`, when given, is called before the calls of each
// block [first, end), on the thread that then makes them: a block of files
// can be read together there.
using BlockPrepare = std::function<void(std::size_t, std::size_t)>;
int RunInOrder(std::size_t count, int jobs, const std::function<int(std::size_t, OrderedOutput&)>& work,
               std::ostream& out, std::ostream& err, const BlockPrepare& prepare = {});

}  // namespace wendrel::cli
