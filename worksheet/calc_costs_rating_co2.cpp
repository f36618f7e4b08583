// Steps 12 to 14: fuel costs (lines 88-97), energy cost factor and SAP rating
// (lines 98-99 and the band), CO2 emissions (lines 101-113).
#include <cmath>

#include "worksheet/rating_band.h"
#include "calc_steps.h"  // the engine's own steps (worksheet/internal/)

namespace wendrel::calc {

namespace {

constexpr double kPenceToPounds = 0.01;
constexpr double kDeflator = 0.91;
constexpr double kEcfOffset = 30, kEcfAreaOffset = 45;
constexpr double kRatingThreshold = 3.4;
constexpr double kLowestRating = 1;

// Fraction of water heating energy at the on-peak rate, by total floor area
// (rows keyed 40, 60 .. 420 m2: the fractions follow the assumed occupancy,
// which stops growing at 420 m2) and column 1..7. Table A for Opts[36] 1..7,
// table B for 11..17.
constexpr double kOnPeakA[20][7] = {
    {0.12, 0.07, 0.02, 0, 0.06, 0, 0},       {0.14, 0.09, 0.03, 0, 0.08, 0, 0},
    {0.17, 0.1, 0.04, 0, 0.1, 0, 0},         {0.19, 0.12, 0.05, 0, 0.11, 0, 0},
    {0.21, 0.14, 0.06, 0, 0.13, 0.01, 0},    {0.24, 0.15, 0.06, 0.01, 0.14, 0.02, 0},
    {0.26, 0.16, 0.07, 0.01, 0.16, 0.02, 0}, {0.27, 0.18, 0.08, 0.02, 0.17, 0.02, 0},
    {0.29, 0.19, 0.09, 0.02, 0.18, 0.03, 0}, {0.31, 0.2, 0.1, 0.02, 0.19, 0.03, 0},
    {0.32, 0.21, 0.11, 0.03, 0.2, 0.04, 0},  {0.33, 0.22, 0.11, 0.03, 0.21, 0.04, 0},
    {0.35, 0.23, 0.11, 0.03, 0.22, 0.04, 0}, {0.36, 0.24, 0.12, 0.03, 0.23, 0.05, 0},
    {0.37, 0.24, 0.12, 0.04, 0.23, 0.05, 0}, {0.38, 0.25, 0.13, 0.04, 0.24, 0.05, 0},
    {0.38, 0.26, 0.13, 0.04, 0.24, 0.05, 0}, {0.39, 0.26, 0.13, 0.04, 0.25, 0.05, 0},
    {0.39, 0.26, 0.13, 0.04, 0.25, 0.05, 0}, {0.39, 0.26, 0.13, 0.04, 0.25, 0.06, 0},
};
constexpr double kOnPeakB[20][7] = {
    {0.56, 0.18, 0.02, 0, 0.15, 0, 0},       {0.58, 0.21, 0.03, 0, 0.19, 0, 0},
    {0.6, 0.24, 0.04, 0, 0.22, 0, 0},        {0.62, 0.27, 0.05, 0, 0.25, 0.02, 0},
    {0.63, 0.3, 0.06, 0, 0.28, 0.05, 0},     {0.65, 0.33, 0.06, 0.01, 0.3, 0.09, 0},
    {0.66, 0.35, 0.07, 0.01, 0.33, 0.12, 0}, {0.68, 0.37, 0.08, 0.02, 0.35, 0.15, 0},
    {0.69, 0.4, 0.09, 0.02, 0.38, 0.18, 0},  {0.7, 0.42, 0.1, 0.02, 0.4, 0.21, 0},
    {0.71, 0.43, 0.11, 0.03, 0.41, 0.23, 0}, {0.72, 0.45, 0.11, 0.03, 0.43, 0.25, 0},
    {0.73, 0.47, 0.11, 0.03, 0.45, 0.27, 0}, {0.74, 0.48, 0.12, 0.03, 0.46, 0.29, 0},
    {0.75, 0.49, 0.12, 0.04, 0.47, 0.3, 0},  {0.75, 0.5, 0.13, 0.04, 0.48, 0.32, 0},
    {0.76, 0.51, 0.13, 0.04, 0.49, 0.33, 0}, {0.76, 0.52, 0.13, 0.04, 0.5, 0.34, 0},
    {0.76, 0.52, 0.13, 0.04, 0.51, 0.35, 0}, {0.77, 0.52, 0.13, 0.04, 0.51, 0.35, 0},
};

// Table cell for Opts[36] and the total floor area; false when Opts[36] names
// no column (0 is "none"; values other than 1..7 and 11..17 name nothing and
// count as none).
bool OnPeakFraction(int column_code, double floor_area, double& fraction) {
  const double(*table)[7] = nullptr;
  int column = 0;
  if (column_code >= 1 && column_code <= 7) {
    table = kOnPeakA;
    column = column_code;
  } else if (column_code >= 11 && column_code <= 17) {
    table = kOnPeakB;
    column = column_code - 10;
  } else {
    return false;
  }
  // The row with the largest key (20 n + 20) not above the floor area.
  std::int64_t row = (TruncToInt(floor_area) - 20) / 20;
  if (row > 20) row = 20;
  if (row < 1) row = 1;
  fraction = table[row - 1][column - 1];
  return true;
}

}  // namespace

int RatingBand(double sap_rating) {
  return BandOfWholeRating(TruncToInt(sap_rating));
}

void Step12FuelCosts(Worksheet& ws) {
  auto& V = ws.Vals;
  V[221] = V[220] * V[199] * kPenceToPounds;  // (88) space heating, main
  V[223] = V[222] * V[200] * kPenceToPounds;  // (89) space heating, secondary
  double fraction = 0;
  if (OnPeakFraction(ws.Opts[opt::kOnPeakColumn], V[13], fraction)) {
    V[224] = 100 * fraction;  // (90) on-peak %
    V[225] = 100 - V[224];    // (90a) off-peak %
  } else {
    V[224] = 0;
    V[225] = 0;
  }
  V[227] = V[224] / 100 * V[202] * V[226] * kPenceToPounds;  // (91) on-peak cost
  V[230] = V[225] / 100 * V[202] * V[229] * kPenceToPounds;  // (91a) off-peak cost
  V[232] = V[231] * V[202] * kPenceToPounds;  // (91b) water heating, other fuel
  V[234] = V[233] * V[211] * kPenceToPounds;  // (92) pumps and fans
  V[237] = V[236] * V[235] * kPenceToPounds;  // (93) lighting
  V[238] = V[246] + V[247];                   // (94) standing charges, pounds
  V[241] = V[240] * V[239] * kPenceToPounds;  // (95) energy produced or saved
  V[244] = V[243] * V[242] * kPenceToPounds;  // (96) energy consumed by technology
  V[245] = V[221] + V[223] + V[227] + V[230] + V[232] + V[234] + V[237] + V[238] - V[241] +
           V[244];  // (97) total energy cost
}

void Step13RatingAndBand(Worksheet& ws) {
  auto& V = ws.Vals;
  V[250] = kDeflator;  // (98)
  V[251] = DivOrZero(V[250] * V[245] - kEcfOffset, V[13] + kEcfAreaOffset);  // (99) ECF
  V[252] = V[251] < kRatingThreshold ? 100 - 13.96 * V[251]
                                     : 111 - 110 * std::log10(V[251]);  // SAP rating
  // The method quotes a rating below 1 as 1; ratings above 100 stay.
  if (V[252] < kLowestRating) V[252] = kLowestRating;
  ws.Opts[opt::kRatingBand] = RatingBand(V[252]);
}

void Step14Co2Emissions(Worksheet& ws) {
  auto& V = ws.Vals;
  V[260] = V[199];
  V[263] = V[200];
  V[266] = V[202];
  V[262] = V[261] * V[260];  // (101) space heating, main
  V[265] = V[264] * V[263];  // (102) space heating, secondary
  V[268] = V[267] * V[266];  // (103) water heating
  V[276] = V[262] + V[265] + V[268];  // (107) space and water heating
  V[279] = V[278] * V[211];  // (108) pumps and fans
  V[282] = V[281] * V[280];  // (109) lighting
  V[285] = V[284] * V[239];  // (110) energy produced or saved
  V[288] = V[287] * V[243];  // (111) energy consumed by technology
  V[289] = V[276] + V[279] + V[282] - V[285] + V[288];  // (112) total CO2
  V[290] = DivOrZero(V[289], V[13]);  // (113) CO2 per m2
}

}  // namespace wendrel::calc
