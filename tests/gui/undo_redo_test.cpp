// Edit > Undo and Redo: every kind of accepted change is one step, undone and
// redone with the recalculation, the display and Modified following; the
// names the menu gives the steps; a fresh history after a data file is read.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTreeWidget>
#include <QMenu>
#include <QTest>
#include <functional>

#include "app/aids/assessor_aids.h"
#include "app/aids/undo_redo.h"
#include "worksheet/lighting_energy.h"
#include "worksheet/worksheet_change.h"
#include "tests/gui/data_folder.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/selectors.h"

namespace wendrel::testing_gui {
namespace {

// --- What a change is called (no window) -------------------------------------

struct SummaryCase {
  const char* name;
  // Edits the copy of the calculated base, and the base itself stays as it was, so the two can be
  // compared.
  std::function<void(Worksheet&)> change;
  // The cases fill it in order with the kind, two numbers, one more number (1 only in the choice
  // case) and the list of boxes; {} means no step at all.
  ChangeSummary expected;
  // The text ChangeKey makes of the summary, which is empty when there is no step.
  const char* key;
};
void PrintTo(const SummaryCase& c, std::ostream* out) { *out << c.name; }

class ChangeSummaryTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(ChangeSummaryTest, NamesWhatTheUserChanged) {
  const SummaryCase& c = GetParam();
  // A base with a ground floor area of 40, calculated first so its computed boxes already hold
  // their values.
  Worksheet before;
  before.Vals[box::kGroundFloorArea] = 40;
  CalcWorksheet(before);
  Worksheet after = before;
  // The change is followed by a calculation, so computed boxes differ too and the summary has to
  // leave them out, as the ComputedBoxesOnly case checks.
  c.change(after);
  CalcWorksheet(after);
  // SummariseChange compares `after` with a copy of `before` that has gone through
  // TakeOverNonUndoable(seen, after), not with `before` itself; the case for the language and the
  // system shown expects no step from that pair.
  Worksheet seen = before;
  TakeOverNonUndoable(seen, after);
  const ChangeSummary summary = SummariseChange(seen, after);
  EXPECT_EQ(summary, c.expected);
  EXPECT_EQ(ChangeKey(summary), c.key);
  // ParseChangeKey refuses an empty key (see RefusesDamagedKeys), so the round trip of key and
  // summary is checked only for a real step.
  if (summary.kind != ChangeKind::kNone) {
    EXPECT_EQ(ParseChangeKey(c.key), summary);
  }
}

using K = ChangeKind;
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeSummaryTest,
    ::testing::Values(
        SummaryCase{"OneBox", [](Worksheet& ws) { ws.Vals[61] = 0.35; }, {K::kBox, 61, 61, 0, {61}}, "box 61"},
        SummaryCase{"SeveralBoxes",
                    [](Worksheet& ws) {
                      // Nine boxes, from 124 to 172 in steps of 6: the summary keeps the first and
                      // the last and lists all nine, and so does the key.
                      for (int b = 124; b <= 172; b += 6) ws.Vals[b] = 0.8;
                    },
                    {K::kBoxes, 124, 172, 0, {124, 130, 136, 142, 148, 154, 160, 166, 172}},
                    "boxes 124 130 136 142 148 154 160 166 172"},
        SummaryCase{"AHeldPair",
                    [](Worksheet& ws) {
                      SetLightingEnergyTyped(ws, true);  // a typed pair, kept by the calculation
                      // Both boxes of the pair get the same figure in one change, so the step
                      // covers two boxes and has kind kBoxes.
                      ws.Vals[box::kLightingEnergy] = 321;
                      ws.Vals[box::kLightingEnergyForCo2] = 321;
                    },
                    {K::kBoxes, 235, 280, 0, {235, 280}},
                    "boxes 235 280"},
        SummaryCase{"ChoiceBeforeTheBoxItSwitches",
                    [](Worksheet& ws) {
                      // Both the option and the box it switches change, yet the expected summary
                      // is the choice alone, with its new value 1 in the key "choice 21 1".
                      ws.Opts[opt::kStructuralInfiltration] = 1;
                      ws.Vals[box::kStructuralInfiltration] = 0.25;
                    },
                    {K::kChoice, 21, 21, 1, {}},
                    "choice 21 1"},
        SummaryCase{"OneColour",
                    [](Worksheet& ws) { ws.Opts[opt::kFirstColour + 3] = 0x123456; },
                    {K::kColours, 4, 4, 0, {}},
                    "colours 4"},
        SummaryCase{"SeveralColours",
                    [](Worksheet& ws) {
                      // Colours at offsets 0 and 8 give the bare key "colours" with zeros, while
                      // one colour at offset 3 gives "colours 4", its offset plus one.
                      ws.Opts[opt::kFirstColour] = 0x123456;
                      ws.Opts[opt::kFirstColour + 8] = 0x654321;
                    },
                    {K::kColours, 0, 0, 0, {}},
                    "colours"},
        SummaryCase{"ProjectRow", [](Worksheet& ws) { ws.ProjData[5].SetText("Zandvoort"); }, {K::kProjectRow, 5, 5, 0, {}},
                    "row 5"},
        SummaryCase{"TablePickIsItsBoxNotItsDescriptionRow",
                    [](Worksheet& ws) {
                      // A table pick writes a box and a description row, and the summary names the
                      // box, not project row 87.
                      ws.Vals[300] = 78;
                      ws.ProjData[87].SetText("Gas boiler");
                    },
                    {K::kBox, 300, 300, 0, {300}},
                    "box 300"},
        SummaryCase{"ReportRows", [](Worksheet& ws) { ws.Opts[opt::kProjectRowMask] = 4; }, {K::kReportRows, 0, 0, 0, {}},
                    "report-rows"},
        // What the program sets itself is no step of the user's.
        SummaryCase{"ComputedBoxesOnly", [](Worksheet& ws) { ws.Vals[box::kSapRating] = 12; }, {}, ""},
        SummaryCase{"LanguageAndSystemShown",
                    [](Worksheet& ws) {
                      // Both options change, yet no user step is named: the expected summary is {}
                      // and the key is empty.
                      ws.Opts[opt::kLanguage] = 1;
                      ws.Opts[opt::kHeatingSystemShown] = 1;
                    },
                    {},
                    ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ChangeKeyTest, RefusesDamagedKeys) {
  // Each key breaks a rule: an unknown or missing word, too few or too many numbers, a non-number,
  // or a colour number out of range; "colours 0" and "colours 10" are refused, while "colours 4"
  // parses above.
  for (const char* key : {"", "box", "box x", "boxes 1", "choice 3", "row 1 2", "colour", "box 1x", "colours 0",
                          "colours 10", "colours 1 2"})
    EXPECT_FALSE(ParseChangeKey(key).has_value()) << key;
}

// --- The window --------------------------------------------------------------

class UndoRedoTest : public DataWindowTest {
 protected:
  // Each test starts from the shipped example just read, so Modified is 0 and undoing every step
  // must bring it back there.
  void SetUp() override {
    DataWindowTest::SetUp();
    StartShippedExample();
    ASSERT_EQ(Doc().Modified(), 0);
  }
  // The window's undo history, used directly where a helper must drop a step without going through
  // the menu.
  app::UndoRedo& History() { return Form().Aids().History(); }
  QString UndoCaption() { return Action("Mn00Undo")->text(); }
  QString RedoCaption() { return Action("Mn00Redo")->text(); }
  void Undo() { Action("Mn00Undo")->trigger(); }
  void Redo() { Action("Mn00Redo")->trigger(); }
};

class UndoStepTest;

struct StepCase {
  const char* name;
  std::function<void(UndoStepTest&)> change;
  std::function<double(const Worksheet&)> probe;  // what the change changed
  const char* what;  // the step's name in the menu; null: not checked
  const char* dutch = nullptr;  // the same in the Dutch window; null: not checked
};
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

// The helpers are public because the cases' lambdas get the fixture by reference and call them
// from outside the class.
class UndoStepTest : public UndoRedoTest, public ::testing::WithParamInterface<StepCase> {
 public:
  // The user's changes the cases make.
  void TypeBox(int page, int box, const char* text) {
    // Return ends the typing, and the tests count one undo step for each TypeBox.
    Type(BoxEdit(page, box), QString::fromLatin1(text), Qt::Key_Return);
  }
  void ClickCheck(const char* name) { Check(name)->click(); }
  void FlipCombo(const char* name) {
    QComboBox* combo = Combo(name);
    // Swaps between items 0 and 1, so the option changes whichever item the example held.
    combo->setCurrentIndex(combo->currentIndex() == 1 ? 0 : 1);
  }
  void AnswerHeldValue(const char* label_name, const char* answer) {
    // The answer is scripted before the right-click, because that click opens the dialog that
    // takes it.
    Dialogs().ExpectText(QString::fromLatin1(answer));
    QLabel* label = Label(label_name);
    // The label's page is shown first, so the click lands on a laid-out, visible label.
    ShowPage(app::PageOf(label));
    QTest::mouseClick(label, Qt::RightButton);
  }
  void TypeProjectField(const char* name, const char* text, const char* next) {
    QLineEdit* edit = Edit(name);
    ShowPage(app::PageOf(edit));
    // Select all and then typing replaces the old text; moving the focus to `next` commits it, as
    // leaving the field would.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
    Edit(next)->setFocus();
  }
  // Right-click on the edit opens its table; a double-click picks the line.
  void PickTableLine(const char* edit_name, const char* table, const char* line) {
    Ship({table});
    QLineEdit* edit = Edit(edit_name);
    ShowPage(app::PageOf(edit));
    QTest::mouseClick(edit, Qt::RightButton);
    // The table appears in the ctl::kTv0301 tree, which must be visible for the clicks to reach
    // it.
    auto* tree = Form().Find<QTreeWidget>(ctl::kTv0301);
    ASSERT_TRUE(tree != nullptr && tree->isVisible());
    // There must be exactly one match, nested items included, so the line picked is not in doubt.
    const auto found = tree->findItems(QString::fromUtf8(line), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    // Events are processed so the tree is laid out before the item is scrolled into view and its
    // centre is measured.
    QCoreApplication::processEvents();
    tree->scrollToItem(found[0]);
    const QPoint at = tree->visualItemRect(found[0]).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
  }
  // A colour from the colour dialog, by a right-click on a category's swatch.
  void PickColour(const char* swatch_name, QColor colour) {
    Dialogs().ExpectColour(colour);
    auto* swatch = Form().Find<QWidget>(QString::fromLatin1(swatch_name));
    ASSERT_NE(swatch, nullptr);
    QTest::mousePress(swatch, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(swatch, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
  }
  // A right-click on the lighting energy box works out both lighting boxes.
  // The example's typed lighting energy given up for the worked-out one.
  void WorkOutLighting() {
    // The question the right-click raises is answered with its first option, index 0.
    Dialogs().ExpectChoice(0);
    ShowPage(QStringLiteral("10"));
    QTest::mouseClick(BoxEdit(10, box::kLightingEnergy), Qt::RightButton);
  }
  // A frame factor for one window row of page 6, then "Set all".
  void FrameFactorForAll(int box, const char* item) {
    QLineEdit* edit = BoxEdit(6, box);
    ShowPage(QStringLiteral("6"));
    // The pointer moves to a corner and then to the centre, so it is over this row's edit when the
    // menu item is triggered.
    QTest::mouseMove(edit, QPoint(1, 1));
    QTest::mouseMove(edit, edit->rect().center());
    Action(item)->trigger();
    History().Undo();  // only the "Set all" step is the case's
    // Only now comes the case's step; the probe sums boxes 124 and 172 to see it.
    Action("Mp06DwAll")->trigger();
  }
};

TEST_P(UndoStepTest, UndoAndRedoOneChange) {
  const StepCase& c = GetParam();
  // Kept to check that the change made a difference and that undo brings back exactly this value.
  const double before = c.probe(Ws());

  c.change(*this);
  const double after = c.probe(Ws());
  ASSERT_NE(after, before) << "the change changed nothing";
  // A full copy, so redo can be checked on every box and project row, not only on the probe.
  const Worksheet changed = Ws();
  if (c.what != nullptr) {
    EXPECT_EQ(UndoCaption(), QStringLiteral("Undo ") + QString::fromUtf8(c.what));
  }
  EXPECT_TRUE(Action("Mn00Undo")->isEnabled());
  EXPECT_FALSE(Action("Mn00Redo")->isEnabled());

  Undo();
  EXPECT_EQ(c.probe(Ws()), before);
  // Undoing the single step returns to the state read from the data file, so Modified goes back to
  // 0.
  EXPECT_EQ(Doc().Modified(), 0) << "back at what the data file holds";
  if (c.what != nullptr) {
    EXPECT_EQ(RedoCaption(), QStringLiteral("Redo ") + QString::fromUtf8(c.what));
  }
  // With no step left, the undo caption is the bare word and the action is disabled.
  EXPECT_EQ(UndoCaption(), QStringLiteral("Undo"));
  EXPECT_FALSE(Action("Mn00Undo")->isEnabled());
  // Recalculating a copy must change no box, which shows that undo left the worksheet calculated.
  Worksheet recalculated = Ws();
  CalcWorksheet(recalculated);
  EXPECT_EQ(Ws().Vals, recalculated.Vals) << "undo recalculates";

  Redo();
  EXPECT_EQ(c.probe(Ws()), after);
  // Redo marks the document modified again and must restore every box and project row of the
  // snapshot.
  EXPECT_EQ(Doc().Modified(), 1);
  EXPECT_EQ(Ws().Vals, changed.Vals);
  EXPECT_EQ(Ws().ProjData, changed.ProjData);
  EXPECT_FALSE(Action("Mn00Redo")->isEnabled());
}

// Each step is named by the caption of its row with its worksheet line, as
// the page shows it, in the interface language.
TEST_P(UndoStepTest, NamedInDutchAsTheDutchPageShowsIt) {
  const StepCase& c = GetParam();
  if (c.dutch == nullptr) GTEST_SKIP() << "named in English only";
  // The interface is switched first, so the step is named in Dutch when it is made.
  Form().Find<QAbstractButton>(u"SpDutch")->click();
  c.change(*this);
  EXPECT_EQ(UndoCaption(), QStringLiteral("Ongedaan maken: ") + QString::fromUtf8(c.dutch));
  Undo();
  EXPECT_EQ(RedoCaption(), QStringLiteral("Opnieuw: ") + QString::fromUtf8(c.dutch));
}

// Each case gives the action, its probe and the step names; the project name is probed through a
// hash of its text, because a probe must return a double.
INSTANTIATE_TEST_SUITE_P(
    Cases, UndoStepTest,
    ::testing::Values(
        StepCase{"TypedBox", [](UndoStepTest& s) { s.TypeBox(1, box::kGroundFloorArea, "61.5"); },
                 [](const Worksheet& ws) { return ws.Vals[box::kGroundFloorArea]; }, "Ground floor 1, Area m²",
                 "Begane grond 1, Oppervlakte m²"},
        StepCase{"CheckBox", [](UndoStepTest& s) { s.ClickCheck("Ch0401"); },
                 [](const Worksheet& ws) { return double(ws.Opts[opt::kInstantWaterHeating]); },
                 "Instantanious water heating at point"},
        StepCase{"ComboItem", [](UndoStepTest& s) { s.FlipCombo("Cb0203"); },
                 [](const Worksheet& ws) { return double(ws.Opts[opt::kDraughtLobby]); }, "Draught lobby 15 \"Yes\"",
                 "Tochtportaal 15 \"Ja\""},
        StepCase{"WaterHeaterChoice", [](UndoStepTest& s) { s.FlipCombo("Cb0903"); },
                 [](const Worksheet& ws) { return double(ws.Opts[opt::kWaterHeater]); }, nullptr},
        StepCase{"SeparateWaterHeaterEfficiency", [](UndoStepTest& s) { s.TypeBox(9, 212, "100"); },
                 [](const Worksheet& ws) { return ws.Vals[212]; }, "Efficiency of separate water heater %"},
        StepCase{"ThermalBridgingChoice", [](UndoStepTest& s) { s.FlipCombo("Cb0301"); },
                 [](const Worksheet& ws) { return ws.Vals[77]; }, nullptr},
        StepCase{"TypedThermalBridging", [](UndoStepTest& s) { s.TypeBox(3, 82, "0.11"); },
                 [](const Worksheet& ws) { return ws.Vals[82]; }, "Typed y (W/m²K) or sum of length × ψ (W/K)"},
        StepCase{"HeldValueDialog", [](UndoStepTest& s) { s.AnswerHeldValue("Lb1016", "1234.5"); },
                 [](const Worksheet& ws) { return ws.Vals[235]; }, "Energy for lighting 93",
                 "Energie voor verlichting 93"},
        StepCase{"HeldPairWorkedOut", [](UndoStepTest& s) { s.WorkOutLighting(); },
                 [](const Worksheet& ws) { return ws.Vals[235] + ws.Vals[280]; }, "Energy for lighting 93, 109",
                 "Energie voor verlichting 93, 109"},
        StepCase{"ProjectField", [](UndoStepTest& s) { s.TypeProjectField("Ed1402", "Villa Zonnehoek", "Ed1403"); },
                 [](const Worksheet& ws) { return double(std::hash<std::string>{}(ws.ProjData[2].Text())); },
                 "Project Name", "Projectnaam"},
        StepCase{"Colour", [](UndoStepTest& s) { s.PickColour("Sh1627", QColor(0x12, 0x34, 0x56)); },
                 [](const Worksheet& ws) { return double(ws.Opts[86]); }, "colour of 7 Checkboxes", "kleur van 7 Selectievakjes"},
        StepCase{"TablePick", [](UndoStepTest& s) { s.PickTableLine("Ed0302", "t06e02e.txt", "Solid wooden door: 1.4"); },
                 [](const Worksheet& ws) { return ws.Vals[46]; }, "Doors 26, U-Value"},
        StepCase{"SetAllFrameFactors", [](UndoStepTest& s) { s.FrameFactorForAll(148, "Mp06Wd2"); },
                 [](const Worksheet& ws) { return ws.Vals[124] + ws.Vals[172]; }, "Frame F 6c: 56–64",
                 "Kozijnfactor 6c: 56–64"}),
    [](const auto& p) { return std::string(p.param.name); });

// Three typed changes; two undos take back 55 and then 2.6, leaving the area at 50 with the height
// step ready to redo.
TEST_F(UndoRedoTest, StepsGoBackInOrderAndANewChangeDropsTheRedo) {
  const double area = Ws().Vals[box::kGroundFloorArea];
  Type(BoxEdit(1, box::kGroundFloorArea), QStringLiteral("50"), Qt::Key_Return);
  Type(BoxEdit(1, box::kGroundFloorHeight), QStringLiteral("2.6"), Qt::Key_Return);
  Type(BoxEdit(1, box::kGroundFloorArea), QStringLiteral("55"), Qt::Key_Return);
  Undo();
  Undo();
  EXPECT_EQ(Ws().Vals[box::kGroundFloorArea], 50);
  EXPECT_EQ(UndoCaption(), QStringLiteral("Undo Ground floor 1, Area m²"));
  EXPECT_EQ(RedoCaption(), QStringLiteral("Redo Ground floor 1, Average height m"));
  EXPECT_EQ(BoxEdit(1, box::kGroundFloorArea)->text().trimmed(), QStringLiteral("50.00")) << "undo shows";

  // A new step made after undoing removes the steps that could have been redone.
  Type(BoxEdit(1, box::kSecondFloorArea), QStringLiteral("20"), Qt::Key_Return);
  EXPECT_FALSE(Action("Mn00Redo")->isEnabled()) << "a new change ends what could be redone";
  // Two undos take back 20 and then 50, so the area is the example's again and nothing is
  // modified.
  Undo();
  Undo();
  EXPECT_EQ(Ws().Vals[box::kGroundFloorArea], area);
  EXPECT_EQ(Doc().Modified(), 0);
}

TEST_F(UndoRedoTest, UndoShowsTheColourAgain) {
  QCheckBox* check = Check("Ch0401");
  const QColor shown = check->palette().color(QPalette::Window);
  Dialogs().ExpectColour(QColor(0x12, 0x34, 0x56));
  auto* swatch = Form().Find<QWidget>(ctl::kSh1627);
  QTest::mousePress(swatch, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
  QTest::mouseRelease(swatch, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
  // Picking the swatch's colour repaints the Ch0401 checkbox at once, and undo must repaint it
  // back.
  ASSERT_EQ(check->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
  Undo();
  EXPECT_EQ(check->palette().color(QPalette::Window), shown);
}

TEST_F(UndoRedoTest, SavingMarksTheCleanState) {
  Type(BoxEdit(1, box::kGroundFloorArea), QStringLiteral("50"), Qt::Key_Return);
  ASSERT_TRUE(Form().Data().SaveData());
  EXPECT_EQ(Doc().Modified(), 0);
  // Undo goes back past the saved state, so the document counts as modified until redo returns to
  // it.
  Undo();
  EXPECT_EQ(Doc().Modified(), 1) << "the data file holds 50 now";
  Redo();
  EXPECT_EQ(Doc().Modified(), 0);
}

TEST_F(UndoRedoTest, LoadingADataFileStartsAFreshHistory) {
  Type(BoxEdit(1, box::kGroundFloorArea), QStringLiteral("50"), Qt::Key_Return);
  ASSERT_TRUE(Action("Mn00Undo")->isEnabled());
  Dialogs().ExpectOpenFile(DataPath());
  Dialogs().ExpectSaveChanges(app::SaveChoice::kDontSave);  // no saving of the change first
  Action("Me00DLoad")->trigger();
  // Loading finishes only through StartUp, as in the other tests that trigger Me00DLoad.
  StartUp();
  EXPECT_FALSE(Action("Mn00Undo")->isEnabled());
  EXPECT_FALSE(History().Undo());
  EXPECT_EQ(UndoCaption(), QStringLiteral("Undo"));
}

TEST_F(UndoRedoTest, KeysUndoAndRedoEvenInAnEdit) {
  const double area = Ws().Vals[box::kGroundFloorArea];
  QLineEdit* edit = BoxEdit(1, box::kGroundFloorArea);
  Type(edit, QStringLiteral("50"), Qt::Key_Return);
  // The focus is still in the edit, so the keys must reach the worksheet history rather than the
  // edit's own text undo.
  ASSERT_EQ(QApplication::focusWidget(), edit);
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Ws().Vals[box::kGroundFloorArea], area);
  QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Ws().Vals[box::kGroundFloorArea], 50);
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  // After one more undo, Ctrl+Shift+Z redoes just as Ctrl+Y does and brings back 50.
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Ws().Vals[box::kGroundFloorArea], 50);
}

TEST_F(UndoRedoTest, TheMenuSpeaksTheInterfaceLanguage) {
  Type(BoxEdit(1, box::kGroundFloorArea), QStringLiteral("50"), Qt::Key_Return);
  Form().Find<QAbstractButton>(u"SpDutch")->click();
  Action("Mn00Edit")->menu()->popup(QPoint(0, 0));  // the texts are made as the menu opens
  EXPECT_EQ(UndoCaption(), QStringLiteral("Ongedaan maken: Begane grond 1, Oppervlakte m²"));
  EXPECT_EQ(RedoCaption(), QStringLiteral("Opnieuw"));
  EXPECT_EQ(Action("Mn00Edit")->text(), QStringLiteral("Bewerken"));
  Action("Mn00Edit")->menu()->hide();
}

}  // namespace
}  // namespace wendrel::testing_gui
