// The Part L1A 2006 compliance check of a dwelling: the Target CO2 Emission
// Rate (TER) from the notional dwelling and the fuel factor, the Dwelling CO2
// Emission Rate (DER, box 290 of the actual worksheet), the verdict DER <= TER
// (the one mandatory criterion), and the checks of Approved Document L1A
// 2006 listed beside it: area-weighted average and worst U per element type,
// and the air permeability where a pressure test is entered.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "compliance/part_l_table.h"
#include "worksheet/worksheet.h"

namespace wendrel::compliance {

// One main heating system as the fuel-factor rule sees it.
struct MainSystem {
  const Fuel* fuel = nullptr;  // nullptr: the fuel is not known
  double heat = 0;             // heat it supplies, kWh/year
};

// The fuel that sets the fuel factor: mains gas when either main system
// burns it, otherwise the fuel of the system giving more heat (the first on
// a tie). nullptr when no system names a fuel.
const Fuel* DecidingFuel(const std::vector<MainSystem>& systems);

// The fuel whose SAP 2005 CO2 factor `co2` is (within the table's
// tolerance); nullptr when none is.
const Fuel* FuelByCo2(double co2, const PartLTable& table);

// TER = (C_H x FF + C_L) / TFA x (1 - improvement); C_H and C_L in kg/year.
// 0 when the floor area is 0.
double TargetEmissionRate(double c_h, double c_l, double fuel_factor, double floor_area, double improvement);

enum class ElementType { Walls, Floors, Roofs, Openings };
enum class CheckKind { AverageU, WorstU, AirPermeability };

struct Check {
  CheckKind kind = CheckKind::AverageU;
  ElementType element = ElementType::Walls;  // not for the air permeability
  double value = 0;
  double limit = 0;
  bool pass = true;
};

// The checks of the actual worksheet's inputs against the table's limits.
// An element type with no area, and an air permeability of 0 (no test),
// give no check.
std::vector<Check> FabricAndAirChecks(const Worksheet& actual, const PartLTable& table);

struct ComplianceResult {
  bool ok = false;            // false: the floor area is 0, nothing can be said
  const Fuel* fuel = nullptr; // the fuel that sets the fuel factor
  bool fuel_recognised = true;
  double main_co2_factor = 0; // box 261 of the actual dwelling
  double fuel_factor = 1;
  double improvement = 0.2;  // of the table
  double floor_area = 0;
  double c_h = 0;             // notional: space and water heating, pumps and fans, kg/year
  double c_l = 0;             // notional: lighting, kg/year
  double ter = 0;             // kg/m² a year
  double der = 0;
  bool pass = false;          // DER <= TER
  double excess = 0;          // DER - TER when above, kg/m²
  double excess_percent = 0;  // of the TER
  std::vector<Check> checks;
  Worksheet notional;         // calculated
  bool AllChecksPass() const;
};

// The whole check of a worksheet (calculated or not: a copy is calculated).
ComplianceResult CheckCompliance(const Worksheet& actual, const PartLTable& table);
ComplianceResult CheckCompliance(const Worksheet& actual);  // with the built-in table

// DER against TER, on the rounded two decimals the report prints: equal
// passes; above fails with the excess in kg/m² and in % of the TER.
void Verdict(double der, double ter, bool& pass, double& excess, double& excess_percent);

}  // namespace wendrel::compliance
