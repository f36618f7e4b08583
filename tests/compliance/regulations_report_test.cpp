// The whole Regulations Compliance Report: the services of criterion 2, the
// pressure tests a site needs (criterion 4), the "Other" row's kinds in the
// notional dwelling, the sections and their texts in both languages, and a
// data file without the new inputs checking as before.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "compliance/compliance_check.h"
#include "compliance/compliance_inputs.h"
#include "compliance/compliance_text.h"
#include "compliance/notional_dwelling.h"
#include "compliance/regulations_report.h"
#include "compliance/services_check.h"
#include "compliance/site_summary.h"
#include "language/lang_file.h"
#include "language/messages.h"
#include "persistence/data_file.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/environmental_impact.h"
#include "worksheet/rating_band.h"

namespace wendrel::compliance {
namespace {

// All limits asserted in these tests come from the built-in Part L table, so every check below is
// given the same table.
const PartLTable& Table() { return BuiltInPartLTable(); }

// Box indices worked out at compile time from the heating layout. The cases use system 0 as the
// main heating and system 1 as the secondary.
constexpr int kMainEfficiency = heating::FirstBoxOf(0, heating::kEfficiencyRow);
constexpr int kSecondaryEfficiency = heating::FirstBoxOf(1, heating::kEfficiencyRow);
// The description rows of system 0 that the services check reads as the picked controls lines.
// Their text stands in for answers the user has not given.
constexpr int kRow4eText = heating::DescriptionRowOf(0, 5);
constexpr int kRow4cText = heating::DescriptionRowOf(0, 3);

// A gas-boiler house of 100 m² with a 120-litre cylinder and 10 outlets.
Worksheet GasHouse() {
  // A default worksheet has every option slot at 0, so every "said" input below starts as not
  // stated.
  Worksheet ws;
  // Two storeys of 50 m² give the 100 m² floor area that the lighting minimum is measured against:
  // 100 / 25 = 4 outlets.
  ws.Vals[box::kGroundFloorArea] = 50;
  ws.Vals[box::kGroundFloorHeight] = 2.5;
  ws.Vals[box::kFirstFloorArea] = 50;
  ws.Vals[box::kFirstFloorHeight] = 2.5;
  ws.Vals[box::kDoorsRow.area] = 2;
  ws.Vals[box::kDoorsRow.u] = 2;
  ws.Vals[box::kWindows1Row.area] = 20;
  ws.Vals[box::kWindows1Row.u] = 2;
  ws.Vals[box::kGroundFloorRow.area] = 50;
  ws.Vals[box::kGroundFloorRow.u] = 0.25;
  ws.Vals[box::kWalls1Row.area] = 100;
  ws.Vals[box::kWalls1Row.u] = 0.35;
  ws.Vals[box::kRoof1Row.area] = 50;
  ws.Vals[box::kRoof1Row.u] = 0.16;
  // The 120-litre cylinder with loss factor 0.0191 passes the cylinder-insulation line. The "25 mm
  // foam" case shows that 0.0223 fails it.
  ws.Vals[box::kCylinderVolume] = 120;
  ws.Vals[box::kStorageLossFactor] = 0.0191;
  ws.Vals[box::kTemperatureFactor] = 0.54;
  ws.Vals[box::kPrimaryLoss] = 360;
  // Four low-energy outlets of ten is exactly the minimum. Ten outlets ask only 10 / 4 = 2.5, so
  // the floor-area count of 4 decides.
  ws.Vals[box::kLightingOutlets] = 10;
  ws.Vals[box::kLowEnergyOutlets] = 4;
  // The two boxes after the main efficiency are set to 1 as well.
  ws.Vals[kMainEfficiency] = 90;
  ws.Vals[kMainEfficiency + 1] = 1;
  ws.Vals[kMainEfficiency + 2] = 1;
  ws.Vals[box::kMainHeatingEmissionFactor] = 0.194;
  ws.Vals[box::kSecondaryHeatingEmissionFactor] = 0.422;
  ws.Vals[box::kWaterHeatingEmissionFactor] = 0.194;
  ws.Vals[box::kPumpsFansEmissionFactor] = 0.422;
  ws.Vals[box::kLightingEmissionFactor] = 0.422;
  // With this ventilation option, the base house's fan-power line comes out not applicable, as the
  // "natural ventilation" case expects.
  ws.Opts[wendrel::opt::kVentilationType] = 3;
  // This picked line names a programmer, a room thermostat and TRVs. Those three services lines
  // therefore pass with no user answer.
  ws.ProjData[kRow4eText].SetText("Programmer, room thermostat and TRVs");
  return ws;
}

// Records a failure when the item has no line. It then returns NotAssessed so the caller still has
// an outcome to compare, instead of dereferencing null.
Outcome OutcomeOf(const ServicesResult& r, ServiceItem item) {
  const ServiceLine* l = r.Find(item);
  EXPECT_NE(l, nullptr);
  return l != nullptr ? l->outcome : Outcome::NotAssessed;
}

// A table of single changes to the gas house, each paired with the one services line it should
// move and the outcome expected for that line.
TEST(Services, EachLineAgainstItsMinimum) {
  using I = ServiceItem;
  using O = Outcome;
  struct Case {
    const char* what;
    // Each change is a captureless lambda, so it converts to this plain function pointer.
    void (*change)(Worksheet&);
    I item;
    O expect;
  };
  const Case cases[] = {
      {"condensing gas boiler", [](Worksheet&) {}, I::MainEfficiency, O::Ok},
      {"gas boiler at 86 %", [](Worksheet& w) { w.Vals[kMainEfficiency] = 86; }, I::MainEfficiency, O::Ok},
      {"gas boiler at 85.9 %", [](Worksheet& w) { w.Vals[kMainEfficiency] = 85.9; }, I::MainEfficiency, O::Fail},
      {"oil boiler at 84 %", [](Worksheet& w) { w.Vals[kMainEfficiency] = 84; w.Vals[261] = 0.265; },
       I::MainEfficiency, O::Fail},
      {"heat pump (electricity)", [](Worksheet& w) { w.Vals[kMainEfficiency] = 250; w.Vals[261] = 0.422; },
       I::MainEfficiency, O::NotApplicable},
      {"gas warm air, not a boiler",
       [](Worksheet& w) { w.ProjData[kRow4eText].SetText("Warm air, programmer and room thermostat"); },
       I::MainEfficiency, O::NotApplicable},
      {"said not a boiler", [](Worksheet& w) { w.Opts[slot::kMainIsBoiler] = 2; }, I::MainEfficiency,
       O::NotApplicable},
      {"boiler without efficiency", [](Worksheet& w) { w.Vals[kMainEfficiency] = 0; }, I::MainEfficiency,
       O::NotAssessed},
      {"no secondary heating", [](Worksheet&) {}, I::SecondaryEfficiency, O::NotApplicable},
      {"gas fire at 40 %",
       [](Worksheet& w) { w.Vals[box::kSecondaryFraction] = 10; w.Vals[kSecondaryEfficiency] = 40; w.Vals[264] = 0.194; },
       I::SecondaryEfficiency, O::Fail},
      {"open coal fire at 37 %",
       [](Worksheet& w) { w.Vals[box::kSecondaryFraction] = 10; w.Vals[kSecondaryEfficiency] = 37; w.Vals[264] = 0.291; },
       I::SecondaryEfficiency, O::Ok},
      {"electric secondary: no minimum",
       [](Worksheet& w) { w.Vals[box::kSecondaryFraction] = 10; w.Vals[kSecondaryEfficiency] = 100; },
       I::SecondaryEfficiency, O::NotApplicable},
      {"cylinder 35 mm foam", [](Worksheet&) {}, I::CylinderInsulation, O::Ok},
      {"cylinder 25 mm foam", [](Worksheet& w) { w.Vals[box::kStorageLossFactor] = 0.0223; }, I::CylinderInsulation,
       O::Fail},
      {"declared loss 1.9 kWh/day, 160 litres (permitted 1.96)",
       [](Worksheet& w) { w.Vals[box::kDeclaredLoss] = 1.9; w.Vals[box::kCylinderVolume] = 160; },
       I::CylinderInsulation, O::Ok},
      {"declared loss 2.0 kWh/day, 160 litres",
       [](Worksheet& w) { w.Vals[box::kDeclaredLoss] = 2.0; w.Vals[box::kCylinderVolume] = 160; },
       I::CylinderInsulation, O::Fail},
      {"combi, no cylinder", [](Worksheet& w) { w.Vals[box::kCylinderVolume] = 0; }, I::CylinderInsulation,
       O::NotApplicable},
      {"pipework not stated", [](Worksheet&) {}, I::PrimaryPipework, O::NotAssessed},
      {"pipework insulated", [](Worksheet& w) { w.Opts[slot::kPrimaryPipeworkInsulated] = 1; }, I::PrimaryPipework,
       O::Ok},
      {"pipework bare", [](Worksheet& w) { w.Opts[slot::kPrimaryPipeworkInsulated] = 2; }, I::PrimaryPipework,
       O::Fail},
      {"programmer from the picked line", [](Worksheet&) {}, I::Programmer, O::Ok},
      {"room thermostat from the picked line", [](Worksheet&) {}, I::RoomThermostat, O::Ok},
      {"TRVs from the picked line", [](Worksheet&) {}, I::Trvs, O::Ok},
      {"no room thermostat picked",
       [](Worksheet& w) { w.ProjData[kRow4eText].SetText("Programmer, no room thermostat"); }, I::RoomThermostat,
       O::Fail},
      {"the user's yes beats the picked line",
       [](Worksheet& w) {
         // The picked line denies a room thermostat, but the explicit yes in the option slot wins.
         w.ProjData[kRow4eText].SetText("Programmer, no room thermostat");
         w.Opts[slot::kRoomThermostat] = 1;
       },
       I::RoomThermostat, O::Ok},
      {"two room thermostats instead of TRVs",
       [](Worksheet& w) { w.ProjData[kRow4eText].SetText("Programmer and at least two room thermostats"); }, I::Trvs,
       O::Ok},
      {"Dutch picked line without TRVs",
       [](Worksheet& w) { w.ProjData[kRow4eText].SetText("Tijdklok en kamerthermostaat"); }, I::Trvs, O::Fail},
      {"Dutch picked line: programmer",
       [](Worksheet& w) { w.ProjData[kRow4eText].SetText("Tijdklok, geen kamerthermostaat"); }, I::Programmer,
       O::Ok},
      {"Dutch picked line: no room thermostat",
       [](Worksheet& w) { w.ProjData[kRow4eText].SetText("Tijdklok, geen kamerthermostaat"); }, I::RoomThermostat,
       O::Fail},
      {"nothing picked, nothing said", [](Worksheet& w) { w.ProjData[kRow4eText].SetText(""); }, I::Programmer,
       O::NotAssessed},
      {"interlock not stated", [](Worksheet&) {}, I::BoilerInterlock, O::NotAssessed},
      {"row 4c takes the no-interlock penalty",
       [](Worksheet& w) {
         // The text of this row carries the no-interlock penalty, and that alone makes the
         // interlock line fail.
         w.ProjData[kRow4cText].SetText("No room thermostat and no TRVs, or no boiler interlock, regular boiler");
       },
       I::BoilerInterlock, O::Fail},
      {"interlock said", [](Worksheet& w) { w.Opts[slot::kBoilerInterlock] = 1; }, I::BoilerInterlock, O::Ok},
      {"controls of a heat pump", [](Worksheet& w) { w.Vals[261] = 0.422; }, I::Programmer, O::NotApplicable},
      {"cylinder thermostat said no", [](Worksheet& w) { w.Opts[slot::kCylinderThermostat] = 2; },
       I::CylinderThermostat, O::Fail},
      {"hot water timing said yes", [](Worksheet& w) { w.Opts[slot::kWaterTiming] = 1; }, I::WaterTiming, O::Ok},
      {"hot water from a separate heater: no timing asked",
       [](Worksheet& w) { w.Opts[wendrel::opt::kWaterHeater] = 2; }, I::WaterTiming, O::NotApplicable},
      {"4 of 10 low-energy outlets, 100 m² (minimum 4)", [](Worksheet&) {}, I::LowEnergyLighting, O::Ok},
      {"3 of 10 low-energy outlets", [](Worksheet& w) { w.Vals[box::kLowEnergyOutlets] = 3; }, I::LowEnergyLighting,
       O::Fail},
      {"5 of 20 outlets, 101 m² asks 5 by floor area",
       [](Worksheet& w) {
         // 20 outlets ask 20 / 4 = 5. A 51 m² first floor makes the area 101 m², and 101 / 25 =
         // 4.04, which the case name says also asks 5.
         w.Vals[box::kLightingOutlets] = 20;
         w.Vals[box::kLowEnergyOutlets] = 5;
         w.Vals[box::kFirstFloorArea] = 51;
       },
       I::LowEnergyLighting, O::Ok},
      {"no outlets given", [](Worksheet& w) { w.Vals[box::kLightingOutlets] = 0; }, I::LowEnergyLighting,
       O::NotAssessed},
      {"natural ventilation", [](Worksheet&) {}, I::FanPower, O::NotApplicable},
      {"extract at 0.8", [](Worksheet& w) { w.Opts[34] = 1; w.Vals[318] = 0.8; }, I::FanPower, O::Ok},
      {"extract at 1.0", [](Worksheet& w) { w.Opts[34] = 1; w.Vals[318] = 1.0; }, I::FanPower, O::Fail},
      {"balanced at 2.0", [](Worksheet& w) { w.Opts[34] = 2; w.Vals[318] = 2.0; }, I::FanPower, O::Ok},
      {"balanced without a fan power", [](Worksheet& w) { w.Opts[34] = 2; }, I::FanPower, O::NotAssessed},
  };
  // Each case starts from a fresh gas house, so one case's change never leaks into the next.
  // CheckServices is called here without CalcWorksheet.
  for (const Case& c : cases) {
    Worksheet ws = GasHouse();
    c.change(ws);
    EXPECT_EQ(OutcomeOf(CheckServices(ws, Table()), c.item), c.expect) << c.what;
  }
}

// Unlike the table above, this test calculates the worksheet first, then reads the lighting limit
// and the per-section outcomes.
TEST(Services, TheLowEnergyMinimumAndTheSectionOutcome) {
  Worksheet ws = GasHouse();
  // Twenty outlets with only the four low-energy ones of the base house: the minimum rises to 5,
  // so the lighting line fails.
  ws.Vals[box::kLightingOutlets] = 20;
  CalcWorksheet(ws);
  const ServicesResult r = CheckServices(ws, Table());
  const ServiceLine* light = r.Find(ServiceItem::LowEnergyLighting);
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->limit, 5);  // 20 / 4 = 5 > 100 / 25 = 4
  // Section 7 fails through the lighting shortfall alone, since every other input is the base
  // house's.
  EXPECT_EQ(r.SectionOutcome(7), Outcome::Fail);
  EXPECT_EQ(r.SectionOutcome(4), Outcome::Ok);
  EXPECT_EQ(r.SectionOutcome(6), Outcome::NotAssessed);  // interlock, cylinder thermostat, timing not stated
  EXPECT_EQ(r.SectionOutcome(8), Outcome::NotApplicable);
}

// Worked cases of the site rule. One to four plots need 1 test and 5 to 40 need 2. 100 plots need
// 5 and 1000 need 50. With five passed, 1000 plots need 2 %, which is 20. A failure gives 5 % plus
// one, which is 51.
TEST(SiteTests, TestsNeededByApprovedDocumentTable4) {
  // plots is the count of one dwelling type, tested and failed are the tests already done, and
  // expect is the total number of tests needed.
  struct Case {
    int plots;
    bool approved;
    int tested, failed;
    int expect;
  };
  const Case cases[] = {
      {1, false, 0, 0, 1},   {4, false, 0, 0, 1},    {5, false, 0, 0, 2},     {40, false, 0, 0, 2},
      {41, false, 0, 0, 3},  {100, false, 0, 0, 5},  {100, false, 5, 0, 5},   {1000, false, 0, 0, 50},
      {1000, false, 5, 0, 20},                      // 2 % once the first five pass
      {1000, false, 5, 1, 51},                      // a failed test: 5 % and one more
      {100, true, 0, 0, 1},  {1, true, 0, 0, 1},    {4, false, 1, 1, 2},     {1, false, 1, 3, 1},
      {0, false, 0, 0, 0},
  };
  // The cases also show three edge results. A failure on four plots asks one more test, for 2. One
  // plot stays at 1 however many tests fail. Zero plots need none.
  for (const Case& c : cases)
    EXPECT_EQ(TestsNeeded(c.plots, c.approved, c.tested, c.failed, Table()), c.expect)
        << c.plots << " plots, approved " << c.approved << ", tested " << c.tested << ", failed " << c.failed;
}

// Builds site rows from worksheets and checks that SiteTests groups them by dwelling type and
// counts what each group still needs.
TEST(SiteTests, PlotsGroupedByTypeWithTestedAndStillToTest) {
  std::vector<SiteRow> rows;
  // q50 0: not tested.
  const auto plot = [&rows](const char* name, const char* type, double q50, bool approved) {
    // Each plot is a gas house that differs only in type text, measured q50 and the
    // approved-details answer. The answer is 1 for yes and 2 for no.
    Worksheet ws = GasHouse();
    ws.ProjData[kDwellingTypeRow].SetText(type);
    ws.Vals[box::kPressureTest] = q50;
    ws.Opts[slot::kApprovedDetails] = approved ? 1 : 2;
    rows.push_back(SiteRowFor(name, ws));
  };
  // "Semi A" and " semi a " end up in one group named "Semi A", so type matching ignores case and
  // surrounding blanks. Only semi2.dbl has a test, at q50 6.
  for (int i = 1; i <= 6; ++i) plot(("semi" + std::to_string(i) + ".dbl").c_str(), i % 2 ? "Semi A" : " semi a ",
                                    i == 2 ? 6 : 0, false);
  plot("flat1.dbl", "Flat", 0, true);
  // 10.5 is above the maximum of 10.00 that the header test prints, so this plot's test counts as
  // failed.
  plot("flat2.dbl", "Flat", 10.5, true);  // a failed test asks one more
  // An empty type forms a group of its own rather than joining another.
  plot("odd.dbl", "", 0, false);
  // A row holding only a name, as an unreadable file gives. The three-group result shows it joins
  // no group.
  SiteRow unreadable;
  unreadable.name = "bad.dbl";
  rows.push_back(unreadable);
  const std::vector<SiteTypeTests> types = SiteTests(rows, Table());
  ASSERT_EQ(types.size(), 3u);
  EXPECT_EQ(types[0].type, "Semi A");
  EXPECT_EQ(types[0].plots.size(), 6u);
  // Six plots need 2 tests and one is done, so 1 is still to test.
  EXPECT_EQ(types[0].needed, 2);
  EXPECT_EQ(types[0].tested, std::vector<std::string>{"semi2.dbl"});
  EXPECT_EQ(types[0].still_needed, 1);
  EXPECT_TRUE(types[1].approved_details);
  EXPECT_EQ(types[1].failed, 1);
  // Approved details ask 1 test for the flats, and the failed test adds one, so 2 are needed.
  // flat1.dbl is the untested plot.
  EXPECT_EQ(types[1].needed, 2);
  EXPECT_EQ(types[1].still_needed, 1);
  EXPECT_EQ(types[1].untested, std::vector<std::string>{"flat1.dbl"});
  EXPECT_EQ(types[2].type, "");
  EXPECT_EQ(types[2].needed, 1);
  // lines.front() is the title. lines[2] holds the first group's summary.
  const std::vector<std::string> lines = SiteTestLines(types, false);
  EXPECT_EQ(lines.front(), "Air pressure tests (Approved Document L1A 2006, Table 4)");
  EXPECT_NE(lines[2].find("6 plots, 2 tests needed, 1 tested, 1 still to test"), std::string::npos) << lines[2];
}

// Walks the rule that decides whether the value in the pressure-test box counts as a measured
// test.
TEST(SiteTests, BoxThirtyFiveIsATestUnlessTheDwellingIsAsDesigned) {
  Worksheet ws = GasHouse();
  EXPECT_FALSE(AirPermeabilityMeasured(ws));  // no value
  ws.Vals[box::kPressureTest] = 7;
  EXPECT_TRUE(AirPermeabilityMeasured(ws));   // "value of the pressure test, if done"
  // Stage 1 is as designed, so the box is read as the design value.
  ws.Opts[slot::kStage] = 1;
  EXPECT_FALSE(AirPermeabilityMeasured(ws));  // as designed: the design value
  // Basis 2 makes the value a measurement even as designed. Basis 1 makes it not one even as built
  // (stage 2).
  ws.Opts[slot::kAirPermeabilityBasis] = 2;
  EXPECT_TRUE(AirPermeabilityMeasured(ws));
  ws.Opts[slot::kStage] = 2;
  ws.Opts[slot::kAirPermeabilityBasis] = 1;
  EXPECT_FALSE(AirPermeabilityMeasured(ws));
}

// A semi-detached house of 62 m² with a 50 m² party wall typed in the
// "Other" row at U 0.
Worksheet Semi() {
  // Two floors of 31 m² give the 62 m² that the TER below divides by. The 50 m² in the "Other" row
  // at U 0 is the party wall.
  Worksheet ws = GasHouse();
  ws.Vals[box::kGroundFloorArea] = 31;
  ws.Vals[box::kFirstFloorArea] = 31;
  ws.Vals[box::kGroundFloorRow.area] = 31;
  ws.Vals[box::kRoof1Row.area] = 31;
  ws.Vals[box::kWalls1Row.area] = 70;
  ws.Vals[box::kWindows1Row.area] = 12;
  ws.Vals[box::kOtherRow.area] = 50;
  ws.Vals[box::kOtherRow.u] = 0;
  ws.Vals[box::kLightingOutlets] = 8;
  return ws;
}

// Compares today's notional dwelling with one rebuilt to keep the party wall's area, so the cost
// of the old handling is shown as a difference.
TEST(OtherRow, APartyWallLeavesTheNotionalThermalBridges) {
  const Worksheet semi = Semi();
  const ComplianceResult mended = CheckCompliance(semi);
  // The notional dwelling as it was: the party wall's area kept at U 0.
  Worksheet before = NotionalWorksheet(semi, Table());
  before.Vals[box::kOtherRow.area] = 50;
  CalcWorksheet(before);
  EXPECT_EQ(mended.notional.Vals[box::kOtherRow.area], 0);
  // The whole difference lies in thermal bridging, 0.11 × 50 = 5.5. The notional bridges therefore
  // scale with the area kept in the "Other" row.
  EXPECT_NEAR(before.Vals[box::kThermalBridgesLoss] - mended.notional.Vals[box::kThermalBridgesLoss], 0.11 * 50,
              1e-9);
  // TER traced by hand: the space-and-water, pumps-and-fans and lighting CO2 summed, divided by 62
  // m² and multiplied by 0.8.
  const double ter_before = (before.Vals[box::kSpaceAndWaterCo2] + before.Vals[box::kPumpsFansCo2] +
                             before.Vals[box::kLightingCo2]) / 62 * 0.8;
  // 0.11 x 50 m² of bridges less: TER 25.50 as it was, 24.62 now.
  EXPECT_DOUBLE_EQ(std::round(ter_before * 100) / 100, 25.50);
  EXPECT_DOUBLE_EQ(std::round(mended.ter * 100) / 100, 24.62);
  // Said a party wall, the same; said a wall at U 0, the area stays.
  Worksheet said = semi;
  // Kind 4, said to be a party wall, drops the area just as U 0 with no kind does. Kind 1, said to
  // be a wall, keeps all 50 m² even at U 0.
  said.Opts[slot::kOtherElementKind] = 4;
  EXPECT_DOUBLE_EQ(CheckCompliance(said).ter, mended.ter);
  said.Opts[slot::kOtherElementKind] = 1;
  EXPECT_NEAR(CheckCompliance(said).notional.Vals[box::kOtherRow.area], 50, 1e-12);
}

// Each said kind of the "Other" row maps to its own notional U-value. Kind 0 and out-of-range
// kinds fall back to the wall handling.
TEST(OtherRow, EachKindTakesItsOwnNotionalU) {
  struct Case {
    int kind;
    double u;  // in the actual dwelling
    double area, notional_u;
  };
  const Case cases[] = {
      {0, 0.30, 20, 0.35},  // not said: a wall, as before
      {0, 0.00, 0, 0.00},   // not said at U 0: a party wall
      {1, 0.30, 20, 0.35},  {2, 0.30, 20, 0.25}, {3, 0.30, 20, 0.16}, {4, 0.30, 0, 0.00},
      {9, 0.30, 20, 0.35},  // a damaged file's kind: not said
  };
  for (const Case& c : cases) {
    Worksheet ws = GasHouse();
    ws.Vals[box::kOtherRow.area] = 20;
    ws.Vals[box::kOtherRow.u] = c.u;
    ws.Opts[slot::kOtherElementKind] = c.kind;
    const Worksheet n = NotionalWorksheet(ws, Table());
    // Exact comparisons work because the notional area and U are copied from the worksheet or the
    // table, not calculated.
    EXPECT_EQ(n.Vals[box::kOtherRow.area], c.area) << c.kind;
    EXPECT_EQ(n.Vals[box::kOtherRow.u], c.notional_u) << c.kind;
  }
}

// The "Other" row joins the floors' worst-U check only when it is said to be a floor (kind 2).
TEST(OtherRow, ASaidFloorIsCheckedWithTheFloors) {
  Worksheet ws = GasHouse();
  ws.Vals[box::kOtherRow.area] = 10;
  ws.Vals[box::kOtherRow.u] = 0.8;
  // Returns the value of the floors' worst-U check, or -1 when the check is absent.
  const auto worst_floor = [](const Worksheet& w) {
    for (const Check& c : FabricAndAirChecks(w, Table()))
      if (c.kind == CheckKind::WorstU && c.element == ElementType::Floors) return c.value;
    return -1.0;
  };
  // Not said, the 0.8 row is ignored, and the ground floor's 0.25 is the worst.
  EXPECT_EQ(worst_floor(ws), 0.25);  // not said: not checked
  ws.Opts[slot::kOtherElementKind] = 2;
  EXPECT_EQ(worst_floor(ws), 0.8);
}

// Ends every line with "\n", including the last, so searches can anchor a whole line between
// newlines.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// The shipped example has none of the new inputs: TER and DER as the
// notional dwelling worked out by hand gives them, and the new parts say
// "not assessed" or "not applicable".
TEST(RegulationsReport, AFileWithoutTheNewInputsChecksAsBefore) {
  Worksheet ws;
  ASSERT_TRUE(ReadDataFile(std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl", ws).ok);
  // The shipped file answers none of the new option slots. Every slot reading 0 is what makes the
  // outcomes below "not stated".
  for (int i = slot::kFirst; i <= slot::kLast; ++i) ASSERT_EQ(ws.Opts[i], 0) << i;
  std::map<std::string, double> expect;
  std::ifstream in(std::string(WENDREL_WORKED_EXAMPLES_DIR) + "/01_shipped_example.notional");
  // Only lines of the form "expect <name> = <value>" are kept. Entries named "box" are skipped,
  // which leaves ter and der among the results.
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind, name, eq;
    double value = 0;
    if (words >> kind >> name >> eq >> value && kind == "expect" && name != "box") expect[name] = value;
  }
  ASSERT_EQ(expect.count("ter"), 1u);
  const RegulationsReport r = MakeRegulationsReport(ws);
  EXPECT_NEAR(r.compliance.ter, expect["ter"], 1e-9);
  EXPECT_NEAR(r.compliance.der, expect["der"], 1e-9);
  EXPECT_EQ(r.stage, Stage::NotSaid);
  EXPECT_EQ(r.OutcomeOf(Section::Overheating), Outcome::NotAssessed);
  EXPECT_EQ(r.OutcomeOf(Section::Bridging), Outcome::Ok);
  const std::string text = Joined(RegulationsReportLines(r, false, '.', "17-12-2026"));
  EXPECT_NE(text.find("As designed or as built: not stated"), std::string::npos) << text;
  // Section 9 under its own heading: the likelihood not assessed, what is
  // missing, and the verdict.
  const std::size_t nine = text.find("9 Summertime temperature\n" +
                                     ColumnRow("Likelihood of high internal temperature", "not assessed", kValueColumn));
  ASSERT_NE(nine, std::string::npos) << text;
  // The search starts at section 9. The missing inputs and the section's verdict row must then
  // come right before the blank line and the heading of section 10.
  EXPECT_NE(text.find("\n  Missing: region, window opening or air change rate, thermal mass\n" +
                          ColumnRow("", "not assessed", kValueColumn) + "\n\n10 ",
                      nine),
            std::string::npos)
      << text;
}

TEST(RegulationsReport, HeaderSectionsInOrderAndTheFootnote) {
  Worksheet ws = GasHouse();
  // Project rows 4 and 6 are joined with ", " into the report's address.
  ws.ProjData[4].SetText("1 Mill Lane");
  ws.ProjData[6].SetText("Leeds");
  ws.ProjData[kDwellingTypeRow].SetText("Type B semi");
  ws.Opts[slot::kStage] = 2;
  // As built (stage 2), the value 12 is a measurement above the maximum of 10.00, so the air
  // section fails.
  ws.Vals[box::kPressureTest] = 12;
  const RegulationsReport r = MakeRegulationsReport(ws);
  EXPECT_EQ(r.address, "1 Mill Lane, Leeds");
  EXPECT_EQ(r.OutcomeOf(Section::Air), Outcome::Fail);
  const std::vector<std::string> lines = RegulationsReportLines(r, false, '.', "17-12-2026");
  const std::string text = Joined(lines);
  EXPECT_NE(text.find("Dwelling as built"), std::string::npos);
  EXPECT_NE(text.find("Type B semi"), std::string::npos);
  EXPECT_NE(text.find("12.00 measured (maximum 10.00)"), std::string::npos) << text;
  EXPECT_NE(text.find("90.0 (notional 78.0)"), std::string::npos) << text;  // a key feature
  // Each title must appear on a line of its own, found after the previous one, so a missing or
  // out-of-order section fails here.
  std::size_t at = 0;
  for (const Text title : {Text::kSection1, Text::kSection2, Text::kSection2a, Text::kSection3, Text::kSection4,
                           Text::kSection5, Text::kSection6, Text::kSection7, Text::kSection8, Text::kSection9,
                           Text::kSection10}) {
    const std::size_t found = text.find("\n" + std::string(EnglishText(title)) + "\n", at);
    ASSERT_NE(found, std::string::npos) << EnglishText(title);
    at = found + 1;
  }
  // The footnote closes the report.
  EXPECT_EQ(lines.back(), EnglishText(Text::kFootnote));  // the low-confidence limits are starred
}

// The environmental impact (CO2) rating is a key figure of the header, under
// the floor area: with its band when the worksheet can be rated, without it
// when a value no dwelling can have stops the rating, "-" without a floor area.
TEST(RegulationsReport, TheHeaderGivesTheEnvironmentalImpactRatingWithItsBandOnlyWhenRated) {
  Worksheet example;
  ASSERT_TRUE(ReadDataFile(std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl", example).ok);
  // A wall U-value of 35 still gives a known impact figure, but no band. The header then prints
  // the rating without a letter.
  Worksheet impossible = example;
  impossible.Vals[box::kWalls1Row.u] = 35;
  const auto impact_row = [](const std::string& value) {
    return ColumnRow(std::string(EnglishText(Text::kImpactRating)), value, kValueColumn) + "\n";
  };
  const auto impact_of = [](Worksheet ws) {
    CalcWorksheet(ws);
    return EnvironmentalImpactOf(ws);
  };
  const EnvironmentalImpact rated = impact_of(example);
  const EnvironmentalImpact unrated = impact_of(impossible);
  // Both impacts must be known, or the expected rows would be built from figures that do not
  // exist.
  ASSERT_TRUE(rated.known && unrated.known);
  const struct {
    const char* what;
    Worksheet ws;
    std::string row;
  } cases[] = {
      {"the example", example, impact_row(std::to_string(rated.rating) + " " + BandLetter(rated.band))},
      {"an impossible U-value", impossible, impact_row(std::to_string(unrated.rating))},
      {"no floor area", Worksheet{}, impact_row("-")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = Joined(RegulationsReportLines(MakeRegulationsReport(c.ws), false, '.', "17-12-2026"));
    const std::size_t at = text.find(c.row);
    ASSERT_NE(at, std::string::npos) << text;
    // The rating row must sit after the floor area and before section 1.
    EXPECT_LT(text.find(EnglishText(Text::kFloorArea)), at);
    EXPECT_LT(at, text.find(std::string(EnglishText(Text::kSection1))));
  }
}

// Every caption of the report's rows stays inside its column, in English
// and in the Dutch of the shipped language file; the Dutch file has every
// text and the English file says what is compiled in.
TEST(RegulationsReport, CaptionsFitTheirColumnInBothLanguages) {
  std::map<int, std::string> files[2];
  const char* names[2] = {"compe.lng", "compn.lng"};
  for (int f = 0; f < 2; ++f) {
    std::vector<std::string> lines;
    // Only TArray lines are kept, each keyed by its component number and holding its text.
    ASSERT_TRUE(ReadLanguageFile(std::string(WENDREL_RESOURCE_DIR) + "/data/" + names[f], lines).ok);
    for (const std::string& line : lines) {
      const LangLine parts = SplitLangLine(line);
      if (parts.class_name == "TArray") files[f][std::stoi(parts.component)] = parts.key;
    }
  }
  // Ids 500 to 559 are the report's texts. The English file must match the compiled-in text, and
  // the Dutch file must have something for each id. operator[] inserts an empty entry for an id
  // that is missing.
  for (int id = 500; id <= 559; ++id) {
    EXPECT_EQ(files[0][id], EnglishText(static_cast<Text>(id))) << id;
    EXPECT_FALSE(files[1][id].empty()) << id;
  }
  for (int f = 0; f < 2; ++f) {
    // Loading one language at a time means TextOf gives that file's text for every caption below.
    ClearMessages();
    for (const auto& [id, text] : files[f]) SetLanguageMessage(id, text);
    const auto t = [](Text id) { return TextOf(id); };
    // Drops everything up to the first blank, which is the section's number, so the section title
    // serves as a row caption.
    const auto unnumbered = [](Text id) { return TextOf(id).substr(TextOf(id).find(' ') + 1); };
    std::vector<std::string> captions = {
        t(Text::kAddress), t(Text::kDate), t(Text::kDwellingType), t(Text::kFloorArea), t(Text::kImpactRating),
        t(Text::kFuel),
        t(Text::kFuelFactor), t(Text::kTer), t(Text::kDer), t(Text::kAirPermeability),
        t(Text::kMainHeating) + ", " + t(Text::kEfficiency) + " %",
        t(Text::kSecondaryHeating) + ", " + t(Text::kEfficiency) + " %", t(Text::kCylinderDeclaredLoss),
        t(Text::kCylinderLossFactor), t(Text::kPrimaryPipework), t(Text::kProgrammer), t(Text::kRoomThermostat),
        t(Text::kTrvs), t(Text::kBoilerInterlock), t(Text::kCylinderThermostat), t(Text::kWaterTiming),
        unnumbered(Text::kSection7), unnumbered(Text::kSection7) + ", %", t(Text::kFanPower),
        unnumbered(Text::kSection2a) + ", y"};
    for (const Text e : {Text::kWalls, Text::kFloors, Text::kRoofs, Text::kOpenings})
      for (const Text k : {Text::kAverageU, Text::kWorstU}) captions.push_back(t(e) + ", " + t(k));
    // Each caption, with its two-blank indent, must end before the value column.
    for (const std::string& caption : captions)
      EXPECT_LT(DisplayWidth("  " + caption), kValueColumn) << names[f] << ": " << caption;
    // And so every row of a report with every line in use starts its value at the column.
    Worksheet ws = GasHouse();
    ws.Vals[box::kPressureTest] = 5;
    ws.Vals[box::kSecondaryFraction] = 10;
    ws.Vals[kSecondaryEfficiency] = 50;
    ws.Vals[264] = 0.194;
    ws.Opts[34] = 1;
    ws.Vals[318] = 0.5;
    // f == 1 prints the Dutch report with a comma as decimal mark.
    for (const std::string& line : RegulationsReportLines(MakeRegulationsReport(ws), f == 1, ',', "1-1-2027")) {
      for (const std::string& caption : captions) {
        // Only rows that start with an indented caption and a blank are checked. The width up to
        // the first non-blank after the caption must land exactly on the column.
        if (line.rfind("  " + caption + " ", 0) != 0) continue;
        EXPECT_EQ(DisplayWidth(line.substr(0, line.find_first_not_of(' ', 2 + caption.size()))), kValueColumn)
            << line;
      }
    }
  }
  // Clears the language messages so that later tests see the compiled-in English.
  ClearMessages();
}

TEST(RegulationsReport, DisplayWidthCountsCharactersNotBytes) {
  EXPECT_EQ(DisplayWidth("abc"), 3u);
  EXPECT_EQ(DisplayWidth("m²·K"), 4u);
  // A combining mark takes no column of its own.
  EXPECT_EQ(DisplayWidth("e\xCC\x81"), 1u);  // e and a combining acute
  // "geïsoleerd" is padded so that "x" lands in column 20, for a width of 21.
  EXPECT_EQ(DisplayWidth(ColumnRow("geïsoleerd", "x", 20)), 21u);
  // A caption longer than the column keeps one blank before its value and is not cut.
  EXPECT_EQ(ColumnRow(std::string(30, 'a'), "x", 20), "  " + std::string(30, 'a') + " x");
}

}  // namespace
}  // namespace wendrel::compliance
