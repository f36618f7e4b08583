// Files > Compare with…: the window's worksheet against a variant's data
// file, in a small window with a sortable table and the change of rating,
// band, cost and CO2; the window's own worksheet stays as it is.
#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "app/aids/assessor_aids.h"
#include "app/aids/variant_comparison.h"
#include "persistence/data_file.h"
#include "tests/gui/data_folder.h"
#include "worksheet/box_names.h"

namespace wendrel::testing_gui {
namespace {

class VariantComparisonTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartShippedExample();
  }
  // The example dwelling with `change` made, in a data file of its own.
  QString Variant(const std::function<void(Worksheet&)>& change) {
    // The variant starts from the window's own worksheet, so only `change` differs; every call
    // writes the same variant.dbl.
    Worksheet variant = Ws();
    change(variant);
    const QString path = AppDir() + QStringLiteral("variant.dbl");
    // A failed write fails the test through EXPECT, and the path is still returned.
    EXPECT_TRUE(WriteDataFile(path.toStdString(), variant).ok);
    return path;
  }
  void Compare(const QString& path) {
    // The open dialog is scripted with the path before the menu action asks for a file.
    Dialogs().ExpectOpenFile(path);
    Action("Mn00Compare")->trigger();
  }
  // Valid only after a comparison has opened its window, since it dereferences that window.
  QTableWidget& Table() { return *Form().Aids().Variants().Window()->Table(); }
  QStringList Row(int row) {
    QStringList cells;
    // The text of every column of one row, from left to right.
    for (int column = 0; column < Table().columnCount(); ++column) cells << Table().item(row, column)->text();
    return cells;
  }
  // Searches the rows rather than assuming an order, since the table can be sorted; gives -1 when
  // no row has that caption.
  int RowOf(const QString& item) {
    for (int row = 0; row < Table().rowCount(); ++row)
      if (Table().item(row, 0)->text() == item) return row;
    return -1;
  }
};

struct RowCase {
  const char* name;
  std::function<void(Worksheet&)> change;
  bool dutch;  // the window in Dutch, with Dutch regional settings
  const char* expected[3];  // caption with its worksheet line, base, variant
};
void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

class ComparisonRowTest : public VariantComparisonTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ComparisonRowTest, ShowsTheInputThatDiffers) {
  const RowCase& c = GetParam();
  // A new window with Dutch separators, started up and switched to Dutch, so both captions and
  // figures come out in Dutch.
  if (c.dutch) {
    OpenWindow(kDutch);
    StartUp();
    Form().Find<QAbstractButton>(u"SpDutch")->click();
  }
  const Worksheet before = Ws();
  Compare(Variant(c.change));
  ASSERT_NE(Form().Aids().Variants().Window(), nullptr);
  EXPECT_TRUE(Form().Aids().Variants().Window()->isVisible());
  const int row = RowOf(QString::fromUtf8(c.expected[0]));
  // On failure the first row is printed, to show which captions the table does hold.
  ASSERT_GE(row, 0) << (Table().rowCount() > 0 ? Row(0).join(u'|').toStdString() : std::string("no rows"));
  EXPECT_EQ(Row(row), (QStringList{QString::fromUtf8(c.expected[0]), QString::fromUtf8(c.expected[1]),
                                   QString::fromUtf8(c.expected[2])}));
  // The comparison reads the file on its own, so neither the window's worksheet nor Modified may
  // change.
  EXPECT_EQ(Ws(), before) << "the window's worksheet is not touched";
  EXPECT_EQ(Doc().Modified(), 0);
}

// Figures keep the box's decimals, 2.50 for a height and 42.500 for an area; a fourth decimal
// shows only where three would make 0.3500 and 0.3504 look alike, both being 0.350.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComparisonRowTest,
    ::testing::Values(RowCase{"ABox", [](Worksheet& ws) { ws.Vals[box::kGroundFloorHeight] = 2.75; }, false,
                              {"Ground floor 1, Average height m", "2.50", "2.75"}},
                      RowCase{"ABoxInDutch", [](Worksheet& ws) { ws.Vals[box::kGroundFloorHeight] = 2.75; }, true,
                              {"Begane grond 1, Gemiddelde hoogte m", "2,50", "2,75"}},
                      RowCase{"ALabelledBoxInDutch", [](Worksheet& ws) { ws.Vals[16] = 3; }, true,
                              {"Aantal schoorstenen 7", "0", "3"}},
                      // A long figure with the box's three decimals; more
                      // only where those would show the two alike.
                      RowCase{"ManyDigitsWithTheBoxsDecimals", [](Worksheet& ws) { ws.Vals[57] = 391.29298257875735; },
                              false, {"Ground floor 28, Area m²", "42.500", "391.293"}},
                      RowCase{"ADifferenceBeyondTheDecimals", [](Worksheet& ws) { ws.Vals[61] += 0.0004; }, false,
                              {"Walls Type 1 29, U-Value", "0.3500", "0.3504"}},
                      RowCase{"ABoxTableRowInDutch", [](Worksheet& ws) { ws.Vals[57] = 391.29298257875735; }, true,
                              {"Beganegrondvloer 28, Oppervlakte m²", "42,500", "391,293"}},
                      RowCase{"AComboChoiceByItsItem", [](Worksheet& ws) { ws.Opts[opt::kDraughtLobby] = 1; },
                              false, {"Draught lobby 15", "No", "Yes"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(VariantComparisonTest, SortsByNumberAndShowsTheOutcome) {
  Compare(Variant([](Worksheet& ws) {
    ws.Vals[61] = 0.25;  // better walls
    ws.Vals[box::kGroundFloorHeight] = 2.75;
    ws.Vals[box::kThirdFloorArea] = 3;
  }));
  QTableWidget& table = Table();
  EXPECT_TRUE(table.isSortingEnabled());
  // One row for each changed box, three here.
  ASSERT_EQ(table.rowCount(), 3);
  EXPECT_EQ(table.item(0, 0)->text(), QStringLiteral("Ground floor 1, Average height m"));
  EXPECT_EQ(table.item(1, 0)->text(), QStringLiteral("Third and other floors 4, Area m²"));
  EXPECT_EQ(table.item(2, 0)->text(), QStringLiteral("Walls Type 1 29, U-Value")) << "in worksheet order, not as text";
  // Sorting the first column in descending order puts the walls row first.
  table.sortByColumn(0, Qt::DescendingOrder);
  EXPECT_EQ(table.item(0, 0)->text(), QStringLiteral("Walls Type 1 29, U-Value"));
  EXPECT_EQ(table.horizontalHeaderItem(1)->text(), QStringLiteral("Base"));

  // The outcome line below the table, checked for the rating, band and CO2 by their labels.
  const QString outcome = Form().Aids().Variants().Window()->Outcome()->text();
  EXPECT_TRUE(outcome.startsWith(QStringLiteral("SAP rating: "))) << outcome.toStdString();
  EXPECT_TRUE(outcome.contains(QStringLiteral("Band: "))) << outcome.toStdString();
  EXPECT_TRUE(outcome.contains(QStringLiteral("CO2 kg/year: "))) << outcome.toStdString();
}

TEST_F(VariantComparisonTest, AnUnreadableFileIsReportedAndChangesNothing) {
  Dialogs().ExpectOpenFile(AppDir() + QStringLiteral("missing.dbl"));
  // A message is scripted for the missing file, and no comparison window may be made.
  Dialogs().ExpectMessage();
  Action("Mn00Compare")->trigger();
  EXPECT_EQ(Form().Aids().Variants().Window(), nullptr);
  // An empty path stands for Cancel, and no message is scripted for it.
  Dialogs().ExpectOpenFile(QString());  // Cancel: nothing at all
  Action("Mn00Compare")->trigger();
}

}  // namespace
}  // namespace wendrel::testing_gui
