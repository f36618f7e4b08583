// The summer overheating check: its table, the steps of the threshold
// temperature against BRE's six printed reference cases, the summer shading
// factor, the inputs in their slots, a worksheet without them, and the
// report's lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "compliance/summer_overheating.h"
#include "compliance/summer_table.h"
#include "compliance/summer_text.h"
#include "language/messages.h"
#include "persistence/data_file.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::compliance {
namespace {

// Every step test below reads the built-in table, so the bands, increments and factors they pin
// are those of the shipped text.
const SummerTable& Table() { return BuiltInSummerTable(); }

// Region codes are the keys FindRegion looks up; the first test confirms that code 11 carries the
// name East Pennines.
constexpr int kEastPennines = 11;
constexpr int kNorthWestEngland = 8;

TEST(SummerTable, TheShippedTableIsCompleteAndCarriesBresClimate) {
  // The shipped text is parsed here directly rather than through Table(), so any parse error shows
  // up in this test's output.
  const SummerTableParse parse = ParseSummerTable(BuiltInSummerText());
  // The streamed message is evaluated only when the expectation fails, so front() is reached only
  // when the error list is non-empty.
  EXPECT_TRUE(parse.errors.empty()) << parse.errors.front();
  EXPECT_EQ(parse.table.regions.size(), 21u);
  const ClimateRegion* ep = parse.table.FindRegion(kEastPennines);
  ASSERT_NE(ep, nullptr);
  EXPECT_EQ(ep->name_en, "East Pennines");
  // BRE EW-1a, July, East Pennines: north, east, south, west, horizontal.
  EXPECT_NEAR(ep->flux[1][0], 79.1195, 1e-4);
  // The checked fluxes sit at the even indices 0 to 8; east and west carry the same July figure,
  // and the horizontal one is compared exactly because it is a whole number.
  EXPECT_NEAR(ep->flux[1][2], 112.6417, 1e-4);
  EXPECT_NEAR(ep->flux[1][4], 107.1374, 1e-4);
  EXPECT_NEAR(ep->flux[1][6], 112.6417, 1e-4);
  EXPECT_DOUBLE_EQ(ep->flux[1][8], 194);
  // The mean external temperatures BRE prints, June / July / August.
  const struct {
    int code;
    double t6, t7, t8;
  } printed[] = {{11, 14.6, 16.9, 16.9}, {8, 13.5, 15.5, 15.4}, {6, 14.9, 17.2, 17.1}, {4, 14.7, 16.8, 17.0},
                 {13, 14.3, 16.4, 16.3}};
  for (const auto& p : printed) {
    const ClimateRegion* r = parse.table.FindRegion(p.code);
    ASSERT_NE(r, nullptr) << p.code;
    // The three temperatures are compared exactly as doubles, so the table must hold the printed
    // one-decimal values in the order June, July, August; index 1, July, is the one the step test
    // reads.
    EXPECT_EQ(r->temperature, (std::array<double, 3>{p.t6, p.t7, p.t8})) << p.code;
  }
  // Every region, not only the five above, needs a Dutch name; a failure names the region's code.
  for (const ClimateRegion& r : parse.table.regions) EXPECT_FALSE(r.name_nl.empty()) << r.code;
}

TEST(SummerTable, BadLinesAreNamedByFileAndLineAndNothingStops) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"figure vent_factor x\n", "t.txt line 1: expected 'figure NAME NUMBER'"},
      {"# c\nfigure a 1\nfigure a 2\n", "t.txt line 3: figure a twice"},
      {"  sure high\n", "t.txt line 1: an indented line without its figure, overhang or region"},
      {"figure a 1\n  sure maybe\n", "t.txt line 2: sure is high, medium or low"},
      {"overhang wide 0.4 1 2 3\n", "t.txt line 1: expected 'overhang wide|narrow RATIO' and five factors"},
      {"overhang wide 0.4 1 1 1 1 1\noverhang wide 0.2 1 1 1 1 1\n", "t.txt line 2: overhang ratios of a table must rise"},
      {"region 0 50 1 2 3\n", "t.txt line 1: expected 'region CODE LATITUDE T6 T7 T8' with a code of 1 to 99"},
      {"region 3 50 1 2 3\n  flux 9 1 2 3 4 5 6 7 8 9\n", "t.txt line 2: expected 'flux 6|7|8' and nine fluxes"},
      {"region 3 50 1 2 3\n  name Only English\n", "t.txt line 2: expected 'name ENGLISH | DUTCH'"},
      {"label k English |\n", "t.txt line 1: expected 'label KEY ENGLISH | DUTCH'"},
      {"table x\n", "t.txt line 1: expected 'figure', 'overhang', 'region' or 'label', not 'table'"},
      {"", "t.txt: missing figure vent_factor"},
      {"", "t.txt: missing wide overhang row at ratio 0"},
      {"", "t.txt: missing label orientation_0"},
      {"region 3 50 1 2 3\n", "t.txt: missing flux of month 7 of region 3"},
      {"figure a 1\n  sure high\n", "t.txt: figure a lacks its sure, edition or source line"},
  };
  // A case passes if its exact message appears anywhere among the errors, so one text may give
  // several errors and parsing goes on after the first; the three empty texts each check a
  // different message an empty table produces.
  for (const auto& c : cases) {
    // The second argument is the file name every message starts with.
    const SummerTableParse parse = ParseSummerTable(c.text, "t.txt");
    bool found = false;
    for (const std::string& e : parse.errors) found = found || e == c.error;
    EXPECT_TRUE(found) << c.text << " should give: " << c.error;
  }
}

// BRE's printed reference cases (bsap2009, Approved Document L1A 2010): the
// region, the air change rate, TMP, P2 and July's P5, the printed P7 of June,
// July and August, and the overall likelihood.
struct BreCase {
  const char* name;
  int region;
  // n is the air change rate, tmp the thermal mass parameter, p2 the total loss and july_p5 July's
  // total gains in watts, all as BRE prints them.
  double n, tmp, p2, july_p5;
  double p7[3];
  // One verdict per month, June to August, in the same order as p7.
  Likelihood months[3];
  Likelihood overall;
};
// The step test orders verdicts by their integer value, so these four must rise from
// NotSignificant to High.
constexpr Likelihood NS = Likelihood::NotSignificant, S = Likelihood::Slight, M = Likelihood::Medium,
                     H = Likelihood::High;
// Five cases use East Pennines and one North West England, and together they cover all four
// verdicts.
const BreCase kBreCases[] = {
    {"EW-4e", kEastPennines, 0.10, 198.2, 1101.80, 1991, {17.08, 19.32, 19.22}, {NS, NS, NS}, NS},
    {"EW-1a", kEastPennines, 2.50, 283.0, 297.59, 1340, {19.27, 21.42, 21.10}, {NS, S, S}, S},
    {"EW-4d", kEastPennines, 2.50, 305.1, 255.98, 1304, {19.85, 22.00, 21.68}, {NS, S, S}, S},
    {"EW-4L", kEastPennines, 1.00, 96.9, 117.52, 612, {21.31, 23.43, 23.29}, {S, M, M}, M},
    {"EW-4a", kNorthWestEngland, 1.00, 335.3, 169.75, 1241, {20.99, 22.81, 22.35}, {S, M, M}, M},
    {"EW-3g", kEastPennines, 0.10, 250.0, 81.30, 768, {24.59, 26.60, 26.23}, {H, H, H}, H},
};

TEST(SummerSteps, BresReferenceCasesGiveTheirThresholdTemperatureAndVerdict) {
  for (const BreCase& c : kBreCases) {
    SCOPED_TRACE(c.name);
    const ClimateRegion* region = Table().FindRegion(c.region);
    ASSERT_NE(region, nullptr);
    // July from P2 and P5 as printed: P5 is printed to the watt, so the
    // tolerance is half a watt over P2 plus half the last printed digit.
    const double increment = ThermalMassIncrement(c.tmp, Table());
    const double july = ThresholdTemperature(region->temperature[1], c.july_p5, c.p2, increment);
    // For EW-1a the tolerance is 0.5 / 297.59 + 0.005 ≈ 0.0067 degrees.
    EXPECT_NEAR(july, c.p7[1], 0.5 / c.p2 + 0.005);
    // The verdict of each month on the printed temperature; EW-4d's July is
    // the unrounded one (21.994, printed 22.00).
    Likelihood worst = NS;
    for (int m = 0; m < 3; ++m) {
      // The printed 22.00 would fall in the Medium band, which starts at exactly 22.0, while BRE's
      // verdict is Slight, so the computed July temperature is used instead.
      const double p7 = m == 1 && std::string(c.name) == "EW-4d" ? july : c.p7[m];
      const Likelihood l = LikelihoodOf(p7, Table());
      EXPECT_EQ(l, c.months[m]) << "month " << m + 6;
      // The overall verdict is the worst month, taken by enum order.
      if (static_cast<int>(l) > static_cast<int>(worst)) worst = l;
    }
    EXPECT_EQ(worst, c.overall);
    // Only a High overall verdict fails.
    EXPECT_EQ(LikelihoodPasses(worst, Table()), worst != H);
  }
}

TEST(SummerSteps, EdgesOfTheBandsAndOfTheThermalMass) {
  // Each band's lower edge belongs to the band above it: 20.5 is Slight, 22.0 Medium and 23.5
  // High, and a value a hair below stays in the lower band.
  EXPECT_EQ(LikelihoodOf(20.4999, Table()), NS);
  EXPECT_EQ(LikelihoodOf(20.5, Table()), S);
  EXPECT_EQ(LikelihoodOf(21.9999, Table()), S);  // prints 22.00
  EXPECT_EQ(LikelihoodOf(22.0, Table()), M);
  EXPECT_EQ(LikelihoodOf(23.4999, Table()), M);
  EXPECT_EQ(LikelihoodOf(23.5, Table()), H);
  // The two pinned points lie on 0.005 + 0.007 × (285 − TMP): 0.005 + 0.014 = 0.019 at 283, and
  // 0.005 + 0.00007 at 284.99; the increment then drops to 0 at 285 and stays there.
  EXPECT_NEAR(ThermalMassIncrement(283, Table()), 0.019, 1e-12);
  EXPECT_NEAR(ThermalMassIncrement(284.99, Table()), 0.00507, 1e-9);
  EXPECT_EQ(ThermalMassIncrement(285, Table()), 0);
  EXPECT_EQ(ThermalMassIncrement(450, Table()), 0);
}

TEST(SummerSteps, AirChangeRateFromTheWindowOpeningStoreysAndCrossVentilation) {
  // FromWorksheet takes the worksheet's storey count (2 gives the two-storey 2.5; 1 with
  // cross-ventilation gives 3), while an explicit One ignores it (3 in the worksheet still gives
  // 0.5); cross-ventilation not entered counts as none, a typed rate comes back as typed, and no
  // opening gives 0.
  const struct {
    WindowOpening opening;
    Storeys storeys;
    double worksheet_storeys;
    CrossVentilation cross;
    double typed;
    double expect;
  } cases[] = {
      {WindowOpening::TrickleVents, Storeys::TwoOrMore, 0, CrossVentilation::No, 0, 0.1},    // EW-4e, EW-3g
      {WindowOpening::TrickleVents, Storeys::TwoOrMore, 0, CrossVentilation::Yes, 0, 0.2},
      {WindowOpening::HalfTheTime, Storeys::FromWorksheet, 2, CrossVentilation::NotEntered, 0, 2.5},  // EW-1a
      {WindowOpening::HalfTheTime, Storeys::FromWorksheet, 1, CrossVentilation::Yes, 0, 3},
      {WindowOpening::SlightlyOpen, Storeys::TwoOrMore, 0, CrossVentilation::Yes, 0, 1.0},
      {WindowOpening::SlightlyOpen, Storeys::One, 3, CrossVentilation::No, 0, 0.5},
      {WindowOpening::FullyOpen, Storeys::TwoOrMore, 0, CrossVentilation::Yes, 0, 8},
      {WindowOpening::FullyOpen, Storeys::One, 0, CrossVentilation::No, 0, 4},
      {WindowOpening::Typed, Storeys::FromWorksheet, 2, CrossVentilation::NotEntered, 1.0, 1.0},  // EW-4g
      {WindowOpening::NotEntered, Storeys::TwoOrMore, 0, CrossVentilation::Yes, 0, 0},
  };
  for (const auto& c : cases) {
    SummerInputs in;
    in.opening = c.opening;
    in.storeys = c.storeys;
    in.cross = c.cross;
    in.typed_air_change = c.typed;
    // The expected rates are plain table figures with no arithmetic behind them, so a near-exact
    // comparison is used.
    EXPECT_DOUBLE_EQ(SummerAirChangeRate(in, c.worksheet_storeys, Table()), c.expect)
        << static_cast<int>(c.opening) << " " << static_cast<int>(c.storeys) << " " << static_cast<int>(c.cross);
  }
}

TEST(SummerSteps, SummerShadingFactorOfBlindsOvershadingAndOverhangs) {
  // The expected figures are written as blinds × (access + overhang − 1), where average access is
  // 0.9 and no blinds and no overhang are each 1; EW-1a's 0.72 is then the net curtain's 0.8 × 0.9
  // × 1, and heavy overshading under a deep overhang is held at 0.
  const struct {
    const char* what;
    Blinds blinds;
    double closed;
    SummerOvershading overshading;
    int row;
    double ratio;
    bool wide;
    double expect;
  } cases[] = {
      {"BRE EW-1a: net curtains, average", Blinds::NetWhole, 1, SummerOvershading::Average, 2, 0, false, 0.72},
      {"not entered is average, no blinds", Blinds::None, 1, SummerOvershading::NotEntered, 4, 0, false, 0.9},
      {"BRE: east, 0.4, wide", Blinds::None, 1, SummerOvershading::VeryLittle, 2, 0.4, true, 0.76},
      {"BRE: west, 0.6, narrow", Blinds::None, 1, SummerOvershading::VeryLittle, 6, 0.6, false, 0.72},
      {"dark curtain closed half the day", Blinds::DarkCurtain, 0.5, SummerOvershading::Average, 0, 0, false,
       0.925 * 0.9},
      {"south, wide, between 0.4 and 0.6", Blinds::None, 1, SummerOvershading::Average, 4, 0.5, true,
       0.9 + 0.465 - 1},
      {"north-west takes the north-east column", Blinds::None, 1, SummerOvershading::VeryLittle, 7, 0.2, true, 0.89},
      {"a ratio above 1 takes the last row", Blinds::LightVenetian, 1, SummerOvershading::MoreThanAverage, 0, 2.5,
       true, 0.70 * (0.7 + 0.69 - 1)},
      {"rooflights: access 1, no overhang", Blinds::None, 1, SummerOvershading::Heavy, 8, 1.0, true, 1.0},
      {"never below 0", Blinds::ShutterClosedWhite, 1, SummerOvershading::Heavy, 4, 1.0, true, 0},
  };
  for (const auto& c : cases) {
    // Rooflights take neither an overhang factor nor an overshading reduction: with heavy
    // overshading the rooflight case still gives 1.0.
    const bool rooflight = c.row == solar::kRooflightsRow;
    // OverhangColumnOf maps a window row to a table column; the north-west case shows that two
    // rows can share one column.
    const double z_overhangs = rooflight ? 1 : OverhangFactor(c.ratio, c.wide, OverhangColumnOf(c.row), Table());
    const double z = SummerShadingFactor(BlindsFactor(c.blinds, c.closed, Table()),
                                         SummerSolarAccess(c.overshading, rooflight, Table()), z_overhangs);
    EXPECT_NEAR(z, c.expect, 1e-9) << c.what;
  }
}

// A worksheet with the boxes the check reads, as a calculation leaves them,
// and the inputs of BRE EW-1a: East Pennines, windows open half the time,
// two storeys, net curtains, average overshading, TMP 283. Its windows face
// east (23.0 m², g 0.72, frame factor 0.7); the internal gains make July's
// P5 the printed 1340 W.
Worksheet Ew1a() {
  Worksheet ws;
  ws.Vals[box::kDwellingVolume] = 250;
  // P1 = 0.33 × 2.5 × 250 = 206.25, and this fabric loss brings the total to the printed P2:
  // 206.25 + 91.34 = 297.59.
  ws.Vals[box::kTotalFabricLoss] = 91.34;
  ws.Vals[box::kStoreys] = 2;
  // Row 2 is the east row the report names; the three window figures are written at fixed column
  // offsets from its first box.
  const int east = solar::FirstBoxOf(2);
  ws.Vals[east + solar::kAreaColumn] = 23.0;
  ws.Vals[east + solar::kTransmittanceColumn] = 0.72;
  ws.Vals[east + solar::kFrameFactorColumn] = 0.7;
  // July's solar gain through the east windows comes to 846.12 W, so internal gains of 493.88 W
  // make P5 the printed 1340.
  ws.Vals[box::kTotalInternalGains] = 1340 - 846.12;
  SummerInputs in;
  in.region = kEastPennines;
  in.opening = WindowOpening::HalfTheTime;
  in.blinds = Blinds::NetWhole;
  in.overshading = SummerOvershading::Average;
  in.mass = ThermalMass::Typed;
  in.typed_tmp = 283.0;
  // The inputs are stored in the worksheet's slots, so the assessment reads everything from the
  // worksheet alone.
  WriteSummerInputs(ws, in);
  return ws;
}

TEST(SummerCheck, BresEw1aFromTheWorksheetBoxesAndTheInputs) {
  const SummerResult r = AssessSummerOverheating(Ew1a());
  ASSERT_TRUE(r.assessed);
  EXPECT_DOUBLE_EQ(r.air_change_rate, 2.5);
  EXPECT_NEAR(r.p1, 206.25, 1e-9);
  EXPECT_NEAR(r.p2, 297.59, 1e-9);
  ASSERT_EQ(r.windows.size(), 1u);
  EXPECT_NEAR(r.windows[0].z_summer, 0.72, 1e-12);
  EXPECT_NEAR(r.windows[0].gain[1], 846.12, 0.005);
  EXPECT_NEAR(r.months[1].p5, 1340, 0.005);
  EXPECT_NEAR(r.months[1].p7, 21.42, 0.005);
  EXPECT_EQ(r.months[1].likelihood, S);
  EXPECT_EQ(r.overall, S);  // June and August are cooler here: July decides
  EXPECT_TRUE(r.pass);
}

TEST(SummerCheck, TheWorstMonthDecidesAndHighFails) {
  Worksheet ws = Ew1a();
  // With P2 still 297.59, July becomes about 16.9 + (3000 + 846.12) / 297.59 + 0.019 ≈ 29.8, well
  // into High.
  ws.Vals[box::kTotalInternalGains] = 3000;  // EW-3g-like gains over a small loss
  const SummerResult r = AssessSummerOverheating(ws);
  ASSERT_TRUE(r.assessed);
  EXPECT_EQ(r.overall, H);
  EXPECT_FALSE(r.pass);
}

TEST(SummerCheck, AJulyThatPrints22ButIsBelowItIsSlightInTheReport) {
  // EW-4d: P2 255.98, TMP 305.1 (no increment); July's P5 makes P7 21.998.
  Worksheet ws = Ew1a();
  SummerInputs in = ReadSummerInputs(ws);
  in.opening = WindowOpening::Typed;
  in.typed_air_change = 2.0;   // P1 = 0.33 × 2 × 250 = 165
  // A TMP of 305.1 is at or above 285, so no increment is added.
  in.typed_tmp = 305.1;
  WriteSummerInputs(ws, in);
  // A fabric loss of 90.98 plus P1's 165 brings P2 back to 255.98.
  ws.Vals[box::kTotalFabricLoss] = 255.98 - 165;
  ws.Vals[box::kTotalInternalGains] = 0;
  // A first run with no internal gains reads July's solar gain alone; the gains set next rely on
  // the solar gain not changing with them.
  const double solar_july = AssessSummerOverheating(ws).months[1].solar;
  // These gains make P5 = (21.998 − 16.9) × 255.98 ≈ 1305.0 W, so P7 lands on 21.998.
  ws.Vals[box::kTotalInternalGains] = (21.998 - 16.9) * 255.98 - solar_july;
  const SummerResult r = AssessSummerOverheating(ws);
  ASSERT_TRUE(r.assessed);
  EXPECT_NEAR(r.months[1].p7, 21.998, 1e-6);
  EXPECT_EQ(r.months[1].likelihood, S);
  ClearMessages();
  const std::vector<std::string> lines = SummerReportLines(r, false, '.');
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  // The report rounds the temperature to 22.00 but keeps the Slight verdict of the unrounded
  // value.
  EXPECT_NE(text.find("July 22.00 °C slight"), std::string::npos) << text;
}

TEST(SummerCheck, AWorksheetWithoutTheInputsIsNotAssessed) {
  Worksheet example;
  // The example data file, once calculated, fills the worksheet boxes but carries none of the
  // summer inputs.
  ASSERT_TRUE(ReadDataFile(std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl", example).ok);
  CalcWorksheet(example);
  const SummerResult r = AssessSummerOverheating(example);
  EXPECT_FALSE(r.assessed);
  // The missing inputs come in the order region, window opening, thermal mass, volume, as this
  // check and the one below show.
  EXPECT_EQ(r.missing, (std::vector<SummerMissing>{SummerMissing::Region, SummerMissing::WindowOpening,
                                                     SummerMissing::ThermalMass}));
  // An unassessed result does not pass.
  EXPECT_FALSE(r.pass);
  ClearMessages();
  const std::vector<std::string> lines = SummerReportLines(r, false, '.');
  ASSERT_GE(lines.size(), 3u);
  EXPECT_NE(lines[1].find("not assessed"), std::string::npos);
  EXPECT_EQ(lines[2], "  Missing: region, window opening or air change rate, thermal mass");
  // An empty worksheet also lacks its volume; a typed rate or TMP of 0 is
  // not entered.
  Worksheet empty;
  SummerInputs in;
  in.region = kEastPennines;
  in.opening = WindowOpening::Typed;
  in.mass = ThermalMass::Typed;
  // A typed opening and a typed mass whose typed values are left at 0 count as not entered.
  WriteSummerInputs(empty, in);
  EXPECT_EQ(AssessSummerOverheating(empty).missing,
            (std::vector<SummerMissing>{SummerMissing::WindowOpening, SummerMissing::ThermalMass,
                                        SummerMissing::Volume}));
}

TEST(SummerInputsSlots, RoundTripAndDamagedSlotsReadAsNotEntered) {
  SummerInputs in;
  in.region = 21;
  in.opening = WindowOpening::Typed;
  in.typed_air_change = 1.25;
  in.storeys = Storeys::One;
  in.cross = CrossVentilation::Yes;
  in.blinds = Blinds::ShutterOpenWhite;
  in.blinds_closed = 0.35;
  in.overshading = SummerOvershading::Heavy;
  in.overhang_ratio[4] = 0.6;
  in.overhang_width[4] = OverhangWidth::Wide;
  in.mass = ThermalMass::Typed;
  in.typed_tmp = 198.2;
  Worksheet ws;
  WriteSummerInputs(ws, in);
  EXPECT_EQ(ReadSummerInputs(ws), in);
  // Typed figures are kept as scaled integers: the rate in hundredths (1.25 → 125) and the TMP in
  // tenths (198.2 → 1982).
  EXPECT_EQ(ws.Opts[summer_opt::kTypedAirChange], 125);
  EXPECT_EQ(ws.Opts[summer_opt::kTypedTmp], 1982);
  // Writing the inputs leaves every option slot outside the summer range at 0.
  for (int n = 1; n <= kOptCount; ++n)
    if (!summer_opt::IsSummerOpt(n)) {
      EXPECT_EQ(ws.Opts[n], 0) << n;
    }
  // Every summer slot gets an out-of-range value: negative on even slots and far too large on odd
  // ones.
  for (int n = summer_opt::kFirst; n <= summer_opt::kLast; ++n) ws.Opts[n] = n % 2 == 0 ? -7 : 99999;
  const SummerInputs damaged = ReadSummerInputs(ws);
  EXPECT_EQ(damaged.opening, WindowOpening::NotEntered);
  EXPECT_EQ(damaged.blinds, Blinds::None);
  EXPECT_EQ(damaged.mass, ThermalMass::NotEntered);
  // A damaged closed fraction reads as 1.
  EXPECT_DOUBLE_EQ(damaged.blinds_closed, 1);
  const SummerResult r = AssessSummerOverheating(ws);  // no crash, no region 99999
  EXPECT_FALSE(r.assessed);
}

TEST(SummerText, TheReportSaysWhatTheCheckWasBasedOnInBothLanguages) {
  Worksheet ws = Ew1a();
  SummerInputs in = ReadSummerInputs(ws);
  // Row 2, the east windows, gets an overhang so that the report lists it beside the window.
  in.overhang_ratio[2] = 0.4;
  in.overhang_width[2] = OverhangWidth::Wide;
  WriteSummerInputs(ws, in);
  const SummerResult r = AssessSummerOverheating(ws);
  ClearMessages();
  std::string english;
  for (const std::string& l : SummerReportLines(r, false, '.')) english += l + "\n";
  for (const char* part : {"Summer overheating (criterion 3)", "East Pennines", "average or unknown",
                           "East", "23.00 m², overhang 0.40 × window height, wide", "2.50 (windows open half the time, "
                           "two or more storeys, no cross-ventilation)", "net curtain over the whole window",
                           "283.0 (typed)"})
    EXPECT_NE(english.find(part), std::string::npos) << part << "\n" << english;
  std::string dutch;
  // The Dutch report uses a comma as its decimal separator, hence 23,00.
  for (const std::string& l : SummerReportLines(r, true, ',')) dutch += l + "\n";
  for (const char* part : {"Oost-Pennines", "gemiddeld of onbekend", "Oost", "23,00 m²", "breed", "vitrage"})
    EXPECT_NE(dutch.find(part), std::string::npos) << part << "\n" << dutch;
  std::string working;
  for (const std::string& l : SummerWorkingLines(r, false, '.')) working += l + "\n";
  for (const char* part : {"P1 ventilation loss", "206.25", "P7 threshold temperature", "Approved Document L1A 2010"})
    EXPECT_NE(working.find(part), std::string::npos) << part << "\n" << working;
}

}  // namespace
}  // namespace wendrel::compliance
