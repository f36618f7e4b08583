// A block of data files read together must give exactly what ReadDataFile
// gives file by file, and leave to it every file it would refuse or read in
// more than one go.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "persistence/data_file.h"
#include "persistence/data_file_block.h"
#include "tests/support/temp_folder.h"

namespace wendrel {
namespace {

using test::TempFolder;
using test::WriteByteVector;

Worksheet Numbered(int n) {
  Worksheet ws;
  for (int b = 1; b <= kBoxCount; ++b) ws.Vals[b] = n * 1000.0 + b / 8.0;
  for (int o = 1; o <= kOptCount; ++o) ws.Opts[o] = n - o;
  ws.ProjData[1].SetText("dwelling " + std::to_string(n));
  return ws;
}

std::vector<const std::string*> Pointers(const std::vector<std::string>& paths) {
  std::vector<const std::string*> pointers;
  for (const std::string& p : paths) pointers.push_back(&p);
  return pointers;
}

TEST(DataFileBlock, EveryFileOfSeveralRoundsReadsAsReadDataFileReadsIt) {
  TempFolder dir;
  std::vector<std::string> paths;
  for (int i = 0; i < 75; ++i) {  // more than two rounds of the ring
    paths.push_back(dir.File("f" + std::to_string(i) + ".dbl"));
    ASSERT_TRUE(WriteDataFile(paths.back(), Numbered(i)).ok);
  }
  DataFileBlock block;
  block.Read(Pointers(paths));
  for (std::size_t k = 0; k < paths.size(); ++k) {
    Worksheet ahead;
    if (!block.Take(k, ahead)) {
      EXPECT_FALSE(block.ReadsAhead()) << "a plain data file is read ahead where the system can: " << k;
      continue;
    }
    Worksheet plain;
    ASSERT_TRUE(ReadDataFile(paths[k], plain).ok);
    EXPECT_EQ(ahead, plain) << k;
    EXPECT_EQ(ahead, Numbered(static_cast<int>(k)));
  }
  // A second block forgets the first.
  block.Read(Pointers({paths[5]}));
  Worksheet ws;
  EXPECT_FALSE(block.Take(1, ws));
  EXPECT_EQ(ws, Worksheet{});
}

// A batch that shows only boxes and options reads up to the project rows:
// those boxes and options are the file's, the rows keep their value, and a
// file too short for the boxes and options is left to ReadDataFile.
TEST(DataFileBlock, BoxesAndOptionsAloneAreReadUpToTheProjectRows) {
  TempFolder dir;
  const DataImage image = EncodeDataImage(Numbered(5));
  const std::string whole = dir.File("whole.dbl");
  const std::string rows_cut = dir.File("rows_cut.dbl");  // ends inside the project rows
  const std::string options_cut = dir.File("options_cut.dbl");  // ends inside the options
  WriteByteVector(whole, std::vector<std::uint8_t>(image.begin(), image.end()));
  WriteByteVector(rows_cut, std::vector<std::uint8_t>(image.begin(), image.begin() + kProjDataOffset + 300));
  WriteByteVector(options_cut, std::vector<std::uint8_t>(image.begin(), image.begin() + kOptsOffset + 40));

  DataFileBlock block;
  if (!block.ReadsAhead()) GTEST_SKIP() << "no io_uring here";
  block.Read(Pointers({whole, rows_cut, options_cut}), kProjDataOffset);
  for (const std::size_t k : {0u, 1u}) {
    Worksheet ws;
    ws.ProjData[1].SetText("kept");
    ASSERT_TRUE(block.Take(k, ws)) << k;
    EXPECT_EQ(ws.Vals, Numbered(5).Vals) << k;
    EXPECT_EQ(ws.Opts, Numbered(5).Opts) << k;
    EXPECT_EQ(ws.ProjData[1].Text(), "kept") << k;
  }
  Worksheet ws;
  EXPECT_FALSE(block.Take(2, ws));
}

// Each odd file sits between two good ones, so a file left out cannot shift
// the rest; for each the block either reads what ReadDataFile reads or leaves
// it alone.
TEST(DataFileBlock, FilesReadDataFileRefusesOrReadsPiecewiseAreLeftToIt) {
  TempFolder dir;
  const auto good = [&](const std::string& name) {
    const std::string path = dir.File(name);
    EXPECT_TRUE(WriteDataFile(path, Numbered(7)).ok);
    return path;
  };
  std::vector<std::string> paths;
  struct Odd {
    const char* what;
    std::string path;
    bool can_be_read_ahead;  // ReadDataFile reads it in one go
  };
  std::vector<Odd> odd;

  const std::string longer = dir.File("longer.dbl");
  {
    std::vector<std::uint8_t> bytes;
    const DataImage image = EncodeDataImage(Numbered(3));
    bytes.assign(image.begin(), image.end());
    bytes.resize(kDataFileSize + 500, 0xAB);
    WriteByteVector(longer, bytes);
  }
  odd.push_back({"a file longer than the image", longer, true});

  const std::string shorter = dir.File("short.dbl");
  {
    const DataImage image = EncodeDataImage(Numbered(4));
    WriteByteVector(shorter, std::vector<std::uint8_t>(image.begin(), image.begin() + 1000));
  }
  odd.push_back({"a short file", shorter, false});
  odd.push_back({"an empty file", [&] { const std::string p = dir.File("empty.dbl"); WriteByteVector(p, {}); return p; }(),
                 false});
  odd.push_back({"a missing file", dir.File("missing.dbl"), false});
  odd.push_back({"a folder", [&] { std::filesystem::create_directory(dir.File("folder.dbl")); return dir.File("folder.dbl"); }(),
                 false});
  const std::string fifo = dir.File("pipe.dbl");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  odd.push_back({"a named pipe", fifo, false});
  odd.push_back({"a device", "/dev/zero", false});
  const std::string held = good("held.dbl");
  odd.push_back({"a file another program holds exclusively", held, false});
  odd.push_back({"an empty name", "", false});

  const int holder = ::open(held.c_str(), O_RDONLY);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  // A writer that keeps a pipe open would make a blocking read wait forever.
  const int pipe_writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(pipe_writer, 0);

  for (std::size_t i = 0; i < odd.size(); ++i) {
    paths.push_back(good("before" + std::to_string(i) + ".dbl"));
    paths.push_back(odd[i].path);
  }
  paths.push_back(good("last.dbl"));

  DataFileBlock block;
  block.Read(Pointers(paths));
  for (std::size_t k = 0; k < paths.size(); ++k) {
    const bool is_odd = k % 2 == 1 && k / 2 < odd.size();
    const std::string what = is_odd ? odd[k / 2].what : "a good file";
    Worksheet ahead;
    const bool taken = block.Take(k, ahead);
    if (block.ReadsAhead()) {
      EXPECT_EQ(taken, !is_odd || odd[k / 2].can_be_read_ahead) << what;
    }
    if (!taken) {
      EXPECT_EQ(ahead, Worksheet{}) << what << ": left untouched";
      continue;
    }
    Worksheet plain;
    ASSERT_TRUE(ReadDataFile(paths[k], plain).ok) << what;
    EXPECT_EQ(ahead, plain) << what;
  }
  ::close(pipe_writer);
  ::close(holder);
  // The lock was the block's own only while it read: the file can be written.
  EXPECT_TRUE(WriteDataFile(paths[0], Numbered(9)).ok);
}

}  // namespace
}  // namespace wendrel
