// The yearly electricity for lighting (worksheet boxes 235 and 280), worked
// out by the method of Appendix L of the SAP 2005 document ("The Government's
// Standard Assessment Procedure for Energy Rating of Dwellings", 2005 edition,
// BRE on behalf of Defra), in place of a figure worked out by hand:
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
#pragma once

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

}  // namespace wendrel
