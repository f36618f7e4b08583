// The lookup tables beside the worksheet boxes: which file a box opens, what
// a picked line stores, and what happens when a table is missing or bad.
#include <QDir>
#include <QFile>
#include <QAbstractButton>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "app/pages/reports_page.h"
#include "app/worksheet_view/heating_descriptions.h"
#include "language/messages.h"
#include "tests/gui/window_fixture.h"
#include "worksheet/selectors.h"
#include "worksheet/worksheet.h"

namespace wendrel::testing_gui {
namespace {

// The first line is the root, "Doors" a heading, and the one-blank indents its children. The
// children hold a comma number, a point number and a word, so the pick tests can cover each case
// from one table.
const char* const kUValueTable =
    "Click on root node to reset. Click on node to close.\n"
    "Doors\n"
    " Door comma: 3,0\n"
    " Door point: 3.0\n"
    " Not a number: thick\n";

class LookupTest : public WindowTest {
 protected:
  // The messages get known texts so failure tests can compare what is shown. Message 29 starts
  // with a blank because the file name comes before it.
  void SetUp() override {
    WindowTest::SetUp();
    SetLanguageMessage(9, "Cannot read the table ");
    SetLanguageMessage(10, "Clear this box?");
    SetLanguageMessage(24, "No table for this box");
    SetLanguageMessage(29, " is no valid table");
  }

  // Writes a file below the application folder.
  void WriteFile(const QString& relative, const QByteArray& content) {
    // The path is relative to AppDir, and folders are created first. WriteOnly truncates any
    // earlier content of the file.
    const QString path = AppDir() + relative;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  QTreeWidget* Tree(const char* name) {
    // A missing tree adds a failure but returns null, so callers that use the tree assert on it
    // first.
    auto* tree = Form().Find<QTreeWidget>(QString::fromLatin1(name));
    EXPECT_NE(tree, nullptr) << name;
    return tree;
  }

  void Click(const char* name, Qt::MouseButton button) {
    auto* widget = Form().Find<QWidget>(QString::fromLatin1(name));
    ASSERT_NE(widget, nullptr) << name;
    // The widget's page is shown first, so the click reaches a visible widget as it would for a
    // user.
    ShowPage(app::PageOf(widget));
    QTest::mouseClick(widget, button);
  }
  void DoubleClick(const char* name) {
    auto* widget = Form().Find<QWidget>(QString::fromLatin1(name));
    ASSERT_NE(widget, nullptr) << name;
    ShowPage(app::PageOf(widget));
    QTest::mouseDClick(widget, Qt::LeftButton);
  }

  // Double-clicks the line of the open tree that reads `text`.
  void Pick(const char* tree_name, const QString& text) {
    QTreeWidget* tree = Tree(tree_name);
    ASSERT_NE(tree, nullptr);
    ASSERT_FALSE(tree->isHidden()) << tree_name << " is not open";
    // The line must match exactly and only once anywhere in the tree, or the pick would be
    // ambiguous.
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    ASSERT_TRUE(tree->isVisible()) << "the tree's page is not shown";
    QCoreApplication::processEvents();  // lay the tree out before pointing at a line
    // Scrolling brings the line into the viewport, so its rectangle's center is a point the click
    // can hit.
    tree->scrollToItem(found[0]);
    // A double-click as the mouse gives it: a click, then the double-click.
    const QPoint at = tree->visualItemRect(found[0]).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(tree->isHidden()) << "a pick closes the tree";
  }

  QString LastShown() {
    const auto& shown = Dialogs().Shown();
    // An empty string when no dialog was shown yet, so callers can compare without checking the
    // list size.
    return shown.empty() ? QString() : shown.back().text;
  }
};

// --- Which file a box opens ----------------------------------------------------

struct OpenCase {
  const char* name;
  const char* edit;
  // 0 picks the English file and 1 the Dutch one, as the e and n endings of the expected names
  // show.
  int language;        // Opts[12]
  const char* file;    // the file that must be shown
  int target;          // LookupTag afterwards
};
// gtest uses this to print the case name instead of raw bytes in failure messages.
void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

class OpenTableTest : public LookupTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenTableTest, RightClickShowsTheBoxsOwnTableInTheLanguage) {
  const OpenCase& c = GetParam();
  // Every candidate file exists, each naming itself on its first line.
  for (const char* file : {"data/t06e02e.txt", "data/t06e02n.txt", "data/t06e05e.txt", "data/t13e05e.txt",
                           "data/t13e11n.txt", "data/t06e11n.txt"})
    WriteFile(QString::fromLatin1(file), QByteArray(file) + "\n Line: 1\n");
  // Every candidate file exists, each naming itself on its first line, so the root line shows
  // which file the box opened.
  Ws().Opts[opt::kLanguage] = c.language;

  Click(c.edit, Qt::RightButton);

  QTreeWidget* tree = Tree("Tv0301");
  ASSERT_FALSE(tree->isHidden());
  EXPECT_EQ(tree->topLevelItem(0)->text(0), QString::fromLatin1(c.file));
  // For example, Ed0302 sets LookupTag 46, the same Vals index a pick from that box writes in
  // UValuePickTest.
  EXPECT_EQ(Form().Lookups().LookupTag, c.target);
  EXPECT_TRUE(tree->isVisible()) << "the tree's page comes to the front";
}

// The name generator turns each case name into the test name, so names must be valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Boxes, OpenTableTest,
    ::testing::Values(OpenCase{"DoorsEnglish", "Ed0302", 0, "data/t06e02e.txt", 46},
                      OpenCase{"DoorsDutch", "Ed0302", 1, "data/t06e02n.txt", 46},
                      OpenCase{"SolarRadiationHasItsOwnTable", "Ed1305", 0, "data/t13e05e.txt", 364},
                      OpenCase{"SolarStorageDutch", "Ed1311", 1, "data/t13e11n.txt", 370}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LookupTest, SolarPickReturnsToItsPageAndStores) {
  // The solar box uses Tv0301, the tree that other tests reach from tab 3.
  WriteFile(QStringLiteral("data/t13e05e.txt"), "Reset\nSouth, 30 degrees: 1042\n");
  Click("Ed1305", Qt::RightButton);
  Pick("Tv0301", QStringLiteral("South, 30 degrees: 1042"));
  EXPECT_EQ(Ws().Vals[364], 1042);
  // After the pick the tabs are back on page "13", where the solar box lives.
  EXPECT_EQ(Form().Pages()->tabText(Form().Pages()->currentIndex()), QStringLiteral("13"));
}

// --- What a picked line stores -------------------------------------------------

struct PickCase {
  const char* name;
  NumberSeparators separators;
  const char* edit;
  const char* line;
  int box;
  double expected;  // the box afterwards (before: 1.5)
};
void PrintTo(const PickCase& c, std::ostream* out) { *out << c.name; }

class UValuePickTest : public LookupTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(UValuePickTest, StoresRecalculatesAndMarksModified) {
  const PickCase& c = GetParam();
  // The separators decide how the box reads numbers. The picks below show "3,0" and "3.0" both
  // giving 3 under either setting.
  OpenWindow(c.separators);
  WriteFile(QStringLiteral("data/t06e02e.txt"), kUValueTable);
  WriteFile(QStringLiteral("data/t06e05e.txt"), kUValueTable);
  // Starting at 1.5 shows whether a pick stored anything: a heading keeps 1.5.
  Ws().Vals[c.box] = 1.5;
  Ws().Vals[1] = 40;  // box 13 shows 40 once a cycle has run

  Click(c.edit, Qt::RightButton);
  Pick("Tv0301", QString::fromLatin1(c.line));

  EXPECT_EQ(Ws().Vals[c.box], c.expected);
  EXPECT_EQ(Ws().Vals[13], 40) << "the cycle ran";
  EXPECT_EQ(Doc().Modified(), 1);
}

// A word after the colon stores 0, and the root line resets box 49 (opened from Ed0305) to 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, UValuePickTest,
    ::testing::Values(
        PickCase{"CommaEnglish", kEnglish, "Ed0302", "Door comma: 3,0", 46, 3},
        PickCase{"PointEnglish", kEnglish, "Ed0302", "Door point: 3.0", 46, 3},
        PickCase{"CommaDutch", kDutch, "Ed0302", "Door comma: 3,0", 46, 3},
        PickCase{"PointDutch", kDutch, "Ed0302", "Door point: 3.0", 46, 3},
        PickCase{"HeadingStoresNothing", kEnglish, "Ed0302", "Doors", 46, 1.5},
        PickCase{"NotANumberStoresZero", kEnglish, "Ed0302", "Not a number: thick", 46, 0},
        PickCase{"FirstLineResets", kEnglish, "Ed0305",
                 "Click on root node to reset. Click on node to close.", 49, 0}),
    [](const auto& p) { return std::string(p.param.name); });

struct HeatingCase {
  const char* name;
  NumberSeparators separators;
  // 0 shows the main system and 1 the secondary one. The same row fills boxes 303 and slot 88 for
  // the main system, and 324 and slot 95 for the secondary one.
  int system;  // Opts[7]
  const char* line;
  int first_box;
  int text_index;
  std::array<double, 3> values;
  const char* text;
};
void PrintTo(const HeatingCase& c, std::ostream* out) { *out << c.name; }

class HeatingRowTest : public LookupTest, public ::testing::WithParamInterface<HeatingCase> {};

TEST_P(HeatingRowTest, RowTwoOfTheShownSystem) {
  const HeatingCase& c = GetParam();
  OpenWindow(c.separators);
  // The file is row 4b's table. Its second entry carries only two numbers, so the third box falls
  // to 0.
  WriteFile(QStringLiteral("tables/t04e_02.txt"),
            "Reset row 4b\nBoilers\n Combi boiler: 88 1 0.95\n Open fire: 65.5 70.5\n");
  Worksheet& ws = Ws();
  ws.Opts[opt::kHeatingSystemShown] = c.system;
  // Every target box starts at 7, so a reset to 0 and a partly filled row both show.
  for (int i = 0; i < 3; ++i) ws.Vals[c.first_box + i] = 7;
  ws.ProjData[c.text_index].SetText("before");

  // Double-clicking Lb0707 opens row two's table, which LookupTag records as 2.
  DoubleClick("Lb0707");
  EXPECT_EQ(Form().Lookups().LookupTag, 2);
  Pick("Tv0701", QString::fromLatin1(c.line));

  // For example, Main stores 88, 1 and 0.95 in Vals[303], [304] and [305], and "Combi boiler" in
  // ProjData[88].
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ws.Vals[c.first_box + i], c.values[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(ws.ProjData[c.text_index].Text(), c.text);
  EXPECT_EQ(Doc().Modified(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Picks, HeatingRowTest,
    ::testing::Values(
        HeatingCase{"Main", kEnglish, 0, "Combi boiler: 88 1 0.95", 303, 88, {88, 1, 0.95}, "Combi boiler"},
        HeatingCase{"Secondary", kEnglish, 1, "Combi boiler: 88 1 0.95", 324, 95, {88, 1, 0.95}, "Combi boiler"},
        HeatingCase{"MainReset", kEnglish, 0, "Reset row 4b", 303, 88, {0, 0, 0}, ""},
        HeatingCase{"SecondaryReset", kEnglish, 1, "Reset row 4b", 324, 95, {0, 0, 0}, ""},
        // Only the first point becomes the decimal comma: 70.5 is no number.
        HeatingCase{"TwoPointsUnderDecimalComma", kDutch, 0, "Open fire: 65.5 70.5", 303, 88, {65.5, 0, 0},
                    "Open fire"}),
    [](const auto& p) { return std::string(p.param.name); });

// Picking a Table 4 line shows its description in the heating table of page
// "7" and in the report at once, for the system shown; a row not in use shows
// no description (not the caption of the layout), and a reset empties it.
TEST_F(LookupTest, APickedHeatingLineShowsItsDescriptionInTheGridAndTheReport) {
  WriteFile(QStringLiteral("tables/t04e_01.txt"),
            "Reset row 4a\nBoilers\n Regular gas boiler, radiators: 78 1 1\n");
  // The label's caption is kept to check at the end that row descriptions never overwrite it.
  const QString caption = Label("Lb0704")->text();
  DoubleClick("Lb0705");
  Pick("Tv0701", QStringLiteral("Regular gas boiler, radiators: 78 1 1"));
  EXPECT_EQ(Label("Lb0704")->text(), QStringLiteral("Regular gas boiler, radiators"));
  // Row 4b got no pick, so its label shows nothing rather than its layout caption.
  EXPECT_EQ(Label("Lb0706")->text(), QString()) << "row 4b has no pick";

  auto* preview = Form().Find<QAbstractButton>(ctl::kBu1501);
  ASSERT_NE(preview, nullptr);
  ShowPage(QStringLiteral("Reports"));
  // Clicking preview builds the report, whose lines are then searched for the description.
  QTest::mouseClick(preview, Qt::LeftButton);
  auto* page = dynamic_cast<app::ReportsPage*>(Form().Slots().reports.get());
  ASSERT_NE(page, nullptr);
  const QStringList report = page->MemoLines();
  const auto rows = report.filter(QStringLiteral("Regular gas boiler, radiators"));
  ASSERT_EQ(rows.size(), 1) << "the main system's row 4a, once";
  // The row must carry the pick's efficiency, 78, next to the description.
  EXPECT_TRUE(rows[0].contains(QStringLiteral("78"))) << rows[0].toStdString();

  // The secondary system shows its own rows; the main one's pick is not there.
  Form().Find<QAbstractButton>(ctl::kBu0702)->click();
  // Bu0702 switched to the secondary system, which has no pick, so the main system's description
  // must not show.
  EXPECT_EQ(Label("Lb0704")->text(), QString());
  Form().Find<QAbstractButton>(ctl::kBu0701)->click();
  DoubleClick("Lb0705");
  // The root line resets the row, which empties the description again.
  Pick("Tv0701", QStringLiteral("Reset row 4a"));
  EXPECT_EQ(Label("Lb0704")->text(), QString());
  // The caption stays the label's own for the language files.
  EXPECT_EQ(app::RowCaptionOf(*Label("Lb0704")), caption);
}

// An installed program works in the user's folder, which has no tables/, and
// reads the standard tables from the program's own folder.
TEST_F(LookupTest, HeatingTableIsReadFromTheTablesFolderOutsideAppDir) {
  // The temporary folder plays the program's own folder. Only it holds tables/.
  QTemporaryDir shipped;
  ASSERT_TRUE(shipped.isValid());
  ASSERT_TRUE(QDir(shipped.path()).mkpath(QStringLiteral("tables")));
  QFile table(shipped.path() + QStringLiteral("/tables/t04e_02.txt"));
  ASSERT_TRUE(table.open(QIODevice::WriteOnly));
  table.write("Reset row 4b\nBoilers\n Shipped boiler: 81 1 0.9\n");
  table.close();
  // The second argument gives the program folder, apart from AppDir.
  OpenWindow(kEnglish, shipped.path() + QStringLiteral("/"));
  ASSERT_FALSE(QFileInfo::exists(AppDir() + QStringLiteral("tables")));

  DoubleClick("Lb0707");
  Pick("Tv0701", QStringLiteral("Shipped boiler: 81 1 0.9"));
  // Boiler efficiency 81 lands in Vals[303], the main system's row 4b box.
  EXPECT_EQ(Ws().Vals[303], 81);
  // No dialog at all. The last one's text is printed if there was one.
  EXPECT_TRUE(Dialogs().Shown().empty()) << LastShown().toStdString();
}

TEST_F(LookupTest, FuelPriceFillsPriceStandingChargeAndEmissionFactor) {
  // A line with several blanks between numbers: 106, 3.10, 0.194 and 1.02. The same table serves
  // both price files.
  const QByteArray table = "Reset\nGas\n Mains gas: 106   3.10 0.194 1.02\n";
  WriteFile(QStringLiteral("data/t12_ae.txt"), table);
  WriteFile(QStringLiteral("data/t12_be.txt"), table);
  Worksheet& ws = Ws();

  Click("Ed1002", Qt::RightButton);
  Pick("Tv1001", QStringLiteral("Mains gas: 106   3.10 0.194 1.02"));
  // Ed1002 stores the second number as the price (220), the first as the standing charge (246) and
  // the third as the emission factor (261). The fourth is not checked.
  EXPECT_EQ(ws.Vals[220], 3.10);
  EXPECT_EQ(ws.Vals[246], 106);
  EXPECT_EQ(ws.Vals[261], 0.194);

  // The on-peak water price has no standing charge box of its own.
  ws.Vals[246] = 0;
  // With 246 zeroed first, an unchanged 0 at 898 shows this box wrote no standing charge.
  Click("Ed1008", Qt::RightButton);
  Pick("Tv1001", QStringLiteral("Mains gas: 106   3.10 0.194 1.02"));
  EXPECT_EQ(ws.Vals[226], 3.10);
  EXPECT_EQ(ws.Vals[267], 0.194);
  EXPECT_EQ(ws.Vals[246], 0);
  // 252 is checked too, so a standing charge written to a neighbouring box would also be caught.
  EXPECT_NE(ws.Vals[252], 106) << "the SAP rating box is no standing charge";
}

TEST_F(LookupTest, StorageAndSecondaryFractionTables) {
  WriteFile(QStringLiteral("data/t02a.txt"), "Reset\nFactory insulated, 25 mm: 0.0152\n");
  WriteFile(QStringLiteral("data/t11e.txt"), "Reset\nGas fire: 0,10\n");

  // Right-clicking the label opens the table for box 93 and moves the focus into the tree.
  Click("Lb0408", Qt::RightButton);  // the label opens the table too
  EXPECT_EQ(Form().Lookups().LookupTag, 93);
  EXPECT_EQ(QApplication::focusWidget(), Tree("Tv0401"));
  Pick("Tv0401", QStringLiteral("Factory insulated, 25 mm: 0.0152"));
  EXPECT_EQ(Ws().Vals[93], 0.0152);

  Click("Ed0902", Qt::RightButton);
  // "0,10" is read as 0.1 under the default separators.
  Pick("Tv0901", QStringLiteral("Gas fire: 0,10"));
  EXPECT_EQ(Ws().Vals[196], 0.1);
}

// The separate water heater's efficiency: the label and the box open the
// table of the interface language, and a pick stores the efficiency.
TEST_F(LookupTest, WaterHeaterTableInTheLanguage) {
  WriteFile(QStringLiteral("data/t04whe.txt"), "Reset\nElectric\n Electric immersion: 100\n");
  WriteFile(QStringLiteral("data/t04whn.txt"), "Terug\nGas\n Gasgeiser voor meerdere tappunten: 65\n");
  // Option value 2 makes the recalculation use the separate water heater, which the Vals[201]
  // checks depend on.
  Ws().Opts[opt::kWaterHeater] = 2;

  // With the Dutch option set, the label opens t04whn.txt, whose root line differs from the
  // English file's.
  Ws().Opts[opt::kLanguage] = 1;
  Click("Lb0920", Qt::RightButton);
  EXPECT_EQ(Form().Lookups().LookupTag, 212);
  Pick("Tv0902", QStringLiteral("Gasgeiser voor meerdere tappunten: 65"));
  EXPECT_EQ(Ws().Vals[212], 65);
  EXPECT_EQ(Ws().Vals[201], 65) << "the recalculation uses the separate water heater";

  // Back in English, the box opens t04whe.txt and fills the same boxes.
  Ws().Opts[opt::kLanguage] = 0;
  Click("Ed0918", Qt::RightButton);
  Pick("Tv0902", QStringLiteral("Electric immersion: 100"));
  EXPECT_EQ(Ws().Vals[212], 100);
  EXPECT_EQ(Ws().Vals[201], 100);
}

// --- Failures ------------------------------------------------------------------

struct FailureCase {
  const char* name;
  const char* file;       // written below the application folder ("": none)
  const char* content;
  const char* control;
  // Without it the control gets a right-click.
  bool double_click;      // the Table 4 labels open on a double-click
  const char* tree;
  bool tree_open;
  const char* message;    // "": no message; "@" stands for the file's full name
};
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class TableFailureTest : public LookupTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TableFailureTest, MessageAndTreeAsForTheTable) {
  const FailureCase& c = GetParam();
  // An empty file name means no file is written, so the table is missing.
  if (*c.file != '\0') WriteFile(QString::fromLatin1(c.file), c.content);
  if (*c.message != '\0') Dialogs().ExpectMessage();

  if (c.double_click) {
    DoubleClick(c.control);
  } else {
    Click(c.control, Qt::RightButton);
  }

  // Most failures leave the tree closed. A malformed storage table keeps it open with its lines
  // before the fault.
  EXPECT_EQ(!Tree(c.tree)->isHidden(), c.tree_open);
  if (*c.message != '\0') {
    QString expected = QString::fromLatin1(c.message);
    // AppDir ends in a slash, so "@data/t06e02e.txt" becomes the full path of the file.
    expected.replace(u'@', AppDir());
    // Only the leading part is compared, so any text after the expected message is ignored.
    EXPECT_EQ(LastShown().left(expected.size()), expected);
  }
  // A failure never stores anything: the worksheet must equal a default one and stay unmodified.
  EXPECT_EQ(Ws(), Worksheet{});
  EXPECT_EQ(Doc().Modified(), 0);
}

constexpr const char* kLevelJump = "Reset\n  Two levels deeper: 1\n";
constexpr const char* kLaterJump = "Reset\nGroup\n Kept: 1\n   Too deep: 2\n";

// The U-value and water-heater tables report "Cannot read the table" with the path. The heating
// tables put the path before message 29. Missing storage, fraction and fuel tables show nothing.
// The secondary and lighting price boxes have no table at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableFailureTest,
    ::testing::Values(
        FailureCase{"UValueMissing", "", "", "Ed0302", false, "Tv0301", false,
                    "Cannot read the table @data/t06e02e.txt"},
        FailureCase{"UValueLevelJump", "data/t06e02e.txt", kLevelJump, "Ed0302", false, "Tv0301", false,
                    "Cannot read the table @data/t06e02e.txt"},
        FailureCase{"HeatingMissing", "", "", "Lb0705", true, "Tv0701", false,
                    "@tables/t04e_01.txt is no valid table"},
        FailureCase{"HeatingLevelJump", "tables/t04e_01.txt", kLevelJump, "Lb0705", true, "Tv0701", false,
                    "@tables/t04e_01.txt is no valid table"},
        FailureCase{"StorageMissing", "", "", "Ed0406", false, "Tv0401", false, ""},
        FailureCase{"StorageMalformedStaysOpen", "data/t02a.txt", kLaterJump, "Ed0406", false, "Tv0401", true,
                    "Indented more than one level deeper than the line before it, line 4: @data/t02a.txt"},
        FailureCase{"FractionMissing", "", "", "Ed0902", false, "Tv0901", false, ""},
        FailureCase{"WaterHeaterMissing", "", "", "Ed0918", false, "Tv0902", false,
                    "Cannot read the table @data/t04whe.txt"},
        FailureCase{"FuelMissing", "", "", "Ed1002", false, "Tv1001", false, ""},
        FailureCase{"SecondaryPriceHasNoTable", "data/t12_ae.txt", "Reset\nGas: 106   3.10\n", "Ed1005", false,
                    "Tv1001", false, "mes24: Tv1001 file error"},
        FailureCase{"LightingPriceHasNoTable", "data/t12_be.txt", "Reset\nGas: 106   3.10\n", "Ed1018", false,
                    "Tv1001", false, "mes24: Tv1001 file error"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LookupTest, MalformedTableKeepsTheLinesBeforeTheFault) {
  WriteFile(QStringLiteral("data/t02a.txt"), kLaterJump);
  Dialogs().ExpectMessage();
  Click("Ed0406", Qt::RightButton);
  QTreeWidget* tree = Tree("Tv0401");
  // The root and "Group" are the two top-level lines, with "Kept: 1" under Group. The line too
  // deep and everything after it is dropped.
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(1)->child(0)->text(0), QStringLiteral("Kept: 1"));
}

TEST_F(LookupTest, BoxWithoutStorageTableShowsMessage24) {
  Dialogs().ExpectMessage();
  // Called directly for Ed0407, box 94, which has no storage table.
  Form().Lookups().OpenStorageTable(Edit("Ed0407"), Qt::RightButton);  // box 94 has no table
  EXPECT_EQ(LastShown(), QStringLiteral("No table for this box"));
  // The tag is still set to the box even though no tree opens.
  EXPECT_EQ(Form().Lookups().LookupTag, 94);
  EXPECT_TRUE(Tree("Tv0401")->isHidden());
}

TEST_F(LookupTest, MiddleClickClearsOnlyOnYes) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    Ws().Vals[46] = 2.2;
    // Each pass starts unmodified, so the Yes pass's 1 comes from this middle click alone.
    Doc().MarkUnmodified();
    Dialogs().ExpectQuestion(yes);
    Click("Ed0302", Qt::MiddleButton);
    EXPECT_EQ(LastShown(), QStringLiteral("Clear this box?"));
    EXPECT_EQ(Ws().Vals[46], yes ? 0 : 2.2);
    EXPECT_EQ(Doc().Modified(), yes ? 1 : 0);
  }
}

TEST_F(LookupTest, TreesCloseWithoutStoring) {
  WriteFile(QStringLiteral("data/t06e02e.txt"), kUValueTable);
  WriteFile(QStringLiteral("data/t02a.txt"), kUValueTable);
  Ws().Vals[46] = 1.5;
  QTreeWidget* uvalues = Tree("Tv0301");

  // A left click on a U-value box closes the tab-3 tree.
  Click("Ed0302", Qt::RightButton);
  ASSERT_FALSE(uvalues->isHidden());
  // A left click on another U-value box is enough to close the tree.
  Click("Ed0305", Qt::LeftButton);
  EXPECT_TRUE(uvalues->isHidden());

  // Leaving the tree closes it.
  Click("Ed0302", Qt::RightButton);
  // Focus goes into the tree and then to another box. Losing focus is what closes it.
  uvalues->setFocus();
  Edit("Ed0301")->setFocus();
  EXPECT_TRUE(uvalues->isHidden());

  // A double-click where no line is selected closes it and changes nothing.
  Click("Ed0302", Qt::RightButton);
  // With nothing selected, PickTreeLine has no line to store. It only closes the tree, leaving 1.5
  // and Modified 0.
  uvalues->clearSelection();
  Form().Lookups().PickTreeLine(uvalues);
  EXPECT_TRUE(uvalues->isHidden());
  EXPECT_EQ(Ws().Vals[46], 1.5);
  EXPECT_EQ(Doc().Modified(), 0);
}

}  // namespace
}  // namespace wendrel::testing_gui
