// The compliance object of --json: the Part L1A check with the keys the
// command line writes today, and every section of the Regulations
// Compliance Report under "report", with keys that no language changes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/run_calc.h"
#include "compliance/compliance_inputs.h"
#include "language/messages.h"
#include "persistence/data_file.h"
#include "report/json_export.h"

namespace wendrel {
namespace {

using nlohmann::json;

std::string Example() { return std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl"; }

TEST(ComplianceJson, EverySectionUnderTheReportAndTheOldKeysAsTheCommandLineWritesThem) {
  Worksheet ws;
  ASSERT_TRUE(ReadDataFile(Example(), ws).ok);
  const json doc = report::ComplianceJson(ws);
  ASSERT_TRUE(doc.is_object());
  std::ostringstream out, err;
  ASSERT_EQ(cli::RunCalc({"--json", Example()}, out, err, {WENDREL_RESOURCE_DIR, nullptr}), 0) << err.str();
  // The command line carries this object, the keys it wrote before included.
  const json carried = json::parse(out.str())["compliance"];
  EXPECT_EQ(carried, doc);
  for (const char* key : {"fuel", "fuel_recognised", "fuel_factor", "ter", "der", "pass", "excess_kg_per_m2",
                          "excess_percent", "checks", "report"})
    EXPECT_TRUE(carried.contains(key)) << key;

  const json& sections = doc["report"]["sections"];
  ASSERT_EQ(sections.size(), 11u);
  const char* keys[] = {"1", "2", "2a", "3", "4", "5", "6", "7", "8", "9", "10"};
  for (std::size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(sections[i]["section"], keys[i]);
    const std::string outcome = sections[i]["outcome"];
    EXPECT_TRUE(outcome == "ok" || outcome == "fail" || outcome == "not_assessed" || outcome == "not_applicable")
        << outcome;
  }
  EXPECT_EQ(sections[0]["outcome"], "fail");  // DER 29.36 above TER 22.86
  EXPECT_EQ(sections[9]["outcome"], "not_assessed");
  EXPECT_EQ(doc["report"]["stage"], "not_stated");
  EXPECT_EQ(sections[4]["items"][0]["item"], "main_heating_efficiency");

  // The keys and outcomes are the same whatever the language of the texts.
  SetLanguageMessage(508, "OK");
  SetLanguageMessage(509, "voldoet niet");
  EXPECT_EQ(report::ComplianceJson(ws), doc);
  ClearMessages();
}

TEST(ComplianceJson, NullWithoutAFloorAreaAndTheNewInputsShown) {
  EXPECT_TRUE(report::ComplianceJson(Worksheet{}).is_null());
  Worksheet ws;
  ASSERT_TRUE(ReadDataFile(Example(), ws).ok);
  ws.Opts[compliance::slot::kStage] = 2;
  ws.Opts[compliance::slot::kBoilerInterlock] = 1;
  ws.ProjData[compliance::kDwellingTypeRow].SetText("Type A");
  const json doc = report::ComplianceJson(ws);
  EXPECT_EQ(doc["report"]["stage"], "as_built");
  EXPECT_EQ(doc["report"]["dwelling_type"], "Type A");
  bool found = false;
  for (const json& item : doc["report"]["sections"][6]["items"]) {
    if (item["item"] != "boiler_interlock") continue;
    found = true;
    EXPECT_EQ(item["has"], "yes");
    EXPECT_EQ(item["said_by_user"], true);
    EXPECT_EQ(item["outcome"], "ok");
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace wendrel
