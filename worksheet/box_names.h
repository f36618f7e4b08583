// Box numbers by name, for the code outside the engine (window, command
// line, report): the number a box has on the worksheet pages. A test checks
// every name against the box table (its kind and row label), so a name can't
// drift from the box it stands for.
#pragma once

#include <array>

#include "worksheet/worksheet.h"

namespace wendrel {

constexpr bool IsBox(int n) { return decltype(Worksheet::Vals)::Contains(n); }
constexpr bool IsOptIndex(int n) { return decltype(Worksheet::Opts)::Contains(n); }

namespace box {
// Page 1: the four floors, each area, average height and volume.
constexpr int kGroundFloorArea = 1;
constexpr int kGroundFloorHeight = 2;
constexpr int kGroundFloorVolume = 3;
constexpr int kFirstFloorArea = 4;
constexpr int kFirstFloorHeight = 5;
constexpr int kSecondFloorArea = 7;
constexpr int kSecondFloorHeight = 8;
constexpr int kThirdFloorArea = 10;
constexpr int kThirdFloorHeight = 11;
constexpr int kThirdFloorVolume = 12;
constexpr int kTotalFloorArea = 13;
constexpr int kDwellingVolume = 14;
// The eight inputs of the floor table (area and height of each floor): the
// dimensions memo fills them, and typing in them alone marks a change.
constexpr std::array<int, 8> kFloorInputs{kGroundFloorArea, kGroundFloorHeight, kFirstFloorArea,
                                          kFirstFloorHeight, kSecondFloorArea, kSecondFloorHeight,
                                          kThirdFloorArea,   kThirdFloorHeight};
// The four floors of the floor table, each an area and an average height
// box (worksheet lines 1 to 4).
struct FloorRow {
  int area;
  int height;
};
constexpr std::array<FloorRow, 4> kFloorRows{{{kGroundFloorArea, kGroundFloorHeight},
                                              {kFirstFloorArea, kFirstFloorHeight},
                                              {kSecondFloorArea, kSecondFloorHeight},
                                              {kThirdFloorArea, kThirdFloorHeight}}};
// Page 2.
constexpr int kStructuralInfiltration = 28;
constexpr int kWoodenFloorSealing = 29;
constexpr int kEffectiveAirChange = 42;
constexpr int kStoreys = 26;  // line 11, worked out from the floors
// Page 3: the A x U of each element (W/K), the thermal bridges and the
// ventilation heat loss.
constexpr int kDoorsLoss = 47;
constexpr int kWindows1Loss = 50;
constexpr int kWindows2Loss = 53;
constexpr int kRooflightsLoss = 56;
constexpr int kGroundFloorLoss = 59;
constexpr int kWalls1Loss = 62;
constexpr int kWalls2Loss = 65;
constexpr int kRoof1Loss = 68;
constexpr int kRoof2Loss = 71;
constexpr int kOtherElementsLoss = 74;
constexpr int kTotalElementArea = 75;  // line 32, the exposed area the thermal bridges' y multiplies
constexpr int kThermalBridgesLoss = 77;
constexpr int kTotalFabricLoss = 78;  // line 35: fabric loss and thermal bridges
constexpr int kVentilationLoss = 79;
constexpr int kHeatLossCoefficient = 80;
constexpr int kHeatLossParameter = 81;
constexpr int kThermalBridgesTyped = 82;  // y or the sum of length x psi, as Opts[39] says
// Page 4.
constexpr int kDeclaredLossTemperatureFactor = 89;
// Page 5: line 55, the total internal gains (W).
constexpr int kTotalInternalGains = 117;
// Page 8: the space heating requirement and the fuel for it; page 9: the
// energy for water heating.
constexpr int kSpaceHeatingRequirement = 195;
constexpr int kMainHeatingFuel = 199;
constexpr int kSecondaryHeatingFuel = 200;
constexpr int kWaterHeatingEnergy = 202;
// Page 7: the living room area (line 57's living area fraction).
constexpr int kLivingArea = 185;
// Page 9.
constexpr int kSecondaryFraction = 196;
constexpr int kPumpsFansElectricity = 211;  // line 87: the electricity of pumps and fans
constexpr int kSeparateWaterHeaterEfficiency = 212;
constexpr int kSecondaryHeatingCode = 219;
// Page 10: the price of each fuel in use, and the on-peak and off-peak
// shares of the water heating (lines 90 and 90a).
constexpr int kMainHeatingPrice = 220;
constexpr int kSecondaryHeatingPrice = 222;
constexpr int kOnPeakWaterFraction = 224;
constexpr int kOffPeakWaterFraction = 225;
constexpr int kOnPeakWaterPrice = 226;
constexpr int kOffPeakWaterPrice = 229;
constexpr int kOtherFuelWaterPrice = 231;
constexpr int kPumpsFansPrice = 233;
constexpr int kLightingPrice = 236;
// Page 10: the yearly cost of each use, pounds.
constexpr int kMainHeatingCost = 221;
constexpr int kSecondaryHeatingCost = 223;
constexpr int kOnPeakWaterCost = 227;
constexpr int kOffPeakWaterCost = 230;
constexpr int kOtherFuelWaterCost = 232;
constexpr int kPumpsFansCost = 234;
constexpr int kLightingCost = 237;
constexpr int kStandingCharges = 238;
constexpr int kProducedOrSavedCost = 241;
constexpr int kTechnologyCost = 244;
// Page 10: held boxes (typed into a dialog, not an edit).
constexpr int kLightingEnergy = 235;
constexpr int kEnergyProducedOrSaved = 239;
constexpr int kTechnologyEnergyPrice = 242;
// Pages 10 and 11.
constexpr int kTotalEnergyCost = 245;
constexpr int kEnergyCostFactor = 251;
constexpr int kSapRating = 252;
// Page 12: the emission factors and the lighting energy are held boxes.
constexpr int kMainHeatingEmissionFactor = 261;
constexpr int kSecondaryHeatingEmissionFactor = 264;
constexpr int kWaterHeatingEmissionFactor = 267;
constexpr int kPumpsFansEmissionFactor = 278;
constexpr int kLightingEnergyForCo2 = 280;
constexpr int kLightingEmissionFactor = 281;
constexpr int kProducedOrSavedEmissionFactor = 284;
constexpr int kTechnologyEmissionFactor = 287;
constexpr int kTotalCo2 = 289;
constexpr int kCo2EmissionRate = 290;
// Page 12 emissions, kg CO2 a year: line 107 space and water heating,
// line 108 pumps and fans, line 109 lighting.
constexpr int kSpaceAndWaterCo2 = 276;
constexpr int kPumpsFansCo2 = 279;
constexpr int kLightingCo2 = 282;

// Page 2 inputs.
constexpr int kChimneys = 16, kOpenFlues = 18, kFans = 20, kFluelessFires = 22;
constexpr int kPressureTest = 35, kShelteredSides = 37;
// Page 4 inputs.
constexpr int kDeclaredLoss = 88, kCylinderVolume = 91, kStorageLossFactor = 93, kTemperatureFactor = 95;
constexpr int kPrimaryLoss = 99, kCombiLoss = 100;
// Page 5 inputs.
constexpr int kLightingOutlets = 108, kLowEnergyOutlets = 109, kCentralHeatingPumps = 112;
// Page 9 inputs.
constexpr int kHeatingPumps = 203, kFanFlues = 205;
// Page 10 and 12: energy produced or consumed by a technology.
constexpr int kTechnologyEnergy = 243;

// The element rows of page 3, each an area box and a U-value box (the U
// typed, before line 27's curtain allowance for windows).
struct ElementRow {
  int area;
  int u;
};
constexpr ElementRow kDoorsRow{45, 46};
constexpr ElementRow kWindows1Row{48, 49};
constexpr ElementRow kWindows2Row{51, 52};
constexpr ElementRow kRooflightsRow{54, 55};
constexpr ElementRow kGroundFloorRow{57, 58};
constexpr ElementRow kWalls1Row{60, 61};
constexpr ElementRow kWalls2Row{63, 64};
constexpr ElementRow kRoof1Row{66, 67};
constexpr ElementRow kRoof2Row{69, 70};
constexpr ElementRow kOtherRow{72, 73};
// Lines 26 to 31 in page order.
constexpr std::array<ElementRow, 10> kElementRows{kDoorsRow,       kWindows1Row, kWindows2Row, kRooflightsRow,
                                                  kGroundFloorRow, kWalls1Row,   kWalls2Row,   kRoof1Row,
                                                  kRoof2Row,       kOtherRow};
}  // namespace box

// The seven rows of the heating table (Table 4) on page 7: the grid shows
// them, a double-click on a row's label opens its table, and each row of
// the system shown keeps three boxes (HeatingRowFirstBox).
namespace heating {
constexpr int kRows = 7;
constexpr std::array<int, kRows> kAllRows{1, 2, 3, 4, 5, 6, 7};
constexpr bool IsRow(int row) { return row >= 1 && row <= kRows; }
constexpr int kBoxesPerRow = 3;
// The first of the three boxes of `row` of a system (0 main, 1 secondary):
// the main system's from box 300, the secondary's after them.
constexpr int FirstBoxOf(int system, int row) {
  return 300 + kRows * kBoxesPerRow * system + kBoxesPerRow * (row - 1);
}
// The project row that keeps the description of the Table 4 line picked for
// `row` of a system: rows 87 to 93 for the main system, 94 to 100 for the
// secondary one.
constexpr int DescriptionRowOf(int system, int row) { return 86 + kRows * system + row; }
// Row 4a, the system's efficiency, heating type and responsiveness.
constexpr int kEfficiencyRow = 1;
// The efficiency % of a system (line 83: box 300 of the main system, 321 of
// the secondary one).
constexpr int EfficiencyBoxOf(int system) { return FirstBoxOf(system, kEfficiencyRow); }
// The option that says where row 4a of a system got its figures: Opts[102]
// for the main system, Opts[103] for the secondary one (0 a table line or
// nothing, as in every older file; 1 typed from the product's data; 2
// picked from the user's own heating table; 3 picked from the boiler
// database).
constexpr int EfficiencySourceOptOf(int system) { return 102 + system; }
// A boiler picked from the boiler database: its type in Opts[110] (main
// system) or Opts[111] (secondary), 1 regular, 2 combi, 3 CPSU, plus 10 when
// condensing, 0 unknown or no boiler picked; its index number in the
// database in Opts[112] or Opts[113], 0 for none.
constexpr int BoilerTypeOptOf(int system) { return 110 + system; }
constexpr int BoilerIndexOptOf(int system) { return 112 + system; }
constexpr bool IsBoilerOpt(int index) { return index >= 110 && index <= 113; }
}  // namespace heating

// The solar gains table on page 6: nine orientations, each a row of six
// boxes from box 120 (access factor, area, flux, transmittance, frame
// factor and the gains).
namespace solar {
constexpr int kFirstBox = 120;
constexpr int kRows = 9;  // North .. Rooflights
constexpr int kBoxesPerRow = 6;
constexpr int FirstBoxOf(int row_index) { return kFirstBox + kBoxesPerRow * row_index; }  // row_index 0..8
// The boxes of a row, from its first: access factor %, area m², flux,
// solar transmittance g, frame factor, gains W. Rows 0..7 face north,
// north-east, ... north-west; row 8 is the rooflights.
constexpr int kAccessColumn = 0, kAreaColumn = 1, kFluxColumn = 2, kTransmittanceColumn = 3, kFrameFactorColumn = 4,
              kGainsColumn = 5;
constexpr int kRooflightsRow = 8;
enum class Column { Access = 0, Area = 1, Flux = 2, Transmittance = 3, FrameFactor = 4, Gains = 5 };
constexpr int Box(int row_index, Column column) { return FirstBoxOf(row_index) + static_cast<int>(column); }
}  // namespace solar

}  // namespace wendrel
