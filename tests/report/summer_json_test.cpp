// The summer overheating check in the JSON of --json: "not assessed" with
// what is missing, or the figures of each month and the verdict.
#include <gtest/gtest.h>

#include "compliance/summer_overheating.h"
#include "compliance/summer_text.h"
#include "report/json_export.h"
#include "worksheet/box_names.h"

namespace wendrel::report {
namespace {

// With an empty worksheet the result has just two keys, and `missing` lists the four absent inputs
// in this order.
TEST(SummerOverheatingJson, NotAssessedNamesWhatIsMissing) {
  const nlohmann::json j = SummerOverheatingJson(compliance::AssessSummerOverheating(Worksheet{}));
  EXPECT_EQ(j, (nlohmann::json{{"assessed", false},
                               {"missing", {"region", "window_opening", "thermal_mass", "volume"}}}));
}

// The inputs go into the worksheet through WriteSummerInputs, and the assessment reads everything
// from the worksheet alone.
TEST(SummerOverheatingJson, AssessedCarriesEachMonthAndTheVerdict) {
  Worksheet ws;
  ws.Vals[box::kDwellingVolume] = 250;
  ws.Vals[box::kTotalFabricLoss] = 91.34;
  ws.Vals[box::kStoreys] = 2;
  // Orientation index 4 is the one the JSON names "south"; the area, transmittance and frame
  // factor are offsets from its first box.
  const int south = solar::FirstBoxOf(4);
  ws.Vals[south + solar::kAreaColumn] = 10;
  ws.Vals[south + solar::kTransmittanceColumn] = 0.72;
  ws.Vals[south + solar::kFrameFactorColumn] = 0.7;
  ws.Vals[box::kTotalInternalGains] = 500;
  compliance::SummerInputs in;
  in.region = 11;
  in.opening = compliance::WindowOpening::HalfTheTime;
  // The overhang settings use the same index 4, so they apply to that window.
  in.overhang_ratio[4] = 0.4;
  in.overhang_width[4] = compliance::OverhangWidth::Wide;
  in.mass = compliance::ThermalMass::Medium;
  compliance::WriteSummerInputs(ws, in);
  const compliance::SummerResult r = compliance::AssessSummerOverheating(ws);
  const nlohmann::json j = SummerOverheatingJson(r);
  EXPECT_EQ(j["assessed"], true);
  EXPECT_EQ(j["region"], 11);
  EXPECT_EQ(j["region_name"], "East Pennines");
  EXPECT_EQ(j["overshading"], "average");
  ASSERT_EQ(j["windows"].size(), 1u);
  EXPECT_EQ(j["windows"][0]["orientation"], "south");
  EXPECT_EQ(j["windows"][0]["overhang_wide"], true);
  EXPECT_DOUBLE_EQ(j["windows"][0]["z_overhangs"].get<double>(), 0.55);
  // Three months are reported, numbered 6, 7 and 8.
  ASSERT_EQ(j["months"].size(), 3u);
  for (int m = 0; m < 3; ++m) {
    EXPECT_EQ(j["months"][m]["month"], 6 + m);
    // The JSON figure is compared with the result's own, so this checks that the figures are
    // carried over, not the calculation.
    EXPECT_DOUBLE_EQ(j["months"][m]["p7"].get<double>(), r.months[m].p7);
  }
  // The verdict appears as the key LikelihoodKey gives.
  EXPECT_EQ(j["overall"], compliance::LikelihoodKey(r.overall));
  EXPECT_EQ(j["pass"], r.pass);
}

}  // namespace
}  // namespace wendrel::report
