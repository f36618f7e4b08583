// Reports > Part L 2006 compliance and Files > Site summary…: the check of
// the worksheet in a window of its own that follows every change, in either
// language, and a folder of data files with a row each, exported as CSV and
// opened by a double-click.
#include <QAbstractButton>
#include <QAction>
#include <cstdlib>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/aids/compliance_view.h"
#include "persistence/data_file.h"
#include "tests/gui/data_folder.h"
#include "worksheet/box_names.h"

namespace wendrel::testing_gui {
namespace {

class ComplianceViewTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartShippedExample();
  }
  app::ComplianceView& View() { return Form().Compliance(); }
  // WENDREL_SCREENSHOTS=DIR keeps a picture of `window` there, to look at.
  static void Picture(QWidget* window, const char* name) {
    const char* dir = std::getenv("WENDREL_SCREENSHOTS");
    if (dir == nullptr || *dir == '\0') return;
    window->grab().save(QString::fromUtf8(dir) + u'/' + QString::fromUtf8(name));
  }
  QString Shown() { return View().Window()->Text()->toPlainText(); }
};

TEST_F(ComplianceViewTest, ShowsTerDerVerdictAndChecksAndFollowsChanges) {
  Action("Mn00Compliance")->trigger();
  ASSERT_NE(View().Window(), nullptr);
  EXPECT_TRUE(View().Window()->isVisible());
  for (const char* part : {"Mains gas", "22.86", "29.36", "fails, excess emissions 6.50 kg/m²", "Floors, average U"})
    EXPECT_TRUE(Shown().contains(QString::fromUtf8(part))) << part << "\n" << Shown().toStdString();
  EXPECT_FALSE(Shown().contains(QStringLiteral("Worksheet of the notional dwelling")));
  Picture(View().Window(), "compliance-en.png");
  View().Window()->ShowNotional()->setChecked(true);
  EXPECT_TRUE(Shown().contains(QStringLiteral("Worksheet of the notional dwelling")));

  // A better boiler, typed on page 7's table row as a change of the worksheet:
  // the view follows the recalculation.
  Doc().Change([](Worksheet& ws) { ws.Vals[300] = 200; }, app::ModifiedMark::kKeep);
  EXPECT_TRUE(Shown().contains(QStringLiteral("passes"))) << Shown().toStdString();
}

TEST_F(ComplianceViewTest, SpeaksDutchWithTheDutchWindow) {
  OpenWindow(kDutch);
  StartUp();
  Form().Find<QAbstractButton>(u"SpDutch")->click();
  Action("Mn00Compliance")->trigger();
  for (const char* part : {"Aardgas", "Brandstoffactor", "22,86", "voldoet niet", "Referentiewoning"})
    EXPECT_TRUE(Shown().contains(QString::fromUtf8(part))) << part << "\n" << Shown().toStdString();
  Picture(View().Window(), "compliance-nl.png");
  // The site summary in Dutch, of the example's own folder.
  Dialogs().ExpectOpenFile(DataDir() + QStringLiteral("sapdata.dbl"));
  Action("Mn00SiteSummary")->trigger();
  ASSERT_NE(View().Site(), nullptr);
  EXPECT_EQ(View().Site()->Table()->item(0, 5)->text(), QStringLiteral("voldoet niet"));
  Picture(View().Site(), "site-summary-nl.png");
}

TEST_F(ComplianceViewTest, SiteSummaryListsEveryFileExportsAndOpens) {
  const QString site = AppDir() + QStringLiteral("site/");
  ASSERT_TRUE(QDir().mkpath(site));
  Worksheet plot = Ws();
  plot.Vals[300] = 200;
  ASSERT_TRUE(WriteDataFile((site + QStringLiteral("plot2.dbl")).toStdString(), plot).ok);
  ASSERT_TRUE(WriteDataFile((site + QStringLiteral("plot1.dbl")).toStdString(), Ws()).ok);
  ASSERT_TRUE(QFile::link(site + QStringLiteral("gone.dbl"), site + QStringLiteral("plot3.dbl")));
  Dialogs().ExpectOpenFile(site + QStringLiteral("plot1.dbl"));  // the folder of a file chosen
  Action("Mn00SiteSummary")->trigger();
  ASSERT_NE(View().Site(), nullptr);
  QTableWidget& table = *View().Site()->Table();
  ASSERT_EQ(table.rowCount(), 3);
  EXPECT_EQ(table.item(0, 0)->text(), QStringLiteral("plot1.dbl"));
  EXPECT_EQ(table.item(0, 5)->text(), QStringLiteral("fails"));
  EXPECT_EQ(table.item(1, 5)->text(), QStringLiteral("passes"));
  EXPECT_TRUE(table.item(2, 6)->text().startsWith(QStringLiteral("not readable: ")));
  // Sorted by DER, the plot with the better boiler comes before the other
  // (the unreadable file, without a DER, before both).
  table.sortByColumn(3, Qt::AscendingOrder);
  Picture(View().Site(), "site-summary-en.png");
  EXPECT_EQ(table.item(0, 0)->text(), QStringLiteral("plot3.dbl"));
  EXPECT_EQ(table.item(1, 0)->text(), QStringLiteral("plot2.dbl"));
  EXPECT_EQ(table.item(2, 0)->text(), QStringLiteral("plot1.dbl"));

  const QString csv = AppDir() + QStringLiteral("site.csv");
  Dialogs().ExpectSaveFile(csv);
  View().Site()->Export()->click();
  QFile written(csv);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(written.readAll());
  EXPECT_TRUE(text.startsWith(QStringLiteral("file,sap_rating,band,der,ter,pass,failed_checks"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("plot1.dbl,71.08,C,29.36,22.86,no,"))) << text.toStdString();

  // A double-click opens the plot (row 1 is plot2 now).
  emit table.cellDoubleClicked(1, 0);
  StartUp();
  EXPECT_EQ(Doc().DataFile, site + QStringLiteral("plot2.dbl"));
  EXPECT_EQ(Ws().Vals[300], 200);
}

}  // namespace
}  // namespace wendrel::testing_gui
