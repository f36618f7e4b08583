// The named box numbers used outside the engine stand for the boxes the box
// table describes, and the 1-based arrays refuse an index outside them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "worksheet/box_names.h"
#include "worksheet/box_table.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel {
namespace {

// Pairs a named constant from the box namespace with the kind and a label fragment that the box
// table must give that number. The name text is used only to label failures.
struct NamedBox {
  const char* name;
  int box;
  BoxKind kind;
  std::string_view label_part;  // a piece of the box table's row label
};

// The fragments are substrings copied as the box table words them, with worksheet line numbers
// such as "27a" where the labels carry them. Matching a piece rather than the whole label keeps
// the check short. The last two rows share the fragment "outlets", so for them the label only
// shows that both are outlet boxes.
constexpr NamedBox kNamedBoxes[] = {
    {"kGroundFloorArea", box::kGroundFloorArea, BoxKind::Input, "Ground floor area"},
    {"kGroundFloorHeight", box::kGroundFloorHeight, BoxKind::Input, "Ground floor average height"},
    {"kGroundFloorVolume", box::kGroundFloorVolume, BoxKind::Computed, "Ground floor volume"},
    {"kFirstFloorArea", box::kFirstFloorArea, BoxKind::Input, "First floor area"},
    {"kFirstFloorHeight", box::kFirstFloorHeight, BoxKind::Input, "First floor average height"},
    {"kSecondFloorArea", box::kSecondFloorArea, BoxKind::Input, "Second floor area"},
    {"kSecondFloorHeight", box::kSecondFloorHeight, BoxKind::Input, "Second floor average height"},
    {"kThirdFloorArea", box::kThirdFloorArea, BoxKind::Input, "Third and other floors area"},
    {"kThirdFloorHeight", box::kThirdFloorHeight, BoxKind::Input, "Third and other floors average height"},
    {"kThirdFloorVolume", box::kThirdFloorVolume, BoxKind::Computed, "Third and other floors volume"},
    {"kTotalFloorArea", box::kTotalFloorArea, BoxKind::Computed, "Total floor area"},
    {"kDwellingVolume", box::kDwellingVolume, BoxKind::Computed, "Dwelling volume"},
    {"kStructuralInfiltration", box::kStructuralInfiltration, BoxKind::ComputedOrInput, "Structural infiltration"},
    {"kWoodenFloorSealing", box::kWoodenFloorSealing, BoxKind::Computed, "Wooden floor sealing"},
    {"kEffectiveAirChange", box::kEffectiveAirChange, BoxKind::Computed, "Effective air change"},
    {"kStoreys", box::kStoreys, BoxKind::Computed, "Number of storeys in the dwelling"},
    {"kTotalFabricLoss", box::kTotalFabricLoss, BoxKind::Computed, "Total fabric heat loss 35"},
    {"kTotalInternalGains", box::kTotalInternalGains, BoxKind::Computed, "Total internal gains 55"},
    {"kDoorsLoss", box::kDoorsLoss, BoxKind::Computed, "Doors A*U 26"},
    {"kWindows1Loss", box::kWindows1Loss, BoxKind::Computed, "Windows type 1 A*U 27"},
    {"kWindows2Loss", box::kWindows2Loss, BoxKind::Computed, "Windows Type 2 A*U 27a"},
    {"kRooflightsLoss", box::kRooflightsLoss, BoxKind::Computed, "Rooflights A*U 27b"},
    {"kGroundFloorLoss", box::kGroundFloorLoss, BoxKind::Computed, "Ground floor A*U 28"},
    {"kWalls1Loss", box::kWalls1Loss, BoxKind::Computed, "Walls Type 1 A*U 29"},
    {"kWalls2Loss", box::kWalls2Loss, BoxKind::Computed, "Walls Type 2 A*U 29a"},
    {"kRoof1Loss", box::kRoof1Loss, BoxKind::Computed, "Roof Type 1 A*U 30"},
    {"kRoof2Loss", box::kRoof2Loss, BoxKind::Computed, "Roof Type 2 A*U 30a"},
    {"kOtherElementsLoss", box::kOtherElementsLoss, BoxKind::Computed, "Other A*U 31"},
    {"kTotalElementArea", box::kTotalElementArea, BoxKind::Computed, "Total area of elements m2 32"},
    {"kThermalBridgesLoss", box::kThermalBridgesLoss, BoxKind::Computed, "Thermal bridges 34"},
    {"kVentilationLoss", box::kVentilationLoss, BoxKind::Computed, "Ventilation heat loss 36"},
    {"kMainHeatingCost", box::kMainHeatingCost, BoxKind::Computed, "Space heating main system cost 88"},
    {"kSecondaryHeatingCost", box::kSecondaryHeatingCost, BoxKind::Computed, "Space heating sec. system cost 89"},
    {"kOnPeakWaterCost", box::kOnPeakWaterCost, BoxKind::Computed, "On-peak cost 91"},
    {"kOffPeakWaterCost", box::kOffPeakWaterCost, BoxKind::Computed, "Off-peak cost 91a"},
    {"kOtherFuelWaterCost", box::kOtherFuelWaterCost, BoxKind::Computed, "Water heating cost other fuel 91b"},
    {"kPumpsFansCost", box::kPumpsFansCost, BoxKind::Computed, "Pump and fan energy cost 92"},
    {"kLightingCost", box::kLightingCost, BoxKind::Computed, "Energy for lighting cost 93"},
    {"kStandingCharges", box::kStandingCharges, BoxKind::Computed, "Additional standing costs 94"},
    {"kProducedOrSavedCost", box::kProducedOrSavedCost, BoxKind::Computed, "Energy produced or saved cost 95"},
    {"kTechnologyCost", box::kTechnologyCost, BoxKind::Computed, "Energy consumed by technology cost 96"},
    {"kHeatLossCoefficient", box::kHeatLossCoefficient, BoxKind::Computed, "Heat loss coefficient"},
    {"kHeatLossParameter", box::kHeatLossParameter, BoxKind::Computed, "Heat loss parameter"},
    {"kSpaceHeatingRequirement", box::kSpaceHeatingRequirement, BoxKind::Computed, "Space heating requirement"},
    {"kMainHeatingFuel", box::kMainHeatingFuel, BoxKind::Computed, "Space heating fuel requirement main"},
    {"kSecondaryHeatingFuel", box::kSecondaryHeatingFuel, BoxKind::Computed,
     "Space heating fuel requirement secundary"},
    {"kWaterHeatingEnergy", box::kWaterHeatingEnergy, BoxKind::Computed, "Energy required for water heating"},
    {"kThermalBridgesTyped", box::kThermalBridgesTyped, BoxKind::Input, "Typed y or sum of length x psi"},
    {"kDeclaredLossTemperatureFactor", box::kDeclaredLossTemperatureFactor, BoxKind::Held,
     "Temperature factor for the declared loss"},
    {"kSecondaryFraction", box::kSecondaryFraction, BoxKind::Input, "Fraction of heat from secundary system"},
    {"kSeparateWaterHeaterEfficiency", box::kSeparateWaterHeaterEfficiency, BoxKind::Input,
     "Efficiency of separate water heater"},
    {"kSecondaryHeatingCode", box::kSecondaryHeatingCode, BoxKind::Held, "Secondary heating code"},
    {"kLightingEnergy", box::kLightingEnergy, BoxKind::Held, "Energy for lighting 93"},
    {"kEnergyProducedOrSaved", box::kEnergyProducedOrSaved, BoxKind::Held, "Energy produced or saved 95"},
    {"kTechnologyEnergyPrice", box::kTechnologyEnergyPrice, BoxKind::Held, "Energy consumed by technology price"},
    {"kTotalEnergyCost", box::kTotalEnergyCost, BoxKind::Computed, "Total energy cost"},
    {"kEnergyCostFactor", box::kEnergyCostFactor, BoxKind::Computed, "Energy cost factor ECF"},
    {"kSapRating", box::kSapRating, BoxKind::Computed, "SAP Rating"},
    {"kMainHeatingEmissionFactor", box::kMainHeatingEmissionFactor, BoxKind::Held,
     "Space heating main emission factor"},
    {"kSecondaryHeatingEmissionFactor", box::kSecondaryHeatingEmissionFactor, BoxKind::Held,
     "Space heating sec. emission factor"},
    {"kWaterHeatingEmissionFactor", box::kWaterHeatingEmissionFactor, BoxKind::Held, "Water heating emission factor"},
    {"kPumpsFansEmissionFactor", box::kPumpsFansEmissionFactor, BoxKind::Held,
     "Electricity pumps/fans emission factor"},
    {"kLightingEnergyForCo2", box::kLightingEnergyForCo2, BoxKind::Held, "Energy for lighting 109"},
    {"kLightingEmissionFactor", box::kLightingEmissionFactor, BoxKind::Held, "Lighting emission factor"},
    {"kProducedOrSavedEmissionFactor", box::kProducedOrSavedEmissionFactor, BoxKind::Held,
     "Energy produced or saved emission factor"},
    {"kTechnologyEmissionFactor", box::kTechnologyEmissionFactor, BoxKind::Held,
     "Energy technology emission factor"},
    {"kTotalCo2", box::kTotalCo2, BoxKind::Computed, "Total CO2"},
    {"kCo2EmissionRate", box::kCo2EmissionRate, BoxKind::Computed, "CO2 emission rate"},
    {"kLivingArea", box::kLivingArea, BoxKind::Input, "Living room area"},
    {"kPumpsFansElectricity", box::kPumpsFansElectricity, BoxKind::Computed, "Total electricity 87"},
    {"kMainHeatingPrice", box::kMainHeatingPrice, BoxKind::Input, "Space heating main system price 88"},
    {"kSecondaryHeatingPrice", box::kSecondaryHeatingPrice, BoxKind::Input, "Space heating sec. system price 89"},
    {"kOnPeakWaterFraction", box::kOnPeakWaterFraction, BoxKind::Computed, "Water heating on peak fraction % 90"},
    {"kOffPeakWaterFraction", box::kOffPeakWaterFraction, BoxKind::Computed, "Water heating off peak fraction"},
    {"kOnPeakWaterPrice", box::kOnPeakWaterPrice, BoxKind::Input, "On-peak price 91"},
    {"kOffPeakWaterPrice", box::kOffPeakWaterPrice, BoxKind::Input, "Off-peak price 91a"},
    {"kOtherFuelWaterPrice", box::kOtherFuelWaterPrice, BoxKind::Input, "Water heating price other fuel 91b"},
    {"kPumpsFansPrice", box::kPumpsFansPrice, BoxKind::Input, "Pump and fan energy price 92"},
    {"kLightingPrice", box::kLightingPrice, BoxKind::Input, "Energy for lighting price 93"},
    {"kLightingOutlets", box::kLightingOutlets, BoxKind::Input, "outlets"},
    {"kLowEnergyOutlets", box::kLowEnergyOutlets, BoxKind::Input, "outlets"},
};

TEST(BoxNames, EveryNameIsTheBoxTheTableDescribes) {
  for (const NamedBox& named : kNamedBoxes) {
    SCOPED_TRACE(named.name);
    // IsBox is asserted first, so BoxInfoFor is only reached with a number between 1 and
    // kBoxCount. A bad constant stops that case instead of going on to the kind and label checks.
    ASSERT_TRUE(IsBox(named.box));
    const BoxInfo& info = BoxInfoFor(named.box);
    // BoxKindName turns the table's kind into text, so a mismatch shows which kind the table
    // holds.
    EXPECT_EQ(info.kind, named.kind) << BoxKindName(info.kind);
    EXPECT_NE(info.label.find(named.label_part), std::string_view::npos) << info.label;
  }
}

TEST(BoxNames, TheFloorInputsAreTheEightTypedFloorBoxes) {
  for (const int floor_box : box::kFloorInputs) {
    SCOPED_TRACE(floor_box);
    // Every floor input must be a typed box and come no later than kThirdFloorVolume.
    EXPECT_EQ(BoxInfoFor(floor_box).kind, BoxKind::Input);
    EXPECT_LE(floor_box, box::kThirdFloorVolume);
  }
}

TEST(BoxNames, TheSevenHeatingRowsEachKeepThreeBoxesOfTheirOwn) {
  // The check runs for both settings of the heating-system option, with a fresh Worksheet each
  // time so the first setting cannot carry over into the second.
  for (const int shown : {0, 1}) {
    Worksheet ws;
    ws.Opts[opt::kHeatingSystemShown] = shown;
    int previous_first = 0;
    for (const int row : heating::kAllRows) {
      SCOPED_TRACE(row);
      EXPECT_TRUE(heating::IsRow(row));
      // HeatingRowFirstBox reads the option from the worksheet. heating::FirstBoxOf takes the same
      // setting directly, and the two must agree for every row.
      const int first = HeatingRowFirstBox(ws, row);
      EXPECT_EQ(heating::FirstBoxOf(shown, row), first) << "the report reads the boxes the engine fills";
      // Each row owns the three boxes first, first + 1 and first + 2, so both ends must be valid
      // box numbers.
      EXPECT_TRUE(IsBox(first) && IsBox(first + 2));
      // previous_first starts at 0, so the first row must start at box 3 or later. Each later row
      // must start at least three boxes after the one before, so no two rows share a box.
      EXPECT_GE(first, previous_first + 3) << "rows don't overlap";
      previous_first = first;
    }
  }
  // Rows are numbered from 1 to kRows, so 0 and kRows + 1 are both rejected.
  EXPECT_FALSE(heating::IsRow(0));
  EXPECT_FALSE(heating::IsRow(heating::kRows + 1));
}

// The floor table's area and height boxes, and the element rows of page 3
// (an area and a U-value each), in page order.
TEST(BoxNames, TheFloorAndElementRowsAreAreaBesideTheirHeightOrUValue) {
  // The names are read in step with kFloorRows, so they must follow its order, from ground floor
  // upward, one name per row.
  const char* floors[] = {"Ground floor", "First floor", "Second floor", "Third and other floors"};
  for (std::size_t i = 0; i < box::kFloorRows.size(); ++i) {
    SCOPED_TRACE(floors[i]);
    // A find result of 0 means the label begins with the floor name and the word, not merely
    // contains it.
    EXPECT_EQ(BoxInfoFor(box::kFloorRows[i].area).label.find(std::string(floors[i]) + " area"), 0u);
    EXPECT_EQ(BoxInfoFor(box::kFloorRows[i].height).label.find(std::string(floors[i]) + " average height"), 0u);
  }
  int previous = 0;
  // The element rows must be in rising area-box order, with each U-value box right after its area
  // box. previous starting at 0 only requires the first area box to be positive.
  for (const box::ElementRow& row : box::kElementRows) {
    SCOPED_TRACE(row.area);
    EXPECT_NE(BoxInfoFor(row.area).label.find("area"), std::string_view::npos) << BoxInfoFor(row.area).label;
    EXPECT_NE(BoxInfoFor(row.u).label.find("U-value"), std::string_view::npos) << BoxInfoFor(row.u).label;
    EXPECT_EQ(row.u, row.area + 1);
    EXPECT_GT(row.area, previous);
    previous = row.area;
  }
}

// Row 4a's first box is the efficiency of each system; line 83 reads the
// main one, line 84 the secondary one.
TEST(BoxNames, TheEfficiencyOfEachSystemIsTheFirstBoxOfRow4a) {
  // System 0, the main one, has its efficiency in box 300 and system 1, the secondary one, in box
  // 321.
  EXPECT_EQ(heating::EfficiencyBoxOf(0), 300);
  EXPECT_EQ(heating::EfficiencyBoxOf(1), 321);
  Worksheet ws;
  ws.Vals[heating::EfficiencyBoxOf(1)] = 70;
  CalcWorksheet(ws);
  EXPECT_EQ(ws.Vals[198], 70) << "line 84 reads the secondary system's efficiency";
}

// Six boxes a row: five inputs, then the gains the engine computes.
TEST(BoxNames, TheSolarTableIsNineRowsOfSixBoxes) {
  // Each solar row starts at solar::FirstBoxOf(row) and spans kBoxesPerRow boxes. All but the last
  // box must be inputs and the last must be computed.
  for (int row = 0; row < solar::kRows; ++row) {
    SCOPED_TRACE(row);
    const int first = solar::FirstBoxOf(row);
    // The condition column + 1 < kBoxesPerRow stops one box short, because the last box of the row
    // is checked on its own below.
    for (int column = 0; column + 1 < solar::kBoxesPerRow; ++column)
      EXPECT_EQ(BoxInfoFor(first + column).kind, BoxKind::Input);
    EXPECT_EQ(BoxInfoFor(first + solar::kBoxesPerRow - 1).kind, BoxKind::Computed);
  }
  // The box where a further row would start must not be an input, which marks where the table
  // ends.
  EXPECT_NE(BoxInfoFor(solar::FirstBoxOf(solar::kRows)).kind, BoxKind::Input) << "the table ends after nine rows";
}

#ifndef NDEBUG
TEST(OneBasedDeathTest, AnIndexOutsideTheArrayStopsADebugBuild) {
  Worksheet ws;
  // Only in debug builds: writing Vals[0] or Opts[kOptCount + 1] must abort with a message
  // containing "outside the 1-based array", so slot 0 and slot N + 1 are both refused.
  EXPECT_DEATH(ws.Vals[0] = 1, "outside the 1-based array");
  EXPECT_DEATH(ws.Opts[kOptCount + 1] = 1, "outside the 1-based array");
}
#endif

TEST(OneBased, ContainsOnlyOneToN) {
  // IsBox and IsOptIndex accept exactly 1 to N, both ends included. The neighbours 0 and N + 1 are
  // rejected.
  EXPECT_FALSE(IsBox(0));
  EXPECT_TRUE(IsBox(1));
  EXPECT_TRUE(IsBox(kBoxCount));
  EXPECT_FALSE(IsBox(kBoxCount + 1));
  EXPECT_FALSE(IsOptIndex(0));
  EXPECT_TRUE(IsOptIndex(kOptCount));
  EXPECT_FALSE(IsOptIndex(kOptCount + 1));
}

}  // namespace
}  // namespace wendrel
