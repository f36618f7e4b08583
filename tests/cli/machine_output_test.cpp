// The command line that explains itself: --json and --describe read by a
// standard JSON reader, every number of --json the very double --boxes
// prints, every box and option of the window described in both languages,
// the warning for a --set the calculation replaces, and the values of
// --vary with their box's decimals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/support/temp_folder.h"
#include "tests/cli/cli_run.h"
#include "layout/window_layout_text.h"
#include "persistence/data_file.h"
#include "worksheet/box_names.h"
#include "worksheet/environmental_impact.h"
#include "worksheet/rating_band.h"

namespace wendrel::cli {
namespace {

using nlohmann::json;
using test::TempFolder;

using run_support::Calc;
using run_support::CliRun;
using run_support::kExample;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// --boxes as box: value and option: value.
void ReadBoxes(const std::string& text, std::map<int, double>& boxes, std::map<int, long long>& opts) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const auto tab = line.find('\t');
    if (line.rfind("opt ", 0) == 0) {
      opts[std::stoi(line.substr(4, tab - 4))] = std::stoll(line.substr(tab + 1));
    } else {
      boxes[std::stoi(line.substr(0, tab))] = std::strtod(line.substr(tab + 1).c_str(), nullptr);
    }
  }
}

// A worksheet whose boxes need every digit: thirds, tiny and huge numbers,
// a negative zero, a number beyond the designed decimals.
std::string WriteAwkward(const TempFolder& dir) {
  Worksheet ws;
  if (!ReadDataFile(kExample, ws).ok) return {};
  ws.Vals[395] = 1.0 / 3;
  ws.Vals[396] = -0.0;
  ws.Vals[397] = 1e-300;
  ws.Vals[398] = 1.7976931348623157e308;
  ws.Vals[399] = 0.1 + 0.2;
  ws.Vals[box::kWalls1Loss - 1] = 0.3 + 1e-15;  // a wall U-value with a tail
  ws.ProjData[5].SetText("Caf\xC3\xA9 \"quoted\"\tand a tab");
  const std::string path = dir.File("awkward.dbl");
  return WriteDataFile(path, ws).ok ? path : std::string();
}

TEST(JsonOutput, EveryNumberIsTheDoubleBoxesPrintsAndReadsBackBitForBit) {
  TempFolder dir;
  const std::string awkward = WriteAwkward(dir);
  ASSERT_FALSE(awkward.empty());
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{}, std::vector<std::string>{"--no-calc"}, std::vector<std::string>{"--set", "61=0.45"}}) {
    for (const std::string& file : {kExample, awkward}) {
      std::vector<std::string> args = extra;
      args.push_back(file);
      args.push_back("--boxes");
      const CliRun boxes = Calc(args);
      args.back() = "--json";
      const CliRun j = Calc(args);
      ASSERT_EQ(boxes.status, 0) << boxes.err;
      ASSERT_EQ(j.status, 0) << j.err;
      std::map<int, double> values;
      std::map<int, long long> opts;
      ReadBoxes(boxes.out, values, opts);
      const json doc = json::parse(j.out);
      EXPECT_EQ(doc["schema"], "wendrel-assessment/1");
      EXPECT_EQ(doc["file"], file);
      EXPECT_EQ(doc["calculated"], extra.empty() || extra[0] != "--no-calc");
      ASSERT_EQ(doc["boxes"].size(), 400u);
      for (const json& b : doc["boxes"]) {
        const int n = b["box"];
        ASSERT_TRUE(b["value"].is_number()) << b;
        EXPECT_TRUE(SameBits(b["value"].get<double>(), values.at(n))) << b << " --boxes: " << values.at(n);
      }
      ASSERT_EQ(doc["options"].size(), 200u);
      for (const json& o : doc["options"]) EXPECT_EQ(o["value"].get<long long>(), opts.at(o["option"]));
      const json& results = doc["results"];
      EXPECT_TRUE(SameBits(results["sap_rating"], values.at(box::kSapRating)));
      EXPECT_TRUE(SameBits(results["total_energy_cost_gbp"], values.at(box::kTotalEnergyCost)));
      EXPECT_TRUE(SameBits(results["co2_kg_per_year"], values.at(box::kTotalCo2)));
      EXPECT_EQ(results["band"].get<std::string>().size(), 1u);
    }
  }
}

// The environmental impact rating rides with the results: worked out from the
// total CO2 and the floor area the boxes hold, or null without a floor area.
TEST(JsonOutput, CarriesTheEnvironmentalImpactRatingOrNullWithoutAFloorArea) {
  const json doc = json::parse(Calc({"--json", kExample}).out);
  const json& boxes = doc["boxes"];
  const EnvironmentalImpact expected = EnvironmentalImpactOf(boxes[box::kTotalCo2 - 1]["value"].get<double>(),
                                                             boxes[box::kTotalFloorArea - 1]["value"].get<double>());
  ASSERT_TRUE(expected.known);
  const json& ei = doc["results"]["environmental_impact"];
  ASSERT_TRUE(ei.is_object()) << ei;
  EXPECT_EQ(ei["value"].get<double>(), expected.value);
  EXPECT_EQ(ei["rating"].get<long long>(), expected.rating);
  EXPECT_EQ(ei["band"], std::string(1, BandLetter(expected.band)));
  EXPECT_GE(ei["rating"].get<long long>(), 1);

  const json none = json::parse(Calc({"--json", "--new"}).out);
  EXPECT_TRUE(none["results"]["environmental_impact"].is_null()) << none["results"];
}

TEST(JsonOutput, CarriesCaptionsKindsMeaningsAndProjectRowsInTheChosenLanguage) {
  TempFolder dir;
  const std::string awkward = WriteAwkward(dir);
  const json en = json::parse(Calc({"--json", awkward}).out);
  const json nl = json::parse(Calc({"--json", "--lang", "nl", awkward}).out);
  EXPECT_EQ(en["language"], "en");
  EXPECT_EQ(nl["language"], "nl");
  const json& u_en = en["boxes"][box::kWalls1Loss - 2];  // the wall U-value, box 61
  const json& u_nl = nl["boxes"][box::kWalls1Loss - 2];
  EXPECT_EQ(u_en["box"], 61);
  EXPECT_EQ(u_en["line"], "29");
  EXPECT_EQ(u_en["kind"], "input");
  EXPECT_NE(u_en["caption"].get<std::string>().find("U-Value"), std::string::npos) << u_en;
  EXPECT_NE(u_nl["caption"].get<std::string>().find("U-waarde"), std::string::npos) << u_nl;
  EXPECT_EQ(en["boxes"][box::kSapRating - 1]["kind"], "computed");
  EXPECT_EQ(en["boxes"][box::kLightingEnergy - 1]["kind"], "held");
  EXPECT_EQ(en["boxes"][399 - 1]["kind"], "unused");

  // Option 39 (thermal bridging) with the item its value picks.
  const json& bridges = en["options"][38];
  EXPECT_EQ(bridges["option"], 39);
  EXPECT_EQ(bridges["meaning"], "Default, y = 0.15") << bridges;
  EXPECT_FALSE(en["options"][0].contains("caption")) << "option 1 is no list or check box";

  bool cafe = false;
  for (const json& row : en["project"]) {
    if (row["row"] == 5) {
      cafe = row["text"] == "Caf\xC3\xA9 \"quoted\"\tand a tab";
      EXPECT_TRUE(row.contains("caption"));
    }
  }
  EXPECT_TRUE(cafe) << en["project"];
}

TEST(JsonOutput, SeveralFilesAreOneArrayAndAnUnreadableOneLetsTheOthersRun) {
  const CliRun one = Calc({"--json", kExample});
  EXPECT_TRUE(json::parse(one.out).is_object());
  const CliRun two = Calc({"--json", kExample, "/nonexistent/x.dbl", kExample});
  EXPECT_EQ(two.status, 2);
  EXPECT_NE(two.err.find("/nonexistent/x.dbl"), std::string::npos);
  const json docs = json::parse(two.out);
  ASSERT_TRUE(docs.is_array());
  EXPECT_EQ(docs.size(), 2u);
}

// Every box an edit of a worksheet page shows and every option a list or
// check box sets, as the layout the window is built from has them.
struct WindowControls {
  std::map<int, std::string> boxes;    // box: the first edit showing it
  std::set<int> options;
};

WindowControls ControlsOfTheWindow() {
  WindowControls w;
  for (const layout::Page& page : layout::BuiltInWindowLayout().pages) {
    const bool worksheet = page.caption.size() <= 2 && std::isdigit(static_cast<unsigned char>(page.caption[0])) &&
                           std::stoi(page.caption) >= 1 && std::stoi(page.caption) <= 13;
    for (const layout::Section& section : page.sections)
      for (const layout::Row& row : section.rows)
        for (const layout::Control& c : row.controls) {
          if (worksheet && c.class_name == "TEdit" && IsBox(c.tag)) w.boxes.try_emplace(c.tag, c.name);
          if ((c.class_name == "TComboBox" || c.class_name == "TCheckBox") && IsOptIndex(c.tag) && c.tag > 0)
            w.options.insert(c.tag);
        }
  }
  return w;
}

TEST(Describe, NamesEveryBoxAndOptionOfTheWindowInBothLanguages) {
  const WindowControls window = ControlsOfTheWindow();
  ASSERT_GT(window.boxes.size(), 250u);
  ASSERT_GT(window.options.size(), 15u);
  std::map<std::string, std::map<int, std::string>> captions;  // language: box: caption
  for (const std::string lang : {"en", "nl"}) {
    SCOPED_TRACE(lang);
    const CliRun text = Calc({"--describe", "--lang", lang});
    const CliRun j = Calc({"--describe", "--json", "--lang", lang});
    ASSERT_EQ(text.status, 0) << text.err;
    ASSERT_EQ(j.status, 0) << j.err;
    const json doc = json::parse(j.out);
    EXPECT_EQ(doc["schema"], "wendrel-description/1");
    std::set<int> described_boxes, described_options;
    for (const json& b : doc["boxes"]) {
      const int n = b["box"];
      described_boxes.insert(n);
      captions[lang][n] = b["caption"];
      EXPECT_FALSE(b["caption"].get<std::string>().empty()) << b;
      // The text form has the same row.
      const std::string row = std::to_string(n) + "\t" + b.value("line", "") + "\t" + b["kind"].get<std::string>() +
                              "\t" + std::to_string(b["decimals"].get<int>()) + "\t";
      EXPECT_NE(text.out.find("\n" + row), std::string::npos) << row;
    }
    for (const json& o : doc["options"]) {
      described_options.insert(o["option"].get<int>());
      EXPECT_FALSE(o["caption"].get<std::string>().empty()) << o;
      EXPECT_GE(o["items"].size(), 2u) << o;
      for (std::size_t i = 0; i < o["items"].size(); ++i) EXPECT_EQ(o["items"][i]["value"], i) << o;
    }
    for (const auto& [n, edit] : window.boxes) EXPECT_TRUE(described_boxes.count(n)) << "box " << n << " " << edit;
    for (const int n : window.options) EXPECT_TRUE(described_options.count(n)) << "option " << n;
  }
  // The captions are the language file's: Dutch where the window is Dutch.
  EXPECT_NE(captions["en"][61], captions["nl"][61]);
  EXPECT_NE(captions["nl"][61].find("U-waarde"), std::string::npos) << captions["nl"][61];
  EXPECT_NE(captions["en"][47].find("A*U (W/K)"), std::string::npos) << "the column of a row of several boxes";
}

TEST(Describe, TheDefaultLanguageIsEnglishAndItTakesNoFile) {
  EXPECT_EQ(Calc({"--describe"}).out, Calc({"--describe", "--lang", "en"}).out);
  EXPECT_EQ(Calc({"--describe", kExample}).status, 2);
}

struct SetCase {
  std::vector<std::string> args;
  bool warns;
};

TEST(SetOnAComputedBox, WarnsThatTheCalculationReplacesItAndTheRunGoesOn) {
  const SetCase cases[] = {
      {{"--set", "26=3"}, true},                    // the number of storeys
      {{"--set", "26=3", "--set", "26=4"}, true},   // one warning for the box
      {{"--set", "1=50"}, false},                   // an input
      {{"--set", "235=1000"}, false},               // a held box: the calculation only reads it
      {{"--set", "26=3", "--no-calc"}, false},      // nothing replaces it
      {{"--set", "26=3", "--vary", "61=0.3:0.6:0.3"}, true},
  };
  for (const SetCase& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back(kExample);
    const CliRun r = Calc(args);
    SCOPED_TRACE(args[1]);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(r.out.empty());
    const auto warnings = std::count(r.err.begin(), r.err.end(), '\n');
    EXPECT_EQ(warnings, c.warns ? 1 : 0) << r.err;
    if (c.warns) {
      EXPECT_NE(r.err.find("box 26 (Number of storeys in the dwelling 11) is computed"), std::string::npos);
    }
  }
}

TEST(VaryCommand, ValuesHaveTheirBoxsDecimalsAndNoBinaryTails) {
  const CliRun r = Calc({"--vary", "61=0.3:1.5:0.3", kExample});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("  0.900 "), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("0.89999"), std::string::npos) << r.out;
  // A step finer than the box's decimals keeps its own.
  const CliRun fine = Calc({"--vary", "31=0:1:0.25", "--csv", kExample});  // % draught stripped, 0 decimals
  ASSERT_EQ(fine.status, 0) << fine.err;
  EXPECT_NE(fine.out.find("\n0.25,"), std::string::npos) << fine.out;
  EXPECT_NE(fine.out.find("\n1.00,"), std::string::npos) << fine.out;
}

TEST(Help, SaysWhatAnEmptyWorksheetStartsWith) {
  const CliRun r = Calc({"--help"});
  const auto at = r.out.find("  --new ");
  ASSERT_NE(at, std::string::npos);
  const std::string rest = r.out.substr(at, r.out.find("  --help", at) - at);
  for (const char* words : {"every box 0", "first item", "y = 0.15", "check box clear", "English"})
    EXPECT_NE(rest.find(words), std::string::npos) << words;
}


// The JSON carries the Part L1A 2006 check as --compliance --csv gives it:
// the DER is box 290, TER and verdict the same as the site summary's row.
TEST(JsonOutput, CarriesTheComplianceCheckAsTheSiteSummaryGivesIt) {
  const json doc = json::parse(Calc({"--json", kExample}).out);
  const json& c = doc["compliance"];
  ASSERT_TRUE(c.is_object());
  EXPECT_EQ(c["der"].get<double>(), doc["boxes"][box::kCo2EmissionRate - 1]["value"].get<double>());
  const CliRun csv = Calc({"--compliance", "--csv", kExample});
  std::istringstream rows(csv.out);
  std::string header, row;
  std::getline(rows, header);
  std::getline(rows, row);
  char ter[32];
  std::snprintf(ter, sizeof ter, ",%.2f,", c["ter"].get<double>());
  EXPECT_NE(row.find(ter), std::string::npos) << row;
  EXPECT_NE(row.find(c["pass"].get<bool>() ? ",yes," : ",no,"), std::string::npos) << row;
  EXPECT_EQ(c["fuel"], "mains_gas");
  for (const json& check : c["checks"]) EXPECT_TRUE(check.contains("limit"));
  const json without_floor = json::parse(Calc({"--json", "--new"}).out);
  EXPECT_TRUE(without_floor["compliance"].is_null());
  EXPECT_FALSE(json::parse(Calc({"--json", "--no-calc", kExample}).out).contains("compliance"));
}

// A wall U of 35 (a slipped decimal mark) drives the formula's rating far below
// 1; the summary, the CSV row, the JSON and the report all give the rating the
// SAP method quotes, 1, in band G.
TEST(RatingFloor, EveryOutputShowsOneInBandG) {
  const std::vector<std::string> wall = {"--set", "61=35", kExample};
  const auto with = [&](std::initializer_list<std::string> first) {
    std::vector<std::string> args(first);
    args.insert(args.end(), wall.begin(), wall.end());
    const CliRun r = Calc(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
  };
  const std::string summary = with({});
  const auto line = summary.find("  SAP rating ");
  ASSERT_NE(line, std::string::npos) << summary;
  const std::string summary_line = summary.substr(line, summary.find('\n', line) - line);
  EXPECT_TRUE(summary_line.ends_with(" 1.000 band G")) << summary_line;
  EXPECT_NE(with({"--csv"}).find(",1.000,G,"), std::string::npos);
  const json doc = json::parse(with({"--json"}));
  EXPECT_EQ(doc["results"]["sap_rating"].get<double>(), 1);
  EXPECT_EQ(doc["results"]["band"], "G");
  EXPECT_GT(doc["boxes"][251 - 1]["value"].get<double>(), 10) << "the energy cost factor itself stays";
  const std::string report = with({"--report"});
  const auto rating = report.rfind("  SAP Rating ");
  ASSERT_NE(rating, std::string::npos);
  const std::string rating_line = report.substr(rating, report.find('\n', rating) - rating);
  EXPECT_TRUE(rating_line.ends_with(" 1.000")) << rating_line;
}

}  // namespace
}  // namespace wendrel::cli
