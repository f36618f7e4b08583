// The shipped example dwelling (data/sapdata.dbl) is entered as an assessor
// enters one: every standard figure it uses is a line of the shipped tables,
// so picking that line again changes nothing, and its floor boxes are what
// its dimensions file sums to.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "input/dimensions_file.h"
#include "input/lookup_pick.h"
#include "input/lookup_tree.h"
#include "language/lang_file_name.h"
#include "persistence/data_file.h"
#include "persistence/text_lines.h"

namespace wendrel {
namespace {

constexpr NumberSeparators kEnglish{'.', ','};
constexpr NumberSeparators kDutch{',', '.'};

std::string Resources() {
  const char* root = std::getenv("WENDREL_RESOURCES");
  return root ? std::string(root) + "/" : std::string();
}

Worksheet LoadExample() {
  std::ifstream in(Resources() + "data/sapdata.dbl", std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(bytes.size(), kDataFileSize);
  Worksheet ws;
  DecodeDataImage(bytes.data(), bytes.size(), ws);
  return ws;
}

// The first value line of the table that, picked for `target`, leaves every
// box of the example as it is; nothing when no line does.
std::optional<std::string> LineThatKeeps(const Worksheet& example, const std::string& table, TreeUse use,
                                         int target, NumberSeparators separators) {
  const TreeLoadResult loaded = LoadTreeFile(Resources() + table);
  EXPECT_TRUE(loaded.ok()) << table << ": " << DescribeTreeLoadError(loaded);
  for (std::size_t i = 1; i < loaded.tree.nodes.size(); ++i) {
    const std::string& text = loaded.tree.nodes[i].text;
    if (ValueAfterColon(text, separators).empty()) continue;  // a heading stores nothing
    Worksheet picked = example;
    PickLine(picked, use, target, text, false, separators);
    if (picked.Vals == example.Vals && picked.Opts == example.Opts) return text;
  }
  return std::nullopt;
}

class ExampleDwelling : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(Resources().empty()) << "WENDREL_RESOURCES not set"; }
  const Worksheet example = LoadExample();
};

std::vector<std::string> ExampleDimsLines() {
  std::vector<std::string> lines;
  EXPECT_TRUE(ReadTextLines(Resources() + "data/example_dims.txt", lines).ok);
  return lines;
}

// Floor areas, storey heights and volumes are what the dimensions file sums to.
TEST_F(ExampleDwelling, FloorBoxesAreTheDimensionsFileSums) {
  const auto lines = ExampleDimsLines();
  for (const NumberSeparators separators : {kEnglish, kDutch}) {
    const DimsResult result = CalcDims(lines, separators);
    ASSERT_EQ(result.status, DimsResult::Status::Ok) << result.bad_line << ": " << result.bad_block;
    for (int n = 1; n <= 12; ++n) {
      EXPECT_NEAR(result.boxes[n - 1], example.Vals[n], 1e-9) << "box " << n;
    }
  }
}

// The living area (box 185) is the living room of the dimensions file.
TEST_F(ExampleDwelling, LivingAreaIsTheLivingRoom) {
  std::vector<std::string> living_rooms;
  for (const auto& line : ExampleDimsLines()) {
    if (line.find("Living room") != std::string::npos) living_rooms.push_back(line);
  }
  ASSERT_EQ(living_rooms.size(), 1u);
  const DimsResult result = CalcDims(living_rooms, kEnglish);
  ASSERT_EQ(result.status, DimsResult::Status::Ok);
  EXPECT_NEAR(example.Vals[185], result.boxes[0], 1e-9);
}

TEST_F(ExampleDwelling, UValuesAreTableLines) {
  struct Element {
    const char* edit;
    int area_box;
    int u_box;
  };
  const Element elements[] = {{"Ed0302", 45, 46}, {"Ed0305", 48, 49}, {"Ed0308", 51, 52},
                              {"Ed0311", 54, 55}, {"Ed0314", 57, 58}, {"Ed0317", 60, 61},
                              {"Ed0320", 63, 64}, {"Ed0323", 66, 67}, {"Ed0326", 69, 70}};
  int checked = 0;
  for (const auto& e : elements) {
    if (example.Vals[e.area_box] == 0) continue;
    ++checked;
    for (const int language : {0, 1}) {
      const std::string table = LangFileName(UValueTableName(e.edit), language);
      EXPECT_TRUE(LineThatKeeps(example, table, TreeUse::SingleValue, e.u_box, kEnglish))
          << "U-value " << example.Vals[e.u_box] << " of box " << e.u_box << " is not a line of " << table;
    }
  }
  EXPECT_GT(checked, 0) << "the example has no building elements";
}

TEST_F(ExampleDwelling, StorageAndCircuitLossesAreTableLines) {
  for (const int box : {93, 95, 99, 100}) {
    const std::string table = StorageTableName(box);
    EXPECT_TRUE(LineThatKeeps(example, table, TreeUse::StorageLoss, box, kDutch))
        << "box " << box << " = " << example.Vals[box] << " is not a line of " << table;
  }
}

// Row 4a holds the boiler's own (SEDBUK) efficiency, a product figure; the
// emitter and control rows come from the tables.
TEST_F(ExampleDwelling, HeatingRowsAreTableLines) {
  ASSERT_EQ(example.Opts[opt::kHeatingSystemShown], 0);
  for (const int row : {4, 5}) {
    EXPECT_TRUE(LineThatKeeps(example, HeatingTableName(row), TreeUse::HeatingRow, row, kEnglish))
        << "row " << row << " is not a line of " << HeatingTableName(row);
  }
}

// A price box with a table takes its whole record again unchanged (standing
// charge, price and CO2 factor); a price typed where no table opens is still
// a price and CO2 factor that a table record holds.
TEST_F(ExampleDwelling, PricesAndCo2FactorsAreTableRecords) {
  const std::vector<std::string> fuel_tables = {"data/t12_ae.txt", "data/t12_be.txt"};
  int checked = 0;
  for (const int box : {220, 222, 226, 229, 231, 233, 236}) {
    if (example.Vals[box] == 0) continue;
    ++checked;
    const std::string table = FuelTableName(box);
    if (!table.empty()) {
      for (const NumberSeparators separators : {kEnglish, kDutch}) {
        EXPECT_TRUE(LineThatKeeps(example, table, TreeUse::FuelRecord, box, separators))
            << "price box " << box << " is not a record of " << table;
      }
      continue;
    }
    const int co2_box = *EmissionFactorBox(box);
    bool held = false;
    for (const auto& name : fuel_tables) {
      const TreeLoadResult loaded = LoadTreeFile(Resources() + name);
      for (std::size_t i = 1; i < loaded.tree.nodes.size() && !held; ++i) {
        const FuelRecord record = ParseFuelRecord(ValueAfterColon(loaded.tree.nodes[i].text, kEnglish), kEnglish);
        held = record.price == example.Vals[box] && record.emission_factor == example.Vals[co2_box];
      }
    }
    EXPECT_TRUE(held) << "price " << example.Vals[box] << " with CO2 " << example.Vals[co2_box] << " (boxes "
                      << box << ", " << co2_box << ") is in no fuel table";
  }
  EXPECT_GT(checked, 0) << "the example has no prices";
}

}  // namespace
}  // namespace wendrel
