// Typing into the worksheet: commit on Enter and Tab, the regional number
// format, help topics, and the check and combo box handlers.
#include <QSignalSpy>
#include <QTest>

#include "app/frame/status_bar.h"
#include "app/worksheet_view/input_cycle.h"
#include "tests/gui/window_fixture.h"
#include "worksheet/worksheet.h"

namespace wendrel::testing_gui {
namespace {

using CycleTest = WindowTest;

TEST_F(CycleTest, EnterCommitsRecalculatesEveryPageAndIsSwallowed) {
  Ws().Vals[2] = 2.5;  // ground-floor height, so box 3 has a volume
  // The other basics, so that page 11 shows a band: a window, a wall, the
  // boiler, the lighting and their prices.
  for (const auto& [box, value] : {std::pair{48, 2.0}, {49, 2.0}, {60, 30.0}, {61, 0.3}, {300, 80.0}, {220, 2.1},
                                   {231, 2.1}, {235, 300.0}, {236, 7.0}})
    Ws().Vals[box] = value;
  QLineEdit* area = Edit("Ed0101");
  QSignalSpy enter_seen_by_edit(area, &QLineEdit::returnPressed);

  Type(area, QStringLiteral("12.5"), Qt::Key_Return);

  EXPECT_EQ(area->text(), QStringLiteral("   12.50"));
  EXPECT_EQ(Ws().Vals[1], 12.5);
  // Box 13, total floor area, on page 1 and again on page 7; box 3 = 12.5 × 2.5.
  EXPECT_EQ(Edit("Ed0113")->text(), QStringLiteral("  12.500"));
  EXPECT_EQ(Edit("Ed0706")->text(), QStringLiteral("  12.500"));
  EXPECT_EQ(Edit("Ed0103")->text(), QStringLiteral("  31.250"));
  const int band = Ws().Opts[opt::kRatingBand];
  ASSERT_GE(band, 1);
  ASSERT_LE(band, 7);
  EXPECT_EQ(Label("Lb1106")->text(), QStringLiteral("Rating is: ") + QChar(u'A' + band - 1));
  EXPECT_EQ(Doc().Modified(), 1);
  EXPECT_TRUE(enter_seen_by_edit.isEmpty()) << "Enter reached the edit";
  EXPECT_EQ(QApplication::focusWidget(), area);
}

struct TypedCase {
  const char* name;
  NumberSeparators separators;
  const char* typed;
  bool accepted;
  const char* shown;  // box 1 shows 2 decimals; stored value before: 3.25
};
void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

class TypedNumberTest : public WindowTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedNumberTest, AcceptedOrRestoredAndAlwaysRecalculated) {
  const TypedCase& c = GetParam();
  OpenWindow(c.separators);
  Ws().Vals[1] = 3.25;
  Ws().Vals[4] = 1;  // box 13 = box 1 + box 4 after a cycle

  // The text comes in whole, as pasted: a key no number has is turned away
  // as it is typed, so only a pasted text can still hold one.
  QLineEdit* edit = Edit("Ed0101");
  ShowPage(app::PageOf(edit));
  edit->setFocus();
  edit->setText(QString::fromLatin1(c.typed));
  QTest::keyClick(edit, Qt::Key_Return);

  EXPECT_EQ(Edit("Ed0101")->text(), QString::fromLatin1(c.shown));
  EXPECT_EQ(Ws().Vals[1] != 3.25, c.accepted);
  if (!c.accepted) {
    EXPECT_EQ(Form().Status()->PanelText(0), QStringLiteral("\"%1\" is not a number; the box keeps its value").arg(c.typed))
        << "not put back without a word";
  }
  EXPECT_EQ(Doc().Modified(), 1) << "an invalid text still marks the worksheet modified";
  EXPECT_EQ(Ws().Vals[13], Ws().Vals[1] + 1) << "the cycle ran";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedNumberTest,
    ::testing::Values(TypedCase{"EnglishPoint", kEnglish, "12.5", true, "   12.50"},
                      TypedCase{"EnglishCommaRestored", kEnglish, "12,5", false, "    3.25"},
                      TypedCase{"DutchComma", kDutch, "12,5", true, "   12,50"},
                      TypedCase{"DutchPointRestored", kDutch, "12.5", false, "    3,25"},
                      TypedCase{"BlanksAround", kEnglish, " 7 ", true, "    7.00"},
                      TypedCase{"Exponent", kEnglish, "1e2", true, "  100.00"},
                      TypedCase{"TrailingLetter", kEnglish, "7a", false, "    3.25"},
                      TypedCase{"LonePoint", kEnglish, ".", false, "    3.25"},
                      TypedCase{"LonePlus", kEnglish, "+", false, "    3.25"},
                      TypedCase{"OnlyBlanks", kEnglish, "   ", true, "    0.00"},
                      TypedCase{"HugeNumber", kEnglish, "1e999", false, "    3.25"}),
    [](const ::testing::TestParamInfo<TypedCase>& p) { return std::string(p.param.name); });

// An emptied box is 0, stored, worked through and shown: never a blank over
// the value the worksheet goes on using.
TEST_F(CycleTest, EmptyTextIsZero) {
  Ws().Vals[1] = 3.25;
  Type(Edit("Ed0101"), QString(), Qt::Key_Return);
  EXPECT_EQ(Ws().Vals[1], 0);
  EXPECT_EQ(Edit("Ed0101")->text(), QStringLiteral("    0.00"));
  EXPECT_EQ(Doc().Modified(), 1);
}

TEST_F(CycleTest, TabCommitsAndStillMovesTheFocus) {
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
    QLineEdit* height = Edit("Ed0105");
    Type(height, QStringLiteral("2.4"), key);
    EXPECT_EQ(Ws().Vals[5], 2.4);
    EXPECT_EQ(height->text(), QStringLiteral("    2.40"));
    EXPECT_NE(QApplication::focusWidget(), height);
    EXPECT_EQ(Doc().Modified(), 1);
    Ws().Vals[5] = 0;
    Doc().MarkUnmodified();
  }
}

TEST_F(CycleTest, TypingAloneStoresNothingButDimensionInputsMarkModified) {
  struct Case {
    const char* edit;
    int box;
    bool marks_modified;
  };
  for (const Case& c : {Case{"Ed0101", 1, true}, Case{"Ed0111", 11, true}, Case{"Ed0201", 16, false},
                        Case{"Ed0601", 120, false}, Case{"Ed1402", 2, true}}) {
    SCOPED_TRACE(c.edit);
    Doc().MarkUnmodified();
    QLineEdit* edit = Edit(c.edit);
    ShowPage(app::PageOf(edit));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("5"));
    EXPECT_EQ(Ws().Vals[c.box], 0);
    EXPECT_EQ(Doc().Modified() == 1, c.marks_modified);
  }
}

TEST_F(CycleTest, EveryKeySetsTheHelpTopicAndF1AsksForHelp) {
  std::vector<QString> help_shown_for;
  // The help window's slot records what it is asked to show.
  class RecordingHelp final : public app::HelpPart {
   public:
    explicit RecordingHelp(std::vector<QString>& shown) : shown_(shown) {}
    void ShowHelp(const QString& topic) override { shown_.push_back(topic); }

   private:
    std::vector<QString>& shown_;
  };
  Form().Slots().help = std::make_unique<RecordingHelp>(help_shown_for);
  struct Case {
    const char* control;
    Qt::Key key;
    const char* topic;
    bool help_shown;
  };
  for (const Case& c : {Case{"Ed0101", Qt::Key_5, "E_012_Area.rtf", false},
                        Case{"Ed0101", Qt::Key_F1, "E_012_Area.rtf", true},
                        Case{"Cb0201", Qt::Key_F1, "E_027_Structural Infiltration.rtf", true},
                        Case{"Ch1301", Qt::Key_Left, "E_151_Aperture.rtf", false},
                        // A box without a help page of its own opens its worksheet page's.
                        Case{"Ed0202", Qt::Key_F1, "E_020_Ventilation.rtf", true},
                        Case{"Ed0603", Qt::Key_F1, "E_060_Solar Gains.rtf", true},   // a solar flux
                        Case{"Ed1002", Qt::Key_F1, "E_120_Total energy use and costs.rtf", true}}) {  // a price
    SCOPED_TRACE(std::string(c.control) + " key " + std::to_string(c.key));
    help_shown_for.clear();
    Form().Input().HelpTopic = QStringLiteral("left over");
    auto* widget = Form().Find<QWidget>(QString::fromLatin1(c.control));
    ASSERT_NE(widget, nullptr);
    ShowPage(app::PageOf(widget));
    widget->setEnabled(true);  // a computed box takes keys only when enabled
    widget->setFocus();
    QTest::keyClick(widget, c.key);
    EXPECT_EQ(Form().Input().HelpTopic, QString::fromLatin1(c.topic));
    EXPECT_EQ(!help_shown_for.empty(), c.help_shown);
  }
}

TEST_F(CycleTest, EnterInCheckOrComboBoxChangesNothing) {
  for (const char* name : {"Ch0401", "Cb0203"}) {
    SCOPED_TRACE(name);
    auto* widget = Form().Find<QWidget>(QString::fromLatin1(name));
    ShowPage(app::PageOf(widget));
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Return);
    EXPECT_EQ(Ws(), Worksheet{});
    EXPECT_EQ(Doc().Modified(), 0);
  }
  EXPECT_FALSE(Check("Ch0401")->isChecked());
  EXPECT_EQ(Combo("Cb0203")->currentIndex(), -1);
}

TEST_F(CycleTest, CheckAndComboBoxesStoreTheirStateMarkModifiedAndRecalculate) {
  Ws().Vals[1] = 20;  // visible proof of a cycle: box 13 follows
  QCheckBox* warm_air = Check("Ch0501");
  ShowPage(QStringLiteral("5"));
  QTest::mouseClick(warm_air, Qt::LeftButton);
  EXPECT_EQ(Ws().Opts[6], 1);
  EXPECT_EQ(Doc().Modified(), 1);
  EXPECT_EQ(Edit("Ed0113")->text(), QStringLiteral("  20.000"));
  QTest::mouseClick(warm_air, Qt::LeftButton);
  EXPECT_EQ(Ws().Opts[6], 0);

  Doc().MarkUnmodified();
  Ws().Vals[1] = 30;
  Combo("Cb1301")->setCurrentIndex(2);  // collector type "Flat plate, glazed"
  EXPECT_EQ(Ws().Opts[37], 2);
  EXPECT_EQ(Doc().Modified(), 1);
  EXPECT_EQ(Edit("Ed0113")->text(), QStringLiteral("  30.000"));
}

struct InfiltrationCase {
  const char* combo;
  const char* edit;
  int opt;
  int box;
};
void PrintTo(const InfiltrationCase& c, std::ostream* out) { *out << c.combo; }

class InfiltrationComboTest : public WindowTest, public ::testing::WithParamInterface<InfiltrationCase> {};

TEST_P(InfiltrationComboTest, ItemZeroOpensTheBoxOthersMakeItComputed) {
  const InfiltrationCase& c = GetParam();
  Worksheet& ws = Ws();
  ws.Opts[82] = 0x00C0FFC0;  // colour of an editable box ($00BBGGRR)
  ws.Opts[83] = 0x00E0E0E0;  // colour of a computed box
  ws.Vals[c.box] = 0.25;
  QLineEdit* edit = Edit(c.edit);
  QComboBox* combo = Combo(c.combo);
  ShowPage(QStringLiteral("2"));

  combo->setCurrentIndex(0);
  EXPECT_TRUE(edit->isEnabled());
  EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xC0));
  EXPECT_EQ(ws.Vals[c.box], 0);
  EXPECT_EQ(edit->text(), QStringLiteral("   0.000"));
  EXPECT_EQ(ws.Opts[c.opt], 0);

  combo->setCurrentIndex(2);
  EXPECT_FALSE(edit->isEnabled());
  EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
  EXPECT_EQ(ws.Opts[c.opt], 2);
  EXPECT_EQ(Doc().Modified(), 0) << "the infiltration choices leave Modified alone";
}

INSTANTIATE_TEST_SUITE_P(Combos, InfiltrationComboTest,
                         ::testing::Values(InfiltrationCase{"Cb0201", "Ed0213", 21, 28},
                                           InfiltrationCase{"Cb0202", "Ed0214", 22, 29}),
                         [](const auto& p) { return std::string(p.param.combo); });

}  // namespace
}  // namespace wendrel::testing_gui
