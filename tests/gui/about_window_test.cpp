// The About window and the debug tools "Set Tags" and "Set values".
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include "app/pages/about_window.h"
#include "app/pages/debug_tools.h"
#include "app/worksheet_view/worksheet_display.h"
#include "persistence/data_file.h"
#include "worksheet/box_names.h"
#include "tests/gui/data_folder.h"

namespace wendrel::testing_gui {
namespace {

class AboutTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    ShipAll();
    Ship({"compe.lng", "compn.lng", "About02e.txt", "About02n.txt", "About03e.txt", "About03n.txt",
          "About04e.txt", "About04n.txt"});
  }

  app::AboutWindow& About() { return static_cast<app::AboutWindow&>(*Form().Slots().about); }
  Worksheet& Ws() { return Form().Document().Ws(); }
  QString Shipped(const char* name) {
    QString text = QString::fromUtf8(FileBytes(DataDir() + QString::fromLatin1(name)));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (text.endsWith(u'\n')) text.chop(1);
    return text;
  }
  void Click(const char* button) { Form().Find<QToolButton>(QString::fromLatin1(button))->click(); }
};

TEST_F(AboutTest, WindowAsDesigned) {
  StartUp();
  app::AboutWindow& about = About();
  EXPECT_EQ(about.objectName(), QStringLiteral("FAbout"));
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About S.A.P."));
  EXPECT_EQ(about.size(), QSize(581, 476));
  QTabWidget* pages = about.PageControl1();
  ASSERT_EQ(pages->count(), 4);
  const char* const captions[] = {"Version", "Licence", "Medewerkers", "About S.A.P."};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(pages->tabText(i), QString::fromLatin1(captions[i]));
  EXPECT_EQ(pages->currentIndex(), 3);
  EXPECT_EQ(about.Memo(1)->toPlainText(),
            QStringLiteral(" Version:   11.01.1 \n Build:     140523\n Rel. Date: 2014 05 23"));
  auto* banner = about.findChild<QLabel*>(QStringLiteral("Im1801"));
  ASSERT_NE(banner, nullptr);
  ASSERT_FALSE(banner->pixmap().isNull());
  EXPECT_EQ(banner->pixmap().size(), QSize(800, 150));
}

TEST_F(AboutTest, HelpMenuShowsItBesideTheMainWindowAndBackHidesIt) {
  StartUp();
  EXPECT_FALSE(About().isVisible());
  Action("Mn00DoAbout")->trigger();
  EXPECT_TRUE(About().isVisible());
  EXPECT_EQ(About().pos(), Form().pos() + QPoint(63, 64));
  EXPECT_TRUE(Form().isEnabled());  // modeless
  auto* back = About().findChild<QAction*>(QStringLiteral("MnAbBack"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->text(), QStringLiteral("BackTo main"));
  back->trigger();
  EXPECT_FALSE(About().isVisible());
}

TEST_F(AboutTest, TextsFollowTheLanguage) {
  Worksheet dutch;
  ASSERT_TRUE(ReadDataFile(DataPath().toStdString(), dutch).ok);
  dutch.Opts[opt::kLanguage] = 1;
  ASSERT_TRUE(WriteDataFile(DataPath().toStdString(), dutch).ok);
  StartUp();
  EXPECT_EQ(About().Memo(2)->toPlainText(), Shipped("About02n.txt"));
  EXPECT_EQ(About().Memo(4)->toPlainText(), Shipped("About04n.txt"));
  Click("SpEnglish");
  EXPECT_EQ(About().Memo(2)->toPlainText(), Shipped("About02e.txt"));
  EXPECT_EQ(About().Memo(3)->toPlainText(), Shipped("About03e.txt"));
  EXPECT_EQ(About().Memo(4)->toPlainText(), Shipped("About04e.txt"));
}

TEST_F(AboutTest, MissingTextLeavesItsPageEmpty) {
  QFile::remove(DataDir() + QStringLiteral("About03e.txt"));
  StartUp();
  EXPECT_EQ(Form().Stage(), app::StartupStage::kDone);
  EXPECT_TRUE(About().Memo(3)->toPlainText().isEmpty());
  EXPECT_EQ(About().Memo(2)->toPlainText(), Shipped("About02e.txt"));
}

TEST_F(AboutTest, MemoColourReachesTheAboutPagesAtTheNextLanguageSwitch) {
  StartUp();
  const QColor before = About().Memo(2)->palette().color(QPalette::Base);
  Ws().Opts[82] = 0x00A0FF;
  auto& page = *Form().Slots().configuration;
  page.SetColors();
  ShowPage(QStringLiteral("Configuration"));
  for (auto [name, button] : {std::pair{"Lb1623", Qt::LeftButton}, std::pair{"Lb1625", Qt::RightButton}}) {
    QWidget* label = Form().Find<QWidget>(QString::fromLatin1(name));
    QTest::mousePress(label, button, Qt::NoModifier, QPoint(2, 2));
  }
  EXPECT_EQ(About().Memo(2)->palette().color(QPalette::Base), before);
  Click("SpDutch");
  for (int page_number = 1; page_number <= 4; ++page_number)
    EXPECT_EQ(About().Memo(page_number)->palette().color(QPalette::Base), QColor(0xFF, 0xA0, 0x00)) << page_number;
  // The window itself takes the forms' colour.
  EXPECT_EQ(About().centralWidget()->palette().color(QPalette::Window),
            Form().centralWidget()->palette().color(QPalette::Window));
}

TEST_F(AboutTest, SetTagsShowsEveryEditsPlaceAndTagUntilSetValues) {
  StartUp();
  Ws().Vals[1] = 12.5;
  Ws().ProjData[3].SetText("Main Street 1");
  Form().Project().SetProjectDims();
  Form().Display().ShowWorksheet();

  Action("Mn00Tags")->trigger();
  EXPECT_EQ(Edit("Ed0101")->text(), QStringLiteral("0101: 1"));
  EXPECT_EQ(Edit("Ed1403")->text(), QStringLiteral("1403: 3"));
  EXPECT_TRUE(Form().Display().TagMode);
  EXPECT_EQ(Form().Document().Modified(), 0);

  // A refresh only says so, once.
  Dialogs().ExpectMessage();
  Form().Display().ShowWorksheet();
  EXPECT_EQ(Dialogs().Shown().back().text, app::MesText(Msg::kCannotSaveOrShow) + QStringLiteral(" In Tagmode"));
  EXPECT_EQ(Edit("Ed0101")->text(), QStringLiteral("0101: 1"));

  // A value typed is stored and calculated; the screen keeps the tags.
  Dialogs().ExpectMessage();
  Type(Edit("Ed0102"), QStringLiteral("3"), Qt::Key_Return);
  EXPECT_EQ(Ws().Vals[box::kGroundFloorHeight], 3);
  EXPECT_EQ(Ws().Vals[box::kGroundFloorVolume], 37.5);
  EXPECT_EQ(Edit("Ed0101")->text(), QStringLiteral("0101: 1"));

  // Moving through the project fields keeps the project texts.
  ShowPage(QStringLiteral("Project"));
  Edit("Ed1403")->setFocus();
  Edit("Ed1404")->setFocus();
  EXPECT_EQ(Ws().ProjData[3].Text(), "Main Street 1");

  Action("Mn00Vals")->trigger();
  EXPECT_FALSE(Form().Display().TagMode);
  EXPECT_EQ(Edit("Ed0101")->text(), QStringLiteral("   12.50"));
  EXPECT_EQ(Edit("Ed1403")->text(), QStringLiteral("Main Street 1"));
}

}  // namespace
}  // namespace wendrel::testing_gui
