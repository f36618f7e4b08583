// The energy certificate's content: both ratings current and potential, the
// costs by use, the recommendations in their three groups with the ratings
// after each counting the ones above; in Dutch the Dutch measure names,
// captions and decimal mark; a measures file of before the groups and costs.
#include "report/energy_certificate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "language/lang_file.h"
#include "language/message_ids.h"
#include "language/messages.h"
#include "persistence/data_file.h"
#include "variants/improve.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/environmental_impact.h"
#include "worksheet/rating_band.h"

namespace wendrel::report {
namespace {

const std::string kResources = WENDREL_RESOURCE_DIR;

Worksheet Example() {
  Worksheet ws;
  EXPECT_TRUE(ReadDataFile(kResources + "/data/sapdata.dbl", ws).ok);
  return ws;
}

// The example with old single glazing and a non-condensing boiler, so that
// every group has a measure.
Worksheet PoorExample() {
  Worksheet ws = Example();
  ws.Vals[49] = 4.8;
  ws.Vals[300] = 66;
  ws.Vals[61] = 1.6;
  return ws;
}

std::vector<Measure> ShippedMeasures(const char* name) {
  const MeasureList list = ReadMeasuresFile(kResources + "/data/" + name);
  EXPECT_TRUE(list.read && list.errors.empty()) << name;
  return list.measures;
}

// The Dutch messages of the shipped language file, for the life of the object.
class DutchMessages {
 public:
  DutchMessages() {
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadLanguageFile(kResources + "/data/compn.lng", lines).ok);
    for (const std::string& line : lines) {
      const LangLine parts = SplitLangLine(line);
      if (parts.class_name == "TArray") SetLanguageMessage(std::stoi(parts.component), parts.key);
    }
  }
  ~DutchMessages() { ClearMessages(); }
};

CertificateInputs Assessor(const char* decimal_mark = ".") {
  CertificateInputs in;
  in.assessor_name = "A. Assessor";
  in.accreditation_number = "ABC/123456";
  in.date = "15/03/2024";
  in.decimal_mark = decimal_mark;
  return in;
}

TEST(EnergyCertificate, CarriesBothRatingsTheCostsByUseAndTheProjectRows) {
  ClearMessages();
  const Worksheet ws = Example();
  const EnergyCertificate c = MakeEnergyCertificate(ws, ShippedMeasures("measures.txt"), Assessor());
  Worksheet calculated = ws;
  CalcWorksheet(calculated);
  ASSERT_TRUE(c.rated);
  EXPECT_EQ(c.current.energy.value, calculated.Vals[box::kSapRating]);
  EXPECT_EQ(c.current.energy.band, BandLetter(calculated.Opts[opt::kRatingBand]));
  const EnvironmentalImpact ei = EnvironmentalImpactOf(calculated);
  EXPECT_EQ(c.current.environment.whole, ei.rating);
  EXPECT_EQ(c.current.environment.text, std::to_string(ei.rating) + " " + BandLetter(ei.band));
  EXPECT_GE(c.potential.energy.value, c.current.energy.value);
  EXPECT_GE(c.potential.environment.value, c.current.environment.value);

  EXPECT_EQ(c.address, (std::vector<std::string>{"14 Hawthorn Close", "NN15 6QT", "Kettering", "Northamptonshire",
                                                 "United Kingdom"}));
  EXPECT_EQ(c.dwelling_type, "Hawthorn Close 14 - two-storey semi-detached house") << "the project name stands in";
  EXPECT_EQ(c.assessor_name, "A. Assessor");
  EXPECT_EQ(c.accreditation_number, "ABC/123456");
  EXPECT_EQ(c.date, "15/03/2024");
  EXPECT_EQ(c.floor_area, calculated.Vals[box::kTotalFloorArea]);

  EXPECT_EQ(c.costs[0].current, calculated.Vals[box::kMainHeatingCost] + calculated.Vals[box::kSecondaryHeatingCost]);
  EXPECT_EQ(c.costs[2].current, calculated.Vals[box::kLightingCost]);
  EXPECT_LT(c.costs[2].potential, c.costs[2].current) << "the low-energy lamps";
  EXPECT_EQ(c.total.current, c.costs[0].current + c.costs[1].current + c.costs[2].current);
  EXPECT_EQ(c.costs[0].caption, "Space heating");
  EXPECT_DOUBLE_EQ(c.co2_tonnes_current, calculated.Vals[box::kTotalCo2] / 1000);
  EXPECT_EQ(c.captions.impact_rating, "Environmental Impact (CO2) Rating");
}

TEST(EnergyCertificate, TheRatingsAfterEachMeasureAreTheImprovementsListsOwnInGroupOrder) {
  ClearMessages();
  const Worksheet ws = PoorExample();
  const std::vector<Measure> measures = ShippedMeasures("measures.txt");
  const EnergyCertificate c = MakeEnergyCertificate(ws, measures, Assessor());
  const variants::Improvements im = variants::ImproveWorksheet(ws, measures);
  const std::vector<const CertificateRecommendation*> all = AllRecommendations(c);
  ASSERT_EQ(all.size(), im.steps.size());
  for (const CertificateGroup& group : c.groups) EXPECT_FALSE(group.items.empty()) << group.caption;
  EXPECT_EQ(c.groups[0].caption, "Lower cost measures (up to £500)");
  EXPECT_EQ(c.groups[2].caption, "Further measures to achieve even higher standards");
  int group = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const CertificateRecommendation& r = *all[i];
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.number, static_cast<int>(i) + 1);
    EXPECT_GE(static_cast<int>(r.group), group) << "lower, then higher, then further";
    group = static_cast<int>(r.group);
    EXPECT_EQ(r.name, im.steps[i].name);
    EXPECT_EQ(r.after.energy.value, im.steps[i].after.sap);
    EXPECT_EQ(r.after.environment.value, EnvironmentalImpactOf(im.steps[i].after.co2, ws.Vals[box::kTotalFloorArea]).value);
    EXPECT_EQ(r.saving, (i == 0 ? im.current.cost : im.steps[i - 1].after.cost) - im.steps[i].after.cost);
    ASSERT_TRUE(r.cost.has_value()) << "every shipped measure has a cost";
  }
  EXPECT_EQ(all.back()->after.energy.value, c.potential.energy.value);
  EXPECT_EQ(all.back()->after.environment.text, c.potential.environment.text);
  const auto find = [&](const std::string& name) {
    for (const CertificateRecommendation* r : all)
      if (r->name == name) return r;
    return static_cast<const CertificateRecommendation*>(nullptr);
  };
  ASSERT_NE(find("Cavity wall insulation"), nullptr);
  EXPECT_EQ(find("Cavity wall insulation")->cost_text, "£500 - £1,500");
  ASSERT_NE(find("Photovoltaic panels, 2.5 kWp"), nullptr);
  EXPECT_EQ(find("Photovoltaic panels, 2.5 kWp")->group, MeasureGroup::Further);
}

TEST(EnergyCertificate, InDutchItUsesTheDutchMeasureNamesCaptionsAndDecimalMark) {
  const DutchMessages dutch;
  const EnergyCertificate c = MakeEnergyCertificate(PoorExample(), ShippedMeasures("measuresn.txt"), Assessor(","));
  const std::vector<const CertificateRecommendation*> all = AllRecommendations(c);
  ASSERT_FALSE(all.empty());
  std::vector<std::string> names;
  for (const CertificateRecommendation* r : all) names.push_back(r->name);
  EXPECT_NE(std::find(names.begin(), names.end(), "Spaarlampen in alle vaste lichtpunten"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "HR-ketel"), names.end());
  EXPECT_EQ(c.groups[0].caption, "Goedkopere maatregelen (tot £500)");
  EXPECT_EQ(c.captions.impact_rating, "Milieu-impact (CO2-score)");
  EXPECT_EQ(c.costs[0].caption, "Ruimteverwarming");
  EXPECT_NE(c.co2_current_text.find(','), std::string::npos) << c.co2_current_text;
  for (const CertificateRecommendation* r : all) {
    if (r->name == "HR-ketel") {
      EXPECT_EQ(r->cost_text, "£2.200 - £3.000");
    }
  }
  const std::vector<std::string> text = CertificateTextLines(c);
  EXPECT_EQ(text.front(), "Energiecertificaat");
  EXPECT_NE(std::find(text.begin(), text.end(), "Blad 2 van 2"), text.end());
}

TEST(EnergyCertificate, AMeasuresFileWithoutGroupsAndCostsLoadsAsLowerCostWithNoCost) {
  ClearMessages();
  const MeasureList old = ParseMeasures({"# a measures file of before the certificate",
                                         "Loft insulation to 250 mm | box 66 > 0 AND box 67 > 0.35 | set 67=0.16",
                                         "Condensing boiler | box 300 < 84 | set 300=84"},
                                        "measures.txt");
  ASSERT_TRUE(old.errors.empty());
  Worksheet ws = PoorExample();
  ws.Vals[67] = 0.4;
  const EnergyCertificate c = MakeEnergyCertificate(ws, old.measures, Assessor());
  ASSERT_EQ(c.groups[0].items.size(), 2u);
  EXPECT_TRUE(c.groups[1].items.empty());
  EXPECT_TRUE(c.groups[2].items.empty());
  EXPECT_EQ(c.groups[0].items[0].cost_text, "not given");
  EXPECT_FALSE(c.groups[0].items[0].cost.has_value());
}

TEST(EnergyCertificate, AnIncompleteWorksheetShowsNoBandAnywhere) {
  ClearMessages();
  Worksheet ws = Example();
  ws.Vals[box::kGroundFloorArea] = 0;
  ws.Vals[box::kFirstFloorArea] = 0;
  const EnergyCertificate c = MakeEnergyCertificate(ws, ShippedMeasures("measures.txt"), Assessor());
  EXPECT_FALSE(c.rated);
  EXPECT_FALSE(c.current.energy.rated);
  EXPECT_FALSE(c.potential.environment.rated);
  for (const CertificateRecommendation* r : AllRecommendations(c)) EXPECT_EQ(r->after.energy.band, '?');
  const std::vector<std::string> text = CertificateTextLines(c);
  EXPECT_NE(std::find(text.begin(), text.end(), c.captions.not_rated), text.end());
}

TEST(FormatPounds, GroupsThousandsWithTheMarkThatIsNotTheDecimalMark) {
  EXPECT_EQ(FormatPounds(291.4, "."), "£291");
  EXPECT_EQ(FormatPounds(11000, "."), "£11,000");
  EXPECT_EQ(FormatPounds(11000, ","), "£11.000");
  EXPECT_EQ(FormatPounds(1234567, "."), "£1,234,567");
  EXPECT_EQ(FormatPounds(-31.6, "."), "-£32");
  EXPECT_EQ(FormatPounds(0, "."), "£0");
}

}  // namespace
}  // namespace wendrel::report
