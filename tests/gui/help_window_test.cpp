// The Help window: F1 and Help > Help show the help file of the control in
// the interface language, read-only; in the editing mode chosen with "Edit
// page" the text can be typed into and saved back on the way out, without
// ever losing what was typed; its fonts can be changed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "app/pages/help_window.h"
#include "app/worksheet_view/input_cycle.h"
#include "rtf/rtf_reader.h"
#include "rtf/rtf_writer.h"
#include "tests/gui/data_folder.h"

namespace wendrel::testing_gui {
namespace {

// A help page of `lines` paragraphs, the first naming the file.
QByteArray HelpRtf(const QString& name, int lines = 3) {
  rtf::Document page;
  for (int i = 0; i < lines; ++i) {
    rtf::Paragraph paragraph;
    paragraph.runs.push_back({rtf::CharFormat{}, i == 0 ? "help " + name.toStdString() : "line"});
    page.paragraphs.push_back(paragraph);
  }
  return QByteArray::fromStdString(rtf::WriteRtf(page));
}

std::string SavedText(const QByteArray& bytes) {
  const rtf::ReadResult read = rtf::ReadRtf(bytes.toStdString());
  std::string text;
  for (const rtf::Paragraph& paragraph : read.document.paragraphs) text += rtf::PlainText(paragraph) + "|";
  return text;
}

class HelpTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    WriteMessages();
    ASSERT_TRUE(QDir().mkpath(DocsDir()));
    for (const char* name : {"E_012_Area.rtf", "N_012_Area.rtf", "E_013_Height.rtf"})
      PutFile(DocsDir() + QString::fromLatin1(name), HelpRtf(QString::fromLatin1(name)));
  }
  void TearDown() override {
    Help().hide();
    DataWindowTest::TearDown();
  }

  QString DocsDir() const { return AppDir() + QStringLiteral("docs/"); }
  app::HelpWindow& Help() { return dynamic_cast<app::HelpWindow&>(*Form().Slots().help); }
  QTextEdit* Memo() { return Help().Rm1901(); }
  QAction* HelpAction(const char* name) { return Help().findChild<QAction*>(QString::fromLatin1(name)); }

  // F1 in an input control of the main window, as the user presses it.
  void PressF1(const char* control) {
    auto* edit = Form().Find<QWidget>(QString::fromLatin1(control));
    ASSERT_NE(edit, nullptr);
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    ShowPage(app::PageOf(edit));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F1);
  }
  void TypeInHelp(const QString& text) {
    Memo()->setFocus();
    Memo()->moveCursor(QTextCursor::Start);
    QTest::keyClicks(Memo(), text);
  }
  // Another window becomes active, then the Help window again.
  void LeaveAndComeBack() {
    QEvent leave(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&Help(), &leave);
    QEvent come_back(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&Help(), &come_back);
  }
  void BackToMain() { HelpAction("MnHpQuit")->trigger(); }
  void EditPage() { HelpAction("MnHpEdit")->trigger(); }
};

TEST_F(HelpTest, TheWindowAsDesigned) {
  EXPECT_EQ(Help().objectName(), "FHelp");
  EXPECT_EQ(Help().windowTitle(), "Help for SAP");
  EXPECT_EQ(Help().width(), 810);
  EXPECT_FALSE(Help().windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(Help().windowFlags() & Qt::WindowMinMaxButtonsHint);
  EXPECT_EQ(Memo()->objectName(), "Rm1901");
  ASSERT_NE(HelpAction("MnHpFont"), nullptr);
  EXPECT_EQ(HelpAction("MnHpFont")->text(), "Fonts");
  ASSERT_NE(HelpAction("MnHpQuit"), nullptr);
  EXPECT_EQ(HelpAction("MnHpQuit")->text(), "BackToMain");
  ASSERT_NE(HelpAction("MnHpEdit"), nullptr);
  EXPECT_EQ(HelpAction("MnHpEdit")->text(), "Edit page");
  EXPECT_TRUE(HelpAction("MnHpEdit")->isCheckable());
  EXPECT_TRUE(Memo()->isReadOnly());
  EXPECT_FALSE(Help().isVisible());
}

struct TopicCase {
  const char* name;
  std::int32_t language;
  const char* file;  // under docs/
};

class HelpTopicTest : public HelpTest, public ::testing::WithParamInterface<TopicCase> {};

TEST_P(HelpTopicTest, F1ShowsTheHelpFileOfTheControlInTheLanguage) {
  Ws().Opts[opt::kLanguage] = GetParam().language;
  PressF1("Ed0101");
  const QString file = DocsDir() + QString::fromLatin1(GetParam().file);
  EXPECT_TRUE(Help().isVisible());
  EXPECT_EQ(Help().HelpFile, file);
  EXPECT_EQ(Help().windowTitle(), "help " + QString::fromLatin1(GetParam().file)) << "the page's title, not its path";
  EXPECT_EQ(Memo()->document()->begin().text(), "help " + QString::fromLatin1(GetParam().file));
  EXPECT_EQ(Help().pos(), Form().pos() + QPoint(63, 64));
  EXPECT_EQ(Memo()->palette().color(QPalette::Base), QColor(0xB9, 0xD1, 0xEA));
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpTopicTest,
                         ::testing::Values(TopicCase{"English", 0, "E_012_Area.rtf"},
                                           TopicCase{"Dutch", 1, "N_012_Area.rtf"},
                                           TopicCase{"OtherSettingKeepsTheKeyword", 2, "E_012_Area.rtf"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(HelpTest, HelpMenuShowsTheControlLastTypedIntoOrKeepsTheText) {
  Form().Input().HelpTopic = QStringLiteral("E_013_Height.rtf");
  Action("Mn00DoHelp")->trigger();
  EXPECT_EQ(Help().HelpFile, DocsDir() + "E_013_Height.rtf");
  Form().Input().HelpTopic.clear();
  Action("Mn00DoHelp")->trigger();
  EXPECT_EQ(Memo()->document()->begin().text(), "help E_013_Height.rtf");
}

// F1 in any box of the worksheet pages opens a shipped help page (a box
// without one of its own, a solar flux or a fuel price, its page's); Help >
// Help opens the page of the worksheet tab that shows.
TEST_F(HelpTest, F1OnEveryWorksheetBoxAndHelpMenuOnEveryTabOpenAShippedPage) {
  const QString shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/docs/");
  int boxes = 0;
  for (QObject* component : Form().Components().InOrder()) {
    auto* edit = qobject_cast<QLineEdit*>(component);
    if (edit == nullptr || app::ClassOf(edit) != u"TEdit" || app::WorksheetPageOf(edit) == 0) continue;
    int key = app::vk::kF1;
    Form().Input().KeyPressed(edit, key);
    const QString topic = Form().Input().HelpTopic;
    EXPECT_TRUE(QFileInfo::exists(shipped + topic)) << edit->objectName().toStdString() << ": " << topic.toStdString();
    ++boxes;
  }
  EXPECT_GT(boxes, 200);
  Help().hide();

  const std::pair<const char*, const char*> tabs[] = {{"6", "E_060_Solar Gains.rtf"},
                                                      {"10", "E_120_Total energy use and costs.rtf"},
                                                      {"13", "E_150_Solar Panels AppH.rtf"}};
  for (const auto& [tab, file] : tabs) {
    SCOPED_TRACE(tab);
    ShowPage(QString::fromLatin1(tab));
    Action("Mn00DoHelp")->trigger();
    EXPECT_EQ(Help().HelpFile, DocsDir() + QString::fromLatin1(file));
    EXPECT_EQ(Help().windowTitle(), QFileInfo(QString::fromLatin1(file)).completeBaseName()) << "not shipped here";
  }
}

TEST_F(HelpTest, AMissingFileShowsCannotFindWithTheFullPath) {
  QFile::remove(DocsDir() + QStringLiteral("E_012_Area.rtf"));
  PressF1("Ed0101");
  EXPECT_EQ(Memo()->toPlainText(), "Cannot find: " + DocsDir() + "E_012_Area.rtf");
  EXPECT_EQ(Help().windowTitle(), "E_012_Area");
}

TEST_F(HelpTest, TheHeightFollowsTheLinesUpTo600) {
  struct Case {
    int lines;
    int height;
  };
  for (const Case& c : {Case{1, 96}, Case{3, 160}, Case{16, 576}, Case{17, 600}, Case{30, 600}}) {
    SCOPED_TRACE(c.lines);
    PutFile(DocsDir() + QStringLiteral("E_012_Area.rtf"), HelpRtf(QStringLiteral("x"), c.lines));
    PressF1("Ed0101");
    EXPECT_EQ(Help().height(), c.height);
  }
}

TEST_F(HelpTest, LineBreaksInsideAParagraphCountAsLines) {
  PutFile(DocsDir() + QStringLiteral("E_012_Area.rtf"), "{\\rtf1 one\\line two\\line three}");
  PressF1("Ed0101");
  EXPECT_EQ(Help().height(), 160);
}

TEST_F(HelpTest, BackToMainAfterTypingAsksAndYesOverwritesNoKeepsTheFile) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    const QString file = DocsDir() + QStringLiteral("E_012_Area.rtf");
    const QByteArray before = FileBytes(file);
    PressF1("Ed0101");
    EditPage();
    TypeInHelp(QStringLiteral("Typed "));
    EXPECT_TRUE(Help().HelpModified);
    Dialogs().ExpectQuestion(yes);
    BackToMain();
    EXPECT_EQ(Dialogs().Shown().back().text, "Save changes?");
    EXPECT_FALSE(Help().isVisible());
    if (yes) {
      EXPECT_EQ(SavedText(FileBytes(file)), "Typed help E_012_Area.rtf|line|line|");
      // Replaced in one step: nothing is left beside the file.
      EXPECT_EQ(QDir(DocsDir()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    } else {
      EXPECT_EQ(FileBytes(file), before);
    }
  }
}

// A help page once took every key typed into it, and closing asked "Save
// the changes?": one keystroke and a Yes overwrote the shipped page.
TEST_F(HelpTest, APageIsReadOnlyUntilEditPageIsChosen) {
  const QString file = DocsDir() + QStringLiteral("E_012_Area.rtf");
  const QByteArray before = FileBytes(file);
  PressF1("Ed0101");
  const QString title = Help().windowTitle();
  EXPECT_TRUE(Memo()->isReadOnly());
  EXPECT_FALSE(HelpAction("MnHpEdit")->isChecked());
  TypeInHelp(QStringLiteral("Typed "));
  QTest::keyClick(Memo(), Qt::Key_Delete);
  QTest::keyClick(Memo(), Qt::Key_Return);
  EXPECT_EQ(Memo()->document()->begin().text(), "help E_012_Area.rtf") << "typing changes nothing";
  EXPECT_FALSE(Help().HelpModified);
  BackToMain();  // no question announced: none may come
  Help().close();
  EXPECT_FALSE(Help().isVisible());
  EXPECT_EQ(FileBytes(file), before);

  // The mode is chosen, and shown: the check, the title, the page editable.
  PressF1("Ed0101");
  EditPage();
  EXPECT_TRUE(HelpAction("MnHpEdit")->isChecked());
  EXPECT_FALSE(Memo()->isReadOnly());
  EXPECT_EQ(Help().windowTitle(), title + QStringLiteral(" - editing"));
  TypeInHelp(QStringLiteral("Draft "));
  // Leaving the mode offers the typed text; No brings back the page as saved.
  Dialogs().ExpectQuestion(false);
  EditPage();
  EXPECT_EQ(LastShown(), "Save changes?");
  EXPECT_TRUE(Memo()->isReadOnly());
  EXPECT_EQ(Help().windowTitle(), title);
  EXPECT_EQ(Memo()->document()->begin().text(), "help E_012_Area.rtf");
  EXPECT_EQ(FileBytes(file), before);
  BackToMain();

  // The next showing is read-only again, even after editing was left on.
  PressF1("Ed0101");
  EditPage();
  BackToMain();
  PressF1("Ed0101");
  EXPECT_TRUE(Memo()->isReadOnly());
  EXPECT_FALSE(HelpAction("MnHpEdit")->isChecked());
}

TEST_F(HelpTest, AFontChangeAloneDoesNotAsk) {
  PressF1("Ed0101");
  QTextCursor select(Memo()->document());
  select.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  Memo()->setTextCursor(select);
  Dialogs().ExpectFont(QFont(QStringLiteral("Courier New"), 20));
  HelpAction("MnHpFont")->trigger();

  const QTextCharFormat changed = Memo()->document()->begin().begin().fragment().charFormat();
  EXPECT_EQ(changed.fontFamilies().toStringList().value(0), "Courier New");
  EXPECT_DOUBLE_EQ(changed.fontPointSize(), 20.0);
  EXPECT_FALSE(Help().HelpModified);
  BackToMain();  // no question announced: none may come
  EXPECT_FALSE(Help().isVisible());
}

TEST_F(HelpTest, CancelledFontDialogChangesNothing) {
  PressF1("Ed0101");
  Memo()->selectAll();
  const QString before = Memo()->toHtml();
  Dialogs().ExpectFont(std::nullopt);
  HelpAction("MnHpFont")->trigger();
  EXPECT_EQ(Memo()->toHtml(), before);
}

// Coming back to the window used to load the file again, throwing away what
// had been typed.
TEST_F(HelpTest, TypedTextSurvivesLeavingTheWindowAndComingBack) {
  PressF1("Ed0101");
  EditPage();
  TypeInHelp(QStringLiteral("Not saved yet "));
  Form().activateWindow();
  LeaveAndComeBack();
  EXPECT_EQ(Memo()->document()->begin().text(), "Not saved yet help E_012_Area.rtf");
  EXPECT_TRUE(Help().HelpModified);

  // With nothing typed, coming back shows the file as it is now.
  Dialogs().ExpectQuestion(false);
  BackToMain();
  PressF1("Ed0101");
  PutFile(DocsDir() + QStringLiteral("E_012_Area.rtf"), HelpRtf(QStringLiteral("changed on disk")));
  LeaveAndComeBack();
  EXPECT_EQ(Memo()->document()->begin().text(), "help changed on disk");
}

TEST_F(HelpTest, AnotherTopicOffersToSaveWhatWasTyped) {
  PressF1("Ed0101");
  EditPage();
  TypeInHelp(QStringLiteral("Area note "));
  Dialogs().ExpectQuestion(true);
  PressF1("Ed0102");
  EXPECT_EQ(Help().HelpFile, DocsDir() + "E_013_Height.rtf");
  EXPECT_EQ(Memo()->document()->begin().text(), "help E_013_Height.rtf");
  EXPECT_EQ(SavedText(FileBytes(DocsDir() + QStringLiteral("E_012_Area.rtf"))),
            "Area note help E_012_Area.rtf|line|line|");
}

// A help text that could not be written used to vanish with the window.
TEST_F(HelpTest, AFailedSaveSaysWhyAndKeepsTheWindowWithTheText) {
  const QString file = DocsDir() + QStringLiteral("E_012_Area.rtf");
  PressF1("Ed0101");
  EditPage();
  TypeInHelp(QStringLiteral("Precious "));
  ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
  const QByteArray before = FileBytes(file);
  Dialogs().ExpectQuestion(true);
  Dialogs().ExpectMessage();
  BackToMain();
  const QString message = Dialogs().Shown().back().text;
  EXPECT_TRUE(message.startsWith("Cannot save " + file + ": ")) << message.toStdString();
  EXPECT_GT(message.size(), QString("Cannot save " + file + ": ").size()) << "with the reason";
  EXPECT_TRUE(Help().isVisible());
  EXPECT_TRUE(Help().HelpModified);
  EXPECT_EQ(Memo()->document()->begin().text(), "Precious help E_012_Area.rtf");
  EXPECT_EQ(FileBytes(file), before);

  // Once the file may be written again, the next try saves.
  ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
  Dialogs().ExpectQuestion(true);
  BackToMain();
  EXPECT_EQ(SavedText(FileBytes(file)), "Precious help E_012_Area.rtf|line|line|");
}

TEST_F(HelpTest, ClosingTheWindowIsBackToMain) {
  PressF1("Ed0101");
  EditPage();
  TypeInHelp(QStringLiteral("x"));
  Dialogs().ExpectQuestion(false);
  Help().close();
  EXPECT_FALSE(Help().isVisible());
}

TEST_F(HelpTest, TheHelpWindowJoinsTheLanguageFile) {
  const std::vector<std::string> lines = Form().Language().LanguageLines();
  for (const char* line : {"FHelp.MnHpFont:TMenuItem;Fonts", "FHelp.MnHpQuit:TMenuItem;BackToMain",
                           "FHelp.MnHpEdit:TMenuItem;Edit page"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

}  // namespace
}  // namespace wendrel::testing_gui
