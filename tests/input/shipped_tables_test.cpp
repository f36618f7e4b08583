// Every table file shipped beside the program loads with the program's own
// loader, starts with the reset node, and gives the pick the numbers it
// needs under English and Dutch regional settings alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "input/lookup_pick.h"
#include "input/lookup_tree.h"
#include "input/table_language.h"
#include "language/lang_file_name.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel {
namespace {

namespace fs = std::filesystem;

constexpr NumberSeparators kEnglish{'.', ','};
constexpr NumberSeparators kDutch{',', '.'};
// The root-node text each language's tables must open with, keyed by the language letter.
const std::map<char, std::string> kResetText = {
    {'e', "Click on root node to reset. Click on node to close."},
    {'n', "Klik op het hoofdknooppunt om terug te zetten. Klik op een knooppunt om te sluiten."}};

// Empty when WENDREL_RESOURCES is unset, which the first test asserts against before listing
// folders.
fs::path Resources() {
  const char* root = std::getenv("WENDREL_RESOURCES");
  return root ? fs::path(root) : fs::path();
}

// Relative names ("data/t06e02e.txt") of every shipped table file.
std::vector<std::string> ShippedTables() {
  std::vector<std::string> names;
  for (const char* folder : {"data", "tables"}) {
    for (const auto& entry : fs::directory_iterator(Resources() / folder)) {
      const std::string name = entry.path().filename().string();
      // Only names starting with t and ending in .txt count as tables, so other shipped files in
      // these folders are skipped. Sorting gives a fixed order.
      if (name.starts_with("t") && name.ends_with(".txt")) names.push_back(std::string(folder) + "/" + name);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// These families carry their language letter just before '.txt' (data/t06e02e.txt beside
// data/t06e02n.txt). The other tables are English and may have a Dutch twin named by
// DutchTableName.
bool IsLanguageTable(const std::string& name) {
  return name.starts_with("data/t06e") || name.starts_with("data/t13e") || name.starts_with("data/t04wh");
}

// The English table a shipped Dutch twin belongs to ("data/t11n.txt" ->
// "data/t11e.txt"), or empty when `name` is no twin.
std::string EnglishTwinOf(const std::string& name, const std::vector<std::string>& names) {
  // A language table is never a twin, and a name is a twin only if some English table's
  // DutchTableName yields exactly that name.
  if (IsLanguageTable(name)) return {};
  for (const std::string& english : names) {
    if (!IsLanguageTable(english) && DutchTableName(english) == name) return english;
  }
  return {};
}

// An inclusive bound pair for the values of one table.
struct Range {
  double low, high;
};
// Plausible values of each single-value table, to catch a number in the
// wrong column or a slipped decimal mark.
Range SingleValueRange(const std::string& name) {
  if (name.starts_with("data/t06e")) return {0.05, 6};
  if (name.starts_with("data/t13e05")) return {300, 1200};
  if (name.starts_with("data/t13e06")) return {0.3, 1};
  if (name.starts_with("data/t13e1")) return {20, 500};
  if (name == "data/t02a.txt") return {0.005, 0.2};
  if (name == "data/t02b.txt") return {0.5, 1.2};
  if (name == "data/t03.txt") return {0, 1500};
  if (name == "data/t03a.txt") return {0, 1000};
  if (name == "data/t11e.txt") return {0, 0.3};
  if (name.starts_with("data/t04wh")) return {40, 100};  // water heater efficiencies, %
  // A name with no range records a failure, and the 0..0 range then also fails every nonzero
  // value.
  ADD_FAILURE() << "no range for " << name;
  return {0, 0};
}

// Picks the line into a fresh worksheet and reads back the row's three boxes, wherever
// HeatingRowFirstBox places them.
std::array<double, 3> HeatingValues(const std::string& text, int row, NumberSeparators separators) {
  Worksheet ws;
  PickLine(ws, TreeUse::HeatingRow, row, text, false, separators);
  const int first = HeatingRowFirstBox(ws, row);
  return {ws.Vals[first], ws.Vals[first + 1], ws.Vals[first + 2]};
}

// True for whole numbers; used for the integer codes in the heating rows.
bool IsWhole(double v) { return v == std::floor(v); }

// The numbers every value line of a file gives, in file order, checked on the way.
std::vector<double> CheckValues(const std::string& name, const LookupTree& tree) {
  std::vector<double> numbers;
  // Node 0 is the reset node, so value checks start at 1.
  for (std::size_t i = 1; i < tree.nodes.size(); ++i) {
    const std::string& text = tree.nodes[i].text;
    // A line without a value is a heading and must hold no colon at all, which catches a colon
    // left before an empty value.
    if (ValueAfterColon(text, kEnglish).empty()) {
      EXPECT_EQ(text.find(':'), std::string::npos) << name << " line " << tree.nodes[i].line
                                                   << ": a colon without a value: " << text;
      continue;
    }
    SCOPED_TRACE(name + " line " + std::to_string(tree.nodes[i].line) + ": " + text);
    // Fuel records must read all four fields, alike under both marks and within broad limits.
    // Testing primary_energy_factor alone suffices, because reading stops at the first bad field.
    if (name.starts_with("data/t12_")) {
      const FuelRecord english = ParseFuelRecord(ValueAfterColon(text, kEnglish), kEnglish);
      const FuelRecord dutch = ParseFuelRecord(ValueAfterColon(text, kDutch), kDutch);
      if (!english.primary_energy_factor) {
        ADD_FAILURE() << "all four fields must read";
        continue;
      }
      EXPECT_EQ(english.standing_charge, dutch.standing_charge);
      EXPECT_EQ(english.price, dutch.price);
      EXPECT_EQ(english.emission_factor, dutch.emission_factor);
      EXPECT_EQ(english.primary_energy_factor, dutch.primary_energy_factor);
      EXPECT_TRUE(*english.standing_charge >= 0 && *english.standing_charge <= 200);
      EXPECT_TRUE(*english.price > 0 && *english.price < 20);
      EXPECT_TRUE(*english.emission_factor > 0 && *english.emission_factor < 1);
      EXPECT_TRUE(*english.primary_energy_factor >= 1 && *english.primary_energy_factor <= 3);
      numbers.insert(numbers.end(), {*english.standing_charge, *english.price, *english.emission_factor,
                                     *english.primary_energy_factor});
    } else if (name.starts_with("tables/t04e_0")) {
      // name[13] is the row digit N in tables/t04e_0N.txt.
      const int row = name[13] - '0';
      const auto value = ValueAfterColon(text, kEnglish);
      const auto fields = SplitHeatingValues(value);
      for (const auto& field : fields) {
        EXPECT_TRUE(ParseBoxNumber(field, kEnglish)) << "field '" << field << "' is no number";
      }
      const auto v = HeatingValues(text, row, kEnglish);
      EXPECT_EQ(v, HeatingValues(text, row, kDutch)) << "at most one decimal mark per line reads alike";
      // Fields are counted as spaces plus one, so shipped values must use single spaces with no
      // trailing blank; '88 1 0.95' counts 3.
      const std::size_t given = value.empty() ? 0 : 1 + static_cast<std::size_t>(std::count(value.begin(), value.end(), ' '));
      switch (row) {
        case 1:  // efficiency %, heating type, responsiveness
          EXPECT_EQ(given, 3u);
          EXPECT_TRUE(v[0] >= 15 && v[0] <= 400);
          EXPECT_TRUE(IsWhole(v[1]) && v[1] >= 1 && v[1] <= 5);
          EXPECT_TRUE(v[2] >= 0 && v[2] <= 1);
          // The heating type follows responsiveness: 1 gives type 1, 0.75 gives type 2 and 0 gives
          // type 5.
          EXPECT_EQ(v[1], 1 + 4 * (1 - v[2])) << "heating type follows the responsiveness";
          break;
        case 3:  // space value, water value, kind: 1 points, 2 factor in %
          EXPECT_EQ(given, 3u);
          EXPECT_TRUE(v[2] == 1 || v[2] == 2) << "every line says its kind";
          break;
        case 4:  // heating type, responsiveness, control type
          EXPECT_EQ(given, 3u);
          // Row 4 holds the same pairing, with type first and responsiveness second.
          EXPECT_EQ(v[0], 1 + 4 * (1 - v[1]));
          EXPECT_TRUE(IsWhole(v[2]) && v[2] >= 1 && v[2] <= 3);
          break;
        case 5:  // control type, temperature adjustment
          EXPECT_EQ(given, 2u);
          EXPECT_TRUE(IsWhole(v[0]) && v[0] >= 1 && v[0] <= 3);
          EXPECT_TRUE(v[1] >= -1 && v[1] <= 1);
          break;
        case 7:  // specific fan power, heat recovery efficiency %
          // The field count is not checked for row 7, only the ranges of its first two values.
          EXPECT_TRUE(v[0] > 0 && v[0] <= 3);
          EXPECT_TRUE(v[1] >= 0 && v[1] <= 100);
          break;
        default:
          // Rows 2 and 6 need only at least one field.
          EXPECT_GE(given, 1u);
      }
      numbers.insert(numbers.end(), v.begin(), v.end());
    } else {
      // Other tables give one number per value line, read alike under both marks and checked
      // against the range for this name.
      const auto english = TableValueNumber(text, kEnglish);
      if (!english) {
        ADD_FAILURE() << "value is no number";
        continue;
      }
      EXPECT_EQ(english, TableValueNumber(text, kDutch));
      const Range range = SingleValueRange(name);
      EXPECT_TRUE(*english >= range.low && *english <= range.high) << *english;
      numbers.push_back(*english);
    }
  }
  return numbers;
}

TEST(ShippedTables, LoadStartWithResetNodeAndConvert) {
  // The fatal check stops the test before any folder is listed from an empty path.
  ASSERT_FALSE(Resources().empty()) << "WENDREL_RESOURCES not set";
  const auto names = ShippedTables();
  ASSERT_FALSE(names.empty());
  std::map<std::string, std::vector<double>> values;
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const TreeLoadResult result = LoadTreeFile((Resources() / name).string());
    ASSERT_TRUE(result.ok()) << DescribeTreeLoadError(result);
    const auto& nodes = result.tree.nodes;
    ASSERT_GE(nodes.size(), 2u);
    const std::string english_twin = EnglishTwinOf(name, names);
    // Language tables take the letter from the name (e in data/t06e02e.txt). Otherwise a Dutch
    // twin is n and every other table is e.
    const char language = IsLanguageTable(name) ? name[name.size() - 5] : english_twin.empty() ? 'e' : 'n';
    ASSERT_TRUE(kResetText.contains(language)) << "language letter " << language;
    EXPECT_EQ(nodes[0].text, kResetText.at(language));
    EXPECT_EQ(nodes[0].line, 1);
    for (std::size_t i = 1; i < nodes.size(); ++i) {
      // A positive depth puts every line below the reset node.
      EXPECT_GT(nodes[i].depth, 0) << "line " << nodes[i].line << " lies outside the reset node";
    }
    // Checking under the English twin's name lets the prefix-based branches and ranges, which
    // match English names, apply to the Dutch file too.
    values[name] = CheckValues(english_twin.empty() ? name : english_twin, result.tree);
    EXPECT_FALSE(values[name].empty()) << "a table without values";
  }
  // The Dutch tables give the same numbers in the same order as the English ones.
  for (const auto& [name, numbers] : values) {
    // Each English language table's n file must exist and give the same numbers in the same order.
    if (!IsLanguageTable(name) || name[name.size() - 5] != 'e') continue;
    const std::string dutch = LangFileName(name, 1);
    ASSERT_TRUE(values.contains(dutch)) << dutch;
    EXPECT_EQ(values.at(dutch), numbers) << name;
  }
}

// A table designed in English and its Dutch twin (input/table_language.h):
// the same tree, line for line, and each line stores the same values, so a
// pick under Dutch fills the boxes as the English pick does.
TEST(ShippedTables, DutchTwinsStoreWhatTheEnglishTablesStore) {
  const auto names = ShippedTables();
  int twins = 0;
  for (const auto& name : names) {
    const std::string english = EnglishTwinOf(name, names);
    if (english.empty()) continue;
    ++twins;
    SCOPED_TRACE(name);
    const TreeLoadResult dutch_tree = LoadTreeFile((Resources() / name).string());
    const TreeLoadResult english_tree = LoadTreeFile((Resources() / english).string());
    ASSERT_TRUE(dutch_tree.ok() && english_tree.ok());
    const auto& nl = dutch_tree.tree.nodes;
    const auto& en = english_tree.tree.nodes;
    ASSERT_EQ(nl.size(), en.size()) << "as many lines as " << english;
    const bool heating = name.starts_with("tables/t04e_0");
    const bool fuel = name.starts_with("data/t12_");
    const TreeUse use = heating ? TreeUse::HeatingRow : fuel ? TreeUse::FuelRecord : TreeUse::SingleValue;
    // Fuel picks go to price box 220, which also fills standing charge and emission factor.
    // Single-value tables go to box 91, and heating tables go to the row in the name.
    const int target = heating ? name[13] - '0' : fuel ? 220 : 91;
    for (std::size_t i = 0; i < nl.size(); ++i) {
      SCOPED_TRACE("line " + std::to_string(en[i].line) + ": " + en[i].text);
      EXPECT_EQ(nl[i].depth, en[i].depth);
      EXPECT_EQ(nl[i].parent, en[i].parent);
      EXPECT_EQ(ValueAfterColon(nl[i].text, kEnglish), ValueAfterColon(en[i].text, kEnglish));
      for (const NumberSeparators separators : {kEnglish, kDutch}) {
        Worksheet from_dutch;
        Worksheet from_english;
        // Node 0 is picked with the reset flag and every other line as a normal pick. Equal Vals
        // under both mark settings show the Dutch text stores what the English text does.
        PickLine(from_dutch, use, target, nl[i].text, i == 0, separators);
        PickLine(from_english, use, target, en[i].text, i == 0, separators);
        EXPECT_EQ(from_dutch.Vals, from_english.Vals);
      }
    }
  }
  EXPECT_EQ(twins, 14) << "storage and circuit losses (4), secondary fraction, fuel prices (2), heating rows (7)";
}

// Row 4c: every line of the shipped Table 4c says its kind, and a data file
// that picked the same line before the kinds were written (box 308 left 0)
// has its line 83 and line 86 adjusted in the same way.
TEST(ShippedTables, Table4cKindsAgreeWithOlderFiles) {
  // Heating row 3 is the one Table 4c fills.
  constexpr int kRow4c = 3;
  const TreeLoadResult result = LoadTreeFile((Resources() / HeatingTableName(kRow4c)).string());
  ASSERT_TRUE(result.ok()) << DescribeTreeLoadError(result);
  int lines = 0;
  for (std::size_t i = 1; i < result.tree.nodes.size(); ++i) {
    const std::string& text = result.tree.nodes[i].text;
    if (ValueAfterColon(text, kEnglish).empty()) continue;
    ++lines;
    SCOPED_TRACE(text);
    Worksheet picked;
    // Box 300 is row 1's efficiency in a default worksheet; setting it to 80 makes box 197 easy to
    // predict.
    picked.Vals[300] = 80;
    picked.Vals[1] = 50;
    PickLine(picked, TreeUse::HeatingRow, kRow4c, text, false, kEnglish);
    const int first = HeatingRowFirstBox(picked, kRow4c);
    // older copies the pick with the kind box at 0, as in a file saved before kinds were written.
    Worksheet older = picked;
    older.Vals[first + 2] = 0;
    CalcWorksheet(picked);
    CalcWorksheet(older);
    EXPECT_NE(picked.Vals[first + 2], 0);
    // After calculation the picked kind stays nonzero, and the older copy must reach the same
    // boxes 197 and 201.
    EXPECT_EQ(older.Vals[197], picked.Vals[197]);
    EXPECT_EQ(older.Vals[201], picked.Vals[201]);
    const bool points = picked.Vals[first + 2] == 1;
    // Kind 1 adds the value as points and kind 2 scales by it as a percent: 3 points give 83, and
    // a factor of 95 gives 76.
    EXPECT_EQ(picked.Vals[197], points ? 80 + picked.Vals[first] : 80 * picked.Vals[first] / 100);
  }
  EXPECT_EQ(lines, 14);
}

TEST(ShippedTables, EveryTableTheBoxesOpenIsShipped) {
  std::vector<std::string> wanted;
  for (const char* edit : {"Ed0302", "Ed0305", "Ed0308", "Ed0311", "Ed0314", "Ed0317", "Ed0320", "Ed0323",
                           "Ed0326", "Ed1305", "Ed1306", "Ed1311", "Ed1312"}) {
    // Each U-value and solar box opens one table per language, named by LangFileName.
    for (const int language : {0, 1}) wanted.push_back(LangFileName(UValueTableName(edit), language));
  }
  const std::size_t english_only = wanted.size();  // the tables designed in English alone follow
  for (const int box : {91, 93, 95, 99, 100}) wanted.push_back(StorageTableName(box));
  for (const int box : {220, 226}) wanted.push_back(FuelTableName(box));
  for (int row = 1; row <= 7; ++row) wanted.push_back(HeatingTableName(row));
  wanted.emplace_back(kSecondaryFractionTableName);
  // Under Dutch each of these opens its Dutch twin, which is shipped too.
  const std::size_t designed = wanted.size();
  // Every name added from english_only on is designed in English and must ship its Dutch twin as
  // well.
  for (std::size_t i = english_only; i < designed; ++i) wanted.push_back(DutchTableName(wanted[i]));
  wanted.emplace_back("data/s16settings.txt");
  wanted.push_back(DutchTableName("data/s16settings.txt"));
  // The water heater table follows the language-letter naming, like the U-value tables.
  for (const int language : {0, 1}) wanted.push_back(LangFileName(std::string(kWaterHeaterTableName), language));
  for (const auto& name : wanted) EXPECT_TRUE(fs::is_regular_file(Resources() / name)) << name;
}

}  // namespace
}  // namespace wendrel
