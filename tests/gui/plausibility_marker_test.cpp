// The plausibility warnings in the status bar: they come and go with the
// inputs, never block, list in the interface language, and each jumps to
// its box.
#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include "app/aids/assessor_aids.h"
#include "app/aids/plausibility_marker.h"
#include "app/frame/status_bar.h"
#include "persistence/data_file.h"
#include "tests/gui/data_folder.h"
#include "worksheet/box_names.h"

namespace wendrel::testing_gui {
namespace {

// Box number of the living-area input on page 7, used by the LivingAreaTooLarge case.
constexpr int kLivingArea = 185;

// Every test starts from the shipped example, so some warnings may already be present; the tests
// compare against that starting set instead of assuming none.
class PlausibilityMarkerTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartShippedExample();
  }
  app::PlausibilityMarker& Marker() { return Form().Aids().Plausibility(); }
  // Both the rule and the box must match, so the same rule raised on a different box does not
  // count.
  bool Warns(PlausibilityRule rule, int box) {
    for (const PlausibilityWarning& w : Marker().Warnings())
      if (w.rule == rule && w.box == box) return true;
    return false;
  }
  // Rows are read in list order; List() is dereferenced directly, so call this only once the list
  // exists.
  QStringList ListedTexts() {
    QStringList texts;
    for (int i = 0; i < Marker().List()->count(); ++i) texts << Marker().List()->item(i)->text();
    return texts;
  }
};

// One box on one page, with an entry that raises the rule there and an entry that clears it again.
struct WarningCase {
  const char* name;
  int page;
  int box;
  const char* bad;   // typed: the warning comes
  const char* good;  // typed: it goes
  PlausibilityRule rule;
};
// GoogleTest uses this to print the parameter by its name in failure messages.
void PrintTo(const WarningCase& c, std::ostream* out) { *out << c.name; }

class WarningComesAndGoesTest : public PlausibilityMarkerTest, public ::testing::WithParamInterface<WarningCase> {};

// The count is checked against the count before typing: with 2 warnings from the example, the bad
// entry must make 3 and show "● 3", and the good entry must bring it back to 2.
TEST_P(WarningComesAndGoesTest, AfterEachRecalculation) {
  const WarningCase& c = GetParam();
  const std::size_t before = Marker().Warnings().size();
  // If the example already raised this warning, the "before + 1" check would prove nothing, so the
  // test stops here.
  ASSERT_FALSE(Warns(c.rule, c.box));

  Type(BoxEdit(c.page, c.box), QString::fromLatin1(c.bad), Qt::Key_Return);
  EXPECT_TRUE(Warns(c.rule, c.box));
  EXPECT_EQ(Marker().Warnings().size(), before + 1);
  EXPECT_EQ(Marker().text(), QStringLiteral("\u25CF %1").arg(before + 1));
  EXPECT_TRUE(Marker().styleSheet().contains(QStringLiteral("#f0a000")));

  Type(BoxEdit(c.page, c.box), QString::fromLatin1(c.good), Qt::Key_Return);
  EXPECT_FALSE(Warns(c.rule, c.box));
  EXPECT_EQ(Marker().Warnings().size(), before);
}

// The lambda turns each case's name into the generated test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, WarningComesAndGoesTest,
    ::testing::Values(
        WarningCase{"StoreyHeightInCentimetres", 1, box::kGroundFloorHeight, "250", "2.5",
                    PlausibilityRule::StoreyHeightOutOfRange},
        WarningCase{"UValueWithoutItsPoint", 3, 61, "45", "0.45", PlausibilityRule::UValueOutOfRange},
        WarningCase{"LivingAreaLargerThanTheDwelling", 7, kLivingArea, "9999", "20",
                    PlausibilityRule::LivingAreaTooLarge}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PlausibilityMarkerTest, TheListJumpsToTheBoxAndFocusesItsEdit) {
  Type(BoxEdit(1, box::kGroundFloorHeight), QStringLiteral("250"), Qt::Key_Return);
  // Leaving page 1 first makes the jump back to it observable.
  ShowPage(QStringLiteral("Project"));

  QTest::mouseClick(&Marker(), Qt::LeftButton);
  ASSERT_NE(Marker().List(), nullptr);
  EXPECT_TRUE(Marker().List()->isVisible()) << "a click lists the warnings";
  // Named by the row and column the user sees, never by a box number.
  EXPECT_TRUE(ListedTexts().contains(QStringLiteral("Storey height outside 1.8 to 6 m: Ground floor 1, Average height m")))
      << ListedTexts().join(u'|').toStdString();

  QListWidgetItem* entry = nullptr;
  for (int i = 0; i < Marker().List()->count(); ++i)
    if (Marker().List()->item(i)->text().endsWith(QStringLiteral("Average height m"))) entry = Marker().List()->item(i);
  ASSERT_NE(entry, nullptr);
  // Emitting the signal directly activates the entry the way a double-click or Enter would,
  // without depending on where the row is drawn.
  emit Marker().List()->itemActivated(entry);

  EXPECT_FALSE(Marker().List()->isVisible());
  EXPECT_EQ(Form().Pages()->currentWidget()->objectName(), QStringLiteral("Ts01"));
  EXPECT_EQ(QApplication::focusWidget(), BoxEdit(1, box::kGroundFloorHeight));
}

// The warning is raised in English and the language is switched afterwards, so the Dutch text must
// be produced when the list is shown.
TEST_F(PlausibilityMarkerTest, TheListSpeaksTheInterfaceLanguage) {
  Type(BoxEdit(1, box::kGroundFloorHeight), QStringLiteral("250"), Qt::Key_Return);
  Form().Find<QAbstractButton>(u"SpDutch")->click();
  Marker().ShowList();
  bool found = false;
  for (const QString& text : ListedTexts())
    found = found || text.endsWith(QStringLiteral(": Begane grond 1, Gemiddelde hoogte m"));
  EXPECT_TRUE(found) << ListedTexts().join(u'|').toStdString();
  EXPECT_TRUE(Marker().toolTip().startsWith(QStringLiteral("Mogelijke invoerfouten")));
  // Hides the list so it is not left open.
  Marker().List()->hide();
}

// At a width of 1000 the two panels get 425 each, and geometry().right() is x + width − 1, so 424
// is the last pixel of panel 0.
TEST_F(PlausibilityMarkerTest, SitsInTheNoticePanelAndLeavesEveryWidthAlone) {
  Form().resize(1000, Form().height());
  QCoreApplication::processEvents();
  app::StatusBar& sb = *Form().Status();
  EXPECT_EQ(sb.PanelWidth(0), 425);
  EXPECT_EQ(sb.PanelWidth(1), 425);
  EXPECT_EQ(Marker().geometry().right(), 424) << "at the right end of panel 0";
  EXPECT_GE(Marker().x(), 0);
}

TEST_F(PlausibilityMarkerTest, StoredResultsThatDifferShowOnceAfterLoading) {
  // A data file whose SAP rating box was changed behind the program's back.
  Worksheet doctored = Ws();
  // A rating 7 above what the calculation gives, so the stored result cannot match a
  // recalculation.
  doctored.Vals[box::kSapRating] += 7;
  const QString path = AppDir() + QStringLiteral("doctored.dbl");
  ASSERT_TRUE(WriteDataFile(path.toStdString(), doctored).ok);
  Dialogs().ExpectOpenFile(path);
  Action("Me00DLoad")->trigger();
  StartUp();
  bool differs = false;
  for (const PlausibilityWarning& w : Marker().Warnings())
    differs = differs || w.rule == PlausibilityRule::StoredResultsDiffer;
  EXPECT_TRUE(differs);

  // Retyping the unchanged text forces a recalculation without changing any input.
  Type(BoxEdit(1, box::kGroundFloorArea), BoxEdit(1, box::kGroundFloorArea)->text().trimmed(), Qt::Key_Return);
  for (const PlausibilityWarning& w : Marker().Warnings())
    EXPECT_NE(w.rule, PlausibilityRule::StoredResultsDiffer) << "a recalculation puts the results right";
}

}  // namespace
}  // namespace wendrel::testing_gui
