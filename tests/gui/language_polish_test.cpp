// The window's own texts follow the interface language: the page tabs, the
// texts the window composes itself (prompts, notices, questions), Qt's own
// dialog parts, and the EN and NL buttons that show which language is on.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

#include "app/worksheet_view/held_values.h"
#include "app/language/qt_translations.h"
#include "language/lang_file.h"
#include "language/message_ids.h"
#include "tests/gui/window_fixture.h"
#include "worksheet/worksheet.h"

namespace wendrel::testing_gui {
namespace {

// The shipped files, placed beside the test program by the build.
QString Shipped(const QString& name) { return QCoreApplication::applicationDirPath() + QStringLiteral("/data/") + name; }

// Fixture that copies the two shipped language files into a data folder under AppDir() before each
// test, so the EN and NL buttons have files to load from there.
class LanguagePolishTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Each file must already sit beside the test program; the ASSERT ends SetUp at once if the
    // build has not placed it. QFile::copy does not overwrite, so a copy fails if the file is
    // already in AppDir()'s data folder.
    for (const char* name : {"compe.lng", "compn.lng"}) {
      const QString file = QString::fromLatin1(name);
      ASSERT_TRUE(QFile::exists(Shipped(file))) << "build the resources first";
      // mkpath also returns true when the folder already exists, so the second pass through the
      // loop passes this check.
      ASSERT_TRUE(QDir().mkpath(AppDir() + QStringLiteral("data")));
      ASSERT_TRUE(QFile::copy(Shipped(file), AppDir() + QStringLiteral("data/") + file));
    }
  }

  // EXPECT rather than ASSERT because ASSERT cannot be used in a function that returns a value. A
  // missing button is recorded as a failure and null is returned, which Click then skips.
  QAbstractButton* Button(const char* name) {
    auto* button = Form().Find<QAbstractButton>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
  }
  void Click(const char* name) {
    if (QAbstractButton* button = Button(name)) QTest::mouseClick(button, Qt::LeftButton);
  }
  // Looks up the tab by the page's object name inside the tab widget "PControl". If either is
  // missing it records a failure and returns an empty string, so the caller's comparison fails
  // instead of dereferencing null.
  QString TabText(const char* sheet) {
    auto* pages = Form().Find<QTabWidget>(u"PControl");
    QWidget* page = Form().Find<QWidget>(QString::fromLatin1(sheet));
    if (pages == nullptr || page == nullptr) {
      ADD_FAILURE() << "no page control or no " << sheet;
      return {};
    }
    return pages->tabText(pages->indexOf(page));
  }
  // The label's page is shown first, so the right click lands on a visible widget. Any dialog it
  // opens must already be queued through Dialogs().
  void RightClick(const char* label) {
    QLabel* widget = Label(label);
    ASSERT_NE(widget, nullptr);
    ShowPage(app::PageOf(widget));
    QTest::mouseClick(widget, Qt::RightButton);
  }
};

TEST_F(LanguagePolishTest, ThePageTabsFollowTheLanguage) {
  struct Step {
    const char* button;
    const char* project;
    const char* reports;
    const char* configuration;
  };
  // English comes last, so the window is left in English. "Project" is the same word in both
  // languages, so only the Reports and Configuration tabs prove that a switch happened.
  for (const Step& step : {Step{"SpDutch", "Project", "Rapport", "Instellingen"},
                           Step{"SpEnglish", "Project", "Reports", "Configuration"}}) {
    SCOPED_TRACE(step.button);
    Click(step.button);
    EXPECT_EQ(TabText("Ts14"), QString::fromUtf8(step.project));
    EXPECT_EQ(TabText("Ts15"), QString::fromUtf8(step.reports));
    EXPECT_EQ(TabText("Ts16"), QString::fromUtf8(step.configuration));
  }
  // The worksheet pages keep their numbers.
  EXPECT_EQ(TabText("Ts03"), QStringLiteral("3"));
}

TEST_F(LanguagePolishTest, GenerateWritesThePageTabs) {
  Click("SpDutch");
  // The generated lines take the form "Form1.<name>:<class>;<text>". The Dutch tab captions must
  // appear verbatim among them.
  const std::vector<std::string> lines = Form().Language().LanguageLines();
  for (const char* line : {"Form1.Ts15:TTabSheet;Rapport", "Form1.Ts16:TTabSheet;Instellingen"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

// Texts the window composes itself read Dutch under Dutch, and English again
// after the switch back.
TEST_F(LanguagePolishTest, TheWindowsOwnTextsFollowTheLanguage) {
  struct Step {
    const char* button;
    const char* prompt;
    const char* not_a_number;
    const char* tag_mode;
    const char* rating;
    const char* flux;
  };
  const Step steps[] = {
      {"SpDutch", "Nieuwe waarde voor de temperatuurfactor voor het opgegeven verlies (vak 89):",
       "\"x\" is geen getal; de temperatuurfactor voor het opgegeven verlies (vak 89) blijft ongewijzigd.",
       " in tagmodus", "Klasse: ", "Standaardwaarden terugzetten?"},
      {"SpEnglish", "Enter the temperature factor for the declared loss (box 89):",
       "\"x\" is not a number; the temperature factor for the declared loss (box 89) is left as it was.",
       " In Tagmode", "Rating is: ", "Sure to reset to default values?"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.button);
    Click(step.button);

    // The answers are queued before the click. The prompt receives "x", which is not a number, so
    // a message follows. The last two dialogs shown are therefore the prompt and then that
    // message, in that order.
    Dialogs().ExpectText(QStringLiteral("x"));
    Dialogs().ExpectMessage();
    RightClick("Lb0406");
    const auto& shown = Dialogs().Shown();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2].text, QString::fromUtf8(step.prompt));
    EXPECT_EQ(shown.back().text, QString::fromUtf8(step.not_a_number));

    // With TagMode on, ShowWorksheet shows a message ending in the tag mode suffix. TagMode is
    // switched off again so that the following ShowWorksheet only refreshes the rating label.
    Form().Display().TagMode = true;
    Dialogs().ExpectMessage();
    Form().Display().ShowWorksheet();
    EXPECT_TRUE(Dialogs().Shown().back().text.endsWith(QString::fromUtf8(step.tag_mode)));
    Form().Display().TagMode = false;

    Form().Display().ShowWorksheet();
    EXPECT_TRUE(Label("Lb1106")->text().startsWith(QString::fromUtf8(step.rating))) << Label("Lb1106")->text().toStdString();

    // The reset question is answered with false, so the action asks its question but resets
    // nothing.
    Dialogs().ExpectQuestion(false);
    Action("Mn06Res1")->trigger();
    EXPECT_EQ(Dialogs().Shown().back().text, QString::fromUtf8(step.flux));
  }
  // Checks that every queued answer was used across both language passes.
  Dialogs().VerifyAllShown();
}

// A label whose hint the language file leaves out gets one composed from
// the messages; a hint the file gives stays.
TEST_F(LanguagePolishTest, HeldValueHintsComeFromTheFileOrTheMessages) {
  Click("SpDutch");
  EXPECT_TRUE(app::HintOf(Label("Lb0406")).startsWith(QStringLiteral("Rechtsklik om de temperatuurfactor")));
  // A Dutch file without that hint line: the hint is composed in Dutch.
  std::vector<std::string> lines;
  // The Dutch file is read, the hint lines of two labels are dropped, and the file is written
  // back. Switching to English and then back to Dutch loads the changed file, so those two hints
  // must now be composed from the messages.
  ASSERT_TRUE(ReadLanguageFile((AppDir() + QStringLiteral("data/compn.lng")).toStdString(), lines).ok);
  std::erase_if(lines, [](const std::string& line) {
    return line.starts_with("Form1.Lb1216:TLabel;Hint=") || line.starts_with("Form1.Lb1010:TLabel;Hint=");
  });
  ASSERT_TRUE(WriteLanguageFile((AppDir() + QStringLiteral("data/compn.lng")).toStdString(), lines).ok);
  Click("SpEnglish");
  Click("SpDutch");
  EXPECT_EQ(app::HintOf(Label("Lb1216")),
            QStringLiteral("Rechtsklik voor invoer van de energie voor verlichting, kWh/jaar (vak 280), daarna "
                           "de emissiefactor van de elektriciteit voor verlichting, kg CO2/kWh (vak 281)"));
  EXPECT_EQ(app::HintOf(Label("Lb1010")),
            QStringLiteral("Rechtsklik om tabel en kolom voor het aandeel hoog tarief te kiezen"));
}

// Every held box found on any component needs a prompt message. The count check makes sure the
// loop actually found held boxes rather than passing vacuously.
TEST_F(LanguagePolishTest, EveryHeldBoxOfTheLayoutHasItsPromptMessage) {
  int held = 0;
  for (QObject* component : Form().Components().InOrder()) {
    for (const layout::HeldBox& box : app::HeldBoxesOf(component)) {
      ++held;
      EXPECT_TRUE(HeldValuePrompt(box.box).has_value()) << "box " << box.box;
    }
  }
  EXPECT_GT(held, 0);
}

TEST_F(LanguagePolishTest, TheOnPeakChoiceFollowsTheLanguage) {
  Click("SpDutch");
  // The choice is answered with std::nullopt. Only the dialog's title and its first two items are
  // checked.
  Dialogs().ExpectChoice(std::nullopt);
  RightClick("Lb1010");
  EXPECT_EQ(Dialogs().Shown().back().text,
            QStringLiteral("Aandeel hoog tarief van het warmtapwater (regel 90): tabel en kolom"));
  ASSERT_GE(Dialogs().LastItems().size(), 2);
  EXPECT_EQ(Dialogs().LastItems()[0], QStringLiteral("Geen (geen splitsing in hoog en laag tarief)"));
  EXPECT_EQ(Dialogs().LastItems()[1], QStringLiteral("Tabel A, kolom 1"));
}

TEST_F(LanguagePolishTest, TheButtonOfTheActiveLanguageShowsPressed) {
  QAbstractButton* english = Button("SpEnglish");
  QAbstractButton* dutch = Button("SpDutch");
  ASSERT_TRUE(english && dutch);
  EXPECT_TRUE(english->isCheckable() && dutch->isCheckable());
  struct Step {
    const char* click;
    bool english_pressed;
  };
  // Dutch is clicked twice to show that clicking the already pressed button keeps it pressed
  // rather than toggling it off.
  for (const Step& step : {Step{"SpDutch", false}, Step{"SpDutch", false}, Step{"SpEnglish", true}}) {
    SCOPED_TRACE(step.click);
    Click(step.click);
    EXPECT_EQ(english->isChecked(), step.english_pressed);
    EXPECT_EQ(dutch->isChecked(), !step.english_pressed);
  }
  // A language set otherwise (a data file loaded) shows when it is applied.
  Ws().Opts[opt::kLanguage] = 1;
  Form().Language().SetLang();
  EXPECT_FALSE(english->isChecked());
  EXPECT_TRUE(dutch->isChecked());
}

// Qt's own dialog parts (the buttons of a question box) speak Dutch under
// Dutch and English again after the switch back.
TEST_F(LanguagePolishTest, QtsOwnDialogTextsFollowTheLanguage) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // Skipped where Qt's Dutch catalogue is absent, since "&Ja" could not appear then. The check
  // goes through QCoreApplication::translate, so it tests the installed translator rather than any
  // dialog.
  if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_nl.qm"))) GTEST_SKIP() << "no Qt translations installed";
  const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
  Click("SpDutch");
  EXPECT_EQ(yes(), QStringLiteral("&Ja"));
  Click("SpEnglish");
  EXPECT_EQ(yes(), QStringLiteral("&Yes"));
}

TEST(QtTranslations, AMissingFolderLeavesQtEnglish) {
  app::QtTranslations translations;
  translations.folder = QStringLiteral("/nonexistent/translations");
  // With the folder missing, Use(1) fails and leaves Qt's texts English. Use(0) still succeeds
  // with the same missing folder.
  EXPECT_FALSE(translations.Use(1));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
  EXPECT_TRUE(translations.Use(0));
}

}  // namespace
}  // namespace wendrel::testing_gui
