// Reports > Part L 2006 compliance: the check of the worksheet in a window
// of its own that follows every change, in either language.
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
}

}  // namespace
}  // namespace wendrel::testing_gui
