// Reading the data files of a batch a block at a time.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "persistence/data_file.h"
#include "worksheet/worksheet.h"

namespace wendrel {

// Reads a block of data files together, for a batch of thousands. On Linux
// the opens, reads and closes of the whole block go to the kernel together
// through one io_uring; only the file type and the shared lock are still
// asked file by file, two system calls instead of six. A file is taken only
// when it was read as ReadDataFile reads it: a regular file, under a shared
// lock, all that was asked for in one read. Anything else (a missing,
// locked, short or odd file) is left to ReadDataFile, which reads it again
// and says why it cannot be used. Where io_uring is missing or refused (an
// older kernel, a container that forbids it) nothing is read ahead and every
// file goes to ReadDataFile.
//
// One object per thread: it is not safe to share.
class DataFileBlock {
 public:
  DataFileBlock();
  ~DataFileBlock();
  DataFileBlock(const DataFileBlock&) = delete;
  DataFileBlock& operator=(const DataFileBlock&) = delete;

  // Whether files are read ahead at all on this system.
  bool ReadsAhead() const { return ring_ != nullptr; }

  // Reads the first `bytes` of each file (at most the whole image),
  // forgetting the last block; an empty path is left out. A batch that shows
  // only boxes and options reads kProjDataOffset bytes, not the project rows
  // after them: a quarter of the copying. A file shorter than `bytes` is
  // left to ReadDataFile.
  void Read(const std::vector<const std::string*>& paths, std::size_t bytes = kDataFileSize);

  // Fills the worksheet from file k of the last Read as ReadDataFile would,
  // as far as the bytes read reach (the rest keeps its value); false when
  // that file was not read ahead (the worksheet is untouched).
  bool Take(std::size_t k, Worksheet& ws) const;

 private:
  struct Ring;
  std::unique_ptr<Ring> ring_;
  std::vector<DataImage> images_;
  std::vector<bool> taken_;  // whether images_[k] holds file k
  std::size_t bytes_ = kDataFileSize;  // how much of each file was read
};

}  // namespace wendrel
