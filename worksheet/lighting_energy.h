// The yearly electricity for lighting (worksheet boxes 235 and 280, lines 93
// and 109), worked out by the method of Appendix L of the SAP 2005 document
// ("The Government's Standard Assessment Procedure for Energy Rating of
// Dwellings", 2005 edition, BRE on behalf of Defra):
//
//   E_B = 59.73 x (TFA x N)^0.4714                 kWh/year, all lamps ordinary
//   C1  = 1 - 0.50 x N_L / N_fixed                 low-energy lamps in fixed outlets
//   C2  = 52.2 G_L^2 - 9.94 G_L + 1.433  (G_L <= 0.095), else 0.96   daylight
//   E_L = E_B x C1 x C2
//
// TFA the total floor area (m2), N the assumed occupancy, N_L the fixed
// outlets with low-energy lamps, N_fixed all fixed outlets, and G_L the
// daylight factor of the glazing: the sum of 0.9 x area x light transmittance
// x frame factor x light access factor over the windows, divided by TFA.
//
// The calculation works the two boxes out from the worksheet every time,
// unless the assessor typed the figure (Opts[101], below).
#pragma once

#include <cstdint>

#include "worksheet/worksheet.h"

namespace wendrel {

struct LightingInputs {
  double total_floor_area = 0;  // m2
  double occupants = 0;         // N
  double fixed_outlets = 0;     // N_fixed
  double low_energy_outlets = 0;  // N_L, at most N_fixed
  double daylight_factor = 0;   // G_L
};

struct LightingResult {
  double base = 0;               // E_B
  double low_energy_factor = 1;  // C1
  double daylight_factor = 1;    // C2
  double energy = 0;             // E_L, kWh/year
};

// E_L and its parts. No fixed outlets give C1 = 1; more low-energy outlets
// than outlets count as all of them; a negative input counts as 0.
LightingResult LightingEnergy(const LightingInputs& in);

// G_L from one window's contribution summed by the caller: 0.9 x area x
// light transmittance x frame factor x light access factor.
double DaylightContribution(double area, double light_transmittance, double frame_factor, double access_factor);

// What the worksheet gives the method: the total floor area (box 13), its
// assumed occupancy, the fixed outlets and those with low-energy lamps
// (boxes 108 and 109), and G_L from the nine window rows of page 6 (area,
// frame factor; the light transmittance from the row's solar transmittance,
// the light access factor from its access factor %).
LightingInputs LightingInputsOf(const Worksheet& ws);

namespace opt {
// Whether boxes 235 and 280 are worked out or typed (LightingEnergyMode).
constexpr int kLightingEnergyMode = 101;
}  // namespace opt

// Opts[101]. A data file written before the choice holds 0: its figure counts
// as typed when box 235 is not 0 (so it rates as it always did) and as worked
// out otherwise. Any other value counts as 0.
enum class LightingEnergyMode : std::int32_t { OlderFile = 0, Typed = 1, WorkedOut = 2 };

// Whether boxes 235 and 280 hold typed figures, which the calculation keeps.
bool LightingEnergyTyped(const Worksheet& ws);

// Sets Opts[101]: typed, or worked out (the next calculation fills both boxes).
void SetLightingEnergyTyped(Worksheet& ws, bool typed);

// After a value was put into `box` by the assessor (a held-value dialog,
// --set, a measure): box 235 or 280 makes the lighting energy typed; any
// other box changes nothing.
void NoteTypedBox(Worksheet& ws, int box);

namespace calc {
// Boxes 235 and 280 by Appendix L from LightingInputsOf, unless typed. A
// worksheet of an older file (Opts[101] 0) whose lighting is worked out to
// more than 0 is marked worked out, so the figure keeps following the
// worksheet; one that works out to 0 (no floor area) keeps its 0.
void LightingEnergyLines(Worksheet& ws);
}  // namespace calc

}  // namespace wendrel
