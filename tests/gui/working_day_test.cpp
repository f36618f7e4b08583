// The files of a working day: Files > Save (Ctrl+S) and the title's mark of
// unsaved changes, one question about unsaved changes with Save, Don't save
// and Cancel, each report's own PDF name, file dialogs beside the data file,
// the recent dwellings and the last dwelling reopened at the start.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

#include "app/aids/assessor_aids.h"
#include "app/aids/compliance_view.h"
#include "app/aids/improvements.h"
#include "app/shell/recent_files.h"
#include "app/shell/recovery_copy.h"
#include "app/frame/status_bar.h"
#include "app/shell/worksheet_files.h"
#include "persistence/data_file.h"
#include "tests/gui/data_folder.h"
#include "worksheet/box_names.h"

namespace wendrel::testing_gui {
namespace {

class WorkingDayTest : public DataWindowTest {
 protected:
  // A copy of the shipped example with box 1 set to `area`, at `path`.
  QString DwellingAt(const QString& path, double area) {
    // The example is read from disk rather than taken from the window, so this works before any
    // start-up; the folder is made first.
    Worksheet ws;
    EXPECT_TRUE(ReadDataFile(DataPath().toStdString(), ws).ok);
    ws.Vals[box::kGroundFloorArea] = area;
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    EXPECT_TRUE(WriteDataFile(path.toStdString(), ws).ok);
    return path;
  }
  // Box 1 as the file holds it, to see what a save wrote.
  double OnDisk(const QString& path) {
    Worksheet ws;
    EXPECT_TRUE(ReadDataFile(path.toStdString(), ws).ok) << path.toStdString();
    return ws.Vals[box::kGroundFloorArea];
  }
  void TypeArea(const char* text) {
    Type(BoxEdit(1, box::kGroundFloorArea), QString::fromLatin1(text), Qt::Key_Return);
  }
  // The tests expect 3 for a window that has started and 0 for one whose next file is still to be
  // read.
  int Stage() { return static_cast<int>(Form().Stage()); }
  QString Recovery() const { return DataDir() + QStringLiteral("recovery.dbl"); }
};

// --- Save and the mark of unsaved changes -----------------------------------

TEST_F(WorkingDayTest, CtrlSSavesTheThreeFilesAtOnceAndClearsTheMark) {
  StartShippedExample();
  QAction* save = Action("Mn00Save");
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->text(), QStringLiteral("Save"));
  EXPECT_EQ(save->shortcut(), QKeySequence(Qt::ControlModifier | Qt::Key_S));
  EXPECT_EQ(Form().windowTitle(), QStringLiteral("SAP Worksheet (Version 9.80) - sapdata.dbl[*]"));
  EXPECT_FALSE(Form().isWindowModified());

  TypeArea("61");
  // End keeps the focus in the project field, so Save has to pick up text that has not been
  // committed yet.
  Type(Form().Project().ProjectEdit(5), QStringLiteral("NN15 6QT"), Qt::Key_End);  // not left yet
  EXPECT_TRUE(Form().isWindowModified());
  // A recovery copy is written and the font file removed, so the save can show that it deletes the
  // one and writes the other again.
  Form().Recovery().WriteNow();
  ASSERT_TRUE(QFile::exists(Recovery()));
  ASSERT_TRUE(QFile::remove(FontPath()));

  // Ctrl+S is sent to the window itself, to test the shortcut rather than the menu.
  QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(Dialogs().Shown().empty()) << "Save asks nothing";
  EXPECT_EQ(OnDisk(DataPath()), 61);
  EXPECT_TRUE(FileBytes(ProjectPath()).contains("NN15 6QT"));
  EXPECT_TRUE(QFile::exists(FontPath()));
  EXPECT_FALSE(QFile::exists(Recovery())) << "the recovery copy goes with the unsaved changes";
  EXPECT_EQ(Doc().Modified(), 0);
  EXPECT_FALSE(Form().isWindowModified());
  // The status bar's first panel names the file that was saved.
  EXPECT_EQ(Form().Status()->PanelText(0), QStringLiteral("Saved: ") + DataPath());
  // Replaced in one step: nothing is left beside the files.
  EXPECT_EQ(QDir(DataDir()).entryList({QStringLiteral("*.tmp*"), QStringLiteral(".*")}, QDir::Files | QDir::Hidden),
            QStringList());
}

TEST_F(WorkingDayTest, TheMarkFollowsChangesUndoBackToTheSavedStateAndLoading) {
  StartShippedExample();
  TypeArea("61");
  EXPECT_TRUE(Form().isWindowModified());
  // Ctrl+Z takes back the 61 and leaves the area the file holds, so the title's mark goes away.
  QTest::keyClick(&Form(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Ws().Vals[box::kGroundFloorArea], OnDisk(DataPath()));
  EXPECT_FALSE(Form().isWindowModified()) << "undone back to what the file holds";
  QTest::keyClick(&Form(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(Form().isWindowModified());

  // Saving with 61 moves the clean state, so undo now leaves it and the mark comes back.
  ASSERT_TRUE(Form().Files().Save());
  EXPECT_FALSE(Form().isWindowModified());
  QTest::keyClick(&Form(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Form().isWindowModified()) << "the saved state is now 61";

  const QString other = DwellingAt(AppDir() + QStringLiteral("other.dbl"), 44);
  Dialogs().ExpectOpenFile(other);
  // Don't save drops the undone state; loading another file then clears the mark and changes the
  // title.
  Dialogs().ExpectSaveChanges(app::SaveChoice::kDontSave);
  Action("Me00DLoad")->trigger();
  StartUp();
  EXPECT_FALSE(Form().isWindowModified());
  EXPECT_EQ(Form().windowTitle(), QStringLiteral("SAP Worksheet (Version 9.80) - other.dbl[*]"));
}

// --- One question about unsaved changes ---------------------------------------

struct QuestionCase {
  const char* name;
  bool new_worksheet;  // Files > New worksheet…, else Quit
  app::SaveChoice answer;
};
void PrintTo(const QuestionCase& c, std::ostream* out) { *out << c.name; }

class QuestionTest : public WorkingDayTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(QuestionTest, SaveDontSaveOrCancelNamingTheFile) {
  const QuestionCase& c = GetParam();
  StartShippedExample();
  const double saved_area = OnDisk(DataPath());
  TypeArea("61");
  const QString new_path = AppDir() + QStringLiteral("new.dbl");
  // New worksheet asks for its file first, so two dialogs are expected; Quit asks only the
  // question.
  if (c.new_worksheet) Dialogs().ExpectSaveFile(new_path);
  Dialogs().ExpectSaveChanges(c.answer);
  if (c.new_worksheet) {
    Action("Mn00New")->trigger();
  } else {
    Form().Quit();
  }
  const std::size_t questions = c.new_worksheet ? 2u : 1u;
  ASSERT_EQ(Dialogs().Shown().size(), questions) << "one question, no Yes/No before it";
  EXPECT_EQ(Dialogs().Shown().back().text, QStringLiteral("Save the changes to sapdata.dbl?"));
  // Only Save writes 61; otherwise the file keeps the area read at the start.
  EXPECT_EQ(OnDisk(DataPath()), c.answer == app::SaveChoice::kSave ? 61 : saved_area);
  if (c.answer == app::SaveChoice::kCancel) {
    // Everything as it was.
    EXPECT_FALSE(Form().Terminating());
    EXPECT_EQ(Doc().DataFile, DataPath());
    // Cancel leaves the window started, with the typed 61 still unsaved.
    EXPECT_EQ(Stage(), 3) << "no new start-up";
    EXPECT_EQ(Ws().Vals[box::kGroundFloorArea], 61);
    EXPECT_EQ(Doc().Modified(), 1);
    EXPECT_TRUE(Form().isWindowModified());
    return;
  }
  if (c.new_worksheet) {
    EXPECT_EQ(Doc().DataFile, new_path);
    // After New, the window waits to read the chosen file, at stage 0.
    EXPECT_EQ(Stage(), 0) << "the new worksheet is read next";
  } else {
    EXPECT_TRUE(Form().Terminating());
  }
}

INSTANTIATE_TEST_SUITE_P(
    QuitAndNew, QuestionTest,
    ::testing::Values(QuestionCase{"QuitSave", false, app::SaveChoice::kSave},
                      QuestionCase{"QuitDontSave", false, app::SaveChoice::kDontSave},
                      QuestionCase{"QuitCancel", false, app::SaveChoice::kCancel},
                      QuestionCase{"NewSave", true, app::SaveChoice::kSave},
                      QuestionCase{"NewDontSave", true, app::SaveChoice::kDontSave},
                      QuestionCase{"NewCancel", true, app::SaveChoice::kCancel}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(WorkingDayTest, TheQuestionSpeaksDutch) {
  StartShippedExample();
  Form().Find<QAbstractButton>(u"SpDutch")->click();
  // The document is marked modified without an edit, so Quit has something to ask about.
  Doc().MarkModified();
  Dialogs().ExpectSaveChanges(app::SaveChoice::kCancel);
  // Quit returns false when the question is cancelled.
  EXPECT_FALSE(Form().Quit());
  EXPECT_EQ(Dialogs().Shown().back().text, QStringLiteral("Wijzigingen in sapdata.dbl opslaan?"));
}

// --- Each PDF its own dialog ------------------------------------------------

enum class Pdf { kWorksheetReport, kImprovements, kCompliance };

struct PdfCase {
  const char* name;
  Pdf pdf;
  bool dutch;
  const char* title;
  const char* suffix;
};
void PrintTo(const PdfCase& c, std::ostream* out) { *out << c.name; }

class PdfDialogTest : public WorkingDayTest, public ::testing::WithParamInterface<PdfCase> {};

// The worksheet report's dialog once said "Save the improvements report as"
// and proposed <name>-improvements.pdf, over the improvements report.
TEST_P(PdfDialogTest, HasItsOwnTitleAndName) {
  const PdfCase& c = GetParam();
  // The measure files are shipped so the improvements report can be made.
  Ship({"measures.txt", "measuresn.txt"});
  StartShippedExample();
  if (c.dutch) Form().Find<QAbstractButton>(u"SpDutch")->click();
  // Another PDF was saved first: nothing of its dialog may carry over.
  Form().SaveDialog().title = QStringLiteral("Save the improvements report as");
  Form().SaveDialog().file_name = DataDir() + QStringLiteral("sapdata-improvements.pdf");
  // Cancelled, so only the state of the dialog that was shown is checked.
  Dialogs().ExpectSaveFile(QString());  // cancelled
  switch (c.pdf) {
    case Pdf::kWorksheetReport: Form().Find<QAbstractButton>(ctl::kBu1503)->click(); break;
    case Pdf::kImprovements: Form().Aids().Improvement().ExportPdf(); break;
    case Pdf::kCompliance: Form().Compliance().SavePdf(); break;
  }
  const app::FileDialogState& shown = Dialogs().LastFileDialog();
  EXPECT_EQ(shown.title, QString::fromUtf8(c.title));
  EXPECT_EQ(shown.file_name, DataDir() + QStringLiteral("sapdata") + QString::fromLatin1(c.suffix));
  // QDir compares cleaned paths, so a trailing slash makes no difference.
  EXPECT_EQ(QDir(shown.initial_dir), QDir(DataDir()));
  EXPECT_EQ(shown.filter, QStringLiteral("PDF files|*.pdf"));
}

INSTANTIATE_TEST_SUITE_P(
    Reports, PdfDialogTest,
    ::testing::Values(
        PdfCase{"Report", Pdf::kWorksheetReport, false, "Save the worksheet report as", "-report.pdf"},
        PdfCase{"ReportDutch", Pdf::kWorksheetReport, true, "Rekenbladrapport opslaan als", "-report.pdf"},
        PdfCase{"Improvements", Pdf::kImprovements, false, "Save the improvements report as", "-improvements.pdf"},
        PdfCase{"ImprovementsDutch", Pdf::kImprovements, true, "Rapport verbeteringsmaatregelen opslaan als",
                "-improvements.pdf"},
        PdfCase{"Compliance", Pdf::kCompliance, false, "Save the compliance report as", "-compliance.pdf"},
        PdfCase{"ComplianceDutch", Pdf::kCompliance, true, "Toetsingsrapport opslaan als", "-compliance.pdf"}),
    [](const auto& p) { return std::string(p.param.name); });

// --- File dialogs beside the data file ------------------------------------------

// Every file dialog opened in the program's folder, far from the client's.
TEST_F(WorkingDayTest, FileDialogsStartInTheDataFilesFolder) {
  // Every table plus both .lng files are shipped, so each button and item below can open its
  // dialog.
  ShipAll();
  Ship({"compe.lng", "compn.lng"});
  const QString folder = AppDir() + QStringLiteral("clients/smith");
  const QString house = DwellingAt(folder + QStringLiteral("/house.dbl"), 80);
  // Opened as if named at the start, in a folder of its own apart from the program's.
  Form().Data().OpenOnStart(house);
  StartUp();
  ASSERT_EQ(Doc().DataFile, house);

  struct Opening {
    const char* what;  // a menu item or a button
    bool save;
  };
  for (const Opening& o : {Opening{"Me00DLoad", false}, Opening{"Mn00Compare", false}, Opening{"Mn00SaveAs", true},
                           Opening{"Mn00New", true}, Opening{"Mn00SiteSummary", false}, Opening{"Bu0101", false},
                           Opening{"Bu0102", true}, Opening{"Bu1402", false}, Opening{"Bu1403", true},
                           Opening{"Bu1502", true}}) {
    SCOPED_TRACE(o.what);
    // Both dialogs are pointed back at the program's folder each round, so the folder from one
    // opening cannot pass for the next.
    Form().OpenDialog().initial_dir = AppDir();
    Form().SaveDialog().initial_dir = AppDir();
    if (o.save) {
      Dialogs().ExpectSaveFile(QString());
    } else {
      Dialogs().ExpectOpenFile(QString());
    }
    const QString name = QString::fromLatin1(o.what);
    // A name that belongs to a button is clicked; any other name must be a menu action.
    if (auto* button = Form().Find<QAbstractButton>(name)) {
      button->click();
    } else {
      Action(o.what)->trigger();
    }
    EXPECT_EQ(QDir(Dialogs().LastFileDialog().initial_dir), QDir(folder));
  }
  // Save As proposes the file itself.
  Dialogs().ExpectSaveFile(QString());
  Action("Mn00SaveAs")->trigger();
  EXPECT_EQ(Dialogs().LastFileDialog().file_name, house);
}

// --- Recent dwellings and the last one at the start ------------------------

class RecentTest : public WorkingDayTest {
 protected:
  // A second window with a settings file, since the one from the base SetUp remembers nothing.
  void SetUp() override {
    WorkingDayTest::SetUp();
    UseSettingsFile(AppDir() + QStringLiteral("config/wendrel.ini"));
    OpenWindow(kEnglish);
    ShipAll();
    Ship({"compe.lng", "compn.lng"});
  }
  app::RecentFiles& Recent() { return Form().Recent(); }
  QStringList MenuTexts() {
    QStringList texts;
    for (const QAction* item : Recent().Menu()->actions()) texts << item->text();
    return texts;
  }
  // value() gives nullptr past the end rather than reading out of range.
  QAction* MenuItem(int index) { return Recent().Menu()->actions().value(index); }
  void Load(const QString& path) {
    Dialogs().ExpectOpenFile(path);
    Action("Me00DLoad")->trigger();
    StartUp();
  }
};

TEST_F(RecentTest, FilesListsTheRecentDwellingsAndAClickOpensOne) {
  StartUp();
  EXPECT_EQ(Recent().Files(), QStringList{DataPath()}) << "the file read is the most recent";
  const QString a = DwellingAt(AppDir() + QStringLiteral("plots/a.dbl"), 51);
  const QString b = DwellingAt(AppDir() + QStringLiteral("plots/b & c.dbl"), 52);
  Load(a);
  Load(b);
  EXPECT_EQ(Recent().Files(), (QStringList{b, a, DataPath()}));
  EXPECT_EQ(Recent().Menu()->title(), QStringLiteral("Recent dwellings"));
  // The & in "b & c" is doubled so the menu shows it instead of taking it as a shortcut mark, and
  // each item gets a numbered shortcut.
  EXPECT_EQ(MenuTexts(), (QStringList{"&1 b && c.dbl", "&2 a.dbl", "&3 sapdata.dbl"}));
  EXPECT_EQ(MenuItem(1)->toolTip(), a);
  // In the Files menu, after Load Data.
  const QList<QAction*> files = Action("Mn00Files")->menu()->actions();
  const qsizetype load = files.indexOf(Action("Me00DLoad"));
  ASSERT_GE(load, 0);
  EXPECT_EQ(files.value(load + 1), Recent().Menu()->menuAction());

  // A file that went is shown disabled, with a word.
  ASSERT_TRUE(QFile::rename(a, a + QStringLiteral(".moved")));
  EXPECT_EQ(MenuItem(1)->text(), QStringLiteral("&2 a.dbl (not found)"));
  EXPECT_FALSE(MenuItem(1)->isEnabled());
  EXPECT_TRUE(MenuItem(2)->isEnabled());

  // A click asks about unsaved changes first; Cancel keeps everything.
  TypeArea("61");
  Dialogs().ExpectSaveChanges(app::SaveChoice::kCancel);
  // Item 2 is sapdata.dbl, third after b and a; Cancel keeps b open and started.
  MenuItem(2)->trigger();
  EXPECT_EQ(Doc().DataFile, b);
  EXPECT_EQ(Stage(), 3);
  Dialogs().ExpectSaveChanges(app::SaveChoice::kDontSave);
  // Don't save opens sapdata.dbl, puts it at the front and leaves b's area on disk at 52.
  MenuItem(2)->trigger();
  StartUp();
  EXPECT_EQ(Doc().DataFile, DataPath());
  EXPECT_EQ(Recent().Files().front(), DataPath());
  EXPECT_EQ(OnDisk(b), 52);

  // Up to eight, the most recent first, each once.
  for (int i = 0; i < 10; ++i) Recent().Remember(AppDir() + QStringLiteral("n%1.dbl").arg(i));
  Recent().Remember(AppDir() + QStringLiteral("n5.dbl"));
  const QStringList kept = Recent().Files();
  ASSERT_EQ(kept.size(), app::RecentFiles::kMaxFiles);
  EXPECT_EQ(kept.front(), AppDir() + QStringLiteral("n5.dbl"));
  EXPECT_EQ(kept.count(AppDir() + QStringLiteral("n5.dbl")), 1);
  EXPECT_EQ(kept[1], AppDir() + QStringLiteral("n9.dbl"));
}

TEST_F(RecentTest, TheStartReopensTheLastDwellingUnlessOneIsNamed) {
  StartUp();
  const QString a = DwellingAt(AppDir() + QStringLiteral("plots/a.dbl"), 51);
  const QString b = DwellingAt(AppDir() + QStringLiteral("plots/b.dbl"), 52);
  Load(a);
  TypeArea("53");
  // Save As to b with area 53 makes b the dwelling last saved.
  Dialogs().ExpectSaveFile(b);
  Action("Mn00SaveAs")->trigger();

  const std::size_t shown = Dialogs().Shown().size();
  // With no dialog scripted, the restart must ask nothing and reopen b.
  Restart();
  EXPECT_EQ(Doc().DataFile, b) << "the file last saved";
  EXPECT_EQ(Ws().Vals[box::kGroundFloorArea], 53);
  EXPECT_EQ(Dialogs().Shown().size(), shown) << "nothing asked at the start";

  // A file named on the command line still wins.
  OpenWindow(kEnglish);
  Form().Data().OpenOnStart(a);
  StartUp();
  EXPECT_EQ(Doc().DataFile, a);
}

// The last dwelling gone or unreadable: the example opens with a word, and
// no save goes over the file.
TEST_F(RecentTest, ALastDwellingThatCantBeReadFallsBackToTheExample) {
  StartUp();
  const QString last = DwellingAt(AppDir() + QStringLiteral("plots/last.dbl"), 51);
  Load(last);
  for (const bool gone : {true, false}) {
    SCOPED_TRACE(gone ? "gone" : "unreadable");
    // The file is removed in both rounds, and in the second a folder takes its place.
    ASSERT_TRUE(QFile::remove(last));
    if (!gone) {
      // A folder at the data file's path cannot be read as a data file.
      ASSERT_TRUE(QDir().mkpath(last));  // no data file can be read there
    }
    OpenWindow(kEnglish);
    // The message about the last dwelling is scripted before the start-up shows it.
    Dialogs().ExpectMessage();
    StartUp();
    EXPECT_EQ(Doc().DataFile, DataPath());
    const QString word = LastShown();
    // The message names the path and, in parentheses, the reason, then says the example opened
    // instead.
    EXPECT_TRUE(word.startsWith(QStringLiteral("The last dwelling, ") + last + QStringLiteral(", cannot be opened (")))
        << word.toStdString();
    EXPECT_TRUE(word.endsWith(QStringLiteral("the example data/sapdata.dbl is open instead, nothing saved over it.")));
    TypeArea("61");
    // Ctrl+S writes to the example and never to the last dwelling's path.
    QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(OnDisk(DataPath()), 61);
    if (gone) {
      EXPECT_FALSE(QFile::exists(last));
      // Listed no more as the last; put back for the second round.
      DwellingAt(last, 51);
      Recent().Remember(last);
    } else {
      // The folder is still there, so nothing was saved over it.
      EXPECT_TRUE(QFileInfo(last).isDir());
    }
  }
}

// The default window has no settings file, so the menu holds one disabled placeholder.
TEST_F(WorkingDayTest, WithoutASettingsFileNothingIsRemembered) {
  StartShippedExample();
  EXPECT_TRUE(Form().Recent().Files().isEmpty());
  const QList<QAction*> items = Form().Recent().Menu()->actions();
  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items[0]->text(), QStringLiteral("(none yet)"));
  EXPECT_FALSE(items[0]->isEnabled());
}

}  // namespace
}  // namespace wendrel::testing_gui
