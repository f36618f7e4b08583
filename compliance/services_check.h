// Criterion 2 of Approved Document L1A 2006 for the fixed building services:
// the heating efficiencies, the hot-water cylinder and its pipework, the
// heating and hot-water controls, the low-energy lighting and the specific
// fan power of mechanical ventilation. Each line says what the dwelling has,
// the minimum (or maximum) of the compliance table, and OK, fail, "not
// assessed" (an input the worksheet lacks and the user has not given) or
// "not applicable" (nothing to check: no cylinder, no boiler, ...).
#pragma once

#include <vector>

#include "compliance/compliance_inputs.h"
#include "compliance/part_l_table.h"
#include "worksheet/worksheet.h"

namespace wendrel::compliance {

enum class Outcome { Ok, Fail, NotAssessed, NotApplicable };

enum class ServiceItem {
  MainEfficiency,       // section 4
  SecondaryEfficiency,
  CylinderInsulation,   // section 5 (a declared loss or a loss factor)
  PrimaryPipework,
  Programmer,           // section 6
  RoomThermostat,
  Trvs,
  BoilerInterlock,
  CylinderThermostat,
  WaterTiming,
  LowEnergyLighting,    // section 7
  FanPower,             // section 8
};

// The report section an item belongs to (4 to 8).
int SectionOf(ServiceItem item);

struct ServiceLine {
  ServiceItem item = ServiceItem::MainEfficiency;
  Outcome outcome = Outcome::NotAssessed;
  bool numeric = false;     // value and limit are figures; else `has` says yes or no
  double value = 0;         // efficiency %, loss, count of low-energy outlets, fan power
  double limit = 0;         // the minimum or, when `at_most`, the maximum
  bool at_most = false;
  double total = 0;         // the fixed outlets, for the lighting line
  bool declared_loss = false;  // the cylinder line: a declared loss (kWh/day), else a loss factor
  YesNo has = YesNo::NotSaid;  // for the yes/no items
  bool said_by_user = false;   // a yes/no given in Opts[150..161], not read from the worksheet
  bool zone_control = false;   // TRVs not needed: two room thermostats or zone control
  Sureness sure = Sureness::Unknown;  // of the limit
  const char* figure = "";  // the compliance table's figure of the limit
};

struct ServicesResult {
  bool boiler = false;      // the main system is a gas, LPG or oil boiler
  bool cylinder = false;    // a hot-water cylinder
  std::vector<ServiceLine> lines;
  // The section's outcome: fail when a line fails, else "not assessed"
  // when one is, else OK when one is, else "not applicable".
  Outcome SectionOutcome(int section) const;
  const ServiceLine* Find(ServiceItem item) const;
};

// The services of a worksheet as typed (calculated or not: a copy is
// calculated for the secondary fraction and the floor area, and the
// cylinder's volume, declared loss and loss factor are read as typed).
ServicesResult CheckServices(const Worksheet& actual, const PartLTable& table);

// The three controls a picked Table 4e (or 4d) line names, in English or
// Dutch: whether it has a programmer, a room thermostat and TRVs, whether
// it zones the heating (two room thermostats or time and temperature zone
// control), and whether it belongs to wet central heating from a boiler (no
// heat pump, community, storage, warm air or room heater group). `known`
// is false for a text that names no control line.
struct PickedControls {
  bool known = false;
  bool boiler_line = false;
  bool programmer = false;
  bool room_thermostat = false;
  bool trvs = false;
  bool zoned = false;
};
PickedControls ControlsOfLine(const std::string& text);

// A row 4c line that takes the no-interlock penalty.
bool NamesNoInterlock(const std::string& text);

}  // namespace wendrel::compliance
