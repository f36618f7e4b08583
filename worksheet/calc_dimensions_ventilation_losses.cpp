// Steps 1 to 3: overall dwelling dimensions (lines 1-6), ventilation rate
// (lines 7-25) and heat losses with the heat loss parameter (lines 26-38).
#include "worksheet/selectors.h"
#include "calc_steps.h"  // the engine's own steps (worksheet/internal/)

namespace wendrel::calc {

namespace {
constexpr double kChimney = 40, kOpenFlue = 20, kFan = 10, kFluelessGasFire = 40;  // m3/hour
constexpr double kPerExtraStorey = 0.1;
constexpr double kTimberFrame = 0.25, kMasonry = 0.35;
constexpr double kUnsealedFloor = 0.2, kSealedFloor = 0.1;
constexpr double kNoDraughtLobby = 0.05;
constexpr double kPressureTestDivisor = 20;
constexpr double kPerShelteredSide = 0.075;
constexpr double kWindowSurfaceResistance = 0.04;  // added to 1/U of windows and rooflights
constexpr double kDefaultY = 0.15;      // W/m2K, construction details unknown
constexpr double kAccreditedY = 0.08;   // W/m2K, accredited construction details
constexpr double kAirHeatCapacity = 0.33;  // Wh/m3K
// Line (34) from the choice of Opts[39]: y times the exposed area (box 75),
// or the typed sum of length times psi. `typed` is box 82, read only by the
// two choices that type it.
double ThermalBridges(std::int32_t choice, double exposed_area, double typed) {
  switch (Selector<ThermalBridging>(choice)) {
    case ThermalBridging::AccreditedDetails: return kAccreditedY * exposed_area;
    case ThermalBridging::TypedY: return typed * exposed_area;
    case ThermalBridging::TypedPsiSum: return typed;
    default: return kDefaultY * exposed_area;
  }
}

}  // namespace

void Step1OverallDimensions(Worksheet& ws) {
  auto& V = ws.Vals;
  V[13] = 0;  // (5) total floor area
  V[14] = 0;  // (6) dwelling volume
  int highest_floor = 0;
  for (int i = 0; i <= 3; ++i) {  // (1)..(4) ground, first, second, third and other floors
    const int k = 1 + 3 * i;
    V[k + 2] = V[k] * V[k + 1];
    V[13] += V[k];
    V[14] += V[k + 2];
    if (V[k] != 0) highest_floor = i;
  }
  // (11) storeys: up to the highest floor row with an area, empty rows below it included
  V[26] = highest_floor + 1;
}

void Step2VentilationRate(Worksheet& ws) {
  auto& V = ws.Vals;
  const auto& O = ws.Opts;
  V[17] = kChimney * V[16];          // (7) chimneys
  V[19] = kOpenFlue * V[18];         // (8) open flues
  V[21] = kFan * V[20];              // (9) intermittent or passive fans
  V[23] = kFluelessGasFire * V[22];  // (9a) flueless gas fires
  V[24] = V[17] + V[19] + V[21] + V[23];
  V[25] = DivOrZero(V[24], V[14]);   // (10) air changes per hour
  V[27] = (V[26] - 1) * kPerExtraStorey;  // (12) additional infiltration

  switch (Selector<StructuralInfiltration>(O[opt::kStructuralInfiltration])) {  // (13)
    case StructuralInfiltration::SteelOrTimberFrame: V[28] = kTimberFrame; break;
    case StructuralInfiltration::Masonry: V[28] = kMasonry; break;
    default: break;  // typed by the user
  }
  switch (Selector<FloorSealing>(O[opt::kFloorSealing])) {  // (14) suspended wooden floor
    case FloorSealing::Other: V[29] = 0; break;
    case FloorSealing::Unsealed: V[29] = kUnsealedFloor; break;
    case FloorSealing::Sealed: V[29] = kSealedFloor; break;
    default: break;
  }
  switch (Selector<DraughtLobby>(O[opt::kDraughtLobby])) {  // (15)
    case DraughtLobby::No: V[30] = kNoDraughtLobby; break;
    case DraughtLobby::Yes: V[30] = 0; break;
    default: break;
  }
  V[32] = 0.25 - 0.2 * V[31] / 100;  // (17) window infiltration from % draught stripped
  V[33] = V[25] + V[27] + V[28] + V[29] + V[30] + V[32];  // (18) infiltration rate
  // (19) a pressure test replaces the estimated infiltration
  V[36] = V[35] == 0 ? V[33] : V[35] / kPressureTestDivisor + V[25];
  V[38] = 1 - kPerShelteredSide * V[37];  // (21) shelter factor
  V[39] = V[38] * V[36];                  // (22) adjusted infiltration

  switch (Selector<VentilationType>(O[opt::kVentilationType])) {  // (23)-(25) effective air change rate
    case VentilationType::MechanicalNoHeatRecovery: V[42] = V[39] + 0.5; break;
    case VentilationType::MechanicalHeatRecovery: V[42] = V[39] + 0.17; break;
    case VentilationType::NaturalFromOutside: V[42] = V[39] < 0.25 ? 0.5 : V[39] + 0.25; break;
    case VentilationType::NaturalFromLoft: V[42] = V[39] > 1 ? V[39] : 0.5 + 0.5 * (V[39] * V[39]); break;
    default: break;
  }
}

void Step3HeatLosses(Worksheet& ws) {
  auto& V = ws.Vals;
  V[75] = 0;  // (32) total area of elements
  V[76] = 0;  // (33) fabric heat loss
  for (int i = 0; i <= 9; ++i) {  // (26)..(31)
    const int k = 45 + 3 * i;
    const double area = V[k];
    const double u = V[k + 1];
    const bool glazed = i >= 1 && i <= 3;  // windows type 1 and 2, rooflights
    if (glazed) {
      V[k + 2] = u == 0 ? 0 : area * (1 / (1 / u + kWindowSurfaceResistance));
    } else {
      V[k + 2] = area * u;
    }
    V[75] += area;
    V[76] += V[k + 2];
  }
  V[77] = ThermalBridges(ws.Opts[opt::kThermalBridging], V[75], V[82]);  // (34)
  V[78] = V[76] + V[77];                     // (35) total fabric heat loss
  V[79] = kAirHeatCapacity * V[42] * V[14];  // (36) ventilation heat loss
  V[80] = V[78] + V[79];                     // (37) heat loss coefficient
  V[81] = DivOrZero(V[80], V[13]);           // (38) heat loss parameter
}

}  // namespace wendrel::calc
