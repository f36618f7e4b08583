// The "Project" page: the fields, the labels that leave rows out of the
// report, and the buttons New, Load and Save.
#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "app/pages/project_page.h"
#include "app/frame/status_bar.h"
#include "persistence/project_data.h"
#include "tests/gui/data_folder.h"

namespace wendrel::testing_gui {
namespace {

// fromStdString reads the bytes as UTF-8, which is how the rows hold non-ASCII text.
QString Q(const std::string& bytes) { return QString::fromStdString(bytes); }

// Each test starts with all shipped files and messages in place and the Project page showing.
class ProjectPageTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    ShipAll();
    WriteMessages();
    StartUp();
    ShowPage(QStringLiteral("Project"));
  }
  // Buttons are found by object name; an ASSERT inside a helper returns only from the helper, so
  // the calling test keeps running after a missing button.
  void Click(const char* button) {
    auto* found = Form().Find<QAbstractButton>(QString::fromLatin1(button));
    ASSERT_NE(found, nullptr) << button;
    found->click();
  }
  // Row 1 is the heading and rows 2 to 22 are the fields on the page.
  std::string Row(int row) { return Ws().ProjData[row].Text(); }
  QString Proj() { return AppDir() + QStringLiteral("proj.txt"); }
};

TEST_F(ProjectPageTest, TypedFieldsSurviveRecalculationSaveAndRestart) {
  // The en dash and the umlaut check that non-ASCII text comes back unchanged.
  auto typed = [](int row) { return QStringLiteral("Feld %1 – Größe").arg(row); };
  for (int row = 2; row <= 22; ++row) {
    SCOPED_TRACE(row);
    // Clearing the flag before each row means each Modified() check sees only that row's edit.
    Doc().MarkUnmodified();
    TypeText(Form().Project().ProjectEdit(row), typed(row), Qt::Key_Tab);
    EXPECT_EQ(Q(Row(row)), typed(row));
    EXPECT_EQ(Doc().Modified(), row == 16 ? 0 : 1) << "every field but \"File Name:\" is a change";
  }
  const std::string heading = Row(1);
  Type(BoxEdit(1, 1), QStringLiteral("5"), Qt::Key_Return);  // a recalculation
  // A field typed in and not left when the user quits is kept too.
  Type(Form().Project().ProjectEdit(5), QStringLiteral("NN15 6QT"), Qt::Key_End);
  QuitAndSave();
  ASSERT_TRUE(Form().Terminating());
  OpenWindow(kEnglish);
  WriteMessages();
  StartUp();

  // Row 1 is never typed here, so it must come back exactly as it was.
  EXPECT_EQ(Row(1), heading);
  for (int row = 2; row <= 22; ++row) {
    SCOPED_TRACE(row);
    const QString expected = row == 5 ? QStringLiteral("NN15 6QT") : typed(row);
    EXPECT_EQ(Q(Row(row)), expected);
    EXPECT_EQ(Form().Project().ProjectEdit(row)->text(), expected);
  }
}

// The dwelling type below the fields is project row 23 of the data file: a
// change, kept through a save and a restart, never in the project file.
TEST_F(ProjectPageTest, DwellingTypeIsRow23OfTheDataFile) {
  QLineEdit* type = Form().Project().DwellingTypeEdit();
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->objectName(), QStringLiteral("Ed1480"));
  Doc().MarkUnmodified();
  TypeText(type, QStringLiteral("Semi A – 3 bed"), Qt::Key_Tab);
  EXPECT_EQ(Q(Row(23)), QStringLiteral("Semi A – 3 bed"));
  EXPECT_EQ(Doc().Modified(), 1);
  Dialogs().ExpectSaveFile(Proj());
  Click("Bu1403");
  QFile project(Proj());
  ASSERT_TRUE(project.open(QIODevice::ReadOnly));
  // The dwelling type must not appear anywhere in the project file.
  EXPECT_FALSE(QString::fromUtf8(project.readAll()).contains(QStringLiteral("Semi A"))) << "not a project-file row";
  QuitAndSave();
  ASSERT_TRUE(Form().Terminating());
  OpenWindow(kEnglish);
  WriteMessages();
  StartUp();
  EXPECT_EQ(Q(Row(23)), QStringLiteral("Semi A – 3 bed"));
  EXPECT_EQ(Form().Project().DwellingTypeEdit()->text(), QStringLiteral("Semi A – 3 bed"));
}

// The limit counts UTF-8 bytes: 64 × é would be 128 bytes, so 63 (126) are kept; 43 × € would be
// 129, so 42 (126) are kept; "a" + 63 × é fills exactly 127; "ab" + 63 × é would be 128, so only
// 62 follow.
TEST_F(ProjectPageTest, LongTextsKeep127BytesAndWholeCharacters) {
  struct Case {
    QString typed;
    QString kept;
  };
  const QString e_acute(QChar(0xE9));
  const QString euro(QChar(0x20AC));
  const Case cases[] = {
      {QString(200, u'a'), QString(127, u'a')},
      {e_acute.repeated(100), e_acute.repeated(63)},  // 2 bytes each: 126
      {euro.repeated(50), euro.repeated(42)},         // 3 bytes each: 126
      {u'a' + e_acute.repeated(100), u'a' + e_acute.repeated(63)},
      {QStringLiteral("ab") + e_acute.repeated(100), QStringLiteral("ab") + e_acute.repeated(62)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    TypeText(Form().Project().ProjectEdit(7), c.typed, Qt::Key_Tab);
    EXPECT_EQ(Row(7), c.kept.toStdString());
    EXPECT_EQ(Form().Project().ProjectEdit(7)->text(), c.kept);
  }
}

struct LabelClick {
  int row;
  Qt::MouseButton button;
};
// hex is the mask as status panel 1 shows it, as eight hex digits.
struct MaskCase {
  std::vector<LabelClick> clicks;
  const char* hex;
};

// The cases fit row r mapping to bit 22 − r: row 22 gives bit 0, row 16 gives bit 6 (0x40), row 9
// gives bit 13 (0x2000), and row 2 gives bit 20 (0x100000). A left click puts a row back into the
// report, and a middle click leaves it out.
TEST_F(ProjectPageTest, LabelClicksLeaveRowsOutOfTheReport) {
  const MaskCase cases[] = {
      {{{2, Qt::RightButton}}, "00100000"},
      {{{22, Qt::RightButton}}, "00000001"},
      {{{2, Qt::RightButton}, {2, Qt::LeftButton}}, "00000000"},
      {{{2, Qt::RightButton}, {16, Qt::RightButton}}, "00100040"},
      {{{9, Qt::RightButton}, {9, Qt::MiddleButton}}, "00002000"},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(c.hex);
    // Left-clicking every label first clears whatever the previous case left out.
    for (int row = 2; row <= 22; ++row) QTest::mouseClick(Form().Project().ProjectLabel(row), Qt::LeftButton);
    // Cleared after the reset, so Modified() == 1 comes only from the case's clicks; in case 3 the
    // right click and the left click on row 2 cancel out, yet the document still counts as
    // changed.
    Doc().MarkUnmodified();
    for (const LabelClick& click : c.clicks) QTest::mouseClick(Form().Project().ProjectLabel(click.row), click.button);

    // The option is a signed 32-bit value, so the parsed unsigned value is cast to match it.
    const std::int32_t mask = static_cast<std::int32_t>(QString::fromLatin1(c.hex).toUInt(nullptr, 16));
    EXPECT_EQ(Form().Status()->PanelText(1), QString::fromLatin1(c.hex));
    EXPECT_EQ(Ws().Opts[opt::kProjectRowMask], mask);
    EXPECT_EQ(Doc().Modified(), 1);
    for (int row = 2; row <= 22; ++row) {
      SCOPED_TRACE(row);
      const bool left_out = ProjectRowHidden(mask, row);
      EXPECT_EQ(app::TagOf(Form().Project().ProjectLabel(row)), left_out ? 1 : 0);
      EXPECT_EQ(app::LabelColour(*Form().Project().ProjectLabel(row)),
                left_out ? app::kLeftOutLabelColour : app::kPrintedLabelColour);
    }
  }
}

TEST_F(ProjectPageTest, RowsLeftOutStayOutAfterSaveAndRestart) {
  QTest::mouseClick(Form().Project().ProjectLabel(4), Qt::RightButton);
  QTest::mouseClick(Form().Project().ProjectLabel(21), Qt::RightButton);
  QuitAndSave();
  OpenWindow(kEnglish);
  WriteMessages();
  StartUp();
  for (int row = 2; row <= 22; ++row) {
    SCOPED_TRACE(row);
    const bool left_out = row == 4 || row == 21;
    EXPECT_EQ(app::TagOf(Form().Project().ProjectLabel(row)), left_out ? 1 : 0);
    EXPECT_EQ(app::LabelColour(*Form().Project().ProjectLabel(row)),
              left_out ? app::kLeftOutLabelColour : app::kPrintedLabelColour);
  }
}

TEST_F(ProjectPageTest, NewClearsTheFieldsOnlyOnYes) {
  QTest::mouseClick(Form().Project().ProjectLabel(2), Qt::RightButton);
  // Taken after row 2 is left out, so a nonzero mask shows that New keeps it.
  const Worksheet before = Ws();
  // Answers No first and then Yes; the No pass must change nothing, not even the modified flag.
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    Doc().MarkUnmodified();
    Dialogs().ExpectQuestion(yes);
    Click("Bu1401");
    EXPECT_EQ(LastShown(), QStringLiteral("Clear the project?"));
    EXPECT_TRUE(Form().Find<QPlainTextEdit>(ctl::kMe1401)->toPlainText().isEmpty());
    EXPECT_EQ(Ws().ProjData[1], before.ProjData[1]);
    EXPECT_EQ(Ws().Opts, before.Opts) << "the row mask is kept";
    for (int row = 2; row <= 22; ++row) {
      SCOPED_TRACE(row);
      const std::string expected = yes ? std::string() : before.ProjData[row].Text();
      EXPECT_EQ(Row(row), expected);
      EXPECT_EQ(Form().Project().ProjectEdit(row)->text(), Q(expected));
    }
    EXPECT_EQ(Doc().Modified(), yes ? 1 : 0);
  }
}

TEST_F(ProjectPageTest, SaveKeepsTheFirstBackup) {
  // An empty answer means the user cancelled the dialog.
  Dialogs().ExpectSaveFile(QString());  // cancelled: nothing written
  Click("Bu1403");
  EXPECT_FALSE(QFile::exists(Proj()));

  PutFile(Proj(), "old project\r\n");
  const QString backup = AppDir() + QStringLiteral("proj.bak");
  // The backup holds "old project" after both saves, so the second save does not replace it with
  // "First".
  for (const char* name : {"First", "Second"}) {
    SCOPED_TRACE(name);
    Type(Form().Project().ProjectEdit(2), QString::fromLatin1(name), Qt::Key_Tab);
    Dialogs().ExpectSaveFile(Proj());
    Click("Bu1403");
    EXPECT_EQ(FileBytes(backup), QByteArray("old project\r\n"));
    Worksheet from_file;
    ASSERT_TRUE(LoadProjectRows(Proj().toStdString(), from_file).ok);
    for (int row = 1; row <= 22; ++row) EXPECT_EQ(from_file.ProjData[row].Text(), Row(row)) << row;
  }
}

TEST_F(ProjectPageTest, LoadRestoresTheFieldsAndKeepsTheHeading) {
  const Worksheet saved = Ws();
  Dialogs().ExpectSaveFile(Proj());
  Click("Bu1403");
  Dialogs().ExpectQuestion(true);
  Click("Bu1401");
  // Changed after the save, so a load that kept the file's heading would show up here.
  Ws().ProjData[1].SetText("Another heading");
  const Worksheet cleared = Ws();

  // Cancelled, or a file that isn't there: nothing changes.
  for (const QString& answer : {QString(), AppDir() + QStringLiteral("none.txt")}) {
    Dialogs().ExpectOpenFile(answer);
    Click("Bu1402");
    EXPECT_EQ(Ws(), cleared);
  }

  Doc().MarkUnmodified();
  Dialogs().ExpectOpenFile(Proj());
  Click("Bu1402");
  EXPECT_EQ(Row(1), "Another heading");
  for (int row = 2; row <= 22; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Ws().ProjData[row], saved.ProjData[row]);
    EXPECT_EQ(Form().Project().ProjectEdit(row)->text(), Q(saved.ProjData[row].Text()));
  }
  // Loading counts as a change even though the rows match the worksheet as saved.
  EXPECT_EQ(Doc().Modified(), 1);

  // A file of fewer lines: the rows it lacks become empty.
  PutFile(Proj(), "Heading\r\nOnly a name\r\n");
  Dialogs().ExpectOpenFile(Proj());
  Click("Bu1402");
  // The file's "Heading" line is skipped: row 1 stays as it was, and the second line fills row 2.
  EXPECT_EQ(Row(1), "Another heading");
  EXPECT_EQ(Row(2), "Only a name");
  for (int row = 3; row <= 22; ++row) EXPECT_EQ(Row(row), "") << row;
}

}  // namespace
}  // namespace wendrel::testing_gui
