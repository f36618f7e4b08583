// Batches: --jobs spreads the files over threads and changes nothing of the
// output, an unreadable file's line stands where the file does, and the
// figures are written as printf wrote them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/cli/cli_run.h"
#include "cli/batch_runner.h"
#include "cli/run_calc.h"
#include "cli/text_fields.h"
#include "persistence/data_file.h"

namespace wendrel {
namespace {

using test::TempFolder;

using cli::run_support::Calc;
using CalcRun = cli::run_support::CliRun;

// 150 files (several blocks of work), every tenth one missing.
std::vector<std::string> ManyFiles(const TempFolder& dir) {
  Worksheet ws;
  EXPECT_TRUE(ReadDataFile(std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl", ws).ok);
  std::vector<std::string> files;
  for (int i = 0; i < 150; ++i) {
    const std::string path = dir.File("f" + std::to_string(i) + ".dbl");
    if (i % 10 != 3) {
      ws.Vals[1] = 30 + i;
      EXPECT_TRUE(WriteDataFile(path, ws).ok);
    }
    files.push_back(path);
  }
  return files;
}

TEST(Batch, JobsGiveTheSameOutputInTheOrderOfTheFiles) {
  TempFolder dir;
  const std::vector<std::string> files = ManyFiles(dir);
  for (const std::vector<std::string>& mode : {std::vector<std::string>{}, {"--csv"}, {"--boxes"}}) {
    std::vector<std::string> args = mode;
    args.insert(args.end(), files.begin(), files.end());
    const CalcRun one = Calc(args);
    EXPECT_EQ(one.status, 2);
    for (const char* jobs : {"2", "3", "8"}) {
      std::vector<std::string> threaded = {"--jobs", jobs};
      threaded.insert(threaded.end(), args.begin(), args.end());
      const CalcRun many = Calc(threaded);
      EXPECT_EQ(many.status, one.status);
      EXPECT_EQ(many.out, one.out) << (mode.empty() ? "summary" : mode[0]) << " --jobs " << jobs;
      EXPECT_EQ(many.err, one.err) << (mode.empty() ? "summary" : mode[0]) << " --jobs " << jobs;
    }
    // The missing files' lines, in the order of the files.
    std::size_t at = 0;
    for (int i = 3; i < 150; i += 10) {
      const std::size_t line = one.err.find(dir.File("f" + std::to_string(i) + ".dbl") + ":", at);
      ASSERT_NE(line, std::string::npos) << i;
      at = line;
    }
  }
}

// A batch reads its files a block at a time; every file it cannot take that
// way (missing, a folder, too short, held by another program, a pipe) must
// still give exactly the line it gives when it is run on its own.
TEST(Batch, FilesReadTogetherGiveWhatEachGivesAlone) {
  TempFolder dir;
  Worksheet ws;
  ASSERT_TRUE(ReadDataFile(std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl", ws).ok);
  const auto good = [&](int i) {
    const std::string path = dir.File("good" + std::to_string(i) + ".dbl");
    ws.Vals[1] = 30 + i;
    EXPECT_TRUE(WriteDataFile(path, ws).ok);
    return path;
  };
  const std::string folder = dir.File("folder.dbl");
  std::filesystem::create_directory(folder);
  const std::string shorter = dir.File("short.dbl");
  {
    std::ofstream(shorter, std::ios::binary) << "too short";
  }
  // Ends inside the project rows: its boxes and options are whole.
  const std::string rows_cut = dir.File("rows_cut.dbl");
  {
    const DataImage image = EncodeDataImage(ws);
    std::ofstream(rows_cut, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(kProjDataOffset + 200));
  }
  const std::string fifo = dir.File("pipe.dbl");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int pipe_writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  const std::string held = good(99);
  const int holder = ::open(held.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);

  const std::vector<std::string> files = {good(0), dir.File("missing.dbl"), good(1), folder, good(2), shorter,
                                          good(3), held, good(4), fifo, good(5), rows_cut, good(6)};
  for (const std::vector<std::string>& mode : {std::vector<std::string>{}, {"--csv"}, {"--boxes"}}) {
    std::string alone_out, alone_err;
    for (const std::string& file : files) {
      std::vector<std::string> args = mode;
      args.push_back(file);
      const CalcRun r = Calc(args);
      alone_out += mode.empty() || mode[0] != "--csv" || alone_out.empty() ? r.out : r.out.substr(r.out.find('\n') + 1);
      alone_err += r.err;
    }
    for (const char* jobs : {"1", "2"}) {
      std::vector<std::string> args = {"--jobs", jobs};
      args.insert(args.end(), mode.begin(), mode.end());
      args.insert(args.end(), files.begin(), files.end());
      const CalcRun together = Calc(args);
      const std::string what = (mode.empty() ? std::string("summary") : mode[0]) + " --jobs " + jobs;
      EXPECT_EQ(together.status, 2) << what;
      EXPECT_EQ(together.out, alone_out) << what;
      EXPECT_EQ(together.err, alone_err) << what;
    }
  }
  ::close(holder);
  ::close(pipe_writer);
}

// Written to one stream, a file's error line stands between the outputs of
// the files before and after it, however many threads made them.
TEST(Batch, ErrorLinesStandWhereTheirFilesDo) {
  for (const int jobs : {1, 4}) {
    std::ostringstream both;
    const int status = cli::RunInOrder(
        100, jobs,
        [](std::size_t i, cli::OrderedOutput& output) {
          if (i % 7 == 0) {
            output.Err() += "error " + std::to_string(i) + "\n";
            return 2;
          }
          output.Out() += "file " + std::to_string(i) + "\n";
          return 0;
        },
        both, both);
    EXPECT_EQ(status, 2);
    std::string expected;
    for (int i = 0; i < 100; ++i) expected += (i % 7 == 0 ? "error " : "file ") + std::to_string(i) + "\n";
    EXPECT_EQ(both.str(), expected) << "--jobs " << jobs;
  }
}

TEST(Batch, BadJobsAreABadArgument) {
  TempFolder dir;
  const std::vector<std::string> files = ManyFiles(dir);
  for (const char* bad : {"0", "-1", "x", "2x", "", "257", "99999999999"}) {
    const CalcRun r = Calc({"--jobs", bad, files[0]});
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_NE(r.err.find("bad --jobs"), std::string::npos) << bad << ": " << r.err;
  }
  EXPECT_EQ(Calc({"--jobs", "256", files[0]}).status, 0);
}

// The figures' text is what printf's "%.3f" wrote into a 64-byte buffer,
// and a summary line what "  %-27s %14s %s" wrote into 160 bytes.
std::string PrintfFixed3(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string text(buffer);
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

TEST(Batch, FiguresAreWrittenAsPrintfWroteThem) {
  const double max = std::numeric_limits<double>::max();
  for (const double v : {0.0, -0.0, -0.0004, -0.0005, 0.0005, 0.0015, 2.675, 1e15 / 3, 123456789.0125, -42.5, 1e59,
                         -1e60, 1e300, max, -max, std::numeric_limits<double>::denorm_min(),
                         std::numeric_limits<double>::infinity(), std::nan("")}) {
    EXPECT_EQ(cli::Fixed3(v), PrintfFixed3(v)) << v;
  }
  Worksheet ws;
  ws.Vals[13] = 1e300;  // total floor area: a figure cut to 63 characters
  ws.Vals[14] = -1e-9;  // dwelling volume: rounds to zero, no minus
  ws.Vals[252] = 71.25;
  ws.Opts[opt::kRatingBand] = 3;
  const std::string summary = cli::SummaryText("name", ws);
  std::istringstream lines(summary);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "name");
  std::getline(lines, line);
  char expected[160];
  std::snprintf(expected, sizeof expected, "  %-27s %14s %s", "Total floor area", PrintfFixed3(1e300).c_str(), "m2");
  EXPECT_EQ(line, expected);
  std::getline(lines, line);
  EXPECT_EQ(line, "  Dwelling volume                      0.000 m3");
  EXPECT_NE(summary.find("\n  SAP rating                          71.250 band C\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("\n  Energy cost factor (ECF)             0.000\n"), std::string::npos) << summary;
}

}  // namespace
}  // namespace wendrel
