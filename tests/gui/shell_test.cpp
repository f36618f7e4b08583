// The application shell: the deferred start-up tick by tick, the status bar,
// and every way of quitting.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "app/frame/status_bar.h"
#include "language/messages.h"
#include "persistence/data_file.h"
#include "tests/gui/window_fixture.h"
#include "worksheet/worksheet.h"

namespace wendrel::testing_gui {
namespace {

class ShellTest : public WindowTest {
 protected:
  // All quit tests write, read back and compare against this one file, so a changed folder or file
  // name must also change the expected "Save the changes to sapdata.dbl?" text.
  QString DataPath() { return AppDir() + QStringLiteral("data/sapdata.dbl"); }
  void WriteDataFile(const Worksheet& ws) {
    ASSERT_TRUE(QDir().mkpath(AppDir() + QStringLiteral("data")));
    ASSERT_TRUE(wendrel::WriteDataFile(DataPath().toStdString(), ws).ok);
  }
  // The stage is read as an int: 0 before the first tick, then 1, 2 and 3, and it stays at 3 on
  // later ticks.
  int TimerTag() { return static_cast<int>(Form().Stage()); }
  // 1 while the notice label is blinking, 0 once the third tick has stopped it.
  int FTimerTag() { return Form().NoticeBlinking() ? 1 : 0; }
  app::StatusBar& Status() { return *Form().Status(); }
};

TEST_F(ShellTest, StartUpRunsTickByTick) {
  Worksheet file;
  file.Vals[1] = 48.5;
  file.Vals[13] = 999;  // a stored computed box: shown as stored, not recalculated
  file.Opts[37] = 2;
  WriteDataFile(file);
  // The notice timer is started here so that the checks further down can see the third stage stop
  // it.
  Form().NoticeTimer()->start();
  QLabel* notice = Label("Lb0002");
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(TimerTag(), 0);
  EXPECT_EQ(Form().Document().DataFile, DataPath());

  Form().StartupTick();  // 1: only the clock
  EXPECT_EQ(TimerTag(), 1);
  EXPECT_FALSE(Status().PanelText(2).isEmpty());
  EXPECT_TRUE(Status().PanelText(1).isEmpty());
  Form().BlinkNotice();
  EXPECT_FALSE(notice->isVisible()) << "the notice blinks";
  Form().BlinkNotice();
  EXPECT_TRUE(notice->isVisible());

  Form().StartupTick();  // 2: the data file is read, not yet shown
  EXPECT_EQ(TimerTag(), 2);
  EXPECT_EQ(Status().PanelText(1), QStringLiteral("Data from: ") + DataPath());
  EXPECT_EQ(Ws(), file);
  EXPECT_EQ(Edit("Ed0101")->text(), QString());

  // Typing before the sheet is shown already counts as a change; the third tick then resets
  // Modified to 0.
  Type(Edit("Ed0104"), QStringLiteral("3"), Qt::Key_Return);  // the user may already type
  ASSERT_EQ(Doc().Modified(), 1);
  // The message must be expected before the third tick, because that tick is the one that looks
  // for the language file.
  Dialogs().ExpectMessage();  // this folder has no language file: reported, the start-up goes on
  Form().StartupTick();  // 3: everything is shown, Modified cleared
  EXPECT_EQ(TimerTag(), 3);
  EXPECT_EQ(FTimerTag(), 0);
  EXPECT_FALSE(notice->isVisible());
  EXPECT_EQ(Edit("Ed0101")->text(), QStringLiteral("   48.50"));
  EXPECT_EQ(Combo("Cb1301")->currentIndex(), 2);
  EXPECT_EQ(Doc().Modified(), 0);

  Form().BlinkNotice();
  EXPECT_FALSE(Form().NoticeTimer()->isActive()) << "FTimer stops for good";
  EXPECT_FALSE(notice->isVisible());

  // Once the stage is 3, a tick only refreshes the clock, so this change is not shown and the box
  // keeps 48.50.
  Ws().Vals[1] = 1;
  Form().StartupTick();  // 3 and later: only the clock
  EXPECT_EQ(TimerTag(), 3);
  EXPECT_EQ(Edit("Ed0101")->text(), QStringLiteral("   48.50"));
}

// Every pair fits two rules: the page control is the window width minus 64 (1000 gives 936, 149
// gives 85), and each shared panel is (width − 150) / 2, rounded down and never below 0 (1014
// gives 432, 151 gives 0). The third panel stays at 50 throughout.
TEST_F(ShellTest, StatusBarWidthsFollowTheWindowWidth) {
  struct Case {
    int width;
    int shared_panel;
    int page_control;
  };
  for (const Case& c : {Case{1000, 425, 936}, Case{149, 0, 85}, Case{151, 0, 87}, Case{1014, 432, 950}}) {
    SCOPED_TRACE(c.width);
    Form().resize(c.width, 700);
    // A zero wait lets the pending resize event run before any width is read.
    QTest::qWait(0);
    ASSERT_EQ(Form().width(), c.width);
    EXPECT_EQ(Status().PanelWidth(0), c.shared_panel);
    EXPECT_EQ(Status().PanelWidth(1), c.shared_panel);
    EXPECT_EQ(Status().PanelWidth(2), 50);
    EXPECT_EQ(Form().Pages()->width(), c.page_control);
  }
}

TEST_F(ShellTest, MouseOverTheBackgroundClearsTheNoticePanel) {
  for (const char* over : {"Lb0001", "Lb0002"}) {
    SCOPED_TRACE(over);
    Status().SetPanelText(0, QStringLiteral("data/compe.lng"));
    Status().SetPanelText(1, QStringLiteral("Data from: x"));
    auto* label = Form().Find<QWidget>(QString::fromLatin1(over));
    // The pointer starts at a corner so that the move to the centre is a real move and is
    // delivered.
    QTest::mouseMove(label, QPoint(1, 1));
    QTest::mouseMove(label, label->rect().center());
    EXPECT_TRUE(Status().PanelText(0).isEmpty());
    // Only the notice panel is cleared; the data-source panel keeps its text.
    EXPECT_FALSE(Status().PanelText(1).isEmpty());
  }
}

// Unchanged, quitting asks "Quit?"; with unsaved changes it asks only the
// one question naming the file, with Save, Don't save and Cancel.
struct QuitCase {
  const char* name;
  const char* trigger;  // menu item, or "close box"
  bool modified;
  // Used only when modified is false; for modified cases it is ignored.
  bool quit_yes;                 // the answer to "Quit?" (unchanged)
  // Used only when modified is true.
  app::SaveChoice save_answer;   // the answer about the changes (changed)
  bool ends;
  bool saves;
};
// Lets gtest print the case name instead of the raw bytes of the struct.
void PrintTo(const QuitCase& c, std::ostream* out) { *out << c.name; }

class QuitTest : public ShellTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitTest, AsksThenEndsAndSavesOnlyWhenTold) {
  const QuitCase& c = GetParam();
  SetLanguageMessage(11, "Quit?");
  SetLanguageMessage(12, "Save changes?");
  // The file on disk holds 0 in box 1, so finding 33 there afterwards proves that a save happened.
  WriteDataFile(Worksheet{});
  Ws().Vals[1] = 33;
  if (c.modified) {
    Doc().MarkModified();
  } else {
    Doc().MarkUnmodified();
  }
  if (c.modified) {
    Dialogs().ExpectSaveChanges(c.save_answer);
  } else {
    Dialogs().ExpectQuestion(c.quit_yes);
  }

  if (std::string(c.trigger) == "close box") {
    Form().close();
  } else {
    Action(c.trigger)->trigger();
  }

  // Every path shows exactly one dialog; a changed sheet never asks "Quit?" as well.
  ASSERT_EQ(Dialogs().Shown().size(), 1u) << "one question";
  EXPECT_EQ(Dialogs().Shown()[0].text,
            c.modified ? QStringLiteral("Save the changes to sapdata.dbl?") : QStringLiteral("Quit?"));
  EXPECT_EQ(Form().Terminating(), c.ends);
  // Quitting hides the window; a refusal or Cancel leaves it shown.
  EXPECT_EQ(Form().isVisible(), !c.ends);
  Worksheet on_disk;
  ASSERT_TRUE(ReadDataFile(DataPath().toStdString(), on_disk).ok);
  EXPECT_EQ(on_disk.Vals[1], c.saves ? 33 : 0);
  // The data in memory stays at 33 whether the program saves, discards or cancels.
  EXPECT_EQ(Ws().Vals[1], 33) << "data stays intact";
}

// Each test is named after the case's name field.
INSTANTIATE_TEST_SUITE_P(
    Paths, QuitTest,
    ::testing::Values(
        QuitCase{"UnchangedYes", "Mn00Quit", false, true, app::SaveChoice::kCancel, true, false},
        QuitCase{"UnchangedNo", "Mn00Quit", false, false, app::SaveChoice::kCancel, false, false},
        QuitCase{"ChangedDontSave", "Mn00Quit", true, false, app::SaveChoice::kDontSave, true, false},
        QuitCase{"ChangedSave", "Mn00QuitMain", true, false, app::SaveChoice::kSave, true, true},
        QuitCase{"ChangedCancel", "Mn00QuitMain", true, false, app::SaveChoice::kCancel, false, false},
        QuitCase{"CloseBoxCancel", "close box", true, false, app::SaveChoice::kCancel, false, false},
        QuitCase{"CloseBoxSave", "close box", true, false, app::SaveChoice::kSave, true, true}),
    [](const auto& p) { return std::string(p.param.name); });

// None of these menu items shows a dialog here, ends the program or writes the file, which stays
// an empty worksheet.
TEST_F(ShellTest, LaterMenuItemsAskNothingAndChangeNothing) {
  WriteDataFile(Worksheet{});
  Ws().Vals[1] = 5;
  for (const char* item : {"Mn00DoHelp", "Mn00DoAbout", "Mn00Tags", "Mn00Vals"}) {
    SCOPED_TRACE(item);
    Action(item)->trigger();
    EXPECT_FALSE(Form().Terminating());
  }
  Worksheet on_disk;
  ASSERT_TRUE(ReadDataFile(DataPath().toStdString(), on_disk).ok);
  EXPECT_EQ(on_disk, Worksheet{});
}

}  // namespace
}  // namespace wendrel::testing_gui
