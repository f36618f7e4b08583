/*
 * Checks how PickLine writes one picked table line into a Worksheet for each TreeUse, and the
 * helpers behind it. SplitHeatingValues cuts a heating value into three fields, ParseFuelRecord
 * reads a fuel record field by field, and the *TableName functions map a box or edit name to the
 * table file it opens. Most tests start from a default Worksheet, pick one line and compare the
 * whole worksheet with what that line should store, so a write into any other box also fails. The
 * reset flag stands for the tree's root node and clears rather than stores.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/lookup_pick.h"
#include "language/lang_file_name.h"

namespace wendrel {
namespace {

// The first field is the decimal mark, as the Dutch cases show; the picks below still read a comma
// or a point under either setting.
constexpr NumberSeparators kEnglish{'.', ','};
constexpr NumberSeparators kDutch{',', '.'};

TEST(PickLine, SingleValueTables) {
  struct Case {
    const char* name;
    NumberSeparators separators;
    const char* text;
    bool reset;
    double expected;  // box 46 starts at 7
  };
  const std::vector<Case> cases = {
      {"comma, English", kEnglish, "Door: 3,0", false, 3},
      {"point, English", kEnglish, "Door: 3.0", false, 3},
      {"comma, Dutch", kDutch, "Door: 3,0", false, 3},
      {"point, Dutch", kDutch, "Door: 3.0", false, 3},
      {"heading stores nothing", kEnglish, "Doors to outside", false, 7},
      {"empty value stores nothing", kEnglish, "Door:   ", false, 7},
      {"value that is no number stores 0", kDutch, "Door: n/a", false, 0},
      {"reset node clears the box", kEnglish, "Click on root node to reset.", true, 0},
      {"reset node clears the box even with a colon", kEnglish, "Reset: 5", true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // SingleValue and StorageLoss must store alike, so each case runs under both uses.
    for (const TreeUse use : {TreeUse::SingleValue, TreeUse::StorageLoss}) {
      Worksheet ws;
      ws.Vals[46] = 7;
      PickLine(ws, use, 46, c.text, c.reset, c.separators);
      Worksheet expected;
      expected.Vals[46] = c.expected;
      // A heading with no colon or a blank value leaves the 7, a value that is no number stores 0,
      // and reset stores 0 whatever the text holds, even with a colon and a number.
      EXPECT_EQ(ws, expected) << "only the target box may change";
    }
  }
}

TEST(PickLine, HeatingRowFillsTheRowOfTheSystemShown) {
  struct Case {
    int system;      // Opts[7]
    int first_box;   // of row 2
    int text_row;    // ProjData row of row 2
  };
  // Opts[7] selects the system: row 2 fills 303..305 and ProjData[88] for system 0, and 324..326
  // and ProjData[95] for system 1.
  for (const Case c : {Case{0, 303, 88}, Case{1, 324, 95}}) {
    SCOPED_TRACE(c.system);
    Worksheet ws;
    ws.Opts[7] = c.system;
    // The part before the colon becomes the row's text, and the three numbers after it fill the
    // row's three boxes in order.
    PickLine(ws, TreeUse::HeatingRow, 2, "Gas combi, condensing: 88 1 0.95", false, kDutch);
    EXPECT_EQ(ws.Vals[c.first_box], 88);
    EXPECT_EQ(ws.Vals[c.first_box + 1], 1);
    EXPECT_EQ(ws.Vals[c.first_box + 2], 0.95);
    EXPECT_EQ(ws.ProjData[c.text_row].Text(), "Gas combi, condensing");

    // Copying ws after the pick and clearing only this row shows that reset zeroes just the three
    // boxes and the text of the picked row.
    Worksheet expected = ws;  // the other system's row and the other rows stay
    expected.Vals[c.first_box] = expected.Vals[c.first_box + 1] = expected.Vals[c.first_box + 2] = 0;
    expected.ProjData[c.text_row].SetText("");
    PickLine(ws, TreeUse::HeatingRow, 2, "Click on root node to reset.", true, kDutch);
    EXPECT_EQ(ws, expected);
  }
}

TEST(PickLine, HeatingRowValueParts) {
  struct Case {
    const char* name;
    NumberSeparators separators;
    const char* text;
    double v1, v2, v3;
  };
  // A tab stays inside a field, so '70\t3' is no number and stores 0, '0.5' lands in the second
  // box and the missing third stores 0. Under Dutch '65.5' reads as 65.5, but '70.5' stores 0. The
  // 16-character cut leaves '1.00000000000000', which reads as exactly 1.
  const std::vector<Case> cases = {
      {"three numbers", kEnglish, "x: 88 1 0.95", 88, 1, 0.95},
      {"only the first point becomes a comma", kDutch, "x: 65.5 70.5", 65.5, 0, 0},
      {"one number clears the other two", kEnglish, "x: 0.8", 0.8, 0, 0},
      {"extra spaces between fields", kEnglish, "x:   84    2   0.75  ", 84, 2, 0.75},
      {"text after the third field ignored", kEnglish, "x: 1 2 3 4 5", 1, 2, 3},
      {"a field that is no number stores 0", kEnglish, "x: 70 type 0.5", 70, 0, 0.5},
      {"a tab does not split fields", kEnglish, "x: 70\t3 0.5", 0, 0.5, 0},
      {"fields keep 16 characters", kEnglish, "x: 1.00000000000000009 2", 1.0, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Worksheet ws;
    // Presetting 9 shows that every box of the row is overwritten, and a missing field stores 0.
    ws.Vals[300] = ws.Vals[301] = ws.Vals[302] = 9;
    PickLine(ws, TreeUse::HeatingRow, 1, c.text, false, c.separators);
    EXPECT_DOUBLE_EQ(ws.Vals[300], c.v1);
    EXPECT_DOUBLE_EQ(ws.Vals[301], c.v2);
    EXPECT_DOUBLE_EQ(ws.Vals[302], c.v3);
  }
  // A heading line changes nothing; a row outside 1..7 changes nothing.
  Worksheet ws;
  // The preset text lets the whole-worksheet compare below catch any stray text write.
  ws.ProjData[87].SetText("kept");
  PickLine(ws, TreeUse::HeatingRow, 1, "Gas boilers", false, kEnglish);
  PickLine(ws, TreeUse::HeatingRow, 0, "x: 1 2 3", false, kEnglish);
  PickLine(ws, TreeUse::HeatingRow, 8, "x: 1 2 3", false, kEnglish);
  Worksheet expected;
  expected.ProjData[87].SetText("kept");
  EXPECT_EQ(ws, expected);
}

TEST(SplitHeatingValues, KeepsTheSpaceAndCutsAt16) {
  // Each field keeps the space that ended it and leading blanks are dropped. An empty value gives
  // an empty first field and '0' for the other two, and a field longer than 16 characters is cut
  // to 16.
  EXPECT_EQ(SplitHeatingValues(" 88 1 0.95 "), (std::array<std::string, 3>{"88 ", "1 ", "0.95"}));
  EXPECT_EQ(SplitHeatingValues(""), (std::array<std::string, 3>{"", "0", "0"}));
  EXPECT_EQ(SplitHeatingValues(std::string(40, '7')),
            (std::array<std::string, 3>{std::string(16, '7'), "0", "0"}));
}

TEST(FuelRecord, ReadsFixedColumns) {
  struct Case {
    const char* name;
    NumberSeparators separators;
    const char* value;
    std::optional<double> standing, price, co2, pef;
  };
  // Either decimal mark reads under both settings. Reading runs left to right and stops at the
  // first field that is no number, so later fields stay empty even when they would read, as with
  // '1.06' after 'n/a'.
  const std::vector<Case> cases = {
      {"full record", kEnglish, "106   3.10 0.194 1.02", 106, 3.10, 0.194, 1.02},
      {"commas under English", kEnglish, "27,5  4,78 0,422 2,92", 27.5, 4.78, 0.422, 2.92},
      {"points under Dutch", kDutch, "27.5  4.78 0.422 2.92", 27.5, 4.78, 0.422, 2.92},
      {"leading blanks trimmed first", kEnglish, "   0     8.34 0.234 1.06", 0, 8.34, 0.234, 1.06},
      {"stops at the first bad field", kEnglish, "70    5.73 n/a   1.06", 70, 5.73, {}, {}},
      {"bad first field reads nothing", kEnglish, "free  5.73 0.234 1.06", {}, {}, {}, {}},
      {"short record", kEnglish, "70    5.73", 70, 5.73, {}, {}},
      {"too short for the price", kEnglish, "70", 70, {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FuelRecord r = ParseFuelRecord(c.value, c.separators);
    EXPECT_EQ(r.standing_charge, c.standing);
    EXPECT_EQ(r.price, c.price);
    EXPECT_EQ(r.emission_factor, c.co2);
    EXPECT_EQ(r.primary_energy_factor, c.pef);
  }
}

TEST(FuelRecord, PickFillsStandingChargePriceAndEmissionFactor) {
  // Only the main and the secondary space-heating prices have a standing
  // charge box; any other price takes price and emission factor only, so a
  // pick never writes into an unrelated box (252 is the SAP rating).
  struct Case {
    int price_box;
    std::optional<int> standing_box, emission_box;
  };
  // Price box 220 pairs with standing box 246 and emission box 261, and 222 pairs with 247 and
  // 264. Boxes 226, 229 and 231 share emission box 267, and 221 stores only the price. No box
  // takes the fourth field here.
  for (const Case c : {Case{220, 246, 261}, Case{222, 247, 264}, Case{226, {}, 267},
                       Case{229, {}, 267}, Case{231, {}, 267}, Case{233, {}, 278},
                       Case{236, {}, 281}, Case{221, {}, {}}}) {
    SCOPED_TRACE(c.price_box);
    Worksheet ws;
    PickLine(ws, TreeUse::FuelRecord, c.price_box, "Mains gas: 106   3.10 0.194 1.02", false, kDutch);
    Worksheet expected;
    if (c.standing_box) expected.Vals[*c.standing_box] = 106;
    expected.Vals[c.price_box] = 3.10;
    if (c.emission_box) expected.Vals[*c.emission_box] = 0.194;
    EXPECT_EQ(ws, expected);
  }
  // Reading stops at a bad field; fields already stored stay.
  Worksheet ws;
  // The presets of 9 show that the bad price field stops the pick after the standing charge, so
  // price and emission keep their 9.
  ws.Vals[220] = 9;
  ws.Vals[261] = 9;
  PickLine(ws, TreeUse::FuelRecord, 220, "Gas: 106   n/a  0.194 1.02", false, kEnglish);
  EXPECT_EQ(ws.Vals[246], 106);
  EXPECT_EQ(ws.Vals[220], 9);
  EXPECT_EQ(ws.Vals[261], 9);
  // The reset node clears only the price.
  PickLine(ws, TreeUse::FuelRecord, 220, "Reset", true, kEnglish);
  EXPECT_EQ(ws.Vals[220], 0);
  EXPECT_EQ(ws.Vals[246], 106);
}

TEST(TableNames, EachBoxOpensItsOwnTable) {
  // The name is 'Ed' plus a two-digit tab and box. Tab 03 maps to data/t06e<box>e.txt and tab 13
  // to data/t13e<box>e.txt; any other tab, prefix or length gives an empty name.
  EXPECT_EQ(UValueTableName("Ed0302"), "data/t06e02e.txt");
  EXPECT_EQ(UValueTableName("Ed0326"), "data/t06e26e.txt");
  // The solar boxes of tab 13 have tables of their own, not the tab-3 ones.
  EXPECT_EQ(UValueTableName("Ed1305"), "data/t13e05e.txt");
  EXPECT_EQ(UValueTableName("Ed1311"), "data/t13e11e.txt");
  // With language 1, LangFileName turns the final e before '.txt' into n.
  EXPECT_EQ(LangFileName(UValueTableName("Ed1312"), 1), "data/t13e12n.txt");
  for (const char* name : {"Ed0401", "Ed03", "Ed03xx", "Lb0302", "", "Ed030200"}) {
    EXPECT_EQ(UValueTableName(name), "") << name;
  }
  // Only some boxes have a table: box 94 has none, nor do fuel price boxes 222, 233 and 236, nor
  // heating rows outside 1..7.
  EXPECT_EQ(StorageTableName(93), "data/t02a.txt");
  EXPECT_EQ(StorageTableName(95), "data/t02b.txt");
  EXPECT_EQ(StorageTableName(100), "data/t03a.txt");
  EXPECT_EQ(StorageTableName(94), "");
  EXPECT_EQ(FuelTableName(221), "data/t12_ae.txt");
  EXPECT_EQ(FuelTableName(231), "data/t12_be.txt");
  for (const int box : {222, 233, 236}) EXPECT_EQ(FuelTableName(box), "") << box;
  EXPECT_EQ(HeatingTableName(7), "tables/t04e_07.txt");
  EXPECT_EQ(HeatingTableName(0), "");
  EXPECT_EQ(HeatingTableName(8), "");
}

}  // namespace
}  // namespace wendrel
