// The worksheet data file in the window: the read at start-up, the save when
// quitting, Files > Load Data and Files > Save Data, and what the user sees
// and keeps when a file can't be read or written.
#include <sys/stat.h>
#include <unistd.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "app/shell/data_files.h"
#include "app/pages/project_page.h"
#include "app/frame/status_bar.h"
#include "persistence/data_file.h"
#include "persistence/font_file.h"
#include "persistence/project_data.h"
#include "tests/gui/data_folder.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::testing_gui {
namespace {

// The ways a data file can be out of reach.
enum class Block { Free, Missing, HeldByAnother, ReadOnly, Folder };

// Drives the worksheet data file through a started window and checks the worksheet, the file on
// disk, the status panel and the dialogs shown. It covers the read at the start-up ticks, the save
// at quit, Files > Load Data, a file named at start, a dropped file and Save Data. Block names the
// ways a file can be out of reach, and BlockFile puts a path in one of them. The fixture starts on
// the shipped files, rebuilds the shipped worksheet to compare against, and writes another
// assessment to other.dbl. Dialog answers are queued before the action that asks, and StartUp runs
// the ticks that do the read.
const char* BlockName(Block block) {
  switch (block) {
    case Block::Free: return "Free";
    case Block::Missing: return "Missing";
    case Block::HeldByAnother: return "HeldByAnother";
    case Block::ReadOnly: return "ReadOnly";
    case Block::Folder: return "Folder";
  }
  return "";
}

// Lets gtest print a Block by name in failure messages and parameter names.
void PrintTo(Block block, std::ostream* out) { *out << BlockName(block); }

// Puts the file out of reach until the result goes; false when this can't
// be shown here (root opens read-only files).
struct Blocked {
  // False only for ReadOnly when running as root, whom mode 0444 does not stop.
  bool possible = true;
  // Keeps the file held by another for as long as the Blocked lives, so a caller must keep the
  // result in a variable.
  std::unique_ptr<HeldFile> held;
};
// Free leaves the file as it is and Missing removes it. Folder removes it and makes a directory at
// the same path, which is what a later read or write then meets.
Blocked BlockFile(Block block, const QString& path) {
  Blocked blocked;
  switch (block) {
    case Block::Free:
      break;
    case Block::Missing:
      QFile::remove(path);
      break;
    case Block::HeldByAnother:
      blocked.held = std::make_unique<HeldFile>(path);
      break;
    case Block::ReadOnly:
      blocked.possible = ::geteuid() != 0;
      ::chmod(path.toLocal8Bit().constData(), 0444);
      break;
    case Block::Folder:
      QFile::remove(path);
      QDir().mkpath(path);
      break;
  }
  return blocked;
}

class DataFileWindowTest : public DataWindowTest {
 protected:
  app::StatusBar& Status() { return *Form().Status(); }
  // The start-up stage as a number; these tests read 3 as a finished start-up and 0 as one begun
  // again.
  int TimerTag() { return static_cast<int>(Form().Stage()); }

  // The shipped files, the messages, and the three start-up ticks.
  void StartShipped() {
    // Ships the data folder, writes the messages and runs the start-up ticks. Box 1 is then
    // checked against the shipped file to be sure the shipped data was read.
    ShipAll();
    WriteMessages();
    StartUp();
    ASSERT_EQ(Ws().Vals[1], ShippedWorksheet().Vals[1]);
  }

  // The shipped data file as the program shows it: rows 1..22 from the
  // shipped project file.
  Worksheet ShippedWorksheet() {
    // Reads the copies next to the test program, not the folder the window uses, so a test's edits
    // never reach it. The data file must be exactly kDataFileSize bytes, and the project file's
    // rows are laid over it afterwards.
    Worksheet ws;
    const QString shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/data/");
    const QByteArray bytes = FileBytes(shipped + QStringLiteral("sapdata.dbl"));
    EXPECT_EQ(bytes.size(), static_cast<qsizetype>(kDataFileSize));
    DecodeDataImage(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()), ws);
    EXPECT_TRUE(LoadProjectRows((shipped + QStringLiteral("cuProj.txt")).toStdString(), ws).ok);
    return ws;
  }

  // Another assessment in a file of its own, cut to `size` bytes.
  QString OtherFile(const Worksheet& ws, qsizetype size = kDataFileSize) {
    // Encodes the whole worksheet but writes only its first size bytes, so a size below
    // kDataFileSize gives a cut file. Each call writes over other.dbl in the program folder.
    const DataImage image = EncodeDataImage(ws);
    const QString path = AppDir() + QStringLiteral("other.dbl");
    PutFile(path, QByteArray(reinterpret_cast<const char*>(image.data()), size));
    return path;
  }
};

TEST_F(DataFileWindowTest, SaveAndRestartKeepEveryBoxChoiceAndRow) {
  StartShipped();
  const QByteArray fonts = FileBytes(FontPath());
  // The pattern worksheet replaces the one read, so the save at quit must write it whole.
  const Worksheet saved = Pattern();
  Ws() = saved;

  QuitAndSave();
  ASSERT_TRUE(Form().Terminating());
  // The saved file is the full fixed size and ends in 36 zero bytes, and the font file is not
  // written by this save.
  const QByteArray bytes = FileBytes(DataPath());
  EXPECT_EQ(bytes.size(), static_cast<qsizetype>(kDataFileSize));
  EXPECT_EQ(bytes.right(36), QByteArray(36, '\0'));
  EXPECT_EQ(FileBytes(FontPath()), fonts) << "the font file stays as shipped";

  // A new window on the same folder must read back exactly the saved worksheet, unmodified, and
  // name the file in the second status panel.
  OpenWindow(kEnglish);
  WriteMessages();
  StartUp();
  EXPECT_EQ(Ws(), saved);
  EXPECT_EQ(Doc().Modified(), 0);
  EXPECT_EQ(Status().PanelText(1), QStringLiteral("Data from: ") + DataPath());
  // The row mask of the saved worksheet greys rows 3 and 22.
  for (int row = 2; row <= 22; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Form().Project().ProjectEdit(row)->text(), QString::fromStdString(saved.ProjData[row].Text()));
    const bool left_out = row == 3 || row == 22;
    // A left-out row's label has tag 1 and the left-out colour; a printed row's label has tag 0
    // and the printed colour.
    EXPECT_EQ(app::TagOf(Form().Project().ProjectLabel(row)), left_out ? 1 : 0);
    EXPECT_EQ(app::LabelColour(*Form().Project().ProjectLabel(row)),
              left_out ? app::kLeftOutLabelColour : app::kPrintedLabelColour);
  }
}

TEST_F(DataFileWindowTest, ShippedFilesBelongTogether) {
  StartShipped();
  Worksheet file;
  // The worksheet after start-up must equal a plain read of the data file, which holds project
  // text from row 2 on; each of the nine font lines must read.
  ASSERT_TRUE(ReadDataFile(DataPath().toStdString(), file).ok);
  EXPECT_EQ(Ws(), file) << "data/cuProj.txt holds the rows 1 to 22 of data/sapdata.dbl";
  EXPECT_FALSE(file.ProjData[2].Text().empty());
  FontSet fonts;
  ASSERT_TRUE(ReadFontFile(FontPath().toStdString(), fonts).ok);
  for (const auto& font : fonts) EXPECT_TRUE(font.has_value()) << "data/cuFont.txt has nine good lines";
}

TEST_F(DataFileWindowTest, ShortFileFillsWhatItHoldsAndIsSavedWhole) {
  StartShipped();
  // Rows 50 and 90 are set before the load to show that rows the cut file lacks are not cleared.
  Ws().ProjData[50].SetText("kept");
  Ws().ProjData[90].SetText("heating line");
  const Worksheet other = Pattern();
  // Cut at kProjDataOffset, the file holds the values and options but none of the project rows.
  const QString path = OtherFile(other, static_cast<qsizetype>(kProjDataOffset));
  Dialogs().ExpectOpenFile(path);
  Action("Me00DLoad")->trigger();
  StartUp();

  // Expected: values and options from the cut file, rows 1 to 22 from the project file as at every
  // start-up, and rows 50 and 90 as they were.
  Worksheet expected = ShippedWorksheet();
  expected.Vals = other.Vals;
  expected.Opts = other.Opts;
  expected.ProjData[50].SetText("kept");
  expected.ProjData[90].SetText("heating line");
  EXPECT_EQ(Ws(), expected);
  // The cut file becomes the open file, and the save at quit writes it out to the full size.
  EXPECT_EQ(Form().Document().DataFile, path);

  QuitAndSave();
  EXPECT_EQ(FileBytes(path).size(), static_cast<qsizetype>(kDataFileSize));
}

// One first start: how the data file and the project file are out of reach.
struct FirstStartCase {
  const char* name;
  Block data;
  Block project;  // Free, Missing or Folder
};
void PrintTo(const FirstStartCase& c, std::ostream* out) { *out << c.name; }

class FirstStartTest : public DataFileWindowTest, public ::testing::WithParamInterface<FirstStartCase> {};

// A default data file out of reach is reported, and the program starts on an
// empty worksheet (the project rows, as always, from the project file);
// the first save creates the file. A missing project file gives empty rows
// without a word; one that is there but can't be read is reported.
TEST_P(FirstStartTest, StartsOnWhatCanBeRead) {
  const FirstStartCase& c = GetParam();
  ShipAll();
  WriteMessages();
  // Both results stay alive to the end of the test, so a held file stays held through StartUp; the
  // project file is blocked first.
  const Blocked project = BlockFile(c.project, ProjectPath());
  const Blocked blocked = BlockFile(c.data, DataPath());
  if (!blocked.possible) GTEST_SKIP() << "root opens read-only files";
  const bool readable = c.data == Block::Free;
  std::vector<QString> messages;
  // Expected messages in order: the data file first, then the project file when it is a folder; a
  // missing project file adds none.
  if (!readable) messages.push_back(QStringLiteral("Cannot open ") + DataPath());
  if (c.project == Block::Folder) messages.push_back(QStringLiteral("Cannot open ") + ProjectPath());
  // One message dialog is queued for each expected message before StartUp shows them.
  for (std::size_t i = 0; i < messages.size(); ++i) Dialogs().ExpectMessage();
  StartUp();

  ASSERT_EQ(Dialogs().Shown().size(), messages.size());
  for (std::size_t i = 0; i < messages.size(); ++i) EXPECT_EQ(Dialogs().Shown()[i].text, messages[i]);
  // An unreadable data file leaves the default-constructed worksheet; a readable one gives what a
  // plain read of it gives.
  Worksheet expected;
  if (readable) {
    ASSERT_TRUE(ReadDataFile(DataPath().toStdString(), expected).ok);
    EXPECT_EQ(Status().PanelText(1), QStringLiteral("Data from: ") + DataPath());
  }
  for (int row = 1; row <= 22; ++row) {
    expected.ProjData[row].SetText(c.project == Block::Free ? ShippedWorksheet().ProjData[row].Text()
                                                            : std::string());
  }
  EXPECT_EQ(Ws(), expected);
  EXPECT_FALSE(Form().Terminating());
  // Whatever failed, the program keeps running and the start-up finishes.
  EXPECT_EQ(TimerTag(), 3);

  // Only a missing file is checked for being created by the first save, which must read back as
  // the worksheet the program started on.
  if (c.data == Block::Missing) {
    QuitAndSave();
    Worksheet on_disk;
    ASSERT_TRUE(ReadDataFile(DataPath().toStdString(), on_disk).ok);
    EXPECT_EQ(on_disk, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, FirstStartTest,
                         ::testing::Values(FirstStartCase{"DataMissing", Block::Missing, Block::Free},
                                           FirstStartCase{"DataHeld", Block::HeldByAnother, Block::Free},
                                           FirstStartCase{"DataReadOnly", Block::ReadOnly, Block::Free},
                                           FirstStartCase{"DataIsAFolder", Block::Folder, Block::Free},
                                           FirstStartCase{"ProjectFileMissing", Block::Free, Block::Missing},
                                           FirstStartCase{"ProjectFileUnreadable", Block::Free, Block::Folder}),
                         [](const auto& p) { return std::string(p.param.name); });

// Each case starts on the shipped files with 77 typed into box (1, 1) and Return, which marks the
// document; edited_ keeps that worksheet to compare against after the failure.
class BlockedFileTest : public DataFileWindowTest, public ::testing::WithParamInterface<Block> {
 protected:
  // Started on the shipped files, with a box the user changed.
  void StartAndEdit() {
    StartShipped();
    Type(BoxEdit(1, 1), QStringLiteral("77"), Qt::Key_Return);
    ASSERT_EQ(Doc().Modified(), 1);
    edited_ = Ws();
  }
  Worksheet edited_;
};

TEST_P(BlockedFileTest, LoadDataOfItKeepsTheWorksheetThatWasOpen) {
  StartAndEdit();
  // other.dbl is written whole and then put out of reach before Load Data chooses it; here a
  // missing file is a failure too.
  const QString path = OtherFile(Pattern());
  const Blocked blocked = BlockFile(GetParam(), path);
  if (!blocked.possible) GTEST_SKIP() << "root opens read-only files";
  Dialogs().ExpectOpenFile(path);
  Dialogs().ExpectMessage();
  Action("Me00DLoad")->trigger();

  EXPECT_EQ(LastShown(), QStringLiteral("Cannot open ") + path);
  // The default file stays open, no new start-up begins, the pages stay usable, and the typed
  // value and the modified flag survive.
  EXPECT_EQ(Form().Document().DataFile, DataPath());
  EXPECT_EQ(TimerTag(), 3) << "no new start-up";
  EXPECT_TRUE(Form().Pages()->isEnabled());
  EXPECT_EQ(Ws(), edited_);
  EXPECT_EQ(Doc().Modified(), 1);
}

// (A missing file is no failure at save: it is created.)
class BlockedSaveTest : public BlockedFileTest {};

TEST_P(BlockedSaveTest, ReportsAndKeepsTheProgramAndTheFile) {
  StartAndEdit();
  const QByteArray before = FileBytes(DataPath());
  {
    // The block lives in this inner scope so a held file is let go before the second quit.
    const Blocked blocked = BlockFile(GetParam(), DataPath());
    if (!blocked.possible) GTEST_SKIP() << "root opens read-only files";
    Dialogs().ExpectSaveChanges(app::SaveChoice::kSave);
    Dialogs().ExpectMessage();
    // Quit answers Save, the save fails and Quit returns false. The message names the file and
    // gives a reason after ': ', and the window stays with the edit kept.
    EXPECT_FALSE(Form().Quit());

    const QString prefix = QStringLiteral("Cannot save ") + DataPath() + QStringLiteral(": ");
    EXPECT_TRUE(LastShown().startsWith(prefix)) << LastShown().toStdString();
    EXPECT_GT(LastShown().size(), prefix.size()) << "the reason is given";
    EXPECT_FALSE(Form().Terminating());
    EXPECT_TRUE(Form().isVisible());
    EXPECT_EQ(Ws(), edited_);
    EXPECT_EQ(Doc().Modified(), 1);
    // A folder at the path has no bytes to compare; for the other blocks the old file must be
    // untouched.
    if (GetParam() != Block::Folder) {
      EXPECT_EQ(FileBytes(DataPath()), before);
    }
  }
  // Once the file is free again, the same quit saves.
  if (GetParam() == Block::Folder) QDir(DataPath()).removeRecursively();
  ::chmod(DataPath().toLocal8Bit().constData(), 0644);
  QuitAndSave();
  EXPECT_TRUE(Form().Terminating());
  Worksheet on_disk;
  ASSERT_TRUE(ReadDataFile(DataPath().toStdString(), on_disk).ok);
  EXPECT_EQ(on_disk.Vals[1], 77);
}

// The file chosen with Load Data goes out of reach before the next tick
// reads it: the file and the worksheet that were open stay.
TEST_P(BlockedFileTest, ChosenFileGoneBeforeTheReadKeepsTheOpenOne) {
  StartAndEdit();
  // The file is free when chosen, and Don't save answers the question about the edit. The block
  // comes only after Load Data has made it the open file, before the start-up tick reads it.
  const QString path = OtherFile(Pattern());
  Dialogs().ExpectOpenFile(path);
  Dialogs().ExpectSaveChanges(app::SaveChoice::kDontSave);
  Action("Me00DLoad")->trigger();
  ASSERT_EQ(Form().Document().DataFile, path);
  const Blocked blocked = BlockFile(GetParam(), path);
  if (!blocked.possible) GTEST_SKIP() << "root opens read-only files";
  Dialogs().ExpectMessage();
  StartUp();

  // The read fails at the tick, so the default file is the open one again and the edited worksheet
  // stays instead of an empty one.
  EXPECT_EQ(Dialogs().Shown().back().text, QStringLiteral("Cannot open ") + path);
  EXPECT_EQ(Form().Document().DataFile, DataPath());
  EXPECT_EQ(Status().PanelText(1), QStringLiteral("Data from: ") + DataPath());
  EXPECT_EQ(Ws(), edited_);
  EXPECT_TRUE(Form().Pages()->isEnabled());
  EXPECT_FALSE(Form().Terminating());
}

// Free is left out of both suites, and Missing also out of the save one.
INSTANTIATE_TEST_SUITE_P(Files, BlockedFileTest,
                         ::testing::Values(Block::Missing, Block::HeldByAnother, Block::ReadOnly, Block::Folder),
                         [](const auto& p) { return std::string(BlockName(p.param)); });
INSTANTIATE_TEST_SUITE_P(Files, BlockedSaveTest, ::testing::Values(Block::HeldByAnother, Block::ReadOnly, Block::Folder),
                         [](const auto& p) { return std::string(BlockName(p.param)); });

// One Load Data path: what the user does and what must follow.
struct LoadCase {
  const char* name;
  bool chosen;                 // a file picked, or the dialog cancelled
  bool modified;               // unsaved changes when Load Data is picked
  std::vector<app::SaveChoice> answers;   // to the question about the changes
  bool old_file_held;          // the open file can't be saved
  // The chosen file becomes the open one and the start-up runs again.
  bool loads;
  // The old file is written with the changed value 77 before the load.
  bool saves_old;
};
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class LoadDataTest : public DataFileWindowTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadDataTest, AsksAboutUnsavedChangesFirst) {
  const LoadCase& c = GetParam();
  StartShipped();
  const Worksheet other = Pattern();
  const QString path = OtherFile(other);
  const QByteArray old_file = FileBytes(DataPath());
  // Box 1 is changed in memory; the flag alone decides whether the save question comes.
  Ws().Vals[1] = 77;
  if (c.modified) {
    Doc().MarkModified();
  } else {
    Doc().MarkUnmodified();
  }
  const Worksheet open = Ws();
  std::unique_ptr<HeldFile> held;
  // Holding the old file makes a save answered with Save fail, with one message.
  if (c.old_file_held) held = std::make_unique<HeldFile>(DataPath());

  Dialogs().ExpectOpenFile(c.chosen ? path : QString());
  for (app::SaveChoice answer : c.answers) Dialogs().ExpectSaveChanges(answer);
  if (c.old_file_held) Dialogs().ExpectMessage();
  Action("Me00DLoad")->trigger();

  // The first dialog shown is the open dialog, with this title and a filter of name and pattern
  // pairs split by '|'.
  EXPECT_EQ(Dialogs().Shown().front().text, QStringLiteral("Open a data file"));
  EXPECT_EQ(Form().OpenDialog().filter, QStringLiteral("Sap Data Files|*.dbl|All files|*.*"));
  if (!c.answers.empty()) {
    EXPECT_EQ(Dialogs().Shown()[1].text, QStringLiteral("Save the changes to sapdata.dbl?"));
  }
  // The hold is let go before the old file is read back.
  held.reset();
  Worksheet old_on_disk;
  ASSERT_TRUE(ReadDataFile(DataPath().toStdString(), old_on_disk).ok);
  if (c.saves_old) {
    EXPECT_EQ(old_on_disk.Vals[1], 77);
  } else {
    EXPECT_EQ(FileBytes(DataPath()), old_file);
  }
  if (!c.loads) {
    EXPECT_EQ(Form().Document().DataFile, DataPath());
    EXPECT_EQ(TimerTag(), 3);
    EXPECT_EQ(Ws(), open);
    EXPECT_EQ(Doc().Modified(), c.modified ? 1 : 0);
    return;
  }
  EXPECT_EQ(Form().Document().DataFile, path);
  // On a load the start-up begins again: Lb0002 shows and the pages are disabled until StartUp
  // reads the new file. Then the worksheet has the file's values and options and is unmodified.
  EXPECT_EQ(TimerTag(), 0) << "the start-up runs again";
  EXPECT_TRUE(Label("Lb0002")->isVisible());
  EXPECT_FALSE(Form().Pages()->isEnabled()) << "nothing typed before the read can be lost";
  StartUp();
  EXPECT_EQ(Ws().Vals, other.Vals);
  EXPECT_EQ(Ws().Opts, other.Opts);
  EXPECT_EQ(Status().PanelText(1), QStringLiteral("Data from: ") + path);
  EXPECT_TRUE(Form().Pages()->isEnabled());
  EXPECT_FALSE(Label("Lb0002")->isVisible());
  EXPECT_EQ(Doc().Modified(), 0);
}

// The last case answers Save while the old file is held, so the failed save stops the load.
INSTANTIATE_TEST_SUITE_P(
    Paths, LoadDataTest,
    ::testing::Values(LoadCase{"CancelChangesNothing", false, true, {}, false, false, false},
                      LoadCase{"UnchangedLoadsWithoutAsking", true, false, {}, false, true, false},
                      LoadCase{"ChangedSaveSavesThenLoads", true, true, {app::SaveChoice::kSave}, false, true, true},
                      LoadCase{"ChangedDontSaveDiscardsAndLoads", true, true, {app::SaveChoice::kDontSave}, false,
                               true, false},
                      LoadCase{"ChangedCancelChangesNothing", true, true, {app::SaveChoice::kCancel}, false, false,
                               false},
                      LoadCase{"ChangedSaveFailedSaveStops", true, true, {app::SaveChoice::kSave}, true, false,
                               false}),
    [](const auto& p) { return std::string(p.param.name); });

// `wendrel FILE.dbl`: the named file is read in the default's place. One
// that does not exist yet starts a new worksheet from the template (here none
// is shipped, so an empty one) without a word, and the first save creates it;
// one that is there but can't be read is reported and the default file opens
// instead, so no save ever writes over it.
class NamedFileTest : public DataFileWindowTest, public ::testing::WithParamInterface<Block> {};

// OpenOnStart names the file before the start-up ticks run; only a named path that exists but
// can't be read shows a message.
TEST_P(NamedFileTest, OpensTheNamedFileOrFallsBackWithoutRisk) {
  ShipAll();
  WriteMessages();
  const Worksheet other = Pattern();
  const QString path = OtherFile(other);
  const QByteArray before = FileBytes(path);
  const Blocked blocked = BlockFile(GetParam(), path);
  if (!blocked.possible) GTEST_SKIP() << "root opens read-only files";
  if (GetParam() != Block::Free && GetParam() != Block::Missing) Dialogs().ExpectMessage();
  Form().Data().OpenOnStart(path);
  StartUp();

  switch (GetParam()) {
    case Block::Free:
      EXPECT_EQ(Form().Document().DataFile, path);
      EXPECT_EQ(Ws().Vals, other.Vals);
      EXPECT_EQ(Status().PanelText(1), QStringLiteral("Data from: ") + path);
      break;
    // A missing named file stays the open file, and the worksheet is what CalcWorksheet makes of
    // an empty one.
    case Block::Missing: {
      EXPECT_TRUE(Dialogs().Shown().empty());
      EXPECT_EQ(Form().Document().DataFile, path);
      Worksheet calculated;
      CalcWorksheet(calculated);
      EXPECT_EQ(Ws().Vals, calculated.Vals) << "nothing of a dwelling";
      QuitAndSave();
      Worksheet on_disk;
      EXPECT_TRUE(ReadDataFile(path.toStdString(), on_disk).ok) << "the first save creates it";
      break;
    }
    // HeldByAnother, ReadOnly and Folder: the failure is reported, and the default file opens with
    // the shipped worksheet.
    default:
      EXPECT_EQ(LastShown(), QStringLiteral("Cannot open ") + path);
      EXPECT_EQ(Form().Document().DataFile, DataPath());
      EXPECT_EQ(Ws(), ShippedWorksheet());
      EXPECT_EQ(Status().PanelText(1), QStringLiteral("Data from: ") + DataPath());
      break;
  }
  // Where the named file exists as a file, the save at quit goes to the default file and leaves
  // the named one byte for byte.
  if (GetParam() == Block::HeldByAnother || GetParam() == Block::ReadOnly) {
    QuitAndSave();
    EXPECT_EQ(FileBytes(path), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, NamedFileTest,
                         ::testing::Values(Block::Free, Block::Missing, Block::HeldByAnother, Block::ReadOnly,
                                           Block::Folder),
                         [](const auto& p) { return std::string(BlockName(p.param)); });

// DroppedDataFile gives a path only for a single local file ending in .dbl in any case. No URL,
// two URLs, another extension or a remote URL give an empty string.
TEST(DroppedDataFileTest, OnlyOneLocalDataFile) {
  const QUrl dbl = QUrl::fromLocalFile(QStringLiteral("/home/a/house.dbl"));
  const struct {
    QList<QUrl> urls;
    QString file;
  } cases[] = {
      {{dbl}, QStringLiteral("/home/a/house.dbl")},
      {{QUrl::fromLocalFile(QStringLiteral("/home/a/HOUSE.DBL"))}, QStringLiteral("/home/a/HOUSE.DBL")},
      {{}, QString()},
      {{dbl, dbl}, QString()},
      {{QUrl::fromLocalFile(QStringLiteral("/home/a/house.txt"))}, QString()},
      {{QUrl(QStringLiteral("https://example.org/house.dbl"))}, QString()},
  };
  // The list size is printed to tell the cases apart.
  for (const auto& c : cases) EXPECT_EQ(app::DroppedDataFile(c.urls), c.file) << c.urls.size();
}

// A data file dropped on the window opens as Files > Load Data opens one.
TEST_F(DataFileWindowTest, DroppedDataFileOpensAfterTheSaveQuestion) {
  StartShipped();
  Doc().MarkModified();
  const Worksheet other = Pattern();
  const QString path = OtherFile(other);
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(path)});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  // The event is ignored first, so it counts as accepted only if the window accepts it.
  enter.ignore();
  QCoreApplication::sendEvent(&Form(), &enter);
  ASSERT_TRUE(enter.isAccepted());

  // The drop asks about the unsaved changes; Don't save lets the dropped file become the open one,
  // which the next ticks read.
  Dialogs().ExpectSaveChanges(app::SaveChoice::kDontSave);
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&Form(), &drop);
  EXPECT_EQ(LastShown(), QStringLiteral("Save the changes to sapdata.dbl?"));
  EXPECT_EQ(Form().Document().DataFile, path);
  StartUp();
  EXPECT_EQ(Ws().Vals, other.Vals);

  QMimeData text;
  // A .txt file is refused at drag enter.
  text.setUrls({QUrl::fromLocalFile(AppDir() + QStringLiteral("notes.txt"))});
  QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  refused.ignore();
  QCoreApplication::sendEvent(&Form(), &refused);
  EXPECT_FALSE(refused.isAccepted());
}

TEST_F(DataFileWindowTest, SaveDataOnlyTellsWhenSavingHappens) {
  // Save Data writes neither the data file nor the project file and leaves the document modified;
  // it only shows the message that saving happens at quit.
  StartShipped();
  Ws().Vals[1] = 77;
  Doc().MarkModified();
  const QByteArray data = FileBytes(DataPath());
  const QByteArray project = FileBytes(ProjectPath());
  Dialogs().ExpectMessage();
  Action("Mn00DSave")->trigger();
  EXPECT_EQ(LastShown(), QStringLiteral("Save data: done when you quit"));
  EXPECT_EQ(FileBytes(DataPath()), data);
  EXPECT_EQ(FileBytes(ProjectPath()), project);
  EXPECT_EQ(Doc().Modified(), 1);
}

}  // namespace
}  // namespace wendrel::testing_gui
