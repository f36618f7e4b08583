// The recommended improvements: the measures tried in the file's order on
// the worksheet as improved so far, the potential rating, and what
// wendrel-calc --improve prints in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/temp_folder.h"
#include "cli/improve_text.h"
#include "cli/run_calc.h"
#include "cli/text_fields.h"
#include "report/json_export.h"
#include "persistence/data_file.h"
#include "variants/improve.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/environmental_impact.h"

namespace wendrel::cli {
namespace {

using test::TempFolder;
using variants::ImproveWorksheet;
using variants::Improvements;

const std::string kResources = WENDREL_RESOURCE_DIR;

Worksheet Example() {
  Worksheet ws;
  EXPECT_TRUE(ReadDataFile(kResources + "/data/sapdata.dbl", ws).ok);
  return ws;
}

std::vector<Measure> Measures(const std::vector<std::string>& lines) {
  const MeasureList list = ParseMeasures(lines, "test");
  EXPECT_TRUE(list.errors.empty());
  return list.measures;
}

std::vector<Measure> ShippedMeasures(const char* name) {
  const MeasureList list = ReadMeasuresFile(kResources + "/data/" + name);
  EXPECT_TRUE(list.read && list.errors.empty()) << name;
  return list.measures;
}

TEST(Improvements, EachMeasureCountsWithTheOnesBeforeItAndTheInputIsLeftAlone) {
  Worksheet ws = Example();
  ws.Vals[61] = 1.6;  // an unfilled cavity
  const Worksheet before = ws;
  const Improvements im = ImproveWorksheet(
      ws, Measures({"Walls | box 61 > 0.5 | set 61=0.5", "Draughts | box 31 < 100 | set 31=100",
                    "Roof | box 67 > 0.1 | set 67=0.1"}));
  EXPECT_EQ(ws, before) << "the worksheet given is never changed";
  ASSERT_EQ(im.steps.size(), 2u) << "the example is fully draught-stripped";
  EXPECT_EQ(im.steps[0].name, "Walls");
  EXPECT_EQ(im.steps[1].name, "Roof");
  EXPECT_EQ(im.steps[1].line, 3);

  // Each step is the worksheet with that measure and every earlier one.
  Worksheet walls = before;
  walls.Vals[61] = 0.5;
  CalcWorksheet(walls);
  Worksheet both = walls;
  both.Vals[67] = 0.1;
  CalcWorksheet(both);
  Worksheet current = before;
  CalcWorksheet(current);
  EXPECT_EQ(im.current.sap, current.Vals[252]);
  EXPECT_EQ(im.steps[0].after.sap, walls.Vals[252]);
  EXPECT_EQ(im.steps[1].after.sap, both.Vals[252]);
  EXPECT_EQ(im.steps[1].cost_change, both.Vals[245] - current.Vals[245]) << "cumulative, from the current worksheet";
  EXPECT_EQ(im.steps[1].co2_change, both.Vals[289] - current.Vals[289]);
  EXPECT_EQ(im.potential.sap, both.Vals[252]);
  EXPECT_EQ(im.improved.Vals[61], 0.5);
  EXPECT_EQ(im.improved.Vals[67], 0.1);
}

TEST(Improvements, AMeasureAnEarlierOneMadeNeedlessIsLeftOut) {
  const Improvements im = ImproveWorksheet(
      Example(), Measures({"Condensing boiler | box 300 < 84 | set 300=84",
                           "Better boiler | box 300 < 80 | set 300=80",
                           "Solar only with an old boiler | box 300 < 84 AND opt 37 = 0 | opt 37=2"}));
  ASSERT_EQ(im.steps.size(), 1u);
  EXPECT_EQ(im.steps[0].name, "Condensing boiler");
}

// Draught-stripping counts for nothing once the air permeability is
// measured (line 18 then follows the pressure test): such a measure is no
// step of the list, but it is named in a line under it.
TEST(Improvements, AMeasureThatChangesNothingIsLeftOutAndTheOthersStayAsTheyWere) {
  Worksheet tested = Example();
  tested.Vals[31] = 50;  // half the windows draught-stripped
  tested.Vals[35] = 5;   // a pressure test: 5 m³/(h·m²) at 50 Pa
  const std::vector<Measure> measures = Measures({"Walls | box 61 > 0.2 | set 61=0.2",
                                                  "Draughts | box 31 < 100 | set 31=100",
                                                  "Roof | box 67 > 0.1 | set 67=0.1"});
  const Improvements im = ImproveWorksheet(tested, measures);
  ASSERT_EQ(im.steps.size(), 2u);
  EXPECT_EQ(im.steps[0].name, "Walls");
  EXPECT_EQ(im.steps[1].name, "Roof");
  EXPECT_EQ(im.left_out, std::vector<std::string>{"Draughts"});
  EXPECT_EQ(im.improved.Vals[31], 100) << "made all the same";

  // Without the pressure test the same measure counts, and nothing is left out.
  Worksheet untested = tested;
  untested.Vals[35] = 0;
  const Improvements counted = ImproveWorksheet(untested, measures);
  ASSERT_EQ(counted.steps.size(), 3u);
  EXPECT_EQ(counted.steps[1].name, "Draughts");
  EXPECT_TRUE(counted.left_out.empty());

  // The potential rating is that of every measure that applies.
  Worksheet all = tested;
  all.Vals[61] = 0.2;
  all.Vals[31] = 100;
  all.Vals[67] = 0.1;
  CalcWorksheet(all);
  EXPECT_EQ(im.potential.sap, all.Vals[252]);
  EXPECT_EQ(im.steps[1].after.sap, all.Vals[252]);
}

TEST(Improvements, LowEnergyLampsScaleTheLightingEnergyByAppendixL) {
  // The example: 6 of 12 outlets low-energy, 560 kWh typed; C1 goes from 0.75 to 0.5.
  const Improvements im =
      ImproveWorksheet(Example(), Measures({"Lamps | box 109 < box 108 | set 109=box 108, lighting"}));
  ASSERT_EQ(im.steps.size(), 1u);
  EXPECT_EQ(im.improved.Vals[109], 12);
  EXPECT_NEAR(im.improved.Vals[235], 560 * 0.5 / 0.75, 1e-9);
  EXPECT_NEAR(im.improved.Vals[280], 560 * 0.5 / 0.75, 1e-9);
  EXPECT_LT(im.steps[0].cost_change, 0);
}

TEST(Improvements, TheShippedMeasuresRaiseTheExampleInBothLanguages) {
  for (const char* file : {"measures.txt", "measuresn.txt"}) {
    SCOPED_TRACE(file);
    const Improvements im = ImproveWorksheet(Example(), ShippedMeasures(file));
    ASSERT_FALSE(im.steps.empty());
    EXPECT_GE(im.potential.sap, im.current.sap);
    double sap = im.current.sap;
    for (const variants::ImprovementStep& step : im.steps) {
      EXPECT_GT(step.after.sap, sap) << step.name << " improves the rating";
      sap = step.after.sap;
    }
  }
  // A poor house: every shipped measure applies and each one helps.
  Worksheet poor = Example();
  for (const auto& [box, value] : std::initializer_list<std::pair<int, double>>{
           {67, 0.4}, {61, 1.6}, {31, 50}, {93, 0.1425}, {95, 0.78}, {99, 1220}, {311, 1}, {312, 1}, {313, 0.6},
           {49, 4.8}, {300, 66}})
    poor.Vals[box] = value;
  const std::vector<Measure> shipped = ShippedMeasures("measures.txt");
  const Improvements im = ImproveWorksheet(poor, shipped);
  EXPECT_EQ(im.steps.size(), 12u) << "each measure once, one line of each with variants";
  double sap = im.current.sap;
  for (const variants::ImprovementStep& step : im.steps) {
    EXPECT_GT(step.after.sap, sap) << step.name;
    sap = step.after.sap;
  }
}

// Each step of the shipped list on the example carries the ratings of the
// example with that measure and every one above it: the same list cut after
// the step has it as its potential, SAP and environmental impact alike. The
// typical saving is the step's own, so the savings add up to the change of
// cost; the groups come lower, higher, further.
TEST(Improvements, TheShippedListsCumulativeRatingsAreThoseOfTheListCutAfterEachStep) {
  Worksheet ws = Example();
  ws.Vals[49] = 4.8;  // single glazing, so that a higher-cost measure applies as well
  for (const char* file : {"measures.txt", "measuresn.txt"}) {
    SCOPED_TRACE(file);
    const std::vector<Measure> shipped = ShippedMeasures(file);
    const Improvements im = ImproveWorksheet(ws, shipped);
    ASSERT_GE(im.steps.size(), 3u);
    EXPECT_EQ(im.steps.back().group, MeasureGroup::Further);
    EXPECT_EQ(im.current_impact.rating, EnvironmentalImpactOf(im.current.co2, ws.Vals[13]).rating);
    double savings = 0;
    int group = 0;
    for (const variants::ImprovementStep& step : im.steps) {
      SCOPED_TRACE(step.name);
      EXPECT_GE(static_cast<int>(step.group), group);
      group = static_cast<int>(step.group);
      std::vector<Measure> upto;
      for (const Measure& m : shipped)
        if (static_cast<int>(m.group) < group || (m.group == step.group && m.line <= step.line)) upto.push_back(m);
      const Improvements cut = ImproveWorksheet(ws, upto);
      EXPECT_EQ(cut.potential.sap, step.after.sap);
      EXPECT_EQ(cut.potential.band, step.after.band);
      EXPECT_EQ(cut.potential_impact.value, step.impact_after.value);
      EXPECT_EQ(cut.potential_impact.band, step.impact_after.band);
      EXPECT_TRUE(step.cost.has_value());
      savings += step.saving;
    }
    EXPECT_NEAR(savings, im.current.cost - im.potential.cost, 1e-9);
    EXPECT_EQ(im.potential_impact.value, im.steps.back().impact_after.value);
    EXPECT_GT(im.potential_impact.value, im.current_impact.value);
  }
}

struct CalcRun {
  int status;
  std::string out, err;
};

CalcRun Calc(const std::vector<std::string>& args, const std::string& program_dir = kResources) {
  std::ostringstream out, err;
  const int status = RunCalc(args, out, err, {program_dir, [] { return std::tm{}; }});
  return {status, out.str(), err.str()};
}

TEST(ImproveCommand, ListsTheMeasuresWithThePotentialRatingInEitherLanguage) {
  const std::string example = kResources + "/data/sapdata.dbl";
  const CalcRun en = Calc({"--improve", "--lang", "en", example});
  EXPECT_EQ(en.status, 0) << en.err;
  EXPECT_EQ(en.err, "");
  EXPECT_NE(en.out.find("Recommended improvements"), std::string::npos);
  EXPECT_NE(en.out.find("1. Low-energy lighting in all fixed outlets"), std::string::npos);
  EXPECT_NE(en.out.find("Condensing boiler"), std::string::npos);
  EXPECT_NE(en.out.find("Potential rating"), std::string::npos);
  const CalcRun nl = Calc({"--improve", "--lang", "nl", example});
  EXPECT_EQ(nl.status, 0) << nl.err;
  EXPECT_NE(nl.out.find("Aanbevolen maatregelen"), std::string::npos);
  EXPECT_NE(nl.out.find("HR-ketel"), std::string::npos);
  EXPECT_NE(nl.out.find("Haalbare SAP-score"), std::string::npos);

  // The CSV rows carry the same figures as the list worked out here.
  const Improvements im = ImproveWorksheet(Example(), ShippedMeasures("measures.txt"));
  const CalcRun csv = Calc({"--improve", "--csv", "--lang", "en", example});
  std::istringstream lines(csv.out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, ImprovementsCsvHeader().substr(0, ImprovementsCsvHeader().size() - 1));
  std::vector<std::string> rows;
  while (std::getline(lines, line)) rows.push_back(line);
  ASSERT_EQ(rows.size(), im.steps.size() + 2);
  EXPECT_EQ(rows.front().substr(rows.front().find(",current,")), ",current,Current rating," +
                                                                     Fixed3(im.current.sap) + "," + im.current.band +
                                                                     "," + Fixed3(im.current.cost) + "," +
                                                                     Fixed3(im.current.co2) + ",0.000,0.000");
  EXPECT_NE(rows.back().find(",potential,Potential rating," + Fixed3(im.potential.sap) + ","), std::string::npos);
  EXPECT_NE(rows[1].find(",1,Low-energy lighting in all fixed outlets," + Fixed3(im.steps[0].after.sap)),
            std::string::npos);
}

TEST(ImproveCommand, NamesTheMeasuresLeftOutInALineUnderTheListInEitherLanguage) {
  const std::string example = kResources + "/data/sapdata.dbl";
  const struct {
    const char* language;
    const char* line;
    const char* measure;
  } cases[] = {{"en", "  Left out, as they change nothing for this dwelling: Draught-proofing of windows and doors\n",
                "Draught-proofing"},
               {"nl", "  Weggelaten, omdat ze voor deze woning niets veranderen: Tochtwering", "Tochtwering"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const CalcRun r = Calc({"--improve", "--lang", c.language, "--set", "31=50", "--set", "35=5", example});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::size_t line = r.out.find(c.line);
    ASSERT_NE(line, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(c.measure), line + r.out.substr(line).find(c.measure)) << "named only in that line";
    EXPECT_LT(r.out.find(c.language == std::string("en") ? "Potential rating" : "Haalbare SAP-score"), line)
        << "under the list";
    // Without the pressure test it is a step, and there is no such line.
    const CalcRun counted = Calc({"--improve", "--lang", c.language, "--set", "31=50", example});
    EXPECT_EQ(counted.out.find(c.line), std::string::npos);
    EXPECT_NE(counted.out.find(c.measure), std::string::npos);
  }
}

TEST(ImproveCommand, EditingTheMeasuresFileChangesTheListAndABadLineIsNamed) {
  TempFolder dir;
  std::filesystem::create_directories(dir.File("data"));
  {
    std::ofstream f(dir.File("data/measures.txt"));
    f << "# my own\nThicker walls | box 61 > 0.2 | set 61=0.2\nBroken line\nBetter glass | box 49 > 1.5 | set 49=1.5\n";
  }
  const CalcRun r = Calc({"--improve", "--lang", "en", kResources + "/data/sapdata.dbl"}, dir.File(""));
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("data/measures.txt:3: not NAME | CONDITION | SETTINGS: Broken line"), std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.rfind("wendrel-calc: warning: ", 0), 0u) << "a line left out is a warning: " << r.err;
  EXPECT_NE(r.out.find("1. Thicker walls"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("2. Better glass"), std::string::npos);
  EXPECT_EQ(r.out.find("Condensing boiler"), std::string::npos);

  // No measures file: said once, exit status 2.
  std::filesystem::remove(dir.File("data/measures.txt"));
  const CalcRun missing = Calc({"--improve", "--lang", "en", kResources + "/data/sapdata.dbl"}, dir.File(""));
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("Cannot read the measures file: "), std::string::npos);
  EXPECT_EQ(missing.out, "");
}

// --improve --json: the figures of the list worked out here, each step with
// its group, indicative cost, typical saving and both ratings after it, and
// the environmental impact rating current and potential; an array for
// several inputs. The text gains one line with the environmental impact
// rating under the list, its other lines as they were.
TEST(ImproveCommand, JsonCarriesGroupsCostsSavingsAndBothRatingsAndTheTextAddsTheImpactLine) {
  Worksheet ws = Example();
  ws.Vals[49] = 4.8;  // single glazing: a higher-cost measure applies as well
  TempFolder dir;
  const std::string file = dir.File("single.dbl");
  ASSERT_TRUE(WriteDataFile(file, ws).ok);
  const Improvements im = ImproveWorksheet(ws, ShippedMeasures("measures.txt"));
  ASSERT_GE(im.steps.size(), 3u);

  const CalcRun r = Calc({"--improve", "--json", "--lang", "en", file});
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json doc = nlohmann::json::parse(r.out);
  EXPECT_EQ(doc["schema"], "wendrel-improvements/1");
  EXPECT_EQ(doc["file"], file);
  EXPECT_EQ(doc["language"], "en");
  const auto expect_ratings = [](const nlohmann::json& j, const variants::Outcome& o, const EnvironmentalImpact& ei) {
    EXPECT_EQ(j["sap_rating"].get<double>(), o.sap);
    EXPECT_EQ(j["band"], std::string(1, o.band));
    EXPECT_EQ(j["co2_kg_per_year"].get<double>(), o.co2);
    ASSERT_TRUE(ei.known);
    EXPECT_EQ(j["environmental_impact"]["value"].get<double>(), ei.value);
    EXPECT_EQ(j["environmental_impact"]["rating"], ei.rating);
    EXPECT_EQ(j["environmental_impact"]["band"], std::string(1, "?ABCDEFG"[ei.band]));
  };
  expect_ratings(doc["current"], im.current, im.current_impact);
  expect_ratings(doc["potential"], im.potential, im.potential_impact);
  EXPECT_NEAR(doc["potential"]["cost_change_gbp"].get<double>(), im.potential.cost - im.current.cost, 1e-9);
  const nlohmann::json& steps = doc["steps"];
  ASSERT_EQ(steps.size(), im.steps.size());
  std::vector<std::string> groups;
  for (std::size_t i = 0; i < im.steps.size(); ++i) {
    SCOPED_TRACE(im.steps[i].name);
    const nlohmann::json& j = steps[i];
    EXPECT_EQ(j["step"], i + 1);
    EXPECT_EQ(j["measure"], im.steps[i].name);
    EXPECT_EQ(j["line"], im.steps[i].line);
    groups.push_back(j["group"].get<std::string>());
    ASSERT_TRUE(im.steps[i].cost.has_value());
    EXPECT_EQ(j["cost_gbp"]["low"].get<double>(), im.steps[i].cost->low);
    EXPECT_EQ(j["cost_gbp"]["high"].get<double>(), im.steps[i].cost->high);
    EXPECT_EQ(j["saving_gbp"].get<double>(), im.steps[i].saving);
    expect_ratings(j, im.steps[i].after, im.steps[i].impact_after);
  }
  EXPECT_EQ(groups.front(), "lower");
  EXPECT_NE(std::find(groups.begin(), groups.end(), "higher"), groups.end());
  EXPECT_EQ(groups.back(), "further");
  EXPECT_TRUE(doc["left_out"].is_array());

  // Two inputs: an array, in the order given; a measure without a cost is null.
  std::filesystem::create_directories(dir.File("data"));
  {
    std::ofstream f(dir.File("data/measures.txt"));
    f << "Better glass | box 49 > 1.5 | set 49=1.5\n";
  }
  const CalcRun two = Calc({"--improve", "--json", "--lang", "en", file, file}, dir.File(""));
  ASSERT_EQ(two.status, 0) << two.err;
  const nlohmann::json both = nlohmann::json::parse(two.out);
  ASSERT_TRUE(both.is_array());
  ASSERT_EQ(both.size(), 2u);
  ASSERT_EQ(both[1]["steps"].size(), 1u);
  EXPECT_EQ(both[1]["steps"][0]["group"], "lower");
  EXPECT_TRUE(both[1]["steps"][0]["cost_gbp"].is_null());

  // The text: the old lines, then the environmental impact line above the note.
  using Case = std::pair<const char*, std::string>;
  for (const auto& [language, line] : {Case{"en", "  Environmental impact (CO2) rating: current "},
                                       Case{"nl", "  Milieu-impactscore (CO2): huidig "}}) {
    SCOPED_TRACE(language);
    const CalcRun text = Calc({"--improve", "--lang", language, file});
    ASSERT_EQ(text.status, 0) << text.err;
    const std::string band_now(1, "?ABCDEFG"[im.current_impact.band]);
    const std::string band_then(1, "?ABCDEFG"[im.potential_impact.band]);
    const std::size_t at = text.out.find(line + std::to_string(im.current_impact.rating) + " " + band_now);
    ASSERT_NE(at, std::string::npos) << text.out;
    EXPECT_NE(text.out.find(std::to_string(im.potential_impact.rating) + " " + band_then + "\n", at), std::string::npos)
        << text.out;
    EXPECT_EQ(text.out.find("\n  (", at), text.out.find('\n', at)) << "the note follows it";
  }
}

TEST(ImproveCommand, IsAnOutputOfItsOwn) {
  const std::string example = kResources + "/data/sapdata.dbl";
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--improve", "--boxes", example},
                                               {"--improve", "--compare", example, example},
                                               {"--improve", "--write", "x.dbl", example},
                                               {"--improve", "--no-calc", example}}) {
    const CalcRun r = Calc(args);
    EXPECT_EQ(r.status & 2, 2);
    // One line naming both ("--compare can't be combined with --improve" when --compare is looked for first).
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("can't be combined with"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--improve"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(args[1]), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace wendrel::cli
