// What a new assessment needs without a window: the basics a worksheet lacks
// (and wendrel-calc --check), the template, the recovery copy, the keys a
// number box turns away, the impossible values and the lighting formula.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "input/number_keys.h"
#include "persistence/data_file.h"
#include "persistence/recovery_file.h"
#include "persistence/worksheet_template.h"
#include "tests/support/temp_folder.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/completeness.h"
#include "worksheet/impossible_values.h"
#include "worksheet/lighting_energy.h"
#include "worksheet/selectors.h"
#include "worksheet/box_names.h"

namespace wendrel {
namespace {

using test::TempFolder;

// Paths of shipped data files under the resource folder given at build time.
std::string Shipped(const char* name) { return std::string(WENDREL_RESOURCE_DIR) + "/data/" + name; }

Worksheet ShippedExample() {
  // EXPECT rather than ASSERT, since a gtest ASSERT can only return from a void function.
  Worksheet ws;
  EXPECT_TRUE(ReadDataFile(Shipped("sapdata.dbl"), ws).ok);
  return ws;
}

std::vector<MissingBasic> Kinds(const std::vector<MissingInput>& missing) {
  // Keeps only the kinds, in order, for checks that ignore which box each entry names.
  std::vector<MissingBasic> kinds;
  for (const MissingInput& m : missing) kinds.push_back(m.what);
  return kinds;
}

// --- The basics ------------------------------------------------------------

TEST(MissingBasics, TheShippedExampleIsCompleteAndEachBasicTakenAwayIsNamed) {
  struct Case {
    const char* what;
    void (*change)(Worksheet&);
    std::vector<MissingInput> missing;
  };
  // Each case starts from a fresh copy of the example and recalculates, so only its change
  // differs; the lists are compared in order, kind and box alike.
  const Case cases[] = {
      {"as shipped", [](Worksheet&) {}, {}},
      {"no floors", [](Worksheet& ws) { ws.Vals[1] = ws.Vals[4] = 0; }, {{MissingBasic::TotalFloorArea, 1}}},
      {"no U-values: neither windows nor walls",
       [](Worksheet& ws) {
         // U-value boxes of ten element rows, three apart from 46; with all of them zero, windows
         // (box 48) and exposed walls (box 60) are both missing.
         for (int u : {46, 49, 52, 55, 58, 61, 64, 67, 70, 73}) ws.Vals[u] = 0;
       },
       {{MissingBasic::Windows, 48}, {MissingBasic::ExposedWalls, 60}}},
      {"an element with a U-value but no area is none",
       [](Worksheet& ws) {
         // The area box of each of those rows, one before its U-value.
         for (int a : {45, 48, 51, 54, 57, 60, 63, 66, 69, 72}) ws.Vals[a] = 0;
       },
       {{MissingBasic::Windows, 48}, {MissingBasic::ExposedWalls, 60}}},
      {"no windows", [](Worksheet& ws) { ws.Vals[48] = 0; }, {{MissingBasic::Windows, 48}}},
      {"a rooflight alone is glazing enough",
       [](Worksheet& ws) {
         // With no windows, an area of 2.5 and a U-value of 1.8 in the row at 54 still count as
         // glazing.
         ws.Vals[48] = 0;
         ws.Vals[54] = 2.5;
         ws.Vals[55] = 1.8;
       },
       {}},
      {"no exposed walls", [](Worksheet& ws) { ws.Vals[60] = 0; }, {{MissingBasic::ExposedWalls, 60}}},
      {"no exposed walls, stated by the assessor",
       [](Worksheet& ws) {
         ws.Vals[60] = 0;
         ws.Opts[opt::kNoExposedWalls] = 1;
       },
       {}},
      {"a wall in the second walls row is enough",
       [](Worksheet& ws) {
         ws.Vals[60] = 0;
         // An area and a U-value in the walls row at 63 and 64 satisfy the walls check on their
         // own.
         ws.Vals[63] = 40;
         ws.Vals[64] = 0.3;
       },
       {}},
      {"no efficiency is named once while the main system heats the water",
       [](Worksheet& ws) { ws.Vals[300] = 0; }, {{MissingBasic::MainEfficiency, 300}}},
      {"a separate water heater without its efficiency",
       [](Worksheet& ws) { ws.Opts[opt::kWaterHeater] = 2; }, {{MissingBasic::HotWater, 212}}},
      {"a separate water heater with its efficiency",
       [](Worksheet& ws) {
         // Water heater 2 is a separate heater with its efficiency in box 212; 1 points at the
         // secondary system's box 321.
         ws.Opts[opt::kWaterHeater] = 2;
         ws.Vals[212] = 90;
       },
       {}},
      {"the secondary system heats the water but has no efficiency",
       [](Worksheet& ws) { ws.Opts[opt::kWaterHeater] = 1; }, {{MissingBasic::HotWater, 321}}},
      {"instantaneous water heating needs no heater efficiency",
       [](Worksheet& ws) {
         ws.Opts[opt::kWaterHeater] = 2;
         // Instantaneous or community water heating removes the heater-efficiency check even with
         // a separate heater chosen.
         ws.Opts[opt::kInstantWaterHeating] = 1;
       },
       {}},
      {"community water heating needs no heater efficiency",
       [](Worksheet& ws) {
         ws.Opts[opt::kWaterHeater] = 2;
         ws.Opts[opt::kCommunityHeating] = 1;
       },
       {}},
      {"no gas price", [](Worksheet& ws) { ws.Vals[220] = 0; }, {{MissingBasic::FuelPrice, 220}}},
      {"no water heating price", [](Worksheet& ws) { ws.Vals[231] = 0; }, {{MissingBasic::FuelPrice, 231}}},
      {"no electricity prices", [](Worksheet& ws) { ws.Vals[233] = ws.Vals[236] = 0; },
       {{MissingBasic::FuelPrice, 233}, {MissingBasic::FuelPrice, 236}}},
      {"a secondary system in use needs its price", [](Worksheet& ws) { ws.Vals[196] = 0.1; },
       {{MissingBasic::FuelPrice, 222}}},
      {"an on-peak split needs both tariffs instead of the other fuel",
       [](Worksheet& ws) {
         // With the on-peak column, the empty box 231 is not named; boxes 226 and 229 are named
         // instead.
         ws.Opts[opt::kOnPeakColumn] = 1;
         ws.Vals[231] = 0;
       },
       {{MissingBasic::FuelPrice, 226}, {MissingBasic::FuelPrice, 229}}},
      {"a lighting energy typed as 0 is missing, and needs no lighting price",
       [](Worksheet& ws) {
         // The typed mark makes a 0 figure missing; box 236 is cleared too, to show that no
         // lighting price is then wanted.
         ws.Vals[235] = ws.Vals[236] = 0;
         SetLightingEnergyTyped(ws, true);
       },
       {{MissingBasic::Lighting, 235}}},
      {"an older file without a lighting energy gets it worked out, which needs its price",
       [](Worksheet& ws) { ws.Vals[235] = ws.Vals[236] = 0; }, {{MissingBasic::FuelPrice, 236}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Worksheet ws = ShippedExample();
    c.change(ws);
    // The calculation runs first because what is missing depends on its results, such as a
    // lighting energy worked out for an older file.
    CalcWorksheet(ws);
    EXPECT_EQ(MissingBasics(ws), c.missing);
  }
}

// The figures of the reports that sent this in: one floor area on a template
// rated "SAP 104.8 A"; with a 10 m² roof and a boiler "SAP 92.2 A". Both are
// incomplete until the windows and the walls are in (a new worksheet works
// the lighting out from the floor area, so that is never what it lacks).
TEST(MissingBasics, ANearlyEmptyWorksheetIsIncomplete) {
  Worksheet ws;
  ASSERT_TRUE(ReadNewWorksheet(Shipped("template.dbl"), ws).ok);
  // Only the floor area and the height are added to the template, so windows, walls and main
  // efficiency remain.
  ws.Vals[1] = 60;
  ws.Vals[2] = 2.5;
  CalcWorksheet(ws);
  EXPECT_EQ(Kinds(MissingBasics(ws)), (std::vector{MissingBasic::Windows, MissingBasic::ExposedWalls,
                                                   MissingBasic::MainEfficiency}))
      << "the template brings every price";
  ws.Vals[box::kRoof1Row.area] = 10;
  ws.Vals[box::kRoof1Row.u] = 0.16;
  // An efficiency of 78 in box 300 clears the main-efficiency entry, and no hot-water entry
  // appears either.
  ws.Vals[300] = 78;
  CalcWorksheet(ws);
  EXPECT_EQ(Kinds(MissingBasics(ws)),
            (std::vector{MissingBasic::Windows, MissingBasic::ExposedWalls}))
      << "the boiler heats the water too";
  EXPECT_FALSE(CheckRating(ws).Rated());
  // On an empty worksheet the floor area comes first.
  EXPECT_EQ(Kinds(MissingBasics(Worksheet{}))[0], MissingBasic::TotalFloorArea);
  // The text joins the kind with the label of the named box.
  EXPECT_EQ(MissingInputText({MissingBasic::FuelPrice, 233}), "fuel price: Pump and fan energy price 92");
}

// Rated only when nothing is missing and no value is impossible; a negative
// wall area is impossible even though it also leaves the walls missing, a 0
// efficiency is only missing.
TEST(RatingCheck, NamesImpossibleValuesBesideTheMissingBasics) {
  struct Case {
    const char* what;
    void (*change)(Worksheet&);
    std::vector<MissingBasic> missing;
    std::vector<std::pair<PlausibilityRule, int>> impossible;
  };
  const Case cases[] = {
      {"as shipped", [](Worksheet&) {}, {}, {}},
      {"a negative wall area", [](Worksheet& ws) { ws.Vals[60] = -78; }, {MissingBasic::ExposedWalls},
       {{PlausibilityRule::NegativeAmount, 60}}},
      {"a wall U-value of 35", [](Worksheet& ws) { ws.Vals[61] = 35; }, {},
       {{PlausibilityRule::UValueOutOfRange, 61}}},
      {"a wall U-value of 7 is unusual, not impossible", [](Worksheet& ws) { ws.Vals[61] = 7; }, {}, {}},
      {"no main efficiency", [](Worksheet& ws) { ws.Vals[300] = 0; }, {MissingBasic::MainEfficiency}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Worksheet ws = ShippedExample();
    c.change(ws);
    CalcWorksheet(ws);
    const RatingCheck check = CheckRating(ws);
    EXPECT_EQ(Kinds(check.missing), c.missing);
    std::vector<std::pair<PlausibilityRule, int>> impossible;
    // Each warning is reduced to its rule and box, so the lists compare as ordered pairs.
    for (const PlausibilityWarning& w : check.impossible) impossible.emplace_back(w.rule, w.box);
    EXPECT_EQ(impossible, c.impossible);
    // Rated only when both lists are empty.
    EXPECT_EQ(check.Rated(), c.missing.empty() && c.impossible.empty());
  }
}

// --- The template ------------------------------------------------------------

TEST(WorksheetTemplate, KeepsChoicesPricesAndColoursButNoDwellingOrProject) {
  const Worksheet example = ShippedExample();
  // Boxes outside the template become 0; options are kept except the rating band (0) and the
  // lighting mode (worked out); project rows come back empty.
  const Worksheet tmpl = TemplateOf(example);
  for (int box = 1; box <= kBoxCount; ++box) {
    SCOPED_TRACE(box);
    EXPECT_EQ(tmpl.Vals[box], IsTemplateBox(box) ? example.Vals[box] : 0.0);
  }
  // The rating band belongs to a calculation; a new worksheet works the
  // lighting energy out (the example's is typed).
  const auto expected = [&](int n) {
    if (n == opt::kRatingBand) return 0;
    if (n == opt::kLightingEnergyMode) return static_cast<int>(LightingEnergyMode::WorkedOut);
    return example.Opts[n];
  };
  for (int n = 1; n <= kOptCount; ++n) EXPECT_EQ(tmpl.Opts[n], expected(n)) << n;
  for (int row = 1; row <= kProjRowCount; ++row) EXPECT_TRUE(tmpl.ProjData[row].Text().empty()) << row;
  // TemplateOf changes nothing on a template.
  EXPECT_EQ(TemplateOf(tmpl), tmpl);
}

// A number after the colon of a price table record, by position.
double RecordField(const std::string& table, const std::string& name, int field) {
  // Reads the price table one line at a time; a name counts only where it begins the line after
  // tabs, so the same words inside another record are skipped.
  std::ifstream in(table);
  std::string line;
  while (std::getline(in, line)) {
    // Drops a carriage return, so files with CRLF line ends match too.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto at = line.find(name + ": ");
    if (at == std::string::npos || line.find_first_not_of('\t') != at) continue;
    std::istringstream fields(line.substr(at + name.size() + 2));
    double value = 0;
    // Reads field + 1 numbers after the colon and keeps the last one, so field 0 is the first
    // number.
    for (int i = 0; i <= field; ++i) fields >> value;
    return value;
  }
  // A missing record fails the test without stopping it, and gives 0.
  ADD_FAILURE() << "no " << name << " in " << table;
  return 0;
}

TEST(WorksheetTemplate, TheShippedTemplateHasTheStandardPricesColoursAndFirstChoices) {
  Worksheet ws;
  ASSERT_TRUE(ReadDataFile(Shipped("template.dbl"), ws).ok);
  // A template equal to its own TemplateOf holds no dwelling box and no project text.
  EXPECT_EQ(TemplateOf(ws), ws) << "nothing of a dwelling";
  const std::string prices = Shipped("t12_ae.txt");
  // Field 1 is the price expected in the fuel-price boxes; fields 0 and 2 are checked in the other
  // boxes listed below.
  const double gas = RecordField(prices, "Mains gas", 1);
  const double electricity = RecordField(prices, "Standard tariff", 1);
  EXPECT_EQ(ws.Vals[220], gas);
  EXPECT_EQ(ws.Vals[231], gas);
  EXPECT_EQ(ws.Vals[246], RecordField(prices, "Mains gas", 0));
  for (int box : {222, 233, 236}) EXPECT_EQ(ws.Vals[box], electricity) << box;
  for (int box : {261, 267}) EXPECT_EQ(ws.Vals[box], RecordField(prices, "Mains gas", 2)) << box;
  for (int box : {264, 278, 281}) EXPECT_EQ(ws.Vals[box], RecordField(prices, "Standard tariff", 2)) << box;
  const Worksheet example = ShippedExample();
  // The colour options match the example's.
  for (int n = opt::kFirstColour; n < opt::kFirstColour + opt::kColourCount; ++n) EXPECT_EQ(ws.Opts[n], example.Opts[n]) << n;
  EXPECT_EQ(ws.Opts[opt::kVentilationType], 3) << "natural ventilation, not the first item (mechanical)";
  EXPECT_EQ(ws.Opts[opt::kLightingEnergyMode], static_cast<int>(LightingEnergyMode::WorkedOut));
}

// Its prices are no dwelling: a new worksheet starts without a warning.
TEST(WorksheetTemplate, ANewWorksheetFromItHasNoPlausibilityWarning) {
  Worksheet ws;
  ASSERT_TRUE(ReadNewWorksheet(Shipped("template.dbl"), ws).ok);
  CalcWorksheet(ws);
  // A fresh template draws no warning; a door area in box 45 makes the missing floor area the
  // first warning.
  EXPECT_TRUE(CheckPlausibility(ws).empty());
  ws.Vals[45] = 2;  // a door: now the missing floor area is worth a word
  CalcWorksheet(ws);
  ASSERT_FALSE(CheckPlausibility(ws).empty());
  EXPECT_EQ(CheckPlausibility(ws)[0].rule, PlausibilityRule::FloorAreaMissing);
}

TEST(WorksheetTemplate, AnUnreadableTemplateGivesTheEmptyWorksheetAndSaysWhy) {
  TempFolder dir;
  Worksheet ws = ShippedExample();
  // Reading a file that is not there fails with a reason and empties the worksheet, replacing the
  // example it held.
  const FileResult result = ReadNewWorksheet(dir.File("none.dbl"), ws);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.reason.empty());
  EXPECT_EQ(ws, Worksheet{});
}

// --- The recovery copy ------------------------------------------------------------

TEST(RecoveryCopy, IsWrittenReadAndRemovedBesideTheDataFile) {
  TempFolder dir;
  // The folder path, used as the prefix for the data subfolder and the recovery file names.
  const std::string app_dir = dir.File("");
  // create_directories returns false for a folder that already exists, so existing also passes.
  ASSERT_TRUE(std::filesystem::create_directories(app_dir + "data") || std::filesystem::exists(app_dir + "data"));
  EXPECT_FALSE(ReadRecoveryCopy(app_dir)) << "none at first";
  const Worksheet ws = ShippedExample();
  // A non-ASCII file name and a time stamp must come back unchanged, together with the worksheet.
  ASSERT_TRUE(WriteRecoveryCopy(app_dir, "/home/x/house ä.dbl", "16-12-2026 23:58", ws).ok);
  const std::optional<RecoveryCopy> copy = ReadRecoveryCopy(app_dir);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->data_file, "/home/x/house ä.dbl");
  EXPECT_EQ(copy->saved_at, "16-12-2026 23:58");
  EXPECT_EQ(copy->worksheet, ws);

  // A note without its worksheet, or naming no file, is no copy.
  std::filesystem::remove(app_dir + kRecoveryData);
  // With the data file gone, the note alone reads as no copy; a copy that names no file reads the
  // same way.
  EXPECT_FALSE(ReadRecoveryCopy(app_dir));
  ASSERT_TRUE(WriteRecoveryCopy(app_dir, "", "", ws).ok);
  EXPECT_FALSE(ReadRecoveryCopy(app_dir));

  // Removing deletes both files, and it reports success even when they are already gone.
  EXPECT_TRUE(RemoveRecoveryCopy(app_dir));
  EXPECT_FALSE(std::filesystem::exists(app_dir + kRecoveryNote));
  EXPECT_FALSE(std::filesystem::exists(app_dir + kRecoveryData));
  EXPECT_TRUE(RemoveRecoveryCopy(app_dir)) << "nothing to remove is no failure";
}

// --- Typed keys ------------------------------------------------------------

TEST(TypedKeys, ANumberBoxTakesOnlyWhatANumberHas) {
  // Each pair gives the decimal mark first: the point for English, the comma for Dutch.
  constexpr NumberSeparators english{'.', ','};
  constexpr NumberSeparators dutch{',', '.'};
  struct Case {
    const char* kept;
    char32_t typed;
    NumberSeparators separators;
    TypedKey expected;
  };
  // 'e' and '+' are accepted as parts of a number; a letter or a second decimal mark is refused,
  // and the other convention's mark gets its own result.
  const Case cases[] = {
      {"12", U'5', english, TypedKey::Accepted},   {"12", U'.', english, TypedKey::Accepted},
      {"-1", U'e', english, TypedKey::Accepted},   {"", U'+', english, TypedKey::Accepted},
      {"12", U'a', english, TypedKey::NotInANumber}, {"12", U'ä', dutch, TypedKey::NotInANumber},
      {"1.2", U'.', english, TypedKey::SecondDecimalMark}, {"1,2", U',', dutch, TypedKey::SecondDecimalMark},
      {"12", U',', english, TypedKey::OtherDecimalMark},   {"12", U'.', dutch, TypedKey::OtherDecimalMark},
      {"12", U',', dutch, TypedKey::Accepted},
  };
  for (const Case& c : cases) {
    // The char32_t key is printed as its code point.
    SCOPED_TRACE(std::string(c.kept) + " + " + std::to_string(static_cast<unsigned>(c.typed)));
    EXPECT_EQ(CheckTypedKey(c.kept, c.typed, c.separators), c.expected);
  }
}

TEST(ImpossibleValues, OnlyValuesNoDwellingCanHave) {
  // A negative wall area and a U-value of 45 are impossible, a U-value of 7 is not.
  EXPECT_TRUE(IsImpossibleValue({PlausibilityRule::NegativeAmount, 60, -3, 88}));
  EXPECT_TRUE(IsImpossibleValue({PlausibilityRule::UValueOutOfRange, 61, 45, 86}));
  EXPECT_FALSE(IsImpossibleValue({PlausibilityRule::UValueOutOfRange, 61, 7, 86})) << "unusual, not impossible";
  // An efficiency of 0 is impossible but 250 is not; neither is a storey height of 250.
  EXPECT_TRUE(IsImpossibleValue({PlausibilityRule::HeatingEfficiencyImplausible, 300, 0, 87}));
  EXPECT_FALSE(IsImpossibleValue({PlausibilityRule::HeatingEfficiencyImplausible, 300, 250, 87}));
  EXPECT_FALSE(IsImpossibleValue({PlausibilityRule::StoreyHeightOutOfRange, 2, 250, 89}));
}

// --- The lighting energy ------------------------------------------------------------

TEST(LightingEnergy, FollowsTheAppendixLFormula) {
  // 85 m2, the worksheet's assumed occupancy, 12 outlets of which 6 low
  // energy, a daylight factor of 0.05.
  const double n = 0.035 * 85 - 0.000038 * 85 * 85;
  // Inputs in order: floor area, occupants, fixed outlets, low-energy outlets, daylight factor; n
  // = 2.975 - 0.27455 = 2.70045, so 85n = 229.54.
  const LightingResult r = LightingEnergy({85, n, 12, 6, 0.05});
  EXPECT_NEAR(r.base, 59.73 * std::pow(85 * n, 0.4714), 1e-9);
  // The factor runs from 1 with no outlets down to 0.5 when all are low-energy: 6 of 12 gives
  // 0.75, and 9 of 4 is held at 0.5.
  EXPECT_DOUBLE_EQ(r.low_energy_factor, 0.75);
  // 0.0025 is the daylight factor of 0.05 squared; above 0.095 the term is a flat 0.96.
  EXPECT_NEAR(r.daylight_factor, 52.2 * 0.0025 - 9.94 * 0.05 + 1.433, 1e-12);
  EXPECT_NEAR(r.energy, r.base * 0.75 * r.daylight_factor, 1e-9);
  EXPECT_NEAR(r.energy, 619.6, 0.1);  // 59.73 x 229.54^0.4714 = 774.6; x 0.75 x 1.0665

  EXPECT_DOUBLE_EQ(LightingEnergy({85, n, 12, 6, 0.2}).daylight_factor, 0.96) << "above 0.095";
  EXPECT_DOUBLE_EQ(LightingEnergy({85, n, 0, 6, 0.2}).low_energy_factor, 1) << "no outlets";
  EXPECT_DOUBLE_EQ(LightingEnergy({85, n, 4, 9, 0.2}).low_energy_factor, 0.5) << "all of them at most";
  // A negative floor area gives no lighting energy.
  EXPECT_EQ(LightingEnergy({-5, n, 4, 2, 0}).energy, 0);
  // Window area, light transmittance, frame factor and light access, times 0.9.
  EXPECT_NEAR(DaylightContribution(10, 0.8, 0.7, 0.83), 0.9 * 10 * 0.8 * 0.7 * 0.83, 1e-12);
}

}  // namespace
}  // namespace wendrel
