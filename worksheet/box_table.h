// What every worksheet box is: who writes it, and how many decimals it shows.
#pragma once

#include <string_view>

namespace wendrel {

enum class BoxKind {
  Unused,          // no meaning; kept and stored like every other box
  Input,           // typed by the user (or picked from a table)
  Computed,        // written by every run of CalcWorksheet
  ComputedOrInput, // computed, or typed when its selector asks for that (box 28)
  Held,            // read by the calculation, never written by it, no enabled edit
                   // (the lighting energy 235 and 280 is worked out unless typed:
                   // worksheet/lighting_energy.h)
  NotCalculated,   // shown, but neither read nor written by the calculation
};

struct BoxInfo {
  BoxKind kind = BoxKind::Unused;
  int decimals = 3;
  std::string_view label;  // English row label, with its worksheet line number
};

// Box 1..400; any other number answers an Unused box.
const BoxInfo& BoxInfoFor(int box);

std::string_view BoxKindName(BoxKind kind);

}  // namespace wendrel
