// The charts of page 11: the yearly cost by use and the heat loss by
// element show the boxes of pages 10 and 3 after every recalculation, in
// the language of the window and the colours of the configuration, and
// stand still in tag mode.
#include <QChart>
#include <QGroupBox>
#include <QTabWidget>
#include <QTest>
#include <cmath>

#include "app/pages/configuration_page.h"
#include "app/widgets/appearance.h"
#include "app/widgets/energy_chart.h"
#include "language/lang_file.h"
#include "persistence/data_file.h"
#include "settings/categories.h"
#include "tests/gui/window_fixture.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::testing_gui {
namespace {

class EnergyChartsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(ReadDataFile(Shipped("sapdata.dbl").toStdString(), Ws()).ok);
    Form().Display().ShowWorksheet();
  }
  static QString Shipped(const char* name) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/") + QString::fromLatin1(name);
  }
  app::EnergyChart* Chart(const char* name) {
    auto* chart = Form().Find<app::EnergyChart>(QString::fromLatin1(name));
    EXPECT_NE(chart, nullptr) << name;
    return chart;
  }
  app::EnergyChart* Cost() { return Chart("Ch1101"); }
  app::EnergyChart* Loss() { return Chart("Ch1102"); }

  // A bar's value: the sum of its boxes to the whole unit.
  static double Whole(double v) { return std::round(v) + 0.0; }

  // Each bar against the boxes its part sums, as the pages show them.
  void ExpectBarsShowTheBoxes() {
    const Worksheet& ws = Ws();
    // The cost chart has six bars in a fixed order: main heating, secondary heating, hot water,
    // pumps and fans, lighting, and standing charges.
    const std::vector<double> cost = Cost()->Values();
    ASSERT_EQ(cost.size(), 6u);
    EXPECT_EQ(cost[0], Whole(ws.Vals[box::kMainHeatingCost]));
    EXPECT_EQ(cost[1], Whole(ws.Vals[box::kSecondaryHeatingCost]));
    // The three hot water boxes are added before rounding. For example, 100.4 + 50.4 + 0.4 = 151.2
    // is shown as 151, while rounding each box first would give 150.
    EXPECT_EQ(cost[2], Whole(ws.Vals[box::kOnPeakWaterCost] + ws.Vals[box::kOffPeakWaterCost] +
                           ws.Vals[box::kOtherFuelWaterCost]));
    EXPECT_EQ(cost[3], Whole(ws.Vals[box::kPumpsFansCost]));
    EXPECT_EQ(cost[4], Whole(ws.Vals[box::kLightingCost]));
    EXPECT_EQ(cost[5], Whole(ws.Vals[box::kStandingCharges]));
    // The loss chart has eight bars. Walls and roof each add two boxes, and windows adds three,
    // counting the rooflights.
    const std::vector<double> loss = Loss()->Values();
    ASSERT_EQ(loss.size(), 8u);
    EXPECT_EQ(loss[0], Whole(ws.Vals[box::kWalls1Loss] + ws.Vals[box::kWalls2Loss]));
    EXPECT_EQ(loss[1], Whole(ws.Vals[box::kRoof1Loss] + ws.Vals[box::kRoof2Loss]));
    EXPECT_EQ(loss[2], Whole(ws.Vals[box::kGroundFloorLoss]));
    EXPECT_EQ(loss[3], Whole(ws.Vals[box::kWindows1Loss] + ws.Vals[box::kWindows2Loss] + ws.Vals[box::kRooflightsLoss]));
    EXPECT_EQ(loss[4], Whole(ws.Vals[box::kDoorsLoss]));
    EXPECT_EQ(loss[5], Whole(ws.Vals[box::kOtherElementsLoss]));
    EXPECT_EQ(loss[6], Whole(ws.Vals[box::kThermalBridgesLoss]));
    EXPECT_EQ(loss[7], Whole(ws.Vals[box::kVentilationLoss]));
  }
};

// Each chart is found by its component name and must report class "TChart" on page "11". The cost
// chart must sit inside group box Gb1103, either as its child or one level deeper.
TEST_F(EnergyChartsTest, StandInTheirOwnGroupsAtTheEndOfPage11) {
  for (const char* name : {"Ch1101", "Ch1102"}) {
    QObject* chart = Form().FindComponent(QString::fromLatin1(name));
    ASSERT_NE(chart, nullptr) << name;
    EXPECT_EQ(app::ClassOf(chart), QStringLiteral("TChart"));
    EXPECT_EQ(app::PageOf(chart), QStringLiteral("11"));
  }
  EXPECT_TRUE(Cost()->parentWidget()->objectName() == u"Gb1103" ||
              Cost()->parentWidget()->parentWidget()->objectName() == u"Gb1103");
}

TEST_F(EnergyChartsTest, FollowEveryRecalculation) {
  ShowPage(QStringLiteral("11"));
  ExpectBarsShowTheBoxes();
  // The walls bar must start above zero, or the larger and smaller checks below would prove
  // nothing.
  EXPECT_GT(Loss()->Values()[0], 0) << "the example has walls";
  // The first walls and heating values are kept so they can be compared after each change.
  const double walls = Loss()->Values()[0];
  const double heating = Cost()->Values()[0];

  // A worse wall typed on page 3: more heat lost through the walls, more
  // money spent on heating, once page 11 is looked at again.
  Type(BoxEdit(3, box::kWalls1Loss - 1), QStringLiteral("1.2"), Qt::Key_Return);
  // The charts are checked only after page 11 is shown again, because that is the point at which
  // they are meant to catch up.
  ShowPage(QStringLiteral("11"));
  ExpectBarsShowTheBoxes();
  EXPECT_GT(Loss()->Values()[0], walls);
  EXPECT_GT(Cost()->Values()[0], heating);

  // A refresh while page 11 is in view redraws at once.
  Doc().Change([](Worksheet& ws) { ws.Vals[box::kWalls1Loss - 1] = 0.2; }, app::ModifiedMark::kKeep);
  ExpectBarsShowTheBoxes();
  // With the input set to 0.2, the walls bar must fall below the value first read from the
  // example.
  EXPECT_LT(Loss()->Values()[0], walls);
}

TEST_F(EnergyChartsTest, TagModeShowsNothingNew) {
  ShowPage(QStringLiteral("11"));
  const std::vector<double> before = Loss()->Values();
  Form().Display().TagMode = true;
  Ws().Vals[box::kWalls1Loss - 1] = 2.0;
  // The worksheet is changed and recalculated directly, not through the window, so only
  // ShowWorksheet could carry the new values to the charts.
  CalcWorksheet(Ws());
  // This registers the one message expected while the worksheet is shown in tag mode.
  Dialogs().ExpectMessage();
  Form().Display().ShowWorksheet();
  // In tag mode the loss bars must keep the values read before the change.
  EXPECT_EQ(Loss()->Values(), before);
  Form().Display().TagMode = false;
  // After tag mode is left, a second show must bring the bars up to the recalculated boxes.
  Form().Display().ShowWorksheet();
  ExpectBarsShowTheBoxes();
}

TEST_F(EnergyChartsTest, CaptionsComeFromTheLanguageFile) {
  // Before any language file is applied, the captions and labels are English.
  EXPECT_EQ(Cost()->Caption(), QStringLiteral("£ per year"));
  EXPECT_EQ(Loss()->Labels().front(), QStringLiteral("Walls"));
  for (const char* file : {"compn.lng", "compe.lng"}) {
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLanguageFile(Shipped(file).toStdString(), lines).ok);
    ASSERT_TRUE(Form().Language().ApplyLanguageLines(lines));
    // The fifth character of the file name picks the language: "compn.lng"[4] is 'n' (Dutch), and
    // "compe.lng"[4] is 'e' (English).
    const bool dutch = file[4] == 'n';
    EXPECT_EQ(Cost()->Caption(), dutch ? QStringLiteral("£ per jaar") : QStringLiteral("£ per year"));
    // Label indexes follow the bar order checked in ExpectBarsShowTheBoxes: standing charges are
    // cost bar 5, and thermal bridges are loss bar 6.
    EXPECT_EQ(Cost()->Labels().at(5), dutch ? QStringLiteral("Vastrecht") : QStringLiteral("Standing charges"));
    EXPECT_EQ(Loss()->Labels().at(6), dutch ? QStringLiteral("Thermische bruggen") : QStringLiteral("Thermal bridges"));
    // The title of group box Gb1104 must switch language along with the chart texts.
    EXPECT_EQ(Form().Find<QGroupBox>(ctl::kGb1104)->title(),
              dutch ? QStringLiteral("Warmteverlies per bouwdeel") : QStringLiteral("Heat loss by element"));
  }
}

TEST_F(EnergyChartsTest, TakeTheGroupBoxColourWithReadableText) {
  auto& configuration = static_cast<app::ConfigurationPage&>(*Form().Slots().configuration);
  const int group_colour = settings::ColourOptIndex(6);  // "6 Groupboxes"
  for (const std::uint32_t colour : {0x00402010u, 0x00E0F0FFu}) {  // dark blue, light cream ($00BBGGRR)
    // The colour is stored as a signed option value, and SetColors applies it before page 11 is
    // shown.
    Ws().Opts[group_colour] = static_cast<std::int32_t>(colour);
    configuration.SetColors();
    ShowPage(QStringLiteral("11"));
    const QColor background = app::QColorOf(colour);
    QChart* chart = Cost()->chart();
    EXPECT_EQ(chart->backgroundBrush().color(), background);
    // The text colour is read from the labels of the horizontal axis.
    const QColor text = chart->axes(Qt::Horizontal).front()->labelsBrush().color();
    // ReadableOn must give back the same colour, which means the chosen text colour already counts
    // as readable on this background.
    EXPECT_EQ(text, app::ReadableOn(background, text)) << "text stands out from the background";
    // The text and the background must lie on opposite sides of lightness 128: light text on the
    // dark colour, and dark text on the light one.
    EXPECT_NE(text.lightness() > 128, background.lightness() > 128);
  }
}

}  // namespace
}  // namespace wendrel::testing_gui
