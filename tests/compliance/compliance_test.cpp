// The Part L1A 2006 check: the figures table, the fuel factor with the rule
// for two main systems, the notional geometry, the TER arithmetic, the
// verdicts and checks, and the site summary's rows.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "compliance/compliance_check.h"
#include "compliance/compliance_text.h"
#include "compliance/notional_dwelling.h"
#include "compliance/part_l_table.h"
#include "compliance/site_summary.h"
#include "persistence/data_file.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::compliance {
namespace {

double Round2(double x) { return std::round(x * 100) / 100; }

const PartLTable& Table() { return BuiltInPartLTable(); }

// The shipped table parses without an error, every figure the check needs is
// there with its sureness, edition and source, and the file beside the
// program says what the program has built in.
TEST(PartLTable, ShippedTableIsCompleteAndBuiltIn) {
  const PartLParse parse = ParsePartLTable(BuiltInPartLText());
  for (const std::string& e : parse.errors) ADD_FAILURE() << e;
  std::ifstream in(std::string(WENDREL_RESOURCE_DIR) + "/tables/part_l_2006.txt", std::ios::binary);
  std::stringstream file;
  file << in.rdbuf();
  EXPECT_EQ(file.str(), BuiltInPartLText());
  for (const std::string_view name : RequiredFigures()) {
    const Figure* f = parse.table.Find(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_FALSE(f->about.rule.empty()) << name << " has no mapping rule";
  }
  // The limits that only secondary sources quote are marked so.
  EXPECT_EQ(parse.table.Find("limit_wall_average")->about.sure, Sureness::Low);
}

TEST(PartLTable, BadLinesAreReportedAndSkipped) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"figure door_area\n", "line 1: expected 'figure NAME NUMBER'"},
      {"figure door_area 1,85\n", "line 1: expected 'figure NAME NUMBER'"},
      {"figure a 1\nfigure a 2\n", "line 2: figure a twice"},
      {"  sure high\n", "line 1: an indented line without its figure or fuel"},
      {"figure a 1\n  sure maybe\n", "line 2: sure is high, medium or low"},
      {"fuel gas 0.194\n", "line 1: expected 'fuel NAME CO2 FACTOR'"},
      {"fuel gas 0.194 1\n  name Gas\n", "line 2: expected 'name ENGLISH | DUTCH'"},
      {"limit 3\n", "line 1: expected 'figure' or 'fuel', not 'limit'"},
      {"figure a 1\n  colour red\n", "line 2: unknown line 'colour'"},
  };
  for (const Case& c : cases) {
    const PartLParse parse = ParsePartLTable(c.text);
    ASSERT_FALSE(parse.errors.empty()) << c.text;
    EXPECT_EQ(parse.errors.front(), c.error) << c.text;
  }
  // A table without a figure names it.
  const PartLParse empty = ParsePartLTable("# nothing\n");
  EXPECT_NE(std::find(empty.errors.begin(), empty.errors.end(), "missing figure wall_u"), empty.errors.end());
}

// The fuel factor by the main heating fuel, recognised by its CO2 factor.
TEST(FuelFactor, ByTheMainHeatingFuel) {
  struct Case {
    double co2;
    const char* fuel;
    double factor;
  };
  const Case cases[] = {
      {0.194, "mains_gas", 1.00}, {0.234, "lpg", 1.10},        {0.265, "oil", 1.17},
      {0.291, "house_coal", 1.28}, {0.317, "anthracite", 1.28}, {0.392, "smokeless", 1.28},
      {0.025, "biofuel", 1.00},   {0.422, "electricity", 1.47}, {0.4224, "electricity", 1.47},
  };
  for (const Case& c : cases) {
    const Fuel* f = FuelByCo2(c.co2, Table());
    ASSERT_NE(f, nullptr) << c.co2;
    EXPECT_EQ(f->key, c.fuel) << c.co2;
    EXPECT_DOUBLE_EQ(f->fuel_factor, c.factor) << c.co2;
  }
  EXPECT_EQ(FuelByCo2(0.3, Table()), nullptr);
  EXPECT_EQ(FuelByCo2(0, Table()), nullptr);
}

TEST(FuelFactor, TwoMainSystemsGasIfEitherBurnsGasElseTheOneGivingMoreHeat) {
  const Fuel* gas = Table().FindFuel("mains_gas");
  const Fuel* oil = Table().FindFuel("oil");
  const Fuel* electricity = Table().FindFuel("electricity");
  const Fuel* wood = Table().FindFuel("biofuel");
  struct Case {
    std::vector<MainSystem> systems;
    const Fuel* expect;
  };
  const Case cases[] = {
      {{{gas, 1000}}, gas},
      {{{oil, 9000}, {gas, 1000}}, gas},            // gas though it gives less heat
      {{{gas, 100}, {electricity, 9000}}, gas},
      {{{oil, 4000}, {electricity, 6000}}, electricity},
      {{{electricity, 6000}, {oil, 4000}}, electricity},
      {{{wood, 5000}, {electricity, 5000}}, wood},  // a tie: the first
      {{{nullptr, 9000}, {oil, 10}}, oil},          // an unknown fuel never decides
      {{}, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(DecidingFuel(c.systems), c.expect);
}

TEST(NotionalGeometry, OpeningsDoorWindowsAndNetWall) {
  struct Case {
    double tfa, gross_wall;
    double openings, door, windows, net_wall;
  };
  const Case cases[] = {
      {100, 150, 25.00, 1.85, 23.15, 125.00},  // BRE reference case EW-1a
      {100, 20, 20.00, 1.85, 18.15, 0.00},     // openings capped by the wall
      {6, 150, 1.50, 1.50, 0.00, 148.50},      // no windows; the door takes what there is
      {0, 150, 0.00, 0.00, 0.00, 150.00},
      {100, 0, 0.00, 0.00, 0.00, 0.00},
      {100, -5, 0.00, 0.00, 0.00, 0.00},       // a damaged file's negative wall
  };
  for (const Case& c : cases) {
    const NotionalOpenings o = NotionalOpeningsFor(c.tfa, c.gross_wall, Table());
    SCOPED_TRACE(testing::Message() << c.tfa << " m2, wall " << c.gross_wall);
    EXPECT_NEAR(o.openings, c.openings, 1e-9);
    EXPECT_NEAR(o.door, c.door, 1e-9);
    EXPECT_NEAR(o.windows, c.windows, 1e-9);
    EXPECT_NEAR(o.net_wall, c.net_wall, 1e-9);
  }
}

TEST(NotionalGeometry, FansByFloorArea) {
  const std::pair<double, int> cases[] = {{30, 2}, {80, 2}, {80.01, 3}, {250, 3}};
  for (const auto& [tfa, fans] : cases) EXPECT_EQ(NotionalFans(tfa, Table()), fans) << tfa;
}

// A two-storey house of 100 m² with 250 m² exposed: the notional worksheet's
// elements, bridges, fans and glazing.
Worksheet House() {
  Worksheet ws;
  ws.Vals[box::kGroundFloorArea] = 50;
  ws.Vals[box::kGroundFloorHeight] = 2.5;
  ws.Vals[box::kFirstFloorArea] = 50;
  ws.Vals[box::kFirstFloorHeight] = 2.5;
  ws.Vals[45] = 2;      // doors
  ws.Vals[46] = 3;
  ws.Vals[48] = 20;     // windows
  ws.Vals[49] = 2.8;
  ws.Vals[54] = 1;      // a rooflight, which becomes roof
  ws.Vals[55] = 2.8;
  ws.Vals[57] = 50;     // ground floor
  ws.Vals[58] = 0.45;
  ws.Vals[60] = 128;    // walls: 128 + 2 + 20 = 150 gross
  ws.Vals[61] = 0.45;
  ws.Vals[66] = 49;     // roof
  ws.Vals[67] = 0.2;
  ws.Vals[box::kMainHeatingEmissionFactor] = 0.265;  // oil
  ws.Opts[opt::kVentilationType] = 0;
  return ws;
}

TEST(NotionalWorksheet, ReferenceValuesOnTheBoxes) {
  Worksheet n = NotionalWorksheet(House(), Table());
  CalcWorksheet(n);
  const auto& V = n.Vals;
  EXPECT_NEAR(V[45], 1.85, 1e-9);
  EXPECT_NEAR(V[48], 23.15, 1e-9);
  EXPECT_NEAR(V[60], 125.00, 1e-9);
  EXPECT_NEAR(V[66], 50.00, 1e-9);  // roof and rooflight
  EXPECT_EQ(V[54], 0);
  EXPECT_NEAR(V[75], 250.00, 1e-9);
  EXPECT_NEAR(V[77], 27.50, 1e-9);  // 0.11 x 250 m²
  EXPECT_NEAR(V[50], 23.15 / (1 / 2.0 + 0.04), 1e-9);  // the curtain allowance
  EXPECT_EQ(V[20], 3);
  EXPECT_EQ(V[35], 10);
  EXPECT_NEAR(V[133] + V[157], 23.15, 1e-9);  // east and west
  EXPECT_EQ(V[box::kMainHeatingEmissionFactor], 0.194);
  EXPECT_EQ(V[box::kLightingEmissionFactor], 0.422);
  EXPECT_GT(V[box::kLightingEnergyForCo2], 0);
  EXPECT_EQ(V[box::kLightingEnergy], V[box::kLightingEnergyForCo2]);
}

TEST(Ter, FuelFactorOnHeatingOnlyAndTheTwentyPerCentImprovement) {
  struct Case {
    double c_h, c_l, ff, expect;
  };
  // Per m² figures of the BRE notional worksheet (100 m²).
  const Case cases[] = {
      {28.1656, 2.8952, 1.17, 28.68},  // FF on lighting too would give 29.07
      {28.3571, 2.8952, 1.00, 25.00},
  };
  for (const Case& c : cases) {
    const double ter = TargetEmissionRate(c.c_h * 100, c.c_l * 100, c.ff, 100, Table().Value("improvement"));
    EXPECT_DOUBLE_EQ(Round2(ter), c.expect) << c.c_h << " x " << c.ff;
  }
  // The reading with the fuel factor on lighting too gives another TER for oil.
  EXPECT_DOUBLE_EQ(Round2((28.1656 + 2.8952) * 1.17 * 0.8), 29.07);
  EXPECT_EQ(TargetEmissionRate(100, 10, 1, 0, 0.2), 0);
}

TEST(Verdict, EqualPassesAboveFailsWithTheExcess) {
  struct Case {
    double der, ter;
    bool pass;
    double excess, percent;
  };
  const Case cases[] = {
      {25.00, 25.00, true, 0, 0},
      {24.999, 25.001, true, 0, 0},         // both print 25.00
      {20.87, 19.49, false, 1.38, 7.08},    // BRE EW-1a
      {31.57, 23.18, false, 8.39, 36.20},   // BRE EW-3a
      {19.00, 25.00, true, 0, 0},
  };
  for (const Case& c : cases) {
    bool pass = false;
    double excess = 0, percent = 0;
    Verdict(c.der, c.ter, pass, excess, percent);
    EXPECT_EQ(pass, c.pass) << c.der << " vs " << c.ter;
    EXPECT_NEAR(excess, c.excess, 1e-9);
    EXPECT_NEAR(percent, c.percent, 0.05);  // as the report prints it, one decimal
  }
}

TEST(Checks, AverageAndWorstUPerElementTypeAndAirPermeability) {
  Worksheet ws;
  ws.Vals[60] = 50;  // walls 0.30 and 0.60: average 0.45 > 0.35, worst 0.60 <= 0.70
  ws.Vals[61] = 0.30;
  ws.Vals[63] = 50;
  ws.Vals[64] = 0.60;
  ws.Vals[57] = 40;  // floor 0.25 exactly: passes
  ws.Vals[58] = 0.25;
  ws.Vals[66] = 40;  // roof worst 0.40 > 0.35
  ws.Vals[67] = 0.40;
  ws.Vals[48] = 10;  // windows at 2.0, a rooflight without area at 9 is left out
  ws.Vals[49] = 2.0;
  ws.Vals[55] = 9;
  struct Expect {
    CheckKind kind;
    ElementType element;
    double value;
    bool pass;
  };
  const Expect expects[] = {
      {CheckKind::AverageU, ElementType::Walls, 0.45, false},
      {CheckKind::WorstU, ElementType::Walls, 0.60, true},
      {CheckKind::AverageU, ElementType::Floors, 0.25, true},
      {CheckKind::WorstU, ElementType::Floors, 0.25, true},
      {CheckKind::AverageU, ElementType::Roofs, 0.40, false},
      {CheckKind::WorstU, ElementType::Roofs, 0.40, false},
      {CheckKind::AverageU, ElementType::Openings, 2.0, true},
      {CheckKind::WorstU, ElementType::Openings, 2.0, true},
  };
  const std::vector<Check> checks = FabricAndAirChecks(ws, Table());
  ASSERT_EQ(checks.size(), std::size(expects));  // no pressure test, no check of it
  for (std::size_t i = 0; i < checks.size(); ++i) {
    EXPECT_EQ(checks[i].kind, expects[i].kind) << i;
    EXPECT_EQ(checks[i].element, expects[i].element) << i;
    EXPECT_NEAR(checks[i].value, expects[i].value, 1e-9) << i;
    EXPECT_EQ(checks[i].pass, expects[i].pass) << i;
  }
  for (const auto& [q50, pass] : {std::pair{10.0, true}, std::pair{10.01, false}, std::pair{3.0, true}}) {
    ws.Vals[35] = q50;
    const std::vector<Check> with = FabricAndAirChecks(ws, Table());
    ASSERT_EQ(with.back().kind, CheckKind::AirPermeability);
    EXPECT_EQ(with.back().pass, pass) << q50;
  }
}

TEST(CheckCompliance, OilHouseTakesTheOilFactorAndLeavesTheActualAlone) {
  const Worksheet actual = House();
  const ComplianceResult r = CheckCompliance(actual);
  ASSERT_TRUE(r.ok);
  ASSERT_NE(r.fuel, nullptr);
  EXPECT_EQ(r.fuel->key, "oil");
  EXPECT_DOUBLE_EQ(r.fuel_factor, 1.17);
  EXPECT_NEAR(r.ter, (r.c_h * 1.17 + r.c_l) / 100 * 0.8, 1e-9);
  Worksheet calculated = actual;
  CalcWorksheet(calculated);
  EXPECT_EQ(r.der, calculated.Vals[box::kCo2EmissionRate]);
  bool pass = false;
  double excess = 0, percent = 0;
  Verdict(r.der, r.ter, pass, excess, percent);
  EXPECT_EQ(r.pass, pass);
  EXPECT_EQ(r.excess, excess);
}

TEST(CheckCompliance, UnknownFuelAndNoFloorArea) {
  Worksheet ws = House();
  ws.Vals[box::kMainHeatingEmissionFactor] = 0.3;
  const ComplianceResult r = CheckCompliance(ws);
  EXPECT_FALSE(r.fuel_recognised);
  EXPECT_EQ(r.fuel->key, "mains_gas");
  const std::vector<std::string> lines = ComplianceLines(r, false, '.');
  EXPECT_NE(lines[3].find("not recognised from the CO2 factor 0.300"), std::string::npos) << lines[3];
  const ComplianceResult none = CheckCompliance(Worksheet{});
  EXPECT_FALSE(none.ok);
  EXPECT_FALSE(none.pass);
}

TEST(ComplianceText, VerdictLineWithExcessAndChecks) {
  ComplianceResult r = CheckCompliance(House());
  r.der = 30.00;
  r.ter = 25.00;
  Verdict(r.der, r.ter, r.pass, r.excess, r.excess_percent);
  const std::vector<std::string> lines = ComplianceLines(r, false, '.');
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  EXPECT_NE(all.find("fails, excess emissions 5.00 kg/m² (20.0 %)"), std::string::npos) << all;
  EXPECT_NE(all.find("Walls, average U"), std::string::npos) << all;
  EXPECT_NE(all.find("Heating oil"), std::string::npos) << all;
  const std::vector<std::string> dutch = ComplianceLines(r, true, ',');
  std::string nl;
  for (const std::string& l : dutch) nl += l + "\n";
  EXPECT_NE(nl.find("Huisbrandolie"), std::string::npos) << nl;
  EXPECT_NE(nl.find("30,00"), std::string::npos) << nl;
}

TEST(SiteSummary, EveryDataFileGetsARowAndABadOneSaysWhy) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "wendrel_site_summary_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(WriteDataFile((dir / "b_house.dbl").string(), House()).ok);
  // A link to nothing: listed, but it can't be read.
  std::filesystem::create_symlink(dir / "gone.dbl", dir / "a_broken.dbl");
  { std::ofstream((dir / "notes.txt").string()) << "not listed"; }
  std::string error;
  const std::vector<SiteRow> rows = ScanFolder(dir.string(), error);
  EXPECT_TRUE(error.empty());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "a_broken.dbl");
  EXPECT_FALSE(rows[0].readable);
  EXPECT_FALSE(rows[0].reason.empty());
  EXPECT_EQ(rows[1].name, "b_house.dbl");
  EXPECT_TRUE(rows[1].readable);
  const ComplianceResult r = CheckCompliance(House());
  EXPECT_NEAR(rows[1].ter, r.ter, 1e-12);
  EXPECT_NEAR(rows[1].der, r.der, 1e-12);
  const std::string csv = SiteCsvRow(rows[0]);
  EXPECT_NE(csv.find(",,,,,,"), std::string::npos) << csv;
  // The old columns first, in order, then one per criterion of the report.
  EXPECT_EQ(SiteCsvHeader().rfind("file,sap_rating,band,der,ter,pass,failed_checks,ter_der,", 0), 0u) << SiteCsvHeader();
  EXPECT_TRUE(SiteCsvHeader().ends_with(",summer_overheating\n")) << SiteCsvHeader();
  ASSERT_EQ(rows[1].outcomes.size(), std::size(kSiteCriteria));
  EXPECT_EQ(rows[1].outcomes[0], r.pass ? Outcome::Ok : Outcome::Fail);
  EXPECT_TRUE(rows[0].outcomes.empty());
  ScanFolder((dir / "missing").string(), error);
  EXPECT_FALSE(error.empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace wendrel::compliance
