// The working as text, in English and Dutch, the report's section after the
// designed report, and the JSON of a dwelling's constructions.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "construction/construction_file.h"
#include "construction/working_text.h"
#include "language/lang_file.h"
#include "language/messages.h"
#include "report/json_export.h"
#include "report/report_generator.h"

namespace wendrel::construction {
namespace {

// The shipped messages of `file` in the message table, for the test's span.
class ShippedLanguage {
 public:
  explicit ShippedLanguage(const char* file) {
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadLanguageFile(std::string(WENDREL_RESOURCE_DIR) + "/data/" + file, lines).ok);
    for (const std::string& line : lines) {
      const LangLine parts = SplitLangLine(line);
      if (parts.class_name == "TArray") SetLanguageMessage(std::stoi(parts.component), parts.key);
    }
  }
  ~ShippedLanguage() { ClearMessages(); }
};

// The messages of the U-values, 640 to 697: the English compiled in are the
// shipped English file's, and the Dutch file has each of them.
TEST(Messages, EnglishCompiledInAndDutchShipped) {
  std::map<int, std::string> english, dutch;
  for (const auto& [file, texts] : {std::pair{"compe.lng", &english}, std::pair{"compn.lng", &dutch}}) {
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLanguageFile(std::string(WENDREL_RESOURCE_DIR) + "/data/" + file, lines).ok);
    for (const std::string& line : lines) {
      const LangLine parts = SplitLangLine(line);
      if (parts.class_name == "TArray") (*texts)[std::stoi(parts.component)] = parts.key;
    }
  }
  for (int id = static_cast<int>(Msg::kUvThickness); id <= static_cast<int>(Msg::kUvFileUnreadable); ++id) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(DefaultMessage(id).empty());
    EXPECT_EQ(english[id], DefaultMessage(id));
    EXPECT_FALSE(dutch[id].empty());
    EXPECT_LE(dutch[id].size(), kMessageMax);
    // The items of a list message match in number.
    EXPECT_EQ(std::count(english[id].begin(), english[id].end(), '|'),
              std::count(dutch[id].begin(), dutch[id].end(), '|'));
  }
}

std::vector<Construction> Shipped() {
  return ReadConstructions(std::string(WENDREL_RESOURCE_DIR) + "/data/constructions.txt", false).constructions;
}

bool Has(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

TEST(WorkingText, EveryLayerThenTheLimitsAndU) {
  const std::vector<Construction> shipped = Shipped();
  ASSERT_GE(shipped.size(), 2u);
  const Construction& timber = shipped[1];  // brick, cavity, OSB, studs, plasterboard
  const std::vector<std::string> lines = WorkingLines(timber, WorkOut(timber));
  EXPECT_EQ(lines[0], "Construction: " + timber.name + " (Walls (1)), heat flow horizontal");
  EXPECT_TRUE(Has(lines, "outside surface resistance Rse"));
  EXPECT_TRUE(Has(lines, "4  bridged, 140.0 mm: Glass mineral wool quilt"));
  EXPECT_TRUE(Has(lines, "path 2 (15.0 % of the area)"));
  EXPECT_TRUE(Has(lines, "upper limit R_upper"));
  EXPECT_TRUE(Has(lines, "lower limit R_lower"));
  EXPECT_TRUE(Has(lines, "W/m²K"));
  // With a decimal comma.
  EXPECT_TRUE(Has(WorkingLines(timber, WorkOut(timber), ','), "0,040"));
  // A fault instead of the figures.
  Construction bad = timber;
  bad.layered.layers[0].thickness_mm = 0;
  const std::vector<std::string> faulty = WorkingLines(bad, WorkOut(bad));
  ASSERT_EQ(faulty.size(), 2u);
  EXPECT_EQ(faulty[1], "  no U-value: layer 1: the thickness must be more than 0 mm");
}

TEST(WorkingText, TheReportSectionInPageOrderWithTypedUChecked) {
  std::vector<Construction> shipped = Shipped();
  Worksheet ws;
  // The floor first in the file, the wall and the roof after; the page
  // order puts the ground floor before the walls and roofs.
  std::vector<Construction> dwelling{shipped[4], shipped[2], shipped[0]};
  dwelling[2].element = Element::kWalls2;
  ws.Vals[box::kWalls2Row.u] = 0.123;
  const std::vector<std::string> lines = ConstructionsReport(dwelling, ws);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Constructions and their U-values (BS EN ISO 6946, BS EN ISO 13370)");
  std::vector<std::size_t> headings;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].starts_with("Construction: ")) headings.push_back(i);
  ASSERT_EQ(headings.size(), 3u);
  EXPECT_NE(lines[headings[0]].find("(Ground floor)"), std::string::npos);
  EXPECT_NE(lines[headings[1]].find("(Walls (2))"), std::string::npos);
  EXPECT_NE(lines[headings[2]].find("(Roof (1))"), std::string::npos);
  EXPECT_TRUE(Has(lines, "the U-value in the worksheet, 0.123, differs from the construction's"));
  EXPECT_TRUE(ConstructionsReport({}, ws).empty());

  // After the designed report: a blank line, then the section; nothing without constructions.
  report::ReportLines report{"designed"};
  report::AppendConstructionsSection({}, ws, '.', report);
  EXPECT_EQ(report.size(), 1u);
  report::AppendConstructionsSection(dwelling, ws, '.', report);
  EXPECT_EQ(report[1], "");
  EXPECT_EQ(report[2], lines[0]);
}

TEST(WorkingText, OfAWholeFileWithItsBadLinesFirst) {
  const FileWorking shipped = WorkingOfFile(std::string(WENDREL_RESOURCE_DIR) + "/data/constructions.txt");
  EXPECT_TRUE(shipped.ok);
  EXPECT_EQ(std::count_if(shipped.lines.begin(), shipped.lines.end(),
                          [](const std::string& l) { return l.starts_with("Construction: "); }),
            6);
  test::TempFolder temp;
  const std::string path = temp / "wall.txt";
  test::WriteBytes(path, "Wendrel constructions 1\nconstruction W\nlayer 0 | 0.77 | Brick\nlayr\nend\n");
  const FileWorking bad = WorkingOfFile(path);
  EXPECT_FALSE(bad.ok);
  ASSERT_EQ(bad.lines.size(), 4u);
  EXPECT_EQ(bad.lines[0], path + ", line 4: a line that starts with a word the file format doesn't know");
  EXPECT_EQ(bad.lines[3], "  no U-value: layer 1: the thickness must be more than 0 mm");
  EXPECT_FALSE(WorkingOfFile(temp / "none.txt").ok);
}

TEST(WorkingText, InDutch) {
  const ShippedLanguage dutch("compn.lng");
  const std::vector<Construction> shipped =
      ReadConstructions(std::string(WENDREL_RESOURCE_DIR) + "/data/constructionsn.txt", false).constructions;
  ASSERT_GE(shipped.size(), 6u);
  const std::vector<std::string> wall = WorkingLines(shipped[1], WorkOut(shipped[1]), ',');
  EXPECT_EQ(wall[0], "Constructie: " + shipped[1].name + " (Buitenwanden (1)), warmtestroom horizontaal");
  EXPECT_TRUE(Has(wall, "bovengrens R_upper"));
  EXPECT_TRUE(Has(wall, "U-waarde"));
  const std::vector<std::string> floor = WorkingLines(shipped[4], WorkOut(shipped[4]), ',');
  EXPECT_TRUE(Has(floor, "vloer op volle grond"));
  EXPECT_TRUE(Has(floor, "karakteristieke afmeting B'"));
  EXPECT_TRUE(Has(floor, "klei of leem"));
  EXPECT_EQ(FaultText({Msg::kUvThickness, 2}), "laag 2: de dikte moet groter zijn dan 0 mm");
}

TEST(ConstructionsJson, EachConstructionWithItsInputAndU) {
  std::vector<Construction> dwelling = Shipped();
  dwelling.resize(5);
  dwelling[0].layered.layers[1].lambda = 0;
  const nlohmann::json json = report::ConstructionsJson(dwelling);
  ASSERT_EQ(json.size(), 5u);
  EXPECT_TRUE(json[0]["u_value"].is_null());
  EXPECT_EQ(json[0]["fault"], "layer 2: the thermal conductivity λ must be more than 0 W/mK");
  EXPECT_EQ(json[1]["element"], "walls1");
  EXPECT_EQ(json[1]["kind"], "layers");
  EXPECT_EQ(json[1]["layers"][3]["kind"], "bridged");
  EXPECT_DOUBLE_EQ(json[1]["u_value"].get<double>(), *WorkOut(dwelling[1]).u);
  EXPECT_GT(json[1]["r_upper"].get<double>(), json[1]["r_lower"].get<double>());
  EXPECT_EQ(json[4]["kind"], "floor");
  EXPECT_EQ(json[4]["floor"]["soil"], "clay");
  EXPECT_NEAR(json[4]["b_prime_m"].get<double>(), 3.3333, 0.0001);
}

}  // namespace
}  // namespace wendrel::construction
