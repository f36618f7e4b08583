// The energy label in the top row: the rating and band on the band's colour,
// following every refresh, opening page "11" on a click, quiet in tag mode.
#include <QTabWidget>
#include <QTest>

#include "app/aids/assessor_aids.h"
#include "app/aids/rating_badge.h"
#include "tests/gui/data_folder.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::testing_gui {
namespace {

struct BandCase {
  double rating;
  const char* english;  // the badge's text under English and Dutch settings
  const char* dutch;
  const char* background;
  const char* text_colour;
};
void PrintTo(const BandCase& c, std::ostream* out) { *out << c.rating; }

class RatingBadgeTest : public DataWindowTest {
 protected:
  app::RatingBadge& Badge() { return Form().Aids().Badge(); }
  // The worksheet as a calculation with this rating leaves it.
  void ShowRating(double rating) {
    // The basics in place (a floor area, a window, a wall, the boiler, the
    // lighting, their prices), so the badge shows the rating instead of
    // "incomplete".
    for (const auto& [box, value] : {std::pair{box::kTotalFloorArea, 50.0}, {48, 10.0}, {49, 2.0}, {60, 80.0},
                                     {61, 0.3}, {300, 80.0}, {220, 2.1}, {235, 400.0}, {236, 7.0}})
      Ws().Vals[box] = value;
    Ws().Vals[box::kSapRating] = rating;
    Ws().Opts[opt::kRatingBand] = calc::RatingBand(rating);
    Form().Display().ShowWorksheet();
  }
};

class BandBoundaryTest : public RatingBadgeTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(BandBoundaryTest, ShowsTheRatingOnItsBandColour) {
  const BandCase& c = GetParam();
  for (const bool dutch : {false, true}) {
    OpenWindow(dutch ? kDutch : kEnglish);
    ShowRating(c.rating);
    EXPECT_EQ(Badge().text(), QString::fromUtf8(dutch ? c.dutch : c.english));
    EXPECT_TRUE(Badge().styleSheet().contains(QString::fromLatin1(c.background))) << Badge().styleSheet().toStdString();
    EXPECT_TRUE(Badge().styleSheet().contains(QStringLiteral("color: ") + QString::fromLatin1(c.text_colour)));
  }
}

// Each band's lowest rating and the rating just under it.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, BandBoundaryTest,
    ::testing::Values(BandCase{92.0, "SAP 92.0  A", "SAP 92,0  A", "#008054", "#ffffff"},
                      BandCase{91.97, "SAP 91.9  B", "SAP 91,9  B", "#19b459", "#ffffff"},
                      BandCase{81.0, "SAP 81.0  B", "SAP 81,0  B", "#19b459", "#ffffff"},
                      BandCase{80.99, "SAP 80.9  C", "SAP 80,9  C", "#8dce46", "#1a1a1a"},
                      BandCase{69.0, "SAP 69.0  C", "SAP 69,0  C", "#8dce46", "#1a1a1a"},
                      BandCase{68.5, "SAP 68.5  D", "SAP 68,5  D", "#ffd500", "#1a1a1a"},
                      BandCase{55.0, "SAP 55.0  D", "SAP 55,0  D", "#ffd500", "#1a1a1a"},
                      BandCase{54.9, "SAP 54.9  E", "SAP 54,9  E", "#fcaa65", "#1a1a1a"},
                      BandCase{39.0, "SAP 39.0  E", "SAP 39,0  E", "#fcaa65", "#1a1a1a"},
                      BandCase{38.9, "SAP 38.9  F", "SAP 38,9  F", "#ef8023", "#ffffff"},
                      BandCase{21.0, "SAP 21.0  F", "SAP 21,0  F", "#ef8023", "#ffffff"},
                      BandCase{20.9, "SAP 20.9  G", "SAP 20,9  G", "#e9153b", "#ffffff"},
                      // The lowest rating the calculation gives (it quotes any below 1 as 1).
                      BandCase{1.0, "SAP 1.0  G", "SAP 1,0  G", "#e9153b", "#ffffff"}));

TEST(BandLookTest, ABandOutsideTheScaleLooksNeutral) {
  for (const int band : {0, 8, -1, 64}) {
    const app::BandLook look = app::LookOfBand(band);
    EXPECT_EQ(look.letter, QChar(u'?')) << band;
    EXPECT_EQ(look.background, QStringLiteral("#d0d4d4"));
  }
  EXPECT_EQ(app::LookOfBand(1).letter, QChar(u'A'));
  EXPECT_EQ(app::LookOfBand(7).letter, QChar(u'G'));
}

TEST_F(RatingBadgeTest, FollowsTheCycleAndItsToolTipGivesTheFigures) {
  StartShippedExample();
  EXPECT_TRUE(Badge().isVisible()) << "once the data file is shown";
  Type(BoxEdit(1, box::kGroundFloorArea), QStringLiteral("75"), Qt::Key_Return);
  const Worksheet& ws = Ws();
  EXPECT_TRUE(Badge().text().contains(QString::number(std::trunc(ws.Vals[box::kSapRating] * 10) / 10, 'f', 1)));
  const QString tip = Badge().toolTip();
  EXPECT_TRUE(tip.startsWith(QStringLiteral("ECF ") + QString::number(ws.Vals[box::kEnergyCostFactor], 'f', 2)))
      << tip.toStdString();
  EXPECT_TRUE(tip.contains(QString::number(ws.Vals[box::kCo2EmissionRate], 'f', 2) + QStringLiteral(" kg/m²")));
  EXPECT_TRUE(tip.contains(QStringLiteral("£") + QString::number(ws.Vals[box::kTotalEnergyCost], 'f', 2)));

  Form().Find<QAbstractButton>(u"SpDutch")->click();
  EXPECT_TRUE(Badge().toolTip().contains(QStringLiteral("CO2-uitstoot"))) << Badge().toolTip().toStdString();
}

TEST_F(RatingBadgeTest, AClickOpensTheRatingPageFromAnyPage) {
  for (const char* page : {"1", "Project", "SAP 9.8"}) {
    ShowPage(QString::fromLatin1(page));
    QTest::mouseClick(&Badge(), Qt::LeftButton);
    EXPECT_EQ(Form().Pages()->currentWidget()->objectName(), QStringLiteral("Ts11")) << page;
  }
}

TEST_F(RatingBadgeTest, TagModeShowsNothingNew) {
  ShowRating(75.5);
  const QString before = Badge().text();
  Form().Display().TagMode = true;
  Dialogs().ExpectMessage();  // the refresh says it shows nothing in tag mode
  ShowRating(40.0);
  EXPECT_EQ(Badge().text(), before);
}

}  // namespace
}  // namespace wendrel::testing_gui
