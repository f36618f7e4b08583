// Steps 12 to 14: fuel costs, SAP rating and band, CO2 emissions.
#include <gtest/gtest.h>

#include <cmath>

#include "calc_test_support.h"
#include "calc_steps.h"  // the engine's own steps (worksheet/internal/)
#include "worksheet/calc_worksheet.h"

namespace wendrel {
namespace {

using testing_support::Shown;

TEST(FuelCosts, EachCostIsPriceTimesEnergyInPounds) {
  Worksheet ws;
  auto& V = ws.Vals;
  V[199] = 10000, V[220] = 2.5;  // main heating
  V[200] = 1000, V[222] = 10;    // secondary
  V[202] = 4000, V[231] = 3;     // water heating, other fuel
  V[211] = 500, V[233] = 12;     // pumps and fans
  V[235] = 400, V[236] = 12;     // lighting
  V[246] = 40, V[247] = 10;      // standing charges
  V[239] = 100, V[240] = 12;     // produced or saved
  V[243] = 50, V[242] = 8;       // consumed by technology
  calc::Step12FuelCosts(ws);
  EXPECT_DOUBLE_EQ(V[221], 250);
  EXPECT_DOUBLE_EQ(V[223], 100);
  EXPECT_DOUBLE_EQ(V[232], 120);
  EXPECT_DOUBLE_EQ(V[234], 60);
  EXPECT_DOUBLE_EQ(V[237], 48);
  EXPECT_DOUBLE_EQ(V[238], 50);
  EXPECT_DOUBLE_EQ(V[241], 12);
  EXPECT_DOUBLE_EQ(V[244], 4);
  EXPECT_DOUBLE_EQ(V[245], 250 + 100 + 120 + 60 + 48 + 50 - 12 + 4);
}

struct OnPeakCase {
  const char* what;
  int column;
  double floor_area;
  const char* on_peak;
  double off_peak;        // % (line 90a)
  double on_peak_cost;    // £: 5000 kWh at 10 p
  double off_peak_cost;   // £: 5000 kWh at 4 p
};

// The table rows are floor areas; the dwelling volume (set to a value that
// would read another row) plays no part.
TEST(FuelCosts, OnPeakFractionByTableColumnAndFloorArea) {
  const OnPeakCase cases[] = {
      {"no column: no split", 0, 250, "0", 0, 0, 0},
      {"table A column 1, 250 m2 reads the 240 row", 1, 250, "32", 68, 160, 136},
      {"85 m2 reads the 80 row, not the 200 row of its 221 m3", 1, 85, "17", 83, 85, 166},
      {"59.9 m2 is below the 60 key: the 40 row", 1, 59.9, "12", 88, 60, 176},
      {"60 m2 reads the 60 row", 1, 60, "14", 86, 70, 172},
      {"below the first key reads the 40 row", 1, 30, "12", 88, 60, 176},
      {"above the last key reads the 420 row", 1, 500, "39", 61, 195, 122},
      {"table B column 2, 100 m2", 12, 100, "27", 73, 135, 146},
      {"table A column 7 is zero", 7, 300, "0", 100, 0, 200},
      {"a column code naming nothing: no split", 9, 250, "0", 0, 0, 0},
  };
  for (const OnPeakCase& c : cases) {
    Worksheet ws;
    auto& V = ws.Vals;
    ws.Opts[opt::kOnPeakColumn] = c.column;
    V[13] = c.floor_area, V[14] = 221, V[202] = 5000, V[226] = 10, V[229] = 4;
    calc::Step12FuelCosts(ws);
    EXPECT_EQ(Shown(V[224], 0), c.on_peak) << c.what;
    EXPECT_NEAR(V[225], c.off_peak, 1e-9) << c.what;
    EXPECT_NEAR(V[227], c.on_peak_cost, 1e-9) << c.what;
    EXPECT_NEAR(V[230], c.off_peak_cost, 1e-9) << c.what;
  }
}

struct RatingCase {
  const char* what;
  double floor_area;
  double total_cost;
  const char* ecf;
  const char* rating;
  int band;
};

TEST(SapRating, EnergyCostFactorRatingAndBand) {
  const RatingCase cases[] = {
      {"empty worksheet", 0, 0, "-0.667", "109.307", 1},
      {"100 m2, 500 pounds", 100, 500, "2.931", "59.083", 4},
      {"115 m2, 1000 pounds: logarithmic branch", 115, 1000, "5.500", "29.560", 6},
      {"55 m2, 1100 pounds: the lowest band, above 1", 55, 1100, "9.710", "2.406", 7},
      {"55 m2, 1132 pounds: 0.994 is quoted as 1", 55, 1132, "10.001", "1.000", 7},
      {"55 m2, 1200 pounds: -1.874 is quoted as 1", 55, 1200, "10.620", "1.000", 7},
  };
  for (const RatingCase& c : cases) {
    Worksheet ws;
    ws.Vals[13] = c.floor_area;
    ws.Vals[245] = c.total_cost;
    calc::Step13RatingAndBand(ws);
    EXPECT_EQ(ws.Vals[250], 0.91);
    EXPECT_EQ(Shown(ws.Vals[251]), c.ecf) << c.what;
    EXPECT_EQ(Shown(ws.Vals[252]), c.rating) << c.what;
    EXPECT_EQ(ws.Opts[opt::kRatingBand], c.band) << c.what;
  }
}

// A wall U of 35 (a slipped decimal mark) on a small house: the formula gives
// about -68, which the SAP method quotes as 1, in band G; a rating above 100
// (the empty worksheet's 109.307 above) stays.
TEST(SapRating, WholeWorksheetNeverBelowOne) {
  Worksheet ws;
  auto& V = ws.Vals;
  V[1] = 50, V[2] = 2.5, V[60] = 100, V[61] = 35, V[300] = 80, V[220] = 2.1;
  CalcWorksheet(ws);
  EXPECT_GT(V[251], 40) << "the energy cost factor is not floored";
  EXPECT_EQ(V[252], 1);
  EXPECT_EQ(ws.Opts[opt::kRatingBand], 7);
  V[61] = 0.35;
  CalcWorksheet(ws);
  EXPECT_GT(V[252], 1) << "a sound wall rates above the floor";
}

TEST(SapRating, BandLimits) {
  const std::pair<double, int> cases[] = {
      {100, 1}, {92.0, 1}, {91.99, 2}, {81, 2},  {80.99, 3}, {69, 3}, {68.5, 4}, {55, 4},
      {54.9, 5}, {39, 5},  {38.9, 6},  {21, 6},  {20.99, 7}, {0, 7}, {-12, 7},
  };
  for (const auto& [rating, band] : cases) EXPECT_EQ(calc::RatingBand(rating), band) << rating;
}

TEST(Co2, EmissionsAreEnergyTimesFactorAndSavingsAreSubtracted) {
  Worksheet ws;
  auto& V = ws.Vals;
  V[13] = 100;
  V[199] = 10000, V[261] = 0.194;
  V[200] = 1000, V[264] = 0.422;
  V[202] = 4000, V[267] = 0.194;
  V[211] = 500, V[278] = 0.422;
  V[280] = 400, V[281] = 0.422;
  V[239] = 100, V[284] = 0.568;
  V[243] = 50, V[287] = 0.422;
  calc::Step14Co2Emissions(ws);
  EXPECT_EQ(V[260], 10000);
  EXPECT_EQ(V[263], 1000);
  EXPECT_EQ(V[266], 4000);
  EXPECT_EQ(Shown(V[262]), "1940.000");
  // Worked by hand: 1940 + 422 + 776 for space and water heating, 211 for
  // pumps and fans, 168.8 for lighting, less 56.8 saved, plus 21.1.
  EXPECT_NEAR(V[276], 3138.0, 1e-9);
  EXPECT_DOUBLE_EQ(V[279], 211.0);
  EXPECT_NEAR(V[289], 3482.1, 1e-9);
  EXPECT_NEAR(V[290], 34.821, 1e-12);
  V[13] = 0;
  calc::Step14Co2Emissions(ws);
  EXPECT_EQ(V[290], 0);
}

}  // namespace
}  // namespace wendrel
