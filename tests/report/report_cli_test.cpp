// wendrel-calc --report, --report-out and --lang.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/support/temp_folder.h"
#include "cli/run_calc.h"
#include "persistence/text_lines.h"
#include "report_test_support.h"

namespace wendrel::report {
namespace {

using testing::GoldenLines;
using testing::MatchesGolden;
using testing::ReadWholeFile;
using testing::ResourcePath;
using test::TempFolder;

// This is 23 May 2014 at 14:07:31 (tm_year counts from 1900, tm_mon from 0), the time the golden
// reports carry.
std::tm FixedTime() {
  std::tm t{};
  t.tm_year = 2014 - 1900, t.tm_mon = 4, t.tm_mday = 23;
  t.tm_hour = 14, t.tm_min = 7, t.tm_sec = 31;
  return t;
}

// CalcRun holds the exit status and everything written to the two streams.
struct CalcRun {
  int status;
  std::string out, err;
};

// Calc runs the command in-process with string streams and FixedTime as the clock. program_dir is
// where the language file is looked up, which the missing-folder test relies on.
CalcRun Calc(const std::vector<std::string>& args, const std::string& program_dir = WENDREL_RESOURCE_DIR) {
  std::ostringstream out, err;
  const int status = cli::RunCalc(args, out, err, {program_dir, FixedTime});
  return {status, out.str(), err.str()};
}

// A copy of the example dwelling the test may hold (the data file reader
// holds a file exclusively while it reads it).
std::string ExampleCopy(const TempFolder& dir, const std::string& name = "sapdata.dbl") {
  const std::string path = dir.File(name);
  // copy_file with default options throws if the target exists, so each name is copied once per
  // folder.
  std::filesystem::copy_file(ResourcePath("data/sapdata.dbl"), path);
  return path;
}

TEST(ReportCommand, PrintsTheReportOfTheRecalculatedWorksheet) {
  TempFolder dir;
  const CalcRun r = Calc({"--report", ExampleCopy(dir)});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(MatchesGolden(SplitTextLines(r.out), "sapdata_en.txt"));
}

TEST(ReportCommand, InDutchWithCommasAndTheWordsOfOpts20) {
  TempFolder dir;
  // Option 20 set to 1 selects the Dutch yes/no words, as the Dutch golden file expects.
  const CalcRun r = Calc({"--report", "--lang", "nl", "--opt", "20=1", ExampleCopy(dir)});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(MatchesGolden(SplitTextLines(r.out), "sapdata_nl.txt"));
}

TEST(ReportCommand, TakesTheWorksheetsOwnLanguageByDefault) {
  TempFolder dir;
  const std::string file = ExampleCopy(dir);
  // Option 12 set to 1 makes Dutch the worksheet's own language. An explicit --lang en then
  // overrides it, giving "." decimals.
  const CalcRun dutch = Calc({"--report", "--opt", "12=1", "--opt", "20=1", file});
  EXPECT_TRUE(MatchesGolden(SplitTextLines(dutch.out), "sapdata_nl.txt"));
  const CalcRun english = Calc({"--report", "--opt", "12=1", "--lang", "en", file});
  const std::vector<std::string> lines = SplitTextLines(english.out);
  ASSERT_GT(lines.size(), 26u);
  EXPECT_EQ(lines[26], "  Ground floor 1                       42.50        2.50     106.250");
}

TEST(ReportCommand, AppliesSetAndOptBeforeTheReport) {
  TempFolder dir;
  const CalcRun r = Calc({"--report", "--set", "1=50", "--opt", "4=1", ExampleCopy(dir)});
  const std::vector<std::string> lines = SplitTextLines(r.out);
  ASSERT_EQ(lines.size(), 274u) << "the example's three heating rows in use, no secondary system";
  EXPECT_EQ(lines[26], "  Ground floor 1                       50.00        2.50     125.000");
  EXPECT_EQ(lines[87], "  Community heating                       Yes  ");
}

TEST(ReportCommand, WritesTheReportWithCrLfInsteadOfPrinting) {
  TempFolder dir;
  const std::string out = dir.File("report.txt");
  const CalcRun r = Calc({"--report-out", out, ExampleCopy(dir)});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  const std::string written = ReadWholeFile(out);
  EXPECT_TRUE(MatchesGolden(SplitTextLines(written), "sapdata_en.txt"));
  // Rejoining the split lines with CR LF must give back the written bytes exactly.
  EXPECT_EQ(written, JoinLinesCrLf(SplitTextLines(written))) << "every line ends in CR LF";
}

TEST(ReportCommand, ReportsOfSeveralFilesFollowOneAnotherPastABadFile) {
  TempFolder dir;
  const std::string a = ExampleCopy(dir, "a.dbl");
  const std::string b = ExampleCopy(dir, "b.dbl");
  // The missing middle file gives one error line naming it and status 2, while both good reports
  // still print back to back.
  const CalcRun r = Calc({"--report", a, dir.File("missing.dbl"), b});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find("missing.dbl"), std::string::npos) << r.err;
  std::vector<std::string> lines = SplitTextLines(r.out);
  const auto one = static_cast<std::ptrdiff_t>(GoldenLines("sapdata_en.txt").size());
  ASSERT_EQ(lines.size(), 2 * static_cast<std::size_t>(one));
  EXPECT_TRUE(MatchesGolden({lines.begin(), lines.begin() + one}, "sapdata_en.txt"));
  EXPECT_TRUE(MatchesGolden({lines.begin() + one, lines.end()}, "sapdata_en.txt"));

  const std::string out = dir.File("both.txt");
  EXPECT_EQ(Calc({"--report-out", out, a, b}).status, 0);
  // A file written for two worksheets holds the same lines as the two printed reports.
  EXPECT_EQ(ReadWholeFile(out), JoinLinesCrLf(lines));
}

TEST(ReportCommand, AMissingLanguageFileIsOneErrorLinePerWorksheet) {
  TempFolder dir;
  const std::string file = ExampleCopy(dir);
  // With no language file, each worksheet gives its own error line naming data/compe.lng, and
  // nothing is printed.
  const CalcRun r = Calc({"--report", file, file}, dir.File("no-such-folder"));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
  EXPECT_NE(r.err.find("data/compe.lng"), std::string::npos) << r.err;
}

TEST(ReportCommand, BadArgumentsAndUnwritableOutput) {
  TempFolder dir;
  const std::string file = ExampleCopy(dir);
  // An unknown language, an empty output name and a path in a missing folder each fail with status
  // 2 and an error naming the bad value.
  const CalcRun bad_lang = Calc({"--report", "--lang", "fr", file});
  EXPECT_EQ(bad_lang.status, 2);
  EXPECT_NE(bad_lang.err.find("--lang 'fr'"), std::string::npos) << bad_lang.err;

  const CalcRun no_name = Calc({"--report-out", "", file});
  EXPECT_EQ(no_name.status, 2);
  EXPECT_NE(no_name.err.find("--report-out"), std::string::npos) << no_name.err;

  const std::string nowhere = dir.File("no-folder/report.txt");
  const CalcRun unwritable = Calc({"--report-out", nowhere, file});
  EXPECT_EQ(unwritable.status, 2);
  EXPECT_NE(unwritable.err.find(nowhere), std::string::npos) << unwritable.err;

  // No report made: an existing file is left as it was.
  const std::string kept = dir.File("kept.txt");
  // The file is written with CR LF, so it reads back as "old\r\n".
  WriteTextLines(kept, {"old"});
  EXPECT_EQ(Calc({"--report-out", kept, dir.File("missing.dbl")}).status, 2);
  EXPECT_EQ(ReadWholeFile(kept), "old\r\n");
}

}  // namespace
}  // namespace wendrel::report
