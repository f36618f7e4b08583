// Row 4a from a product's own data: the typed figures and their limits, the
// one function that fills the row, the mark of the row's source, and the
// user's own heating table file.
#include "input/heating_product.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "input/lookup_pick.h"
#include "input/user_heating_table.h"
#include "persistence/app_folders.h"
#include "persistence/worksheet_template.h"
#include "tests/support/temp_folder.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/worksheet_change.h"

namespace wendrel {
namespace {

// kDutch swaps the two marks; ReadHeatingProduct still takes a point under it, while kEnglish
// refuses a comma.
constexpr NumberSeparators kEnglish{'.', ','};
constexpr NumberSeparators kDutch{',', '.'};

// The figures follow the order of ReadHeatingProduct's arguments: name, efficiency, heating type,
// responsiveness.
const HeatingProduct kCombi{"Vaillant ecoTEC plus 831", 89.5, 1, 1};

TEST(ReadHeatingProduct, TakesTheFiguresWithinTheirLimitsAndNamesTheFirstFault) {
  struct Case {
    const char* what;
    NumberSeparators separators;
    const char* name;
    const char* efficiency;
    const char* type;
    const char* responsiveness;
    ProductFault fault;
  };
  // The cases set the limits. Efficiency runs from 1 to 150 inclusive, so 0.895 is out of range.
  // Heating type must be whole, and 0, 6 and 1.5 are refused. Responsiveness runs from 0 to 1, and
  // an empty field there is a responsiveness fault. A name needs more than blanks and no colon,
  // since the colon ends the name in a table line.
  const Case cases[] = {
      {"a condensing combi", kEnglish, "  Combi 30  ", "89.5", "1", "1", ProductFault::kNone},
      {"decimal comma", kDutch, "Combi 30", "89,5", "1", "1", ProductFault::kNone},
      {"a point under the decimal comma", kDutch, "Combi 30", "89.5", "2", "0.75", ProductFault::kNone},
      {"the lowest efficiency", kEnglish, "Fire", "1", "3", "0.5", ProductFault::kNone},
      {"the highest efficiency", kEnglish, "Heat pump", "150", "1", "1", ProductFault::kNone},
      {"no name", kEnglish, "   ", "89.5", "1", "1", ProductFault::kNoName},
      {"a colon in the name", kEnglish, "Combi: 30", "89.5", "1", "1", ProductFault::kColonInName},
      {"no efficiency", kEnglish, "Combi", "", "1", "1", ProductFault::kEfficiencyNoNumber},
      {"efficiency in words", kEnglish, "Combi", "ninety", "1", "1", ProductFault::kEfficiencyNoNumber},
      {"a comma under English settings", kEnglish, "Combi", "89,5", "1", "1", ProductFault::kEfficiencyNoNumber},
      {"a fraction", kEnglish, "Combi", "0.895", "1", "1", ProductFault::kEfficiencyOutOfRange},
      {"zero", kEnglish, "Combi", "0", "1", "1", ProductFault::kEfficiencyOutOfRange},
      {"above 150", kEnglish, "Combi", "150.1", "1", "1", ProductFault::kEfficiencyOutOfRange},
      {"negative", kEnglish, "Combi", "-80", "1", "1", ProductFault::kEfficiencyOutOfRange},
      {"heating type 0", kEnglish, "Combi", "89.5", "0", "1", ProductFault::kHeatingType},
      {"heating type 6", kEnglish, "Combi", "89.5", "6", "1", ProductFault::kHeatingType},
      {"heating type 1.5", kEnglish, "Combi", "89.5", "1.5", "1", ProductFault::kHeatingType},
      {"responsiveness above 1", kEnglish, "Combi", "89.5", "1", "1.2", ProductFault::kResponsiveness},
      {"responsiveness below 0", kEnglish, "Combi", "89.5", "1", "-0.1", ProductFault::kResponsiveness},
      {"no responsiveness", kEnglish, "Combi", "89.5", "1", "", ProductFault::kResponsiveness},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProductReading reading = ReadHeatingProduct(c.name, c.efficiency, c.type, c.responsiveness, c.separators);
    EXPECT_EQ(reading.fault, c.fault);
    // A product comes back exactly when no fault is named.
    EXPECT_EQ(reading.product.has_value(), c.fault == ProductFault::kNone);
  }
  const ProductReading combi = ReadHeatingProduct("  Combi\t30 ", "89,5", "2", "0,75", kDutch);
  ASSERT_TRUE(combi.product);
  EXPECT_EQ(*combi.product, (HeatingProduct{"Combi 30", 89.5, 2, 0.75})) << "trimmed, a tab became a blank";
  // A 200-character name is cut to 127 characters, not refused.
  const ProductReading longer = ReadHeatingProduct(std::string(200, 'x'), "80", "1", "1", kEnglish);
  ASSERT_TRUE(longer.product);
  EXPECT_EQ(longer.product->name.size(), 127u) << "a project row's length";
}

// System 0 writes boxes 300 to 302, description row 87 and mark option 102. System 1 writes boxes
// 321 to 323, row 94 and option 103. After CalcWorksheet the efficiency reaches box 197 or 198
// unchanged.
TEST(FillEfficiencyRow, FillsRow4aOfTheNamedSystemWhicheverThePageShows) {
  struct Case {
    int system;
    int first_box;
    int description_row;
    int mark;
    int efficiency_box;  // line 83 or 84
  };
  for (const Case c : {Case{0, 300, 87, 102, 197}, Case{1, 321, 94, 103, 198}}) {
    SCOPED_TRACE(c.system);
    Worksheet ws;
    // The page shows the other system, so the fill goes by the system argument, not by
    // kHeatingSystemShown.
    ws.Opts[opt::kHeatingSystemShown] = 1 - c.system;
    ws.Vals[box::kSecondaryFraction] = 0.1;
    ASSERT_TRUE(FillEfficiencyRow(ws, c.system, kCombi));
    EXPECT_EQ(ws.Vals[c.first_box], 89.5);
    EXPECT_EQ(ws.Vals[c.first_box + 1], 1);
    EXPECT_EQ(ws.Vals[c.first_box + 2], 1);
    EXPECT_EQ(ws.ProjData[c.description_row].Text(), "Vaillant ecoTEC plus 831");
    // Mark 1 means product data and 2 the user's table; 0, also what an untouched system holds,
    // reads as kTable.
    EXPECT_EQ(ws.Opts[c.mark], 1);
    EXPECT_EQ(EfficiencySourceOf(ws, c.system), EfficiencySource::kProductData);
    EXPECT_EQ(EfficiencySourceOf(ws, 1 - c.system), EfficiencySource::kTable);
    CalcWorksheet(ws);
    EXPECT_EQ(ws.Vals[c.efficiency_box], 89.5);

    ASSERT_TRUE(FillEfficiencyRow(ws, c.system, kCombi, EfficiencySource::kMyTable));
    EXPECT_EQ(ws.Opts[c.mark], 2);
  }
  // A product row 4a can't take, or no such system: nothing changes.
  Worksheet ws;
  const Worksheet before = ws;
  // An efficiency below 1, an empty name or system 2 makes the call return false, with the
  // worksheet equal to before.
  EXPECT_FALSE(FillEfficiencyRow(ws, 0, HeatingProduct{"Combi", 0.9, 1, 1}));
  EXPECT_FALSE(FillEfficiencyRow(ws, 0, HeatingProduct{"", 90, 1, 1}));
  EXPECT_FALSE(FillEfficiencyRow(ws, 2, kCombi));
  EXPECT_EQ(ws, before);
}

// In PickLine's HeatingRow use, target 1 is row 4a. A value line there sets the mark back to 0,
// while a line for row 4 or a heading without a value leaves the mark.
TEST(FillEfficiencyRow, ATableLineOrTheResetLineClearsTheMarkOfRow4aOnly) {
  for (const int system : {0, 1}) {
    SCOPED_TRACE(system);
    const int mark = heating::EfficiencySourceOptOf(system);
    Worksheet ws;
    ws.Opts[opt::kHeatingSystemShown] = system;
    ASSERT_TRUE(FillEfficiencyRow(ws, system, kCombi));
    PickLine(ws, TreeUse::HeatingRow, 4, "Radiators: 1 1 2", false, kEnglish);
    EXPECT_EQ(ws.Opts[mark], 1) << "another row leaves row 4a's mark";
    PickLine(ws, TreeUse::HeatingRow, 1, "Gas boilers", false, kEnglish);
    EXPECT_EQ(ws.Opts[mark], 1) << "a heading changes nothing";
    PickLine(ws, TreeUse::HeatingRow, 1, "Gas combi, condensing: 84 1 1", false, kEnglish);
    EXPECT_EQ(ws.Opts[mark], 0);

    ASSERT_TRUE(FillEfficiencyRow(ws, system, kCombi));
    // The root line, picked with the reset flag, clears the mark and also empties the row's values
    // and description.
    PickLine(ws, TreeUse::HeatingRow, 1, "Click on root node to reset.", true, kEnglish);
    EXPECT_EQ(ws.Opts[mark], 0);
    EXPECT_FALSE(HeatingRowInUse(ws, system, 1)) << "values and description emptied";
  }
}

// Filling the row is one change whose key lists only its three boxes, although the mark and
// description change with them.
TEST(FillEfficiencyRow, IsOneUndoStepNamedByTheRowsBoxes) {
  Worksheet before;
  Worksheet after = before;
  ASSERT_TRUE(FillEfficiencyRow(after, 0, kCombi));
  EXPECT_EQ(ChangeKey(SummariseChange(before, after)), "boxes 300 301 302");
  // A product of the same figures under another name: the description.
  Worksheet renamed = after;
  HeatingProduct other = kCombi;
  other.name = "Another combi";
  ASSERT_TRUE(FillEfficiencyRow(renamed, 0, other));
  EXPECT_EQ(ChangeKey(SummariseChange(after, renamed)), "row 87");
}

// A row is in use once a box of it is non-zero or its description row holds text, and a system
// counts as in use once one of its rows is. System 2 has no rows and reads as unused.
TEST(HeatingRowInUse, AValueOrADescription) {
  Worksheet ws;
  EXPECT_FALSE(HeatingSystemInUse(ws, 0));
  // This is the third box of system 1's row 4, so one non-zero figure anywhere in the row is
  // enough.
  ws.Vals[heating::FirstBoxOf(1, 4) + 2] = 2;
  EXPECT_TRUE(HeatingRowInUse(ws, 1, 4));
  EXPECT_FALSE(HeatingRowInUse(ws, 0, 4));
  EXPECT_TRUE(HeatingSystemInUse(ws, 1));
  ws.ProjData[heating::DescriptionRowOf(0, 7)].SetText("Extract fans");
  EXPECT_TRUE(HeatingRowInUse(ws, 0, 7));
  EXPECT_FALSE(HeatingRowInUse(ws, 0, 8));
  EXPECT_FALSE(HeatingRowInUse(ws, 2, 1));
}

// Lines read 'name: efficiency type responsiveness'. Parsing takes no blank after the colon, comma
// decimals, tabs and a trailing blank. It refuses a missing or fourth figure, a fractional type,
// an efficiency below 1, an empty name and words.
TEST(HeatingTableLine, WritesAndReadsTheFormatOfTheTable4Files) {
  EXPECT_EQ(HeatingTableLine(kCombi), "Vaillant ecoTEC plus 831: 89.5 1 1");
  EXPECT_EQ(HeatingTableLine(HeatingProduct{"Stove", 65.25, 3, 0.5}), "Stove: 65.25 3 0.5");
  EXPECT_EQ(ParseHeatingTableLine("Vaillant ecoTEC plus 831: 89.5 1 1"), kCombi);
  EXPECT_EQ(ParseHeatingTableLine("Stove:65,25  3\t0,5 "), (HeatingProduct{"Stove", 65.25, 3, 0.5}));
  for (const char* bad : {"Stove", "Stove: 65", "Stove: 65 3", "Stove: 65 3 0.5 7", "Stove: 65 3.5 0.5",
                          "Stove: 0.65 3 0.5", ": 65 3 0.5", "Stove: sixty 3 0.5"}) {
    EXPECT_FALSE(ParseHeatingTableLine(bad).has_value()) << bad;
  }
}

TEST(UserHeatingTable, TheFileIsATable4FileThatReadsBack) {
  const std::vector<HeatingProduct> products{kCombi, HeatingProduct{"Ideal Logic Heat 15", 88.9, 1, 1}};
  const std::string text = UserHeatingTableText(products);
  EXPECT_EQ(text,
            "Click on root node to reset. Click on node to close.\r\n"
            "\tMy heating table\r\n"
            "\t\tVaillant ecoTEC plus 831: 89.5 1 1\r\n"
            "\t\tIdeal Logic Heat 15: 88.9 1 1\r\n");
  const UserHeatingTable read = ReadUserHeatingTableText(text);
  EXPECT_EQ(read.state, UserTableState::kRead);
  EXPECT_EQ(read.products, products);

  const UserHeatingTable bad = ReadUserHeatingTableText(
      "Reset\n\tMine\n\t\tBroken: 89.5\n\t\tGood: 80 1 1\n\t\t\t\tToo deep: 70 1 1\n\t\tLost: 60 1 1\n");
  EXPECT_EQ(bad.state, UserTableState::kBadLine);
  EXPECT_EQ(bad.bad_line, 3) << "the first bad line";
  ASSERT_EQ(bad.products.size(), 1u) << "the good line before the badly indented one still counts";
  EXPECT_EQ(bad.products[0].name, "Good");
  EXPECT_FALSE(bad.Usable());
}

// A missing file has its own state yet is usable, so the first add creates the folder and file. An
// empty folder gives an empty path. Adding a name already present rewrites its line in place, sets
// replaced and keeps Stove after it.
TEST(UserHeatingTable, AddingMakesTheFolderAndReplacesAProductOfTheSameName) {
  test::TempFolder folder;
  const std::string path = folders::UserHeatingTableFile(folder / "Wendrel");
  EXPECT_EQ(path, folder / "Wendrel/my_heating_table.txt");
  EXPECT_EQ(folders::UserHeatingTableFile(""), "");
  EXPECT_EQ(ReadUserHeatingTable(path).state, UserTableState::kMissing);
  EXPECT_TRUE(ReadUserHeatingTable(path).Usable());

  UserTableWrite added = AddToUserHeatingTable(path, kCombi);
  ASSERT_TRUE(added.ok) << added.reason;
  EXPECT_FALSE(added.replaced);
  added = AddToUserHeatingTable(path, HeatingProduct{"Stove", 65, 3, 0.5});
  ASSERT_TRUE(added.ok) << added.reason;
  HeatingProduct corrected = kCombi;
  corrected.efficiency = 89.9;
  added = AddToUserHeatingTable(path, corrected);
  ASSERT_TRUE(added.ok) << added.reason;
  EXPECT_TRUE(added.replaced);
  const UserHeatingTable read = ReadUserHeatingTable(path);
  EXPECT_EQ(read.state, UserTableState::kRead);
  EXPECT_EQ(read.products, (std::vector<HeatingProduct>{corrected, HeatingProduct{"Stove", 65, 3, 0.5}}))
      << "in place, not a second line";
}

// A file with any bad line is refused whole: the add fails, reports the read state and the first
// bad line, 4, and the bytes on disk stay as they were.
TEST(UserHeatingTable, AFileThatCannotBeReadWholeIsNeverWrittenOver) {
  test::TempFolder folder;
  const std::string path = folder / "my_heating_table.txt";
  const std::string damaged = "Reset\r\n\tMine\r\n\t\tKept: 80 1 1\r\n\t\tHand-edited: 80 one 1\r\n";
  test::WriteBytes(path, damaged);
  const UserTableWrite refused = AddToUserHeatingTable(path, kCombi);
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.before.state, UserTableState::kBadLine);
  EXPECT_EQ(refused.before.bad_line, 4);
  EXPECT_EQ(test::ReadBytes(path), damaged);

  // A folder where the file should be: unreadable, and left alone.
  const std::string folder_path = folder / "a_folder.txt";
  // A directory at the file's path reads as kUnreadable, and an add fails without removing it.
  std::filesystem::create_directory(folder_path);
  EXPECT_EQ(ReadUserHeatingTable(folder_path).state, UserTableState::kUnreadable);
  EXPECT_FALSE(AddToUserHeatingTable(folder_path, kCombi).ok);
  EXPECT_TRUE(std::filesystem::is_directory(folder_path));
}

// A template keeps neither system's heating rows nor their marks, so both systems report kTable
// again.
TEST(TemplateOf, EmptiesTheHeatingRowsAndTheirMarks) {
  Worksheet ws;
  ASSERT_TRUE(FillEfficiencyRow(ws, 0, kCombi));
  ASSERT_TRUE(FillEfficiencyRow(ws, 1, kCombi, EfficiencySource::kMyTable));
  const Worksheet made = TemplateOf(ws);
  EXPECT_FALSE(HeatingSystemInUse(made, 0));
  EXPECT_FALSE(HeatingSystemInUse(made, 1));
  EXPECT_EQ(EfficiencySourceOf(made, 0), EfficiencySource::kTable);
  EXPECT_EQ(EfficiencySourceOf(made, 1), EfficiencySource::kTable);
}

}  // namespace
}  // namespace wendrel
