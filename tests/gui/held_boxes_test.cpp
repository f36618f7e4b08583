// Values the calculation reads but no edit takes: a right-click on the row's
// label asks for them; the on-peak table column is a choice.
#include <QTest>

#include "tests/gui/window_fixture.h"
#include "worksheet/worksheet.h"

namespace wendrel::testing_gui {
namespace {

// The fixture adds one helper, a right-click on a named label, which is how each test here reaches
// a held box.
class HeldBoxTest : public WindowTest {
 protected:
  // Fails the test at once when no label has that name, and shows the label's page before clicking
  // so the click reaches a shown widget.
  void RightClick(const char* label) {
    QLabel* widget = Label(label);
    ASSERT_NE(widget, nullptr);
    ShowPage(app::PageOf(widget));
    QTest::mouseClick(widget, Qt::RightButton);
  }
};

// One row of the table of parameterised cases below, printed by its name in test output.
struct EntryCase {
  const char* name;
  NumberSeparators separators;
  const char* label;
  // Holds one queued reply per prompt, taken in order, so a row asking for two boxes lists two
  // answers.
  std::vector<std::optional<QString>> answers;  // nothing: Cancel
  bool message;                                 // a bad number is reported
  std::vector<std::pair<int, double>> expected; // boxes afterwards (before: all 0.5)
  // Tells whether the document must count as changed exactly once after the click.
  bool modified;
};
void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class HeldBoxEntryTest : public HeldBoxTest, public ::testing::WithParamInterface<EntryCase> {};

// Each listed box starts at 0.5, so a 0.5 afterwards proves nothing was stored; in
// SecondCancelKeepsTheFirst the 300 typed for box 280 is dropped too, because storing happens only
// after every answer is good.
TEST_P(HeldBoxEntryTest, StoresAllOrNothing) {
  const EntryCase& c = GetParam();
  OpenWindow(c.separators);
  Worksheet& ws = Ws();
  for (const auto& [box, value] : c.expected) ws.Vals[box] = 0.5;
  ws.Vals[1] = 40;  // box 13 shows 40 once a cycle has run
  ws.Vals[88] = 2;  // a declared loss, without which the calculation clears box 89
  // Replies are queued before the click because the dialogs open inside it.
  for (const auto& answer : c.answers) Dialogs().ExpectText(answer);
  if (c.message) Dialogs().ExpectMessage();

  RightClick(c.label);

  for (const auto& [box, value] : c.expected) EXPECT_EQ(ws.Vals[box], value) << "box " << box;
  EXPECT_EQ(Doc().Modified() == 1, c.modified);
  EXPECT_EQ(ws.Vals[13] == 40, c.modified) << "the cycle runs after a store only";
}

// An empty optional, which the dialog stub treats as pressing Cancel.
const std::optional<QString> kCancel;
QString T(const char* text) { return QString::fromLatin1(text); }

INSTANTIATE_TEST_SUITE_P(
    Cases, HeldBoxEntryTest,
    ::testing::Values(
        EntryCase{"LightingEnergyEnglish", kEnglish, "Lb1016", {T("1234.5")}, false, {{235, 1234.5}}, true},
        EntryCase{"LightingEnergyDutch", kDutch, "Lb1016", {T(" 1234,5 ")}, false, {{235, 1234.5}}, true},
        EntryCase{"CommaUnderEnglishIsRefused", kEnglish, "Lb1016", {T("1234,5")}, true, {{235, 0.5}}, false},
        EntryCase{"ThousandsSeparatorRefused", kDutch, "Lb1208", {T("1.234")}, true, {{261, 0.5}}, false},
        EntryCase{"Cancel", kEnglish, "Lb1016", {kCancel}, false, {{235, 0.5}}, false},
        EntryCase{"DeclaredLossTemperatureFactor", kEnglish, "Lb0406", {T("0.6")}, false, {{89, 0.6}}, true},
        EntryCase{"EmissionFactorMain", kEnglish, "Lb1208", {T("0.194")}, false, {{261, 0.194}}, true},
        EntryCase{"TechnologyPrice", kEnglish, "Lb1021", {T("7")}, false, {{242, 7}}, true},
        EntryCase{"LightingRowAsksBoth", kEnglish, "Lb1216", {T("300"), T("0.422")}, false,
                  {{280, 300}, {281, 0.422}}, true},
        EntryCase{"SecondCancelKeepsTheFirst", kEnglish, "Lb1216", {T("300"), kCancel}, false,
                  {{280, 0.5}, {281, 0.5}}, false},
        EntryCase{"SecondBadKeepsTheFirst", kEnglish, "Lb1215", {T("300"), T("x")}, true,
                  {{239, 0.5}, {284, 0.5}}, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Under Dutch separators the stored 0.25 is offered as "0,25"; energy 400 times factor 0.5 gives
// 200 in box 282, and the disabled edit shows the new factor as "0,500".
TEST_F(HeldBoxTest, OffersTheStoredValueAndFeedsTheCalculation) {
  OpenWindow(kDutch);
  Worksheet& ws = Ws();
  ws.Vals[281] = 0.25;
  Dialogs().ExpectText(T("400"));
  Dialogs().ExpectText(T("0,5"));
  RightClick("Lb1216");
  EXPECT_EQ(Dialogs().LastInitialText(), QStringLiteral("0,25"));
  EXPECT_EQ(ws.Vals[282], 200) << "lighting emissions = energy × factor";
  EXPECT_FALSE(BoxEdit(12, 281)->isEnabled()) << "the edit stays disabled";
  EXPECT_EQ(BoxEdit(12, 281)->text().trimmed(), QStringLiteral("0,500"));
}

// Starting with 30 in box 196, entering 23 for box 219 through Lb0904 is expected to leave box 196
// at 10.
TEST_F(HeldBoxTest, SecondaryCodeReplacesTheFraction) {
  Ws().Vals[196] = 30;
  Dialogs().ExpectText(T("23"));
  RightClick("Lb0904");
  EXPECT_EQ(Ws().Vals[219], 23);
  EXPECT_EQ(Ws().Vals[196], 10);
}

// Gathers every box without a matching label before asserting, so one failure names all of them.
TEST_F(HeldBoxTest, EveryHeldBoxHasALabelThatSaysHowToEnterIt) {
  std::vector<int> missing;
  for (const int box : {89, 219, 235, 239, 242, 261, 264, 267, 278, 280, 281, 284, 287}) {
    const QString mark = QStringLiteral("(box %1)").arg(box);
    bool found = false;
    // A box is found only when a QLabel's hint both starts with the right-click phrase and
    // contains "(box N)" for that box.
    for (QObject* component : Form().Components().InOrder()) {
      const QString hint = app::HintOf(component);
      if (qobject_cast<QLabel*>(component) && hint.startsWith(QStringLiteral("Right-click to enter")) &&
          hint.contains(mark))
        found = true;
    }
    if (!found) missing.push_back(box);
  }
  EXPECT_EQ(missing, std::vector<int>{});
}

// The before and after fields are the stored column option; offered is the index the choice dialog
// marks as current.
struct OnPeakCase {
  std::int32_t before;
  int offered;                 // the item shown as chosen
  std::optional<int> answer;   // nothing: Cancel
  std::int32_t after;
};

TEST_F(HeldBoxTest, OnPeakColumnIsChosenFromTheTables) {
  // Traced cases: column 0 is offered as item 0 and choosing 8 stores 11; column 13 is offered as
  // 10 and choosing 5 stores 5; column 9 is offered as -1, and Cancel keeps 9.
  for (const OnPeakCase c : {OnPeakCase{0, 0, 8, 11}, OnPeakCase{13, 10, 5, 5}, OnPeakCase{3, 3, 0, 0},
                             OnPeakCase{9, -1, std::nullopt, 9}, OnPeakCase{17, 14, std::nullopt, 17}}) {
    SCOPED_TRACE(c.before);
    Worksheet& ws = Ws();
    // Each round clears the worksheet and marks the document unmodified, so no earlier case leaks
    // into the option, the boxes or the change count.
    ws.Clear();
    ws.Opts[opt::kOnPeakColumn] = c.before;
    ws.Vals[1] = 100;  // a dwelling volume, so a table column gives an on-peak fraction
    ws.Vals[2] = 2.5;
    Doc().MarkUnmodified();
    Dialogs().ExpectChoice(c.answer);
    RightClick("Lb1010");
    EXPECT_EQ(Dialogs().LastCurrentItem(), c.offered);
    EXPECT_EQ(ws.Opts[opt::kOnPeakColumn], c.after);
    EXPECT_EQ(Doc().Modified() == 1, c.answer.has_value());
    if (c.answer) {
      EXPECT_EQ(ws.Vals[224] != 0, c.after != 0) << "box 224 follows the chosen column";
    }
  }
}

}  // namespace
}  // namespace wendrel::testing_gui
