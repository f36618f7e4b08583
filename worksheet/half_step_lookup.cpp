#include "worksheet/half_step_lookup.h"

#include "calc_steps.h"  // the engine's own steps (worksheet/internal/)

namespace wendrel {

namespace {

// Mean internal temperature of the living area, degC (Table 8).
constexpr double kLivingArea[] = {
    // HLP   1      2      3      4      5
    /*1.0*/ 18.88, 19.32, 19.76, 20.21, 20.66,
    /*1.5*/ 18.88, 19.31, 19.76, 20.2,  20.64,
    /*2.0*/ 18.85, 19.3,  19.75, 20.19, 20.63,
    /*2.5*/ 18.81, 19.26, 19.71, 20.17, 20.61,
    /*3.0*/ 18.74, 19.19, 19.66, 20.13, 20.59,
    /*3.5*/ 18.62, 19.1,  19.59, 20.08, 20.57,
    /*4.0*/ 18.48, 18.99, 19.51, 20.03, 20.54,
    /*4.5*/ 18.33, 18.86, 19.42, 19.97, 20.51,
    /*5.0*/ 18.16, 18.73, 19.32, 19.9,  20.48,
    /*5.5*/ 17.98, 18.59, 19.21, 19.82, 20.45,
    /*6.0*/ 17.78, 18.44, 19.08, 19.73, 20.4,
};

// Temperature difference between the zones, K (Table 9).
constexpr double kZoneDifference[] = {
    // HLP   1     2     3
    /*1.0*/ 0.4,  1.41, 1.75,
    /*1.5*/ 0.6,  1.49, 1.92,
    /*2.0*/ 0.79, 1.57, 2.08,
    /*2.5*/ 0.97, 1.65, 2.22,
    /*3.0*/ 1.15, 1.72, 2.35,
    /*3.5*/ 1.32, 1.79, 2.48,
    /*4.0*/ 1.48, 1.85, 2.61,
    /*4.5*/ 1.63, 1.9,  2.72,
    /*5.0*/ 1.76, 1.94, 2.83,
    /*5.5*/ 1.89, 1.97, 2.92,
    /*6.0*/ 2.0,  2.0,  3.0,
};

// Degree days by base temperature 1.0 .. 20.5 degC (Table 10).
constexpr double kDegreeDays[] = {
    0,    30,   60,   95,   125,  150,  185,  220,  265,  310,   // 1.0 .. 5.5
    360,  420,  480,  550,  620,  695,  775,  860,  950,  1045,  // 6.0 .. 10.5
    1140, 1240, 1345, 1450, 1560, 1670, 1780, 1900, 2015, 2130,  // 11.0 .. 15.5
    2250, 2370, 2490, 2610, 2730, 2850, 2970, 3090, 3210, 3330,  // 16.0 .. 20.5
};

// Secondary heating fraction, per cent, read through the secondary-heating
// code of box 219.
constexpr double kSecondaryFraction[] = {
    // HLP   1     2      3
    /*1.0*/ 21.0, 19.63, 18.58,
    /*1.5*/ 21.0, 19.63, 18.58,
    /*2.0*/ 21.0, 19.61, 18.55,
    /*2.5*/ 21.0, 19.58, 18.5,
    /*3.0*/ 21.0, 19.53, 18.4,
    /*3.5*/ 21.0, 19.45, 18.26,
    /*4.0*/ 21.0, 19.36, 18.11,
    /*4.5*/ 21.0, 19.27, 17.94,
    /*5.0*/ 21.0, 19.16, 17.75,
    /*5.5*/ 21.0, 19.04, 17.54,
    /*6.0*/ 21.0, 18.93, 17.32,
};

}  // namespace

constinit const HalfStepTable kLivingAreaTemperatureTable{kLivingArea, 5};
constinit const HalfStepTable kZoneTemperatureDifferenceTable{kZoneDifference, 3};
constinit const HalfStepTable kDegreeDayTable{kDegreeDays, 1};
constinit const HalfStepTable kSecondaryFractionTable{kSecondaryFraction, 3};

double HalfStepLookup(const HalfStepTable& table, double x, int column) {
  const double scaled = 200.0 * x;  // rounded to a double first
  const std::int64_t p = calc::TruncToInt(scaled);
  const std::int64_t i = p / 100;  // whole half-steps
  const double fraction = static_cast<double>(p % 100) / 100.0;
  const std::int64_t r = i - 2;    // the row keyed i / 2
  const int last = table.rows - 1;
  if (r < 0) return table.At(0, column);
  if (r >= last) return table.At(last, column);
  const int row = static_cast<int>(r);
  const double v = table.At(row, column);
  return v + fraction * (table.At(row + 1, column) - v);
}

}  // namespace wendrel
