// The worksheet guide on the first page: the contents tree and the page of
// the clicked entry, in the interface language.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>

#include "app/pages/guide_page.h"
#include "app/pages/help_window.h"
#include "app/frame/status_bar.h"
#include "rtf/rtf_writer.h"
#include "tests/gui/data_folder.h"

namespace wendrel::testing_gui {
namespace {

// Thirteen entries, the first with two children; absolute indexes:
//   0 Start  1 Child A  2 Child B  3 Section 1  4 Section 2 ... 12 Section 10
constexpr char kContents[] =
    "Start\r\n\tChild A\r\n\tChild B\r\nSection 1\r\nSection 2\r\nSection 3\r\nSection 4\r\n"
    "Section 5\r\nSection 6\r\nSection 7\r\nSection 8\r\nSection 9\r\nSection 10\r\n";

// A guide page whose one bold paragraph names its own file.
QByteArray PageRtf(const QString& name) {
  // Each page is one paragraph holding a single bold run, "page " plus the file name. Tests can
  // then tell pages apart by plain text and check that the bold survives loading.
  rtf::CharFormat bold;
  bold.bold = true;
  rtf::Paragraph paragraph;
  paragraph.runs.push_back({bold, "page " + name.toStdString()});
  return QByteArray::fromStdString(rtf::WriteRtf(rtf::Document{{paragraph}}));
}

// The fixture writes the same contents file for both letters "e" and "n", and thirteen pages sh00
// to sh12 for each, into the text folder. It then shows page "SAP 9.8".
class GuideTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(TextDir()));
    for (const char* letter : {"e", "n"}) {
      PutFile(TextDir() + QStringLiteral("shcontent%1.txt").arg(letter), kContents);
      for (int k = 0; k <= 12; ++k) {
        // The index is padded to two digits: k = 3 gives "sh03e.rtf", and k = 10 gives
        // "sh10e.rtf".
        const QString name = QStringLiteral("sh%1%2.rtf").arg(k, 2, 10, QLatin1Char('0')).arg(letter);
        PutFile(TextDir() + name, PageRtf(name));
      }
    }
    ShowPage(QStringLiteral("SAP 9.8"));
  }

  QString TextDir() const { return AppDir() + QStringLiteral("text/"); }
  app::HelpWindow& Help() {
    // The help slot is cast to HelpWindow, because the guide page is reached through it.
    auto* help = dynamic_cast<app::HelpWindow*>(Form().Slots().help.get());
    EXPECT_NE(help, nullptr) << "the help slot holds the help window";
    return *help;
  }
  app::GuidePage& Guide() { return Help().Guide(); }
  QTreeWidget* Tree() { return Form().Find<QTreeWidget>(ctl::kTv0001); }
  QTextEdit* Memo() { return Form().Find<QTextEdit>(ctl::kMe1701); }
  QString Panel1() { return Form().Status()->PanelText(1); }

  // The language option is set before loading. In the cases below, 0 reads the "e" files and 1
  // reads the "n" files.
  void LoadGuide(std::int32_t language) {
    Ws().Opts[opt::kLanguage] = language;
    Guide().LoadGuide();
    // Pending events are processed so the tree and the memo are filled before the test goes on.
    QCoreApplication::processEvents();
  }
  // The entry with absolute index k, counting in file order.
  QTreeWidgetItem* Entry(int k) {
    // The iterator walks every item depth-first, including the children of collapsed entries. If k
    // passes the last item, the loop stops and a null item is returned.
    QTreeWidgetItemIterator it(Tree());
    for (int i = 0; i < k && *it; ++i) ++it;
    return *it;
  }
  void Click(QTreeWidgetItem* item) {
    ASSERT_NE(item, nullptr);
    // The item is scrolled into view first, so that visualItemRect gives a rectangle that can be
    // clicked.
    Tree()->scrollToItem(item);
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, Tree()->visualItemRect(item).center());
  }
};

// name becomes the suffix of the test name, index is the absolute entry index, and file is the
// expected path relative to the application folder.
struct EntryCase {
  const char* name;
  std::int32_t language;
  int index;
  const char* file;
};

class GuideEntryTest : public GuideTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(GuideEntryTest, ClickOnAnEntryLoadsThePageOfItsAbsoluteIndex) {
  const EntryCase& c = GetParam();
  LoadGuide(c.language);
  // Status panel 1 is filled first, so the test shows that a click on an entry empties it.
  Form().Status()->SetPanelText(1, QStringLiteral("left over"));
  Click(Entry(c.index));

  const QString file = AppDir() + QString::fromLatin1(c.file);
  EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("page ") + QFileInfo(file).fileName());
  // GuideFile keeps the full path of the page that was loaded.
  EXPECT_EQ(Guide().GuideFile, file);
  EXPECT_EQ(Panel1(), QString());
  // The page keeps its formatting.
  EXPECT_EQ(Memo()->document()->begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

// Index 2 is "Child B", so children take part in the numbering. Index 10 checks that numbers of
// two digits are kept whole.
INSTANTIATE_TEST_SUITE_P(
    Entries, GuideEntryTest,
    ::testing::Values(EntryCase{"FourthEnglish", 0, 3, "text/sh03e.rtf"},
                      EntryCase{"FourthDutch", 1, 3, "text/sh03n.rtf"},
                      EntryCase{"TwelfthEnglish", 0, 12, "text/sh12e.rtf"},
                      EntryCase{"FirstEntryIsTheFirstPage", 0, 0, "text/sh00e.rtf"},
                      EntryCase{"ChildEntry", 1, 2, "text/sh02n.rtf"},
                      EntryCase{"TenthIsTwoDigits", 0, 10, "text/sh10e.rtf"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(GuideTest, CollapsedEntriesStillCountTheirHiddenChildren) {
  LoadGuide(0);
  // Collapsing "Start" hides Child A and Child B, but they remain counted in the absolute index.
  Tree()->collapseItem(Entry(0));
  QCoreApplication::processEvents();
  // Below the collapsed "Start" the next visible entry is "Section 1".
  QTreeWidgetItem* next = Tree()->itemBelow(Entry(0));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->text(0), "Section 1");
  Click(next);
  // "Section 1" is shown second but loads sh03e, because the two hidden children still take
  // indexes 1 and 2.
  EXPECT_EQ(Guide().GuideFile, TextDir() + QStringLiteral("sh03e.rtf"));
}

TEST_F(GuideTest, LoadingShowsTheFirstPageAndTheWholeTreeExpanded) {
  for (std::int32_t language : {0, 1}) {
    SCOPED_TRACE(language);
    // The tree is hidden first so the test can show that loading makes it visible again.
    Tree()->setVisible(false);
    LoadGuide(language);
    EXPECT_EQ(Memo()->toPlainText(), language == 0 ? "page sh00e.rtf" : "page sh00n.rtf");
    EXPECT_TRUE(Tree()->isVisible());
    // There are eleven top-level items: "Start" and the ten sections. The two children sit under
    // "Start".
    ASSERT_EQ(Tree()->topLevelItemCount(), 11);
    EXPECT_TRUE(Entry(0)->isExpanded());
    EXPECT_EQ(Entry(2)->text(0), "Child B");
  }
}

TEST_F(GuideTest, ClickBesideEveryEntryTellsOutOfBoundsAndKeepsThePage) {
  LoadGuide(0);
  Tree()->clearSelection();
  Tree()->setCurrentItem(nullptr);
  // The click lands 5 pixels in from the left and 3 above the bottom of the viewport, with no
  // selection and no current item.
  QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, QPoint(5, Tree()->viewport()->height() - 3));
  EXPECT_EQ(Panel1(), "Out of bounds");
  EXPECT_EQ(Memo()->toPlainText(), "page sh00e.rtf");
  // GuideFile stays empty, because loading the first page on its own does not set it.
  EXPECT_TRUE(Guide().GuideFile.isEmpty());
}

TEST_F(GuideTest, MissingPagesShowCannotFindWithTheFullPath) {
  QFile::remove(TextDir() + QStringLiteral("sh00e.rtf"));
  QFile::remove(TextDir() + QStringLiteral("sh05e.rtf"));
  // A file that is not RTF is reported the same way as a missing one.
  PutFile(TextDir() + QStringLiteral("sh06e.rtf"), "plain text, no RTF");
  LoadGuide(0);
  // The full path appears in the memo so the user can see where the file was looked for.
  EXPECT_EQ(Memo()->toPlainText(), "Cannot find: " + TextDir() + "sh00e.rtf");
  // The "sh0%1" pattern only works for one-digit indexes such as 5 and 6.
  for (int k : {5, 6}) {
    Click(Entry(k));
    const QString file = TextDir() + QStringLiteral("sh0%1e.rtf").arg(k);
    EXPECT_EQ(Memo()->toPlainText(), "Cannot find: " + file);
    // GuideFile is still set to the clicked file even when that file cannot be shown.
    EXPECT_EQ(Guide().GuideFile, file);
  }
}

TEST_F(GuideTest, UnreadableContentsShowsWhyAndTheLanguageIsStillApplied) {
  // Once the contents file is gone, the tree holds a single line naming the missing file.
  QFile::remove(TextDir() + QStringLiteral("shcontente.txt"));
  WriteMessages();
  // The language line reads component, class and new text. Here it sets the caption of Lb0105.
  PutFile(DataDir() + QStringLiteral("compe.lng"), "Form1.Lb0105:TLabel;Ground floor from the file\r\n");
  Ws().Opts[opt::kLanguage] = 0;
  // SetLang is called instead of LoadGuide, so the guide is loaded as part of applying the
  // language.
  Form().Language().SetLang();

  ASSERT_EQ(Tree()->topLevelItemCount(), 1);
  EXPECT_EQ(Entry(0)->text(0), "Cannot find: " + TextDir() + "shcontente.txt");
  EXPECT_TRUE(Tree()->isVisible());
  EXPECT_EQ(Label("Lb0105")->text(), "Ground floor from the file");
  // The line leads nowhere.
  Click(Entry(0));
  EXPECT_EQ(Memo()->toPlainText(), "page sh00e.rtf");
}

TEST_F(GuideTest, SwitchingLanguageLoadsTheGuideOfTheNewLanguage) {
  LoadGuide(0);
  Click(Entry(4));
  Dialogs().ExpectMessage();  // no Dutch language file in this folder
  // The Dutch button reloads the guide in Dutch and shows the first Dutch page.
  Form().Find<QAbstractButton>(u"SpDutch")->click();
  EXPECT_EQ(Memo()->toPlainText(), "page sh00n.rtf");
  Click(Entry(4));
  // The same index now opens the Dutch file of that entry.
  EXPECT_EQ(Memo()->toPlainText(), "page sh04n.rtf");
}

TEST_F(GuideTest, AfterALanguageFileTheMemoGetsTheLastGuidePageBack) {
  LoadGuide(0);
  Help().ShowLastGuidePage();
  // Before any click, ShowLastGuidePage falls back to the first page.
  EXPECT_EQ(Memo()->toPlainText(), "page sh00e.rtf") << "before any click: the first page";
  Click(Entry(7));
  // The memo is overwritten with plain text. Showing the last page must bring back both its text
  // and its bold run.
  Memo()->setPlainText(QStringLiteral("Form1.Lb0105:TLabel;edited"));
  Help().ShowLastGuidePage();
  EXPECT_EQ(Memo()->toPlainText(), "page sh07e.rtf");
  EXPECT_EQ(Memo()->document()->begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

TEST_F(GuideTest, LoadingAGuidePageIsNotEditingTheMemo) {
  LoadGuide(0);
  // The flag is cleared first, so only loading a page could set it.
  Form().LanguageEditor().MemoModified = false;
  Click(Entry(3));
  Help().ShowLastGuidePage();
  EXPECT_FALSE(Form().LanguageEditor().MemoModified);
}

// A guide page took every key typed into it.
TEST_F(GuideTest, TypingIntoAGuidePageChangesNothing) {
  LoadGuide(0);
  Click(Entry(3));
  ASSERT_EQ(Memo()->document()->begin().text(), "page sh03e.rtf");
  // The memo is read-only, so the typed keys and the Delete key must leave the first block as
  // loaded and the editor flag unset.
  EXPECT_TRUE(Memo()->isReadOnly());
  Memo()->setFocus();
  Memo()->moveCursor(QTextCursor::Start);
  QTest::keyClicks(Memo(), QStringLiteral("typed "));
  QTest::keyClick(Memo(), Qt::Key_Delete);
  EXPECT_EQ(Memo()->document()->begin().text(), "page sh03e.rtf");
  EXPECT_FALSE(Form().LanguageEditor().MemoModified);
}

}  // namespace
}  // namespace wendrel::testing_gui
