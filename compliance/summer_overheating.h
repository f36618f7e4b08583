// The summer overheating check of Part L1A 2006 (criterion 3: limiting the
// effects of solar gains in summer), by the threshold-temperature method of
// the SAP appendix on summer temperatures, for June, July and August:
//
//   P1 = 0.33 × n × V                      summer ventilation loss (W/K)
//   P2 = P1 + fabric loss with bridges     (box 78)
//   solar gain of a page 6 window row = 0.9 × area × summer flux × g ×
//       frame factor × Z,  Z = Z_blinds × (summer solar access + Z_overhangs − 1)
//   P5 = solar gains + internal gains      (box 117)
//   P6 = P5 ÷ P2
//   P7 = mean external temperature + P6 + ΔT_mass,
//        ΔT_mass = 2.0 − 0.007 × TMP below a TMP of 285, else 0
//
// The likelihood of high internal temperature per month is banded on the
// unrounded P7 (below 20.5 not significant, below 22.0 slight, below 23.5
// medium, else high); the overall verdict is the worst month; "high" fails
// (the 2010 rule: the 2006 pass rule was not seen). Every figure comes from
// the summer table (compliance/summer_table.h).
//
// The inputs the worksheet lacks live in Opts[115..149]; a data file from
// before them holds 0 there, which reads "not entered", and the check then
// says "not assessed". Nothing of the rating reads these slots.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "compliance/summer_table.h"
#include "worksheet/worksheet.h"

namespace wendrel::compliance {

// The Opts slots of the overheating inputs.
namespace summer_opt {
constexpr int kRegion = 115;              // SAP 2009 region code 1..21 (table "region" lines); 0 not entered
constexpr int kWindowOpening = 116;       // WindowOpening
constexpr int kTypedAirChange = 117;      // hundredths of an air change per hour (100 = 1.00 ach)
constexpr int kStoreys = 118;             // Storeys
constexpr int kCrossVentilation = 119;    // CrossVentilation
constexpr int kBlinds = 120;              // Blinds
constexpr int kBlindsClosedPercent = 121; // % of the day closed, 1..100; 0 not entered = all day
constexpr int kOvershading = 122;         // SummerOvershading
constexpr int kFirstOverhangRatio = 123;  // 123..131: per page 6 row, depth ÷ window height in hundredths
constexpr int kFirstOverhangWidth = 132;  // 132..140: per page 6 row, OverhangWidth
constexpr int kThermalMass = 141;         // ThermalMass
constexpr int kTypedTmp = 142;            // tenths of a kJ/m²K (2830 = 283.0)
constexpr int kFirst = 115;
constexpr int kLast = 149;                // 143..149 are free for later inputs
constexpr bool IsSummerOpt(int index) { return index >= kFirst && index <= kLast; }
}  // namespace summer_opt

constexpr int kWindowRows = 9;  // the page 6 rows: N, NE, E, SE, S, SW, W, NW, rooflights
constexpr double kHundredths = 100.0;
constexpr double kTenths = 10.0;

enum class WindowOpening : std::int32_t {
  NotEntered = 0, TrickleVents = 1, SlightlyOpen = 2, HalfTheTime = 3, FullyOpen = 4, Typed = 5 };
enum class Storeys : std::int32_t { FromWorksheet = 0, One = 1, TwoOrMore = 2 };
enum class CrossVentilation : std::int32_t { NotEntered = 0, No = 1, Yes = 2 };
enum class Blinds : std::int32_t {
  None = 0, NetWhole = 1, NetHalf = 2, DarkCurtain = 3, LightCurtain = 4, DarkVenetian = 5, LightVenetian = 6,
  ShutterClosedDark = 7, ShutterClosedWhite = 8, ShutterOpenDark = 9, ShutterOpenWhite = 10 };
enum class SummerOvershading : std::int32_t {
  NotEntered = 0, Heavy = 1, MoreThanAverage = 2, Average = 3, VeryLittle = 4 };
enum class OverhangWidth : std::int32_t { NotEntered = 0, Narrow = 1, Wide = 2 };
enum class ThermalMass : std::int32_t { NotEntered = 0, Low = 1, Medium = 2, High = 3, Typed = 4 };

// The overheating inputs as the check reads them. A slot holding a value no
// choice has (a damaged file) reads as not entered.
struct SummerInputs {
  int region = 0;
  WindowOpening opening = WindowOpening::NotEntered;
  double typed_air_change = 0;  // ach, read when opening is Typed
  Storeys storeys = Storeys::FromWorksheet;
  CrossVentilation cross = CrossVentilation::NotEntered;  // not entered counts as none
  Blinds blinds = Blinds::None;
  double blinds_closed = 1;     // fraction of the day, 0..1 (not entered: 1)
  SummerOvershading overshading = SummerOvershading::NotEntered;  // not entered counts as average
  std::array<double, kWindowRows> overhang_ratio{};               // 0: no overhang
  std::array<OverhangWidth, kWindowRows> overhang_width{};        // not entered counts as narrow
  ThermalMass mass = ThermalMass::NotEntered;
  double typed_tmp = 0;         // kJ/m²K, read when mass is Typed
  bool operator==(const SummerInputs&) const = default;
};

SummerInputs ReadSummerInputs(const Worksheet& ws);
// Stores the inputs in their slots, rounded to the slots' steps; a region
// or choice outside its range is stored as 0 (not entered).
void WriteSummerInputs(Worksheet& ws, const SummerInputs& in);

// What the check needs and the worksheet or the inputs lack.
enum class SummerMissing { Region, WindowOpening, ThermalMass, Volume, HeatLoss };

enum class Likelihood { NotSignificant = 1, Slight = 2, Medium = 3, High = 4 };

// --- The steps, each on its own (the tests feed them BRE's printed figures).
// Air changes per hour with windows open; 0 when the opening is not entered.
double SummerAirChangeRate(const SummerInputs& in, double worksheet_storeys, const SummerTable& t);
// Z_blinds with the fraction of the day closed: f × Z + (1 − f).
double BlindsFactor(Blinds blinds, double closed_fraction, const SummerTable& t);
// Summer solar access; the rooflights row takes the roof windows' figure.
double SummerSolarAccess(SummerOvershading overshading, bool rooflight, const SummerTable& t);
// The overhang column of a page 6 row (0..7; the rooflights row has none).
OverhangColumn OverhangColumnOf(int row);
// Z_overhangs, interpolated between the table's ratios; 1 for a ratio of 0.
double OverhangFactor(double ratio, bool wide, OverhangColumn column, const SummerTable& t);
// Z_summer = Z_blinds × (access + Z_overhangs − 1).
double SummerShadingFactor(double z_blinds, double access, double z_overhangs);
// The thermal mass parameter of the inputs; 0 when not entered.
double ThermalMassParameter(const SummerInputs& in, const SummerTable& t);
// ΔT_mass = 2.0 − 0.007 × TMP below 285, else 0.
double ThermalMassIncrement(double tmp, const SummerTable& t);
// P7 = external + P5 ÷ P2 + increment (P2 must be above 0).
double ThresholdTemperature(double external, double p5, double p2, double mass_increment);
// The band of an unrounded threshold temperature.
Likelihood LikelihoodOf(double p7, const SummerTable& t);
// "High" fails; the others pass.
bool LikelihoodPasses(Likelihood l, const SummerTable& t);

// One page 6 row with glazing, as the check takes it.
struct SummerWindow {
  int row = 0;                    // 0..8
  double area = 0, g = 0, frame_factor = 0;
  double overhang_ratio = 0;
  bool overhang_wide = false;
  double access = 0, z_blinds = 1, z_overhangs = 1, z_summer = 1;
  std::array<double, 3> flux{};   // June, July, August, W/m²
  std::array<double, 3> gain{};   // W
};

struct SummerMonth {
  int month = 0;                  // 6, 7, 8
  double external = 0;            // °C
  double solar = 0, internal = 0; // W
  double p5 = 0, p6 = 0, p7 = 0;
  Likelihood likelihood = Likelihood::NotSignificant;
};

struct SummerResult {
  bool assessed = false;                // false: `missing` says why
  std::vector<SummerMissing> missing;
  SummerInputs inputs;
  const ClimateRegion* region = nullptr;
  bool one_storey = false;              // as the air change rate took it
  bool cross_ventilation = false;
  double air_change_rate = 0;           // n, ach
  double volume = 0;                    // box 14
  double p1 = 0, fabric_loss = 0, p2 = 0;
  double tmp = 0, mass_increment = 0;
  double z_blinds = 1;
  std::vector<SummerWindow> windows;    // rows with an area
  std::array<SummerMonth, 3> months{};
  Likelihood overall = Likelihood::NotSignificant;  // the worst month
  bool pass = false;
};

// The check of a calculated worksheet (the boxes are read as they stand:
// the window and the command line hold the calculated worksheet).
SummerResult AssessSummerOverheating(const Worksheet& calculated, const SummerTable& t);
SummerResult AssessSummerOverheating(const Worksheet& calculated);  // with the built-in table

}  // namespace wendrel::compliance
