/*
 * Tests wendrel-calc run in the test's own process through Calc, which returns the exit status and
 * both output streams. WriteSample stores small uncalculated worksheets in a temporary folder, and
 * the tests run them through the summary, CSV and --boxes outputs, together with --set, --opt,
 * --text and --write. Several tests compare a file's bytes before and after a run to prove that a
 * bad argument stops everything before any calculation, output or write. The last tests cover how
 * error lines escape control characters and how numbers beyond the double range are decided.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "tests/cli/cli_run.h"
#include "persistence/data_file.h"
#include "tests/support/temp_folder.h"
#include "cli/text_fields.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/environmental_impact.h"

namespace wendrel {
namespace {

using test::ReadBytes;
using test::TempFolder;

using cli::run_support::Calc;
using CalcRun = cli::run_support::CliRun;

// Box 1 takes the floor area and box 2 is 2.5, so an area of 100 gives the 250.000 volume seen in
// the CSV row. The file is written without calculation, which is why --no-calc later shows box 13
// as 0.
std::string WriteSample(const TempFolder& dir, const std::string& name, double area) {
  Worksheet ws;
  ws.Vals[1] = area, ws.Vals[2] = 2.5, ws.Vals[300] = 80, ws.Vals[220] = 3;
  const std::string path = dir.File(name);
  EXPECT_TRUE(WriteDataFile(path, ws).ok);
  return path;
}

TEST(CommandLine, SummaryShowsTheKeyFiguresOfEachFile) {
  TempFolder dir;
  const std::string a = WriteSample(dir, "a.dbl", 100);
  const CalcRun r = Calc({a});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find(a + "\n"), std::string::npos);
  // Finds the summary line for the floor area and checks only its end, since the label is padded
  // to a width.
  const auto line = r.out.find("  Total floor area ");
  ASSERT_NE(line, std::string::npos) << r.out;
  const std::string text = r.out.substr(line, r.out.find('\n', line) - line);
  EXPECT_TRUE(text.ends_with(" 100.000 m2")) << text;
  EXPECT_NE(r.out.find("SAP rating"), std::string::npos);
  EXPECT_NE(r.out.find("band "), std::string::npos);
}

TEST(CommandLine, CsvHasAHeaderAndOneRowPerFileWithQuotedNames) {
  TempFolder dir;
  const std::string a = WriteSample(dir, "a.dbl", 100);
  // The comma in this file name forces quotes around it in the CSV row, while a's name stays bare.
  const std::string b = WriteSample(dir, "b,c.dbl", 50);
  const CalcRun r = Calc({"--csv", a, b});
  ASSERT_EQ(r.status, 0);
  std::istringstream lines(r.out);
  std::string header, row1, row2, extra;
  std::getline(lines, header);
  std::getline(lines, row1);
  std::getline(lines, row2);
  EXPECT_FALSE(std::getline(lines, extra));
  EXPECT_EQ(header.rfind("file,total_floor_area_m2,dwelling_volume_m3,", 0), 0u);
  EXPECT_NE(header.find(",sap_rating,band,co2_kg_per_year,co2_kg_per_m2_year"), std::string::npos);
  EXPECT_EQ(row1.rfind(a + ",100.000,250.000,", 0), 0u) << row1;
  EXPECT_EQ(row2.rfind("\"" + b + "\",50.000,", 0), 0u) << row2;
}

// The environmental impact rating comes after the columns the CSV always had:
// its value, whole-number rating and band, all three empty without a floor area.
TEST(CommandLine, CsvEndsWithTheEnvironmentalImpactRatingEmptyWithoutAFloorArea) {
  TempFolder dir;
  const std::string example = std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl";
  const std::string none = WriteSample(dir, "none.dbl", 0);
  const CalcRun r = Calc({"--csv", example, none});
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string header, rated, unrated;
  std::getline(lines, header);
  std::getline(lines, rated);
  std::getline(lines, unrated);
  EXPECT_TRUE(header.ends_with(",sap_rating,band,co2_kg_per_year,co2_kg_per_m2_year,"
                               "environmental_impact,environmental_impact_rating,environmental_impact_band"))
      << header;
  Worksheet ws;
  ASSERT_TRUE(ReadDataFile(example, ws).ok);
  CalcWorksheet(ws);
  const EnvironmentalImpact ei = EnvironmentalImpactOf(ws);
  ASSERT_TRUE(ei.known);
  // The expected figures come from calculating the example afresh. "?ABCDEFG"[band] turns band 3
  // into 'C', and the row must end with the CO2 per m2, the impact value, the whole-number rating
  // and that letter.
  EXPECT_TRUE(rated.ends_with("," + cli::Fixed3(ws.Vals[box::kCo2EmissionRate]) + "," + cli::Fixed3(ei.value) + "," +
                              std::to_string(ei.rating) + "," + "?ABCDEFG"[ei.band]))
      << rated;
  // Without a floor area the three impact fields are empty. The comma count still matches the
  // header, so every column stays in line.
  EXPECT_TRUE(unrated.ends_with(",,,")) << unrated;
  EXPECT_EQ(std::count(unrated.begin(), unrated.end(), ','), std::count(header.begin(), header.end(), ','));
}

TEST(CommandLine, BoxesListEveryBoxAndOptionReadingBackExactly) {
  // Each line counts 1, and the one line each check looks for adds 1000 more. 1400 therefore means
  // 400 box lines with "1\t0.1" among them exactly once, and 1200 means 200 option lines with "opt
  // 37\t2" once.
  const CalcRun r = Calc({"--new", "--boxes", "--set", "1=0.1", "--opt", "37=2"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string line;
  int boxes = 0, opts = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("opt ", 0) == 0) {
      ++opts;
      if (line == "opt 37\t2") opts += 1000;
    } else {
      ++boxes;
      if (line == "1\t0.1") boxes += 1000;
    }
  }
  EXPECT_EQ(boxes, 1400);
  EXPECT_EQ(opts, 1200);
}

TEST(CommandLine, SetAppliesBeforeTheCalculationAndNoCalcPrintsTheFileAsStored) {
  TempFolder dir;
  const std::string a = WriteSample(dir, "a.dbl", 100);  // stored without calculation
  const CalcRun stored = Calc({"--no-calc", "--boxes", a});
  // Stored uncalculated, box 13 is 0. Once calculated with box 4 set to 20, it holds 100 + 20 =
  // 120.
  EXPECT_NE(stored.out.find("\n13\t0\n"), std::string::npos);
  const CalcRun changed = Calc({"--boxes", "--set", "4=20", "--set", "5=2.5", a});
  EXPECT_NE(changed.out.find("\n13\t120\n"), std::string::npos);
}

struct ChoiceCase {
  const char* what;
  std::vector<std::string> args;
  const char* line;  // a line the --boxes output must hold
};

// The water heater and thermal bridging choices and their typed boxes are
// reached by --set and --opt and shown by --boxes (sample: 100 m2, 80 % boiler;
// its elements have no area, so a floor of 100 m2 is added for line 34).
TEST(CommandLine, SetAndOptReachTheWaterHeaterAndThermalBridging) {
  TempFolder dir;
  const std::string a = WriteSample(dir, "a.dbl", 100);
  const ChoiceCase cases[] = {
      {"main system heats the water", {}, "\n201\t80\n"},
      {"separate water heater", {"--opt", "38=2", "--set", "212=100"}, "\n201\t100\n"},
      {"the choice is listed", {"--opt", "38=2"}, "\nopt 38\t2\n"},
      {"default y", {"--set", "57=100"}, "\n77\t15\n"},
      {"accredited details", {"--set", "57=100", "--opt", "39=1"}, "\n77\t8\n"},
      {"sum of length x psi typed", {"--set", "57=100", "--opt", "39=3", "--set", "82=12.5"}, "\n77\t12.5\n"},
      {"the typed box is listed", {"--set", "82=12.5"}, "\n82\t12.5\n"},
      {"row 4c points on line 83", {"--set", "306=-5", "--set", "307=-5", "--set", "308=1"}, "\n197\t75\n"},
      {"row 4c points on line 86", {"--set", "306=-5", "--set", "307=-5", "--set", "308=1"}, "\n201\t75\n"},
      {"row 4c factor on line 83", {"--set", "306=110", "--set", "307=105", "--set", "308=2"}, "\n197\t88\n"},
  };
  // Every case runs on the same untouched file, with its own options first and the file last.
  for (const ChoiceCase& c : cases) {
    std::vector<std::string> args{"--boxes"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back(a);
    const CalcRun r = Calc(args);
    ASSERT_EQ(r.status, 0) << c.what << ": " << r.err;
    EXPECT_NE(r.out.find(c.line), std::string::npos) << c.what;
  }
}

TEST(CommandLine, WriteSavesTheRecalculatedWorksheet) {
  TempFolder dir;
  const std::string a = WriteSample(dir, "a.dbl", 100);
  const std::string out = dir.File("out.dbl");
  // --set and --text apply before the calculation and --write saves the result at the full data
  // file size. Calculating the saved sheet again changes nothing, which shows it was written
  // already calculated.
  const CalcRun r = Calc({a, "--set", "1=80", "--text", "2=Test house", "--write", out});
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(ReadBytes(out).size(), kDataFileSize);
  Worksheet ws;
  ASSERT_TRUE(ReadDataFile(out, ws).ok);
  EXPECT_EQ(ws.Vals[1], 80);
  EXPECT_EQ(ws.Vals[13], 80);
  EXPECT_EQ(ws.ProjData[2].Text(), "Test house");
  Worksheet again = ws;
  CalcWorksheet(again);
  EXPECT_EQ(again, ws);
}

TEST(CommandLine, UnreadableFileIsReportedAndTheBatchGoesOn) {
  TempFolder dir;
  const std::string a = WriteSample(dir, "a.dbl", 100);
  const std::string missing = dir.File("missing.dbl");
  // The missing file gives exactly one error line and status 2, but the readable file after it is
  // still calculated and listed.
  const CalcRun r = Calc({"--csv", missing, a});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.rfind("wendrel-calc: " + missing + ": ", 0), 0u) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
  EXPECT_NE(r.out.find(a + ",100.000"), std::string::npos);
}

// A bad argument stops the run before any output: the rating of the file
// without the change asked for must not pass for the changed one.
TEST(CommandLine, BadArgumentsGiveOneLineNamingThemAndStopWithExitStatus2) {
  TempFolder dir;
  const std::string a = WriteSample(dir, "a.dbl", 100);
  const std::vector<std::vector<std::string>> cases = {
      {"--set"},           {"--set", "0=1"},     {"--set", "401=1"}, {"--set", "1=abc"},
      {"--set", "1=1,5"},  {"--set", "=5"},      {"--opt", "1=1.5"}, {"--opt", "201=1"},
      {"--opt", "3="},     {"--text", "101=x"},  {"--bogus"},        {"--write"},
      {"--lang", "fr"},    {"--vary", "61=0:1:1", "--json"},             {"--describe"},
  };
  for (const auto& bad : cases) {
    std::vector<std::string> args = bad;
    args.push_back(a);
    // Single-word cases other than --bogus are options that need a value. Putting them after the
    // file leaves nothing to take as their value.
    if (bad.size() == 1 && bad[0] != "--bogus") args = {a, bad[0]};  // option without value
    const CalcRun r = Calc(args);
    EXPECT_EQ(r.status, 2) << bad[0];
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // The message must name the bad value when the case has one, else the option itself.
    const std::string named = bad.size() == 2 ? bad[1] : bad[0];
    EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << "nothing is calculated or printed";
  }
}

TEST(CommandLine, NothingToDoOrWriteWithSeveralFilesIsAnError) {
  EXPECT_EQ(Calc({}).status, 2);
  TempFolder dir;
  const std::string a = WriteSample(dir, "a.dbl", 100);
  // Naming the same file twice counts as several files, and --write can't choose which one to
  // save.
  const CalcRun r = Calc({a, a, "--write", dir.File("x.dbl")});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--write"), std::string::npos);
  EXPECT_EQ(Calc({"--help"}).status, 0);
}

TEST(CommandLine, EmptyFileNameIsABadArgumentAndNeverWritesABlankWorksheet) {
  TempFolder dir;
  const std::string house = WriteSample(dir, "house.dbl", 100);
  const auto before = ReadBytes(house);
  // An empty name counts as a bad argument wherever it stands, after "--" too. It must never be
  // read as a new blank worksheet that --write could save over the house.
  const std::vector<std::vector<std::string>> cases = {
      {"", "--write", house},
      {"--", "", "--write", house},
      {"--set", "1=5", "", "--write", house},
      {"", house},
  };
  for (const auto& args : cases) {
    const CalcRun r = Calc(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("empty file name"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("(new worksheet)"), std::string::npos) << r.out;
    EXPECT_EQ(ReadBytes(house), before) << "the dwelling is untouched";
  }
  const CalcRun empty_write = Calc({house, "--write", ""});
  EXPECT_EQ(empty_write.status, 2);
  EXPECT_NE(empty_write.err.find("--write needs a file name"), std::string::npos);
}

TEST(CommandLine, BadArgumentMeansNothingIsWritten) {
  TempFolder dir;
  const std::string house = WriteSample(dir, "house.dbl", 100);
  const auto before = ReadBytes(house);
  // The first --set is good, but the bad second one stops the run, so nothing is calculated,
  // printed or written over the house.
  const CalcRun r = Calc({house, "--set", "1=80", "--set", "2=abc", "--write", house});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("bad --set '2=abc'"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(ReadBytes(house), before);
}

TEST(CommandLine, HelpWithABadArgumentShowsTheUsageAndNamesTheArgument) {
  // --help still prints the usage to stdout, but the bad argument sets status 2 and gets its own
  // line on stderr.
  const CalcRun r = Calc({"--help", "--bogus"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "wendrel-calc: unknown option '--bogus'\n");
  EXPECT_NE(r.out.find("Usage: wendrel-calc"), std::string::npos);
}

TEST(CommandLine, EveryErrorIsOneLineWithLineBreaksEscaped) {
  TempFolder dir;
  const std::string a = WriteSample(dir, "a.dbl", 100);
  // Newlines and carriage returns in names and values are shown escaped as \n and \r, other
  // control characters as \x01 or \t, and a backslash is doubled. Each error stays one line with
  // no raw \r in it.
  const std::string missing = dir.File("no\nsuch\r.dbl");
  struct Case {
    std::vector<std::string> args;
    std::string shown;  // how the argument appears in the message
  } cases[] = {
      {{"--bo\ngus", a}, "--bo\\ngus"},
      {{"--set", "1=\n2", a}, "1=\\n2"},
      {{"--opt", "3=\r\n1", a}, "3=\\r\\n1"},
      {{"--text", "0=a\nb", a}, "0=a\\nb"},
      {{"--set", "1=\x01\t\\", a}, "1=\\x01\\t\\\\"},
      {{missing}, "no\\nsuch\\r.dbl"},
      {{a, "--write", dir.File("no/such\nfolder.dbl")}, "such\\nfolder.dbl"},
  };
  for (const Case& c : cases) {
    const CalcRun r = Calc(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.find('\r'), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.shown), std::string::npos) << r.err;
  }
}

TEST(CommandLine, NumbersBeyondTheDoubleRangeAreDecidedByValue) {
  const std::string zeros310(310, '0');
  const std::string zeros324(324, '0');
  // "1" with 310 zeros then "e-1" is 10^309, past the largest double, so it is refused. 10^-325,
  // written here both ways, lies below the smallest denormal and is taken as 0.
  const CalcRun huge = Calc({"--new", "--set", "1=1" + zeros310 + "e-1"});
  EXPECT_EQ(huge.status, 2);
  EXPECT_NE(huge.err.find("bad --set"), std::string::npos);
  const CalcRun tiny = Calc({"--new", "--no-calc", "--boxes", "--set", "1=0." + zeros324 + "1",
                             "--set", "2=1e-325"});
  EXPECT_EQ(tiny.status, 0) << tiny.err;
  EXPECT_NE(tiny.out.find("1\t0\n2\t0\n"), std::string::npos);
}

TEST(CommandLine, ShippedExampleWorksheetIsCompleteAndStable) {
  const std::string example = std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl";
  Worksheet ws;
  ASSERT_TRUE(ReadDataFile(example, ws).ok);
  // The example is compared with a copy of itself after calculation, so any change to the
  // calculation shows up here as a stale example file.
  const Worksheet stored = ws;
  CalcWorksheet(ws);
  EXPECT_EQ(ws, stored) << "the example is stored recalculated";
  EXPECT_GT(ws.Vals[13], 0);
  EXPECT_GT(ws.Vals[289], 0) << "CO2 emissions";
  // Box 252 is the SAP rating that the summary prints.
  EXPECT_GT(ws.Vals[252], 1);
  EXPECT_FALSE(ws.ProjData[2].Text().empty());
}

}  // namespace
}  // namespace wendrel
