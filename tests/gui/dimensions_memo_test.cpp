// The dimensions memo of page 1: calculating the floor boxes, loading,
// saving and clearing the list, and the bad-line message.
#include <QFile>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "language/messages.h"
#include "tests/gui/window_fixture.h"
#include "worksheet/worksheet.h"

namespace wendrel::testing_gui {
namespace {

// Five lines: a heading, two ground-floor rooms (5.00 × 4.00 × 2.50 and
// 3.00 × 2.00 × 3.00), a remark and a room on floor 4.
const QString kRooms = QStringLiteral(
    "Room      length    width   height\n"
    "1 Living    5.00    4.00    2.50\n"
    "1 Kitchen   3,00    2,00    3,00\n"
    "5 not a floor line  9.00    9.00    9.00\n"
    "4 Attic     2.00    2.00    2.00");

class DimsMemoTest : public WindowTest {
 protected:
  // Messages 5, 7 and 41 are the save-first question, the bad-line prefix and the clear question;
  // the tests below compare the shown texts against exactly these strings.
  void SetUp() override {
    WindowTest::SetUp();
    SetLanguageMessage(5, "Save the dimensions first?");
    SetLanguageMessage(7, "Bad dimensions line ");
    SetLanguageMessage(41, "Clear the dimensions?");
  }
  QPlainTextEdit* Memo() { return Form().Find<QPlainTextEdit>(ctl::kMe0101); }
  // Clicks the button found by its object name; the ASSERT only returns from this helper, so a
  // missing button fails the test while the caller goes on.
  void Press(const char* button) {
    auto* widget = Form().Find<QPushButton>(QString::fromLatin1(button));
    ASSERT_NE(widget, nullptr);
    widget->click();
  }
  // AppDir() already ends with a separator, so a bare file name is joined to it directly.
  QString File(const char* name) { return AppDir() + QString::fromLatin1(name); }
  void Write(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  // Gives an empty array when the file can't be opened, so a file never written compares equal to
  // empty bytes.
  QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

// Floor 1 holds 5 × 4 = 20 and 3 × 2 = 6, the comma line read under the Dutch separator: area 26,
// volume 50 + 18 = 68, mean height 68 / 26. Floor 4 holds 2 × 2 = 4 and volume 8. The remark line
// adds nothing, and box 13 totals 20 + 6 + 4 = 30.
TEST_F(DimsMemoTest, CalculateFillsTheFloorsAndRecalculates) {
  OpenWindow(kDutch);
  Memo()->setPlainText(kRooms);
  Press("Bu0104");
  const Worksheet& ws = Ws();
  EXPECT_EQ(ws.Vals[1], 26);
  EXPECT_DOUBLE_EQ(ws.Vals[2], 68.0 / 26);
  EXPECT_DOUBLE_EQ(ws.Vals[3], 68);
  EXPECT_EQ(ws.Vals[10], 4);
  EXPECT_DOUBLE_EQ(ws.Vals[12], 8);
  EXPECT_EQ(ws.Vals[13], 30) << "the cycle ran: total floor area";
  // Eight characters wide, with two decimals and the Dutch comma.
  EXPECT_EQ(Edit("Ed0101")->text(), QStringLiteral("   26,00"));
}

// One refused memo text: whether message 7 appears, and the text expected after it.
struct CalculateCase {
  const char* name;
  const char* text;
  bool message;
  const char* shown;  // the message after message 7
};
// Lets gtest print a case by its name alone.
void PrintTo(const CalculateCase& c, std::ostream* out) { *out << c.name; }

class CalculateRefusedTest : public DimsMemoTest, public ::testing::WithParamInterface<CalculateCase> {};

TEST_P(CalculateRefusedTest, NoBoxChanges) {
  const CalculateCase& c = GetParam();
  Worksheet& ws = Ws();
  // Boxes 1 to 14 get values of their own, so any write by the calculation, even a zero, breaks
  // the equality with the copy.
  for (int n = 1; n <= 14; ++n) ws.Vals[n] = n;
  const Worksheet before = ws;
  Memo()->setPlainText(QString::fromLatin1(c.text));
  // The answer is queued before the press because the message comes up during the click.
  if (c.message) Dialogs().ExpectMessage();
  Press("Bu0104");
  EXPECT_EQ(ws, before);
  if (c.message) {
    EXPECT_EQ(Dialogs().Shown().back().text, QStringLiteral("Bad dimensions line ") + c.shown);
  }
}

// The test names come from each case's name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalculateRefusedTest,
    ::testing::Values(
        CalculateCase{"FourLinesOnly", "x\n1 Living    5.00    4.00    2.50\n\ny", false, ""},
        // A length of 4.5 written one place too far left: position 4 is a blank.
        CalculateCase{"BlankAtTheDecimalMark", "a\nb\n1 Hall 4.5       2.00    2.50\nc\nd\n", true,
                      "3: 4.5.      2.00    2.50"},
        CalculateCase{"ShortLine", "a\nb\nc\n2 Bed 3.00\nd\n", true, "4: 2 Bed 3.00"}),
    [](const auto& p) { return std::string(p.param.name); });

// The same list is offered twice: No keeps the text and Yes empties it. Box 1 stays 12 either way,
// because clearing leaves the boxes alone.
TEST_F(DimsMemoTest, ClearAsksAndKeepsTheBoxes) {
  Ws().Vals[1] = 12;
  for (const bool yes : {false, true}) {
    Memo()->setPlainText(kRooms);
    Dialogs().ExpectQuestion(yes);
    Press("Bu0103");
    EXPECT_EQ(Dialogs().Shown().back().text, QStringLiteral("Clear the dimensions?"));
    EXPECT_EQ(Memo()->toPlainText().isEmpty(), yes);
    EXPECT_EQ(Ws().Vals[1], 12);
  }
}

TEST_F(DimsMemoTest, LoadReplacesTheListWithoutCalculating) {
  // The file mixes a CR LF, a lone CR and an LF ending; each becomes one memo line break, and the
  // final break is dropped.
  Write(File("rooms.txt"), "A\r\n1 Living    5.00    4.00    2.50\rB\n");
  Memo()->setPlainText(QStringLiteral("old"));
  Form().Dimensions().DimsModified = false;
  Doc().MarkUnmodified();
  // Set to 1 beforehand, so that reading 2 afterwards shows that the press set it.
  Form().OpenDialog().filter_index = 1;
  Dialogs().ExpectOpenFile(File("rooms.txt"));
  Press("Bu0101");
  EXPECT_EQ(Dialogs().Shown().back().text, QStringLiteral("Load Dimensions"));
  EXPECT_EQ(Form().OpenDialog().initial_dir, AppDir());
  EXPECT_EQ(Form().OpenDialog().filter_index, 2) << "the dialog offers all files first";
  EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("A\n1 Living    5.00    4.00    2.50\nB"));
  // Box 1 stays 0, so loading only replaced the text.
  EXPECT_EQ(Ws().Vals[1], 0);
  EXPECT_TRUE(Form().Dimensions().DimsModified);
  EXPECT_EQ(Doc().Modified(), 1);

  // Cancelled, or a file that can't be read: the list stays.
  Dialogs().ExpectOpenFile(QString());
  // An empty file name is a cancelled dialog; the missing file that follows also needs a message
  // answered.
  Press("Bu0101");
  Dialogs().ExpectOpenFile(File("missing.txt"));
  Dialogs().ExpectMessage();
  Press("Bu0101");
  EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("A\n1 Living    5.00    4.00    2.50\nB"));
}

TEST_F(DimsMemoTest, SaveWritesCrLfAndCalculates) {
  Memo()->setPlainText(kRooms);
  Form().Dimensions().DimsModified = false;
  Dialogs().ExpectSaveFile(QString());  // cancelled: still counts as changed
  Press("Bu0102");
  EXPECT_TRUE(Form().Dimensions().DimsModified);
  // The cancelled save calculated nothing.
  EXPECT_EQ(Ws().Vals[1], 0);

  Dialogs().ExpectSaveFile(File("saved.txt"));
  Press("Bu0102");
  EXPECT_EQ(Dialogs().Shown().back().text, QStringLiteral("Save Dimensions"));
  // The memo text plus a closing line break, with every break written as CR LF.
  EXPECT_EQ(Read(File("saved.txt")), (kRooms + QStringLiteral("\n")).toLatin1().replace("\n", "\r\n"));
  // The completed save also calculated: box 13 holds the 30 of kRooms.
  EXPECT_EQ(Ws().Vals[13], 30);
  EXPECT_TRUE(Form().Dimensions().DimsModified) << "only a double-click save clears the mark";
}

// The answers are used in order: Yes to saving first, then the save name, then the file to open.
TEST_F(DimsMemoTest, DoubleClickOffersToSaveThenLoadsAndCalculates) {
  Write(File("other.txt"), "1 Living    5.00    4.00    2.50\n");
  Memo()->setPlainText(kRooms);  // changed, not saved
  Dialogs().ExpectQuestion(true);
  Dialogs().ExpectSaveFile(File("kept.txt"));
  Dialogs().ExpectOpenFile(File("other.txt"));

  ShowPage(QStringLiteral("1"));
  // The double-click goes to the viewport, the widget that receives a QPlainTextEdit's mouse
  // input.
  QTest::mouseDClick(Memo()->viewport(), Qt::LeftButton);

  EXPECT_EQ(Dialogs().Shown().front().text, QStringLiteral("Save the dimensions first?"));
  EXPECT_EQ(Read(File("kept.txt")).left(4), QByteArray("Room"));
  EXPECT_EQ(Form().OpenDialog().filter, QStringLiteral("All files|*.*"));
  EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("1 Living    5.00    4.00    2.50"));
  EXPECT_FALSE(Form().Dimensions().DimsModified);
  // other.txt holds only the 5 × 4 room on floor 1, so both the floor-1 area and the total are 20.
  EXPECT_EQ(Ws().Vals[1], 20);
  EXPECT_EQ(Ws().Vals[13], 20);

  // Unchanged since: no question; a cancelled open changes nothing.
  Dialogs().ExpectOpenFile(QString());
  // Called directly: the memo is unchanged since the load, so no question is queued, and an empty
  // name cancels the open.
  Form().Dimensions().LoadFileAndCalculate();
  EXPECT_EQ(Ws().Vals[1], 20);
}

// The columns of a dimensions line only line up when every character takes
// the same width: the memo asks for Courier New or, without it, any
// typewriter face of fixed pitch (the widths themselves are the installed
// font's business).
TEST_F(DimsMemoTest, MemoAsksForAFixedPitchFont) {
  const QFont font = Memo()->font();
  EXPECT_EQ(font.family(), QStringLiteral("Courier New"));
  EXPECT_TRUE(font.fixedPitch());
  EXPECT_EQ(font.styleHint(), QFont::TypeWriter);
  EXPECT_EQ(font.pointSize(), 10);
}

}  // namespace
}  // namespace wendrel::testing_gui
