// The environmental impact rating: CF = CO2 / (floor area + 45), the straight
// line below CF 28.3 and the logarithm above it, the whole rating (at least 1)
// and its band at each band limit; the published check.
#include "worksheet/environmental_impact.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "worksheet/box_names.h"
#include "worksheet/rating_band.h"

namespace wendrel {
namespace {

struct Case {
  double co2;
  double floor_area;
  double value;  // EI, to 1e-4
  long long rating;
  char band;
};

TEST(EnvironmentalImpact, FollowsTheFormulaOnBothSidesOfCf28Point3AndAtEachBandLimit) {
  // A floor area of 55 m² makes CF the CO2 / 100.
  const Case cases[] = {
      {1894.9079, 100, 82.4884, 82, 'B'},  // the published check: CF 13.0683
      {0, 55, 100, 100, 'A'},
      {-100, 55, 101.34, 101, 'A'},        // a dwelling that saves CO2 rates above 100
      {597, 55, 92.0002, 92, 'A'},         {598, 55, 91.9868, 91, 'B'},
      {1417, 55, 81.0122, 81, 'B'},        {1419, 55, 80.9854, 80, 'C'},
      {2313, 55, 69.0058, 69, 'C'},        {2314, 55, 68.9924, 68, 'D'},
      {2829.9, 55, 62.0793, 62, 'D'},      // CF 28.299: still the straight line
      {2830, 55, 62.0803, 62, 'D'},        // CF 28.3: the logarithm, and the two meet
      {3359, 55, 55.0101, 55, 'D'},        {3360, 55, 54.9978, 54, 'E'},
      {4950, 55, 39.0125, 39, 'E'},        {4960, 55, 38.9292, 38, 'F'},
      {7655, 55, 21.0252, 21, 'F'},        {7665, 55, 20.9713, 20, 'G'},
      {12430, 55, 1.0252, 1, 'G'},         {12440, 55, 0.9921, 1, 'G'},  // never below 1
      {1e6, 55, -180, 1, 'G'},
      {1200, 30.5, 78.7020, 78, 'C'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.co2 << " kg over " << c.floor_area << " m2");
    const EnvironmentalImpact ei = EnvironmentalImpactOf(c.co2, c.floor_area);
    ASSERT_TRUE(ei.known);
    EXPECT_NEAR(ei.carbon_factor, c.co2 / (c.floor_area + 45), 1e-12);
    EXPECT_NEAR(ei.value, c.value, 1e-4);
    EXPECT_EQ(ei.rating, c.rating);
    EXPECT_EQ(BandLetter(ei.band), c.band);
  }
  EXPECT_NEAR(EnvironmentalImpactOf(1894.9079, 100).carbon_factor, 13.0683, 1e-4);
}

TEST(EnvironmentalImpact, IsUnknownWithoutAFloorAreaOrWithAFigureThatIsNoNumber) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const auto& [co2, area] : {std::pair{1000.0, 0.0}, {1000.0, -10.0}, {nan, 80.0}, {1000.0, nan},
                                   {inf, 80.0}, {1000.0, inf}}) {
    const EnvironmentalImpact ei = EnvironmentalImpactOf(co2, area);
    EXPECT_FALSE(ei.known) << co2 << " " << area;
    EXPECT_EQ(ei.band, 0);
    EXPECT_EQ(BandLetter(ei.band), '?');
  }
}

TEST(EnvironmentalImpact, OfAWorksheetReadsTheTotalCo2AndTheFloorArea) {
  Worksheet ws;
  ws.Vals[box::kTotalCo2] = 1894.9079;
  ws.Vals[box::kTotalFloorArea] = 100;
  const EnvironmentalImpact ei = EnvironmentalImpactOf(ws);
  EXPECT_EQ(ei.rating, 82);
  EXPECT_EQ(BandLetter(ei.band), 'B');
}

}  // namespace
}  // namespace wendrel
