// The energy for lighting (boxes 235 and 280) on the command line: --new
// works it out, --set types it, --vary and --compare follow it, and the
// low-energy lamps measure counts C1 once however the figure was found.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/cli/cli_run.h"
#include "persistence/data_file.h"
#include "tests/support/temp_folder.h"
#include "variants/improve.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/lighting_energy.h"

namespace wendrel::cli {
namespace {

using run_support::Calc;
using run_support::CliRun;
using run_support::kExample;

// A line "N<TAB>value" or "opt N<TAB>value" of --boxes.
std::string BoxesLine(const std::string& out, const std::string& key) {
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key + '\t', 0) == 0) return line.substr(key.size() + 1);
  return "(none)";
}

TEST(LightingCommandLine, NewWorksOutSetTypesAndAnOlderFileKeepsItsFigure) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* mode;        // opt 101 afterwards
    const char* lighting;    // box 235 afterwards; "" for worked out
  };
  const Case cases[] = {
      {"new worksheet", {"--new", "--set", "1=48", "--set", "2=2.4"}, "2", ""},
      {"new, typed", {"--new", "--set", "1=48", "--set", "235=400"}, "1", "400"},
      {"older file typed", {kExample, "--set", "1=60"}, "0", "560"},
      {"older file set to worked out", {kExample, "--opt", "101=2"}, "2", ""},
      {"typed in the CO2 box", {kExample, "--set", "280=300"}, "1", "560"},
      {"set after worked out", {kExample, "--set", "235=612.5"}, "1", "612.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.args;
    args.push_back("--boxes");
    const CliRun r = Calc(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(BoxesLine(r.out, "opt 101"), c.mode);
    if (*c.lighting != '\0') {
      EXPECT_EQ(BoxesLine(r.out, "235"), c.lighting);
      continue;
    }
    EXPECT_NE(BoxesLine(r.out, "235"), "0");
    EXPECT_EQ(BoxesLine(r.out, "235"), BoxesLine(r.out, "280"));
  }
}

TEST(LightingCommandLine, TheWorkedOutFigureFollowsTheWorksheet) {
  Worksheet ws;
  ws.Opts[opt::kLightingEnergyMode] = static_cast<std::int32_t>(LightingEnergyMode::WorkedOut);
  ws.Vals[1] = 48;
  ws.Vals[2] = 2.4;
  CalcWorksheet(ws);
  const CliRun r = Calc({"--new", "--set", "1=48", "--set", "2=2.4", "--boxes"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(std::stod(BoxesLine(r.out, "235")), ws.Vals[235]);
}

TEST(LightingCommandLine, VaryingTheFigureTypesItAndTheFloorAreaMovesAWorkedOutOne) {
  // 235 varied on a worked-out worksheet: each row its own cost.
  const CliRun typed = Calc({"--opt", "101=2", "--vary", "235=0:1000:500", "--csv", kExample});
  ASSERT_EQ(typed.status, 0) << typed.err;
  // Box 1 varied: the worked-out figure moves with it; the typed one not.
  const CliRun worked = Calc({"--opt", "101=2", "--vary", "1=40:60:20", "--csv", kExample});
  const CliRun kept = Calc({"--vary", "1=40:60:20", "--csv", kExample});
  ASSERT_EQ(worked.status, 0) << worked.err;
  ASSERT_EQ(kept.status, 0) << kept.err;
  // Each row without its first column, the value varied.
  const auto rows = [](const std::string& csv) {
    std::vector<std::string> lines;
    std::istringstream in(csv);
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find(',')));
    return lines;
  };
  const std::vector<std::string> t = rows(typed.out);
  ASSERT_EQ(t.size(), 4u) << typed.out;
  EXPECT_NE(t[1], t[2]);
  EXPECT_NE(t[2], t[3]);
  const std::vector<std::string> w = rows(worked.out), k = rows(kept.out);
  ASSERT_EQ(w.size(), 3u);
  ASSERT_EQ(k.size(), 3u);
  EXPECT_NE(w[1], k[1]) << "the worked-out figure for 82.5 m2 is not 560";
}

TEST(LightingCommandLine, CompareListsTheFloorAreaNotTheFigureItMoves) {
  test::TempFolder folder;
  const std::string worked = folder / "worked.dbl";
  ASSERT_EQ(Calc({kExample, "--opt", "101=2", "--write", worked}).status, 0);
  const CliRun r = Calc({"--compare", worked, worked, "--set", "1=60"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("box 1 "), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("box 235"), std::string::npos) << r.out;
  const CliRun typed = Calc({"--compare", worked, worked, "--set", "235=700"});
  EXPECT_NE(typed.out.find("box 235"), std::string::npos) << typed.out;
  EXPECT_NE(typed.out.find("option 101"), std::string::npos) << "worked out against typed";
}

// Low-energy lamps in every outlet: C1 0.75 -> 0.5 once, whether the figure
// was typed (scaled by the measure) or worked out (by the recalculation).
TEST(LightingCommandLine, TheLowEnergyLampsMeasureCountsC1Once) {
  const MeasureList list = ParseMeasures({"Lamps | box 109 < box 108 | set 109=box 108, lighting"}, "test");
  ASSERT_TRUE(list.errors.empty());
  for (const bool typed : {true, false}) {
    SCOPED_TRACE(typed ? "typed" : "worked out");
    Worksheet ws;
    ASSERT_TRUE(ReadDataFile(kExample, ws).ok);
    SetLightingEnergyTyped(ws, typed);
    CalcWorksheet(ws);
    const double before = ws.Vals[235];
    const variants::Improvements im = variants::ImproveWorksheet(ws, list.measures);
    ASSERT_EQ(im.steps.size(), 1u);
    EXPECT_NEAR(im.improved.Vals[235], before * 0.5 / 0.75, 1e-9);
    EXPECT_NEAR(im.improved.Vals[280], before * 0.5 / 0.75, 1e-9);
    EXPECT_EQ(LightingEnergyTyped(im.improved), typed);
  }
}

}  // namespace
}  // namespace wendrel::cli
