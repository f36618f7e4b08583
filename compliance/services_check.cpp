/*
 * Checks sections 4 to 8 of the report: heating efficiencies, cylinder insulation and primary
 * pipework, boiler and hot-water controls, low-energy lighting and specific fan power.
 * CheckServices calculates a copy of the worksheet and appends one ServiceLine per item in a fixed
 * order. Numeric lines compare a value with a figure from the PartLTable. Yes/no lines take the
 * user's answer first and otherwise fall back to what the heating description rows imply, read by
 * matching English and Dutch phrases. SectionOutcome then folds one section's lines into a single
 * outcome, and Find looks a line up by item.
 */
#include "compliance/services_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "compliance/compliance_check.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/selectors.h"

namespace wendrel::compliance {

namespace {

// Row offsets within a heating system's rows; system 0 is the main system and 1 the secondary, and
// row 4g of the main system holds the fan power box.
constexpr int kRow4c = 3, kRow4d = 4, kRow4e = 5, kRow4g = 7;
constexpr int kSecondaryEfficiencyBox = heating::FirstBoxOf(1, heating::kEfficiencyRow);
constexpr int kMainEfficiencyBox = heating::FirstBoxOf(0, heating::kEfficiencyRow);
constexpr int kFanPowerBox = heating::FirstBoxOf(0, kRow4g);

std::string Lower(std::string text) {
  // The cast to unsigned char keeps std::tolower defined for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// A value compared with its limit as the report prints both, to two decimals.
bool Within(double value, double limit, bool at_most) {
  // Rounding first makes the outcome agree with the printed figures: an efficiency of 89.996
  // against a minimum of 90 prints as 90.00 and passes.
  const double v = std::round(value * 100) / 100;
  return at_most ? v <= limit + 1e-9 : v >= limit - 1e-9;
}

// IsKey treats a null fuel as matching no key, so an emission factor that names no fuel counts as
// neither gas nor oil.
const Fuel* FuelOf(double co2, const PartLTable& t) { return FuelByCo2(co2, t); }

bool IsKey(const Fuel* f, std::initializer_list<const char*> keys) {
  if (f == nullptr) return false;
  for (const char* k : keys)
    if (f->key == k) return true;
  return false;
}

// Builds a numeric line; at_most asks for the value at or below the limit (losses, fan power),
// otherwise at or above it (efficiencies, lighting). Without a table entry named figure, limit and
// sure keep ServiceLine's defaults.
ServiceLine Against(ServiceItem item, double value, const char* figure, bool at_most, const PartLTable& t) {
  ServiceLine l;
  l.item = item;
  l.numeric = true;
  l.value = value;
  l.figure = figure;
  l.at_most = at_most;
  if (const auto* f = t.Find(figure)) {
    l.limit = f->value;
    l.sure = f->about.sure;
  }
  l.outcome = Within(value, l.limit, at_most) ? Outcome::Ok : Outcome::Fail;
  return l;
}

// Callers turn this into a not-assessed line by resetting outcome, so the item still appears in
// its section.
ServiceLine NotApplicable(ServiceItem item) {
  ServiceLine l;
  l.item = item;
  l.outcome = Outcome::NotApplicable;
  return l;
}

// A yes/no control: the user's word, else what the worksheet shows (or
// not said); a required control that is absent fails.
ServiceLine Control(ServiceItem item, const Worksheet& ws, int slot_index, YesNo from_worksheet) {
  ServiceLine l;
  l.item = item;
  l.has = YesNoOf(ws, slot_index);
  // said_by_user records whether the answer came from the slot, before the worksheet's guess may
  // replace it.
  l.said_by_user = l.has != YesNo::NotSaid;
  if (!l.said_by_user) l.has = from_worksheet;
  l.outcome = l.has == YesNo::Yes ? Outcome::Ok : l.has == YesNo::No ? Outcome::Fail : Outcome::NotAssessed;
  return l;
}

// An unreadable controls line gives NotSaid, so Control rates the item not assessed rather than
// failed.
YesNo Known(bool known, bool present) { return !known ? YesNo::NotSaid : present ? YesNo::Yes : YesNo::No; }

}  // namespace

// Every control item falls to the default, section 6, including the cylinder thermostat and water
// timing.
int SectionOf(ServiceItem item) {
  switch (item) {
    case ServiceItem::MainEfficiency:
    case ServiceItem::SecondaryEfficiency: return 4;
    case ServiceItem::CylinderInsulation:
    case ServiceItem::PrimaryPipework: return 5;
    case ServiceItem::LowEnergyLighting: return 7;
    case ServiceItem::FanPower: return 8;
    default: return 6;
  }
}

// The line counts only if it names some control; boiler_line then goes false when it names a
// non-boiler system. Zone control implies both a programmer and a room thermostat.
PickedControls ControlsOfLine(const std::string& raw) {
  PickedControls c;
  const std::string t = Lower(raw);
  c.known = Has(t, "control") || Has(t, "programmer") || Has(t, "thermostat") || Has(t, "trv") ||
            Has(t, "regeling") || Has(t, "tijdklok") || Has(t, "radiatorkranen");
  if (!c.known) return c;
  c.boiler_line = !(Has(t, "heat pump") || Has(t, "community") || Has(t, "storage heater") || Has(t, "warm air") ||
                    Has(t, "room heater") || Has(t, "other,") || Has(t, "warmtepomp") || Has(t, "collectief") ||
                    Has(t, "accumulatiekachel") || Has(t, "luchtverwarming") || Has(t, "lokale toestellen") ||
                    Has(t, "overige"));
  const bool zone = Has(t, "time and temperature zone control") || Has(t, "zoneregeling van tijd en temperatuur");
  const bool two = Has(t, "two room thermostats") || Has(t, "twee kamerthermostaten");
  c.zoned = zone || two;
  c.programmer = zone || Has(t, "programmer") || Has(t, "tijdklok");
  // "room thermostat" is also inside "no room thermostat", hence the exclusion; the Dutch stem
  // matches both singular and plural.
  c.room_thermostat = zone || ((Has(t, "room thermostat") && !Has(t, "no room thermostat")) ||
                               (Has(t, "kamerthermostat") && !Has(t, "geen kamerthermostaat")));
  c.trvs = Has(t, "trv") || Has(t, "radiatorkranen");
  return c;
}

bool NamesNoInterlock(const std::string& raw) {
  const std::string t = Lower(raw);
  return Has(t, "no boiler interlock") || Has(t, "geen ketelvergrendeling");
}

ServicesResult CheckServices(const Worksheet& input, const PartLTable& t) {
  ServicesResult r;
  // The cylinder's inputs as typed: a declared loss clears boxes 91 to 96 in
  // the calculation.
  const double volume = input.Vals[box::kCylinderVolume];
  const double declared_loss = input.Vals[box::kDeclaredLoss];
  const double loss_factor = input.Vals[box::kStorageLossFactor];
  // Calculated on a copy, so the caller's worksheet keeps its typed values.
  Worksheet ws = input;
  CalcWorksheet(ws);
  const auto& V = ws.Vals;
  const Fuel* main_fuel = FuelOf(V[box::kMainHeatingEmissionFactor], t);
  PickedControls picked = ControlsOfLine(ws.ProjData[heating::DescriptionRowOf(0, kRow4e)].Text());
  // Row 4e is read first; row 4d only when 4e names no control.
  if (!picked.known) picked = ControlsOfLine(ws.ProjData[heating::DescriptionRowOf(0, kRow4d)].Text());

  // Section 4: is the main system a gas, LPG or oil boiler?
  switch (YesNoOf(ws, slot::kMainIsBoiler)) {
    case YesNo::Yes: r.boiler = true; break;
    case YesNo::No: r.boiler = false; break;
    case YesNo::NotSaid:
      // Without the user's word, a boiler type option counts, or a gas, LPG or oil main fuel whose
      // controls line names no other kind of system (or names no controls at all).
      r.boiler = ws.Opts[heating::BoilerTypeOptOf(0)] != 0 ||
                 (IsKey(main_fuel, {"mains_gas", "lpg", "oil"}) && (!picked.known || picked.boiler_line));
      break;
  }
  const bool oil = IsKey(main_fuel, {"oil"});
  if (!r.boiler) {
    // Still numeric with the efficiency value, so the figure shows beside "not applicable".
    r.lines.push_back(NotApplicable(ServiceItem::MainEfficiency));
    r.lines.back().numeric = true;
    r.lines.back().value = V[kMainEfficiencyBox];
  } else if (V[kMainEfficiencyBox] <= 0) {
    ServiceLine l = NotApplicable(ServiceItem::MainEfficiency);
    l.outcome = Outcome::NotAssessed;
    r.lines.push_back(l);
  } else {
    // LPG is checked against the gas boiler minimum; only oil has its own.
    r.lines.push_back(Against(ServiceItem::MainEfficiency, V[kMainEfficiencyBox],
                             oil ? "min_efficiency_oil_boiler" : "min_efficiency_gas_boiler", false, t));
  }

  // The secondary system, where it gives heat.
  const Fuel* secondary_fuel = FuelOf(V[box::kSecondaryHeatingEmissionFactor], t);
  const bool secondary = V[box::kSecondaryFraction] > 0;
  const char* secondary_figure = IsKey(secondary_fuel, {"mains_gas", "lpg"}) ? "min_secondary_efficiency_gas"
                                 : IsKey(secondary_fuel, {"house_coal", "anthracite", "smokeless", "biofuel"})
                                     ? "min_secondary_efficiency_solid"
                                     : nullptr;
  // A secondary on another fuel, or one giving no heat, is not applicable; its efficiency is shown
  // only when it gives heat.
  if (!secondary || secondary_figure == nullptr) {
    ServiceLine l = NotApplicable(ServiceItem::SecondaryEfficiency);
    l.numeric = secondary;
    l.value = V[kSecondaryEfficiencyBox];
    r.lines.push_back(l);
  } else if (V[kSecondaryEfficiencyBox] <= 0) {
    ServiceLine l = NotApplicable(ServiceItem::SecondaryEfficiency);
    l.outcome = Outcome::NotAssessed;
    r.lines.push_back(l);
  } else {
    r.lines.push_back(Against(ServiceItem::SecondaryEfficiency, V[kSecondaryEfficiencyBox], secondary_figure, false, t));
  }

  // Section 5: the cylinder and its primary pipework.
  r.cylinder = (volume > 0 || declared_loss > 0) && ws.Opts[wendrel::opt::kInstantWaterHeating] == 0;
  const bool boiler_heats_water =
      r.boiler && Selector<WaterHeater>(ws.Opts[opt::kWaterHeater]) == WaterHeater::MainSystem;
  if (!r.cylinder) {
    r.lines.push_back(NotApplicable(ServiceItem::CylinderInsulation));
  } else if (declared_loss > 0 && volume > 0) {
    // The permitted loss grows with the volume, which the declared loss needs.
    ServiceLine l = Against(ServiceItem::CylinderInsulation, declared_loss, "cylinder_permitted_loss_factor", true, t);
    l.declared_loss = true;
    // This overwrites the limit Against took from the table. For 125 litres, volume^(2/3) is 25,
    // so the limit is factor x (base + 25 x per_volume).
    l.limit = t.Value("cylinder_permitted_loss_factor") *
              (t.Value("cylinder_permitted_loss_base") +
               t.Value("cylinder_permitted_loss_per_volume") * std::pow(volume, 2.0 / 3.0));
    l.outcome = Within(l.value, l.limit, true) ? Outcome::Ok : Outcome::Fail;
    r.lines.push_back(l);
  } else if (declared_loss <= 0 && loss_factor > 0) {
    // Four decimals, as box 93 shows it.
    ServiceLine l = Against(ServiceItem::CylinderInsulation, loss_factor, "max_cylinder_loss_factor", true, t);
    // Compares to four decimals in place of Within's two.
    l.outcome = std::round(l.value * 1e4) <= std::round(l.limit * 1e4) ? Outcome::Ok : Outcome::Fail;
    r.lines.push_back(l);
  } else {
    // Reached with a declared loss but no volume, or with neither a declared loss nor a loss
    // factor.
    ServiceLine l = NotApplicable(ServiceItem::CylinderInsulation);
    l.outcome = Outcome::NotAssessed;
    r.lines.push_back(l);
  }
  // Pipework is asked about only when the boiler heats a cylinder; with no user answer it is not
  // assessed.
  r.lines.push_back(boiler_heats_water && r.cylinder
                        ? Control(ServiceItem::PrimaryPipework, ws, slot::kPrimaryPipeworkInsulated, YesNo::NotSaid)
                        : NotApplicable(ServiceItem::PrimaryPipework));

  // Section 6: the controls of a boiler's space heating, and of its hot water.
  if (r.boiler) {
    r.lines.push_back(Control(ServiceItem::Programmer, ws, slot::kProgrammer, Known(picked.known, picked.programmer)));
    r.lines.push_back(
        Control(ServiceItem::RoomThermostat, ws, slot::kRoomThermostat, Known(picked.known, picked.room_thermostat)));
    ServiceLine trvs = Control(ServiceItem::Trvs, ws, slot::kTrvs, Known(picked.known, picked.trvs));
    // Zoned heating passes the TRV check even when TRVs are absent or not said.
    if (picked.zoned && trvs.has != YesNo::Yes) {
      trvs.zone_control = true;  // two room thermostats or zone control instead
      trvs.outcome = Outcome::Ok;
    }
    r.lines.push_back(trvs);
    const std::string row4c = ws.ProjData[heating::DescriptionRowOf(0, kRow4c)].Text();
    // The worksheet can only say no here; a yes must come from the user, otherwise the interlock
    // is not assessed.
    r.lines.push_back(Control(ServiceItem::BoilerInterlock, ws, slot::kBoilerInterlock,
                              NamesNoInterlock(row4c) ? YesNo::No : YesNo::NotSaid));
  } else {
    for (const ServiceItem i : {ServiceItem::Programmer, ServiceItem::RoomThermostat, ServiceItem::Trvs,
                                ServiceItem::BoilerInterlock})
      r.lines.push_back(NotApplicable(i));
  }
  // Applies to any cylinder, whether or not a boiler heats it.
  r.lines.push_back(r.cylinder ? Control(ServiceItem::CylinderThermostat, ws, slot::kCylinderThermostat, YesNo::NotSaid)
                               : NotApplicable(ServiceItem::CylinderThermostat));
  r.lines.push_back(boiler_heats_water && r.cylinder
                        ? Control(ServiceItem::WaterTiming, ws, slot::kWaterTiming, YesNo::NotSaid)
                        : NotApplicable(ServiceItem::WaterTiming));

  // Section 7: low-energy lighting, one fitting per 25 m² and one per four.
  const double outlets = V[box::kLightingOutlets];
  if (outlets <= 0) {
    ServiceLine l = NotApplicable(ServiceItem::LowEnergyLighting);
    l.outcome = Outcome::NotAssessed;
    r.lines.push_back(l);
  } else {
    ServiceLine l = Against(ServiceItem::LowEnergyLighting, V[box::kLowEnergyOutlets], "low_energy_outlets_per_fitting",
                           false, t);
    l.total = outlets;
    const double per_area = t.Value("low_energy_floor_area_per_fitting");
    const double per_outlets = t.Value("low_energy_outlets_per_fitting");
    const double by_area = per_area > 0 ? std::ceil(V[box::kTotalFloorArea] / per_area - 1e-9) : 0;
    const double by_outlets = per_outlets > 0 ? std::ceil(outlets / per_outlets - 1e-9) : 0;
    // Per_area and per_outlets come from the table. With 80 m², 18 outlets, 25 m² and 4 outlets
    // per fitting, the limit is max(ceil(3.2), ceil(4.5)) = 5. The 1e-9 keeps exact multiples: 100
    // m² needs 4, not 5.
    l.limit = std::max(by_area, by_outlets);
    l.outcome = l.value >= l.limit - 1e-9 ? Outcome::Ok : Outcome::Fail;
    r.lines.push_back(l);
  }

  // Section 8: the specific fan power of mechanical ventilation.
  const char* fan_figure = nullptr;
  // Extract and positive input from outside share the extract limit; any other ventilation leaves
  // fan power not applicable.
  switch (Selector<MechanicalVentilation>(ws.Opts[wendrel::opt::kMechanicalVentilation])) {
    case MechanicalVentilation::MechanicalExtract:
    case MechanicalVentilation::PositiveInputFromOutside: fan_figure = "max_sfp_extract"; break;
    case MechanicalVentilation::BalancedWholeHouse: fan_figure = "max_sfp_balanced"; break;
    default: break;
  }
  if (fan_figure == nullptr) {
    r.lines.push_back(NotApplicable(ServiceItem::FanPower));
  } else if (V[kFanPowerBox] <= 0) {
    ServiceLine l = NotApplicable(ServiceItem::FanPower);
    l.outcome = Outcome::NotAssessed;
    r.lines.push_back(l);
  } else {
    r.lines.push_back(Against(ServiceItem::FanPower, V[kFanPowerBox], fan_figure, true, t));
  }
  return r;
}

// Precedence is fail, then not assessed, then OK. Section 5 with cylinder OK and pipework not
// assessed is not assessed. A section with no lines, such as 9, is not applicable.
Outcome ServicesResult::SectionOutcome(int section) const {
  bool fail = false, unknown = false, ok = false;
  for (const ServiceLine& l : lines) {
    if (SectionOf(l.item) != section) continue;
    fail |= l.outcome == Outcome::Fail;
    unknown |= l.outcome == Outcome::NotAssessed;
    ok |= l.outcome == Outcome::Ok;
  }
  return fail ? Outcome::Fail : unknown ? Outcome::NotAssessed : ok ? Outcome::Ok : Outcome::NotApplicable;
}

// CheckServices pushes each item once, so this is that item's line. The pointer is into lines and
// stays valid only while lines does not grow.
const ServiceLine* ServicesResult::Find(ServiceItem item) const {
  for (const ServiceLine& l : lines)
    if (l.item == item) return &l;
  return nullptr;
}

}  // namespace wendrel::compliance
