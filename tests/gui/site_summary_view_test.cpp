// Files > Site summary…: a folder of data files with a row each, sorted by a
// heading, exported as CSV, opened by a double-click; the pressure tests each
// dwelling type needs; the list as a PDF and printed through the print
// dialog, which the script answers with a PDF file in place of a printer.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cstdlib>
#include <tuple>

#include "app/aids/site_summary_view.h"
#include "app/pages/reports_page.h"
#include "compliance/compliance_inputs.h"
#include "persistence/data_file.h"
#include "tests/gui/data_folder.h"
#include "worksheet/box_names.h"

namespace wendrel::testing_gui {
namespace {

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SiteSummaryViewTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartShippedExample();
  }
  app::SiteSummaryView& View() { return Form().SiteSummary(); }
  // WENDREL_SCREENSHOTS=DIR keeps a picture of `window` there, to look at.
  static void Picture(QWidget* window, const char* name) {
    const char* dir = std::getenv("WENDREL_SCREENSHOTS");
    if (dir == nullptr || *dir == '\0') return;
    window->grab().save(QString::fromUtf8(dir) + u'/' + QString::fromUtf8(name));
  }
  // A site folder of plots made from the example: its dwelling type and a
  // measured air permeability (0: not tested).
  QString MakeSite(std::initializer_list<std::tuple<const char*, const char*, double>> plots) {
    const QString site = AppDir() + QStringLiteral("site/");
    EXPECT_TRUE(QDir().mkpath(site));
    for (const auto& [name, type, q50] : plots) {
      Worksheet plot = Ws();
      plot.ProjData[compliance::kDwellingTypeRow].SetText(type);
      plot.Vals[box::kPressureTest] = q50;
      EXPECT_TRUE(WriteDataFile((site + QString::fromLatin1(name)).toStdString(), plot).ok);
    }
    return site;
  }
  void OpenSite(const QString& site, const char* file) {
    Dialogs().ExpectOpenFile(site + QString::fromLatin1(file));  // the folder of a file chosen
    Action("Mn00SiteSummary")->trigger();
    ASSERT_NE(View().Site(), nullptr);
  }
};

TEST_F(SiteSummaryViewTest, ListsEveryFileExportsAndOpens) {
  const QString site = AppDir() + QStringLiteral("site/");
  ASSERT_TRUE(QDir().mkpath(site));
  Worksheet plot = Ws();
  plot.Vals[300] = 200;
  ASSERT_TRUE(WriteDataFile((site + QStringLiteral("plot2.dbl")).toStdString(), plot).ok);
  ASSERT_TRUE(WriteDataFile((site + QStringLiteral("plot1.dbl")).toStdString(), Ws()).ok);
  ASSERT_TRUE(QFile::link(site + QStringLiteral("gone.dbl"), site + QStringLiteral("plot3.dbl")));
  OpenSite(site, "plot1.dbl");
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
  EXPECT_TRUE(text.startsWith(QStringLiteral("file,sap_rating,band,der,ter,pass,failed_checks,ter_der,")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("plot1.dbl,71.08,C,29.36,22.86,no,"))) << text.toStdString();

  // A double-click opens the plot (row 1 is plot2 now).
  emit table.cellDoubleClicked(1, 0);
  StartUp();
  EXPECT_EQ(Doc().DataFile, site + QStringLiteral("plot2.dbl"));
  EXPECT_EQ(Ws().Vals[300], 200);
}

// Below the list, per dwelling type: the tests needed, tested and still to
// test, and which plots; in Dutch with the Dutch window.
TEST_F(SiteSummaryViewTest, ShowsThePressureTestsOfEachDwellingTypeInBothLanguages) {
  const QString site = MakeSite({{"plot1.dbl", "Semi A", 6.5}, {"plot2.dbl", "semi a", 0}, {"plot3.dbl", "Flat", 0}});
  OpenSite(site, "plot1.dbl");
  const QString english = View().Site()->Tests()->toPlainText();
  for (const char* part : {"Air pressure tests", "Semi A", "2 plots, 1 tests needed, 1 tested, 0 still to test",
                           "tested: plot1.dbl", "not tested: plot2.dbl", "Flat",
                           "1 plots, 1 tests needed, 0 tested, 1 still to test", "not tested: plot3.dbl"})
    EXPECT_TRUE(english.contains(QString::fromUtf8(part))) << part << "\n" << english.toStdString();

  OpenWindow(kDutch);
  StartUp();
  Form().Find<QAbstractButton>(u"SpDutch")->click();
  OpenSite(site, "plot1.dbl");
  EXPECT_EQ(View().Site()->Table()->item(0, 5)->text(), QStringLiteral("voldoet niet"));
  const QString dutch = View().Site()->Tests()->toPlainText();
  for (const char* part : {"Luchtdichtheidsmetingen", "2 woningen, 1 metingen nodig, 1 gemeten, 0 nog te meten",
                           "niet gemeten: plot3.dbl"})
    EXPECT_TRUE(dutch.contains(QString::fromUtf8(part))) << part << "\n" << dutch.toStdString();
  EXPECT_EQ(View().Site()->Print()->text(), QStringLiteral("Afdrukken…"));
  Picture(View().Site(), "site-summary-nl.png");
}

// Print… asks the print dialog (the script prints to a PDF file), Cancel
// prints nothing; PDF… writes the same lines; both hold the list and the
// pressure tests.
TEST_F(SiteSummaryViewTest, PrintsAndWritesAPdfThroughTheDialogs) {
  const QString site = MakeSite({{"plot1.dbl", "Semi A", 6.5}, {"plot2.dbl", "Semi A", 0}});
  OpenSite(site, "plot1.dbl");
  const QStringList lines = View().SiteText();
  for (const char* part : {"plot1.dbl", "plot2.dbl", "29.36", "22.86", "2 plots, 1 tests needed"})
    EXPECT_TRUE(lines.join(u'\n').contains(QString::fromUtf8(part))) << part;

  const QString printed = AppDir() + QStringLiteral("printed.pdf");
  Dialogs().ExpectPrint(QString());
  View().Site()->Print()->click();
  EXPECT_FALSE(QFile::exists(printed));
  Dialogs().ExpectPrint(printed);
  View().Site()->Print()->click();
  EXPECT_EQ(Dialogs().Shown().back().kind, DialogKind::Print);
  EXPECT_EQ(Dialogs().Shown().back().text, QStringLiteral("Print the site summary"));
  EXPECT_TRUE(FileBytes(printed).startsWith("%PDF-"));

  const QString pdf = AppDir() + QStringLiteral("site");
  Dialogs().ExpectSaveFile(pdf);  // typed without an extension
  View().Site()->Pdf()->click();
  EXPECT_EQ(Dialogs().LastFileDialog().title, QStringLiteral("Save the site summary as"));
  EXPECT_TRUE(FileBytes(pdf + QStringLiteral(".pdf")).startsWith("%PDF-"));
  Dialogs().VerifyAllShown();
}

// The worksheet report's Print… on the Reports page, answered the same way.
TEST_F(SiteSummaryViewTest, TheWorksheetReportPrintsThroughThePrintDialog) {
  ShowPage(QStringLiteral("Reports"));
  Form().Find<QAbstractButton>(u"Bu1501")->click();
  auto* print = Form().Find<QAbstractButton>(u"Bu1504");
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->text(), QStringLiteral("Print…"));
  const QString printed = AppDir() + QStringLiteral("report.pdf");
  Dialogs().ExpectPrint(printed);
  print->click();
  EXPECT_EQ(Dialogs().Shown().back().text, QStringLiteral("Print the worksheet report"));
  EXPECT_TRUE(FileBytes(printed).startsWith("%PDF-"));
  Dialogs().VerifyAllShown();
}

}  // namespace
}  // namespace wendrel::testing_gui
