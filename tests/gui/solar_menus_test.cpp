// The pop-up menus of the solar-gains table on page 6: the box under the
// pointer is the target, and a pick for another column is ignored.
#include <QAction>
#include <QTest>

#include "tests/gui/window_fixture.h"
#include "worksheet/worksheet.h"

namespace wendrel::testing_gui {
namespace {

constexpr int kSouthAccess = 144, kSouthFlux = 146, kSouthTransmittance = 147, kSouthFrame = 148;
constexpr std::array<int, 9> kFrameBoxes{124, 130, 136, 142, 148, 154, 160, 166, 172};
constexpr std::array<int, 9> kFluxBoxes{122, 128, 134, 140, 146, 152, 158, 164, 170};

class SolarMenuTest : public WindowTest {
 protected:
  // Moves the pointer onto the box, which makes it the menus' target.
  void PointAt(int box) {
    QLineEdit* edit = BoxEdit(6, box);
    ASSERT_NE(edit, nullptr);
    ShowPage(QStringLiteral("6"));
    // Qt drops a move to where the pointer already is (the previous test's
    // window stood at the same place), so come from a corner of the box.
    QTest::mouseMove(edit, QPoint(1, 1));
    QTest::mouseMove(edit, edit->rect().center());
    ASSERT_EQ(Form().Solar().SolarBoxTag, box);
    ASSERT_EQ(QApplication::focusWidget(), edit);
  }
  void Pick(const char* item) {
    QAction* action = Action(item);
    ASSERT_NE(action, nullptr);
    action->trigger();
  }
};

struct PickCase {
  const char* item;
  int pointed_box;
  int changed_box;  // 0: nothing changes
  double value;
  bool marks_modified;
};
void PrintTo(const PickCase& c, std::ostream* out) { *out << c.item << " over box " << c.pointed_box; }

class SolarPickTest : public SolarMenuTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(SolarPickTest, PickLandsOnlyInItsOwnColumn) {
  const PickCase& c = GetParam();
  Ws().Vals[1] = 40;  // box 13 shows 40 once a cycle has run
  PointAt(c.pointed_box);
  Pick(c.item);
  Worksheet expected{};
  expected.Vals[1] = 40;
  if (c.changed_box != 0) {
    EXPECT_EQ(Ws().Vals[c.changed_box], c.value);
    EXPECT_EQ(BoxEdit(6, c.changed_box)->text().trimmed().toDouble(), c.value);
  } else {
    EXPECT_EQ(Ws(), expected) << "a pick for another column changes nothing";
  }
  EXPECT_EQ(Doc().Modified() == 1, c.marks_modified);
}

INSTANTIATE_TEST_SUITE_P(
    Items, SolarPickTest,
    ::testing::Values(PickCase{"Mp06Af3", kSouthAccess, kSouthAccess, 77, true},
                      PickCase{"Mp06Af4", kSouthAccess, kSouthAccess, 100, true},
                      PickCase{"Mp06Af1", kSouthFlux, 0, 0, false},
                      PickCase{"Mp06Tx3", kSouthTransmittance, kSouthTransmittance, 0.72, true},
                      PickCase{"Mp06Tx7", kSouthTransmittance, kSouthTransmittance, 0.57, true},
                      PickCase{"Mp06Tx1", kSouthFrame, 0, 0, false},
                      PickCase{"Mp06Wd2", kSouthFrame, kSouthFrame, 0.8, false},
                      PickCase{"Mp06Wd4", kSouthFrame, kSouthFrame, 0.7, false},
                      PickCase{"Mp06Wd1", kSouthAccess, 0, 0, false}),
    [](const auto& p) { return std::string(p.param.item) + "_" + std::to_string(p.param.pointed_box); });

TEST_F(SolarMenuTest, MetalThenSetAllWithLastValue) {
  Pick("Mp06DwAll");  // before any frame-factor pick: nothing
  EXPECT_EQ(Ws(), Worksheet{});

  PointAt(kSouthFrame);
  Pick("Mp06Wd2");  // "Metal"
  for (int box : kFrameBoxes) EXPECT_EQ(Ws().Vals[box], box == kSouthFrame ? 0.8 : 0) << box;

  PointAt(kSouthAccess);  // "Set all" does not look at the pointer
  Pick("Mp06DwAll");
  for (int box : kFrameBoxes) {
    EXPECT_EQ(Ws().Vals[box], 0.8) << box;
    EXPECT_EQ(BoxEdit(6, box)->text(), QStringLiteral("   0.800")) << box;
  }
  EXPECT_EQ(Doc().Modified(), 0);
}

TEST_F(SolarMenuTest, FluxResetAsksAndOnlyYesResets) {
  const std::array<double, 9> defaults{29, 34, 48, 64, 72, 64, 48, 34, 75};
  struct Case {
    const char* item;
    bool asked;
    bool yes;
  };
  for (const Case& c : {Case{"Mn06Res1", true, false}, Case{"Mn06Res0", false, false},
                        Case{"Mn06Res1", true, true}}) {
    SCOPED_TRACE(std::string(c.item) + (c.yes ? " Yes" : " No"));
    Ws().Clear();
    Ws().Vals[1] = 50;
    Doc().MarkUnmodified();
    if (c.asked) Dialogs().ExpectQuestion(c.yes);
    Pick(c.item);
    if (c.asked) {
      EXPECT_EQ(Dialogs().Shown().back().text, QStringLiteral("Sure to reset to default values?"));
    }
    for (std::size_t i = 0; i < kFluxBoxes.size(); ++i)
      EXPECT_EQ(Ws().Vals[kFluxBoxes[i]], c.yes ? defaults[i] : 0) << kFluxBoxes[i];
    EXPECT_EQ(Doc().Modified() == 1, c.asked) << "Reset marks the worksheet modified whatever the answer";
    EXPECT_EQ(Edit("Ed0113")->text(), QStringLiteral("  50.000")) << "the cycle runs in every case";
  }
}

TEST_F(SolarMenuTest, ContextMenusFollowThePopupOfEachBox) {
  EXPECT_EQ(BoxEdit(6, 145)->contextMenuPolicy(), Qt::PreventContextMenu);
  EXPECT_EQ(Edit("Ed0101")->contextMenuPolicy(), Qt::PreventContextMenu);
  for (int box : {kSouthAccess, kSouthFlux, kSouthTransmittance, kSouthFrame})
    EXPECT_EQ(BoxEdit(6, box)->contextMenuPolicy(), Qt::CustomContextMenu) << box;
}

}  // namespace
}  // namespace wendrel::testing_gui
