// Row 4a of page "7" from a product's own data, through the window: the
// SEDBUK dialog of row 4a's table, its refusals, Undo, the user's own heating
// table, the reset line, and the rows the page and the report show.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <QTreeWidget>

#include "app/pages/reports_page.h"
#include "app/frame/status_bar.h"
#include "input/heating_product.h"
#include "tests/gui/data_folder.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::testing_gui {
namespace {

// This is row 4a's table. The root line resets the row, there is a group "Gas boilers", and one
// product line gives a name, a colon, then efficiency, type and responsiveness. Picking it puts 84
// into box 300.
const char* const kRow4aTable =
    "Click on root node to reset. Click on node to close.\n"
    "\tGas boilers\n"
    "\t\tGas combi, condensing: 84 1 1\n";
// This is row 4d's table, with a single line directly under the root.
const char* const kRow4dTable =
    "Click on root node to reset. Click on node to close.\n"
    "\tRadiators, programmer and room thermostat: 1 1 2\n";

// The fixture starts from the shipped example and writes the two tables into the tables folder, so
// every test opens the same lines.
class HeatingProductTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartShippedExample();
    ASSERT_TRUE(QDir().mkpath(AppDir() + QStringLiteral("tables")));
    PutFile(AppDir() + QStringLiteral("tables/t04e_01.txt"), kRow4aTable);
    PutFile(AppDir() + QStringLiteral("tables/t04e_04.txt"), kRow4dTable);
  }

  QString MyTablePath() const { return AppDir() + QStringLiteral("user/my_heating_table.txt"); }
  QTreeWidget* Tree() { return Form().Find<QTreeWidget>(ctl::kTv0701); }

  // Double-clicks the label of a heating row (4a: "Lb0705") to open its table.
  void OpenRow(const char* label) {
    // The label is found by name, and its page is shown first so it can be double-clicked.
    auto* widget = Form().Find<QWidget>(QString::fromLatin1(label));
    ASSERT_NE(widget, nullptr) << label;
    ShowPage(app::PageOf(widget));
    QTest::mouseDClick(widget, Qt::LeftButton);
    ASSERT_NE(Tree(), nullptr);
    // Every row opens into the same tree, Tv0701, which is hidden while no table is open.
    ASSERT_FALSE(Tree()->isHidden()) << "the table opened";
  }
  // The lines of the open tree, as shown.
  QStringList Lines() {
    QStringList lines;
    // The lines are listed depth-first in file order: the root line, then groups and their
    // products.
    for (QTreeWidgetItemIterator it(Tree()); *it; ++it) lines << (*it)->text(0);
    return lines;
  }
  // Double-clicks the line of the open tree that reads `text`.
  void Pick(const QString& text) {
    QTreeWidget* tree = Tree();
    // The search goes through nested lines, and exactly one match is required. A failure lists
    // every line, joined by '|'.
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << text.toStdString() << " in " << Lines().join(u'|').toStdString();
    QCoreApplication::processEvents();
    tree->scrollToItem(found[0]);
    const QPoint at = tree->visualItemRect(found[0]).center();
    // A single click followed by a double click at the same point picks the line, and the pick
    // must hide the tree.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(tree->isHidden()) << "a pick closes the tree";
  }
  // The four fields of the product dialog, answered in order.
  void ExpectProduct(const QString& name, const QString& efficiency, const QString& type = QStringLiteral("1"),
                     const QString& responsiveness = QStringLiteral("1")) {
    // The answers are queued in the order the dialog asks for them: name, efficiency, type and
    // responsiveness. The last two default to "1".
    for (const QString& field : {name, efficiency, type, responsiveness}) Dialogs().ExpectText(field);
  }
  // Opens row 4a's table and types a product into the dialog.
  void TypeProduct(const QString& name, const QString& efficiency) {
    // The answers are queued before the pick, because choosing the product-data line is what opens
    // the dialog.
    OpenRow("Lb0705");
    ExpectProduct(name, efficiency);
    Pick(app::MesText(Msg::kFromProductData));
  }
  QStringList Report() {
    ShowPage(QStringLiteral("Reports"));
    QTest::mouseClick(Form().Find<QAbstractButton>(ctl::kBu1501), Qt::LeftButton);
    // An empty list is returned if the reports slot holds no ReportsPage.
    auto* page = dynamic_cast<app::ReportsPage*>(Form().Slots().reports.get());
    return page == nullptr ? QStringList() : page->MemoLines();
  }
  void Undo() { Action("Mn00Undo")->trigger(); }
  // Bu0701 and Bu0702 switch the page between the two heating systems.
  void ShowSystem(const char16_t* button) { Form().Find<QAbstractButton>(button)->click(); }
};

TEST_F(HeatingProductTest, ATypedEfficiencyFillsRow4aReachesLine83AndIsOneUndoStep) {
  struct Case {
    const char16_t* button;
    int first_box;
    int description_row;
    int mark;
    int line;  // 83 or 84
  };
  // Each case gives one system's first box, description row, mark option and line box. The second
  // system's row starts 21 boxes later (321 - 300).
  for (const Case c : {Case{u"Bu0701", 300, 87, 102, 197}, Case{u"Bu0702", 321, 94, 103, 198}}) {
    SCOPED_TRACE(c.first_box);
    ShowSystem(c.button);
    // A copy is kept so the worksheet after two undos can be compared with it whole.
    const Worksheet before = Ws();
    TypeProduct(QStringLiteral("Vaillant ecoTEC plus 831"), QStringLiteral("89.5"));

    // The efficiency goes into the first box, and the type and responsiveness of "1" go into the
    // next two.
    EXPECT_EQ(Ws().Vals[c.first_box], 89.5);
    EXPECT_EQ(Ws().Vals[c.first_box + 1], 1);
    EXPECT_EQ(Ws().Vals[c.first_box + 2], 1);
    EXPECT_EQ(Ws().ProjData[c.description_row].Text(), "Vaillant ecoTEC plus 831");
    EXPECT_EQ(Ws().Opts[c.mark], 1) << "marked as product data";
    EXPECT_EQ(Label("Lb0704")->text(), QStringLiteral("Vaillant ecoTEC plus 831"));
    // The line box is checked only in the first system's case.
    if (c.line == 197) {
      EXPECT_EQ(Ws().Vals[c.line], 89.5) << "line 83 recalculated";
    }
    EXPECT_EQ(Doc().Modified(), 1);

    // The dialog offers the product again for correction.
    OpenRow("Lb0705");
    // Opening the dialog again lets 89.7 replace 89.5.
    ExpectProduct(QStringLiteral("Vaillant ecoTEC plus 831"), QStringLiteral("89.7"));
    Pick(app::MesText(Msg::kFromProductData));
    // The responsiveness field is prefilled from the stored row.
    EXPECT_EQ(Dialogs().LastInitialText(), QStringLiteral("1")) << "the responsiveness offered";
    EXPECT_EQ(Ws().Vals[c.first_box], 89.7);

    Undo();
    EXPECT_EQ(Ws().Vals[c.first_box], 89.5) << "the correction was one step";
    Undo();
    // The saved worksheet is recalculated before comparing, so every box, description and mark of
    // the undone worksheet must match it.
    Worksheet expected = before;
    CalcWorksheet(expected);
    EXPECT_EQ(Ws(), expected) << "the fill was one step: boxes, description and mark";
    EXPECT_EQ(Doc().Modified(), 0);
  }
}

// Seven answers are refused in turn: an empty name, 0.895, "ninety", 151, type 6, responsiveness
// 1.5, and a name with a colon. Each refusal is followed by a message and the dialog asking again.
TEST_F(HeatingProductTest, RefusedValuesAreNamedAndAskedAgainAndCancelChangesNothing) {
  const Worksheet before = Ws();
  OpenRow("Lb0705");
  ExpectProduct(QStringLiteral(""), QStringLiteral("89.5"));
  Dialogs().ExpectMessage();
  ExpectProduct(QStringLiteral("Combi"), QStringLiteral("0.895"));
  Dialogs().ExpectMessage();
  ExpectProduct(QStringLiteral("Combi"), QStringLiteral("ninety"));
  Dialogs().ExpectMessage();
  ExpectProduct(QStringLiteral("Combi"), QStringLiteral("151"));
  Dialogs().ExpectMessage();
  ExpectProduct(QStringLiteral("Combi"), QStringLiteral("90"), QStringLiteral("6"));
  Dialogs().ExpectMessage();
  ExpectProduct(QStringLiteral("Combi"), QStringLiteral("90"), QStringLiteral("1"), QStringLiteral("1.5"));
  Dialogs().ExpectMessage();
  // A colon in the name is refused, since table lines use the colon to separate the name from its
  // numbers.
  ExpectProduct(QStringLiteral("Combi: 30"), QStringLiteral("90"));
  Dialogs().ExpectMessage();
  // The next prompt is answered with Cancel.
  Dialogs().ExpectText(std::nullopt);  // Cancel
  Pick(app::MesText(Msg::kFromProductData));

  QStringList messages;
  for (const ShownDialog& shown : Dialogs().Shown())
    if (shown.kind == DialogKind::Message) messages << shown.text;
  // The messages must appear in the same order as the refused answers.
  EXPECT_EQ(messages, (QStringList{app::MesText(Msg::kProductNoName), app::MesText(Msg::kProductEfficiencyRange),
                                   app::MesText(Msg::kProductEfficiencyNoNumber), app::MesText(Msg::kProductEfficiencyRange),
                                   app::MesText(Msg::kProductHeatingTypeRange),
                                   app::MesText(Msg::kProductResponsivenessRange), app::MesText(Msg::kProductColonInName)}));
  EXPECT_EQ(Dialogs().LastInitialText(), QStringLiteral("Combi: 30")) << "asked again with what was typed";
  EXPECT_EQ(Ws(), before);
  EXPECT_EQ(Doc().Modified(), 0);
}

TEST_F(HeatingProductTest, UnderDutchSettingsTheEfficiencyTakesADecimalComma) {
  // The window is reopened with Dutch settings and started, so "89,5" is read as 89.5.
  OpenWindow(kDutch);
  StartUp();
  TypeProduct(QStringLiteral("Remeha Avanta 28c"), QStringLiteral("89,5"));
  EXPECT_EQ(Ws().Vals[300], 89.5);
}

TEST_F(HeatingProductTest, AProductAddedToMyHeatingTableIsPickedAgainInAnotherSession) {
  OpenRow("Lb0705");
  // An empty user table still shows a line saying so.
  EXPECT_TRUE(Lines().contains(app::MesText(Msg::kMyHeatingTableEmpty))) << Lines().join(u'|').toStdString();
  // Row 4a holds no product yet: the dialog offers empty fields.
  ExpectProduct(QStringLiteral("Worcester Greenstar 30i"), QStringLiteral("89.1"));
  Pick(app::MesText(Msg::kAddToMyHeatingTable));
  // Status panel 0 shows the added message followed by the product name.
  EXPECT_EQ(Form().Status()->PanelText(0), app::MesText(Msg::kMyHeatingTableAdded) + QStringLiteral("Worcester Greenstar 30i"));
  EXPECT_EQ(Doc().Modified(), 0) << "adding leaves the worksheet as it is";
  // The user table file exists only after the first product is added.
  ASSERT_TRUE(QFile::exists(MyTablePath()));

  // A typed product is offered for adding, and a second one goes below it.
  TypeProduct(QStringLiteral("Vaillant ecoTEC plus 831"), QStringLiteral("89.5"));
  OpenRow("Lb0705");
  ExpectProduct(QStringLiteral("Vaillant ecoTEC plus 831"), QStringLiteral("89.5"));
  Pick(app::MesText(Msg::kAddToMyHeatingTable));
  // The last prompt of the add dialog offers "1" as the responsiveness.
  EXPECT_EQ(Dialogs().LastInitialText(), QStringLiteral("1"));

  Restart();
  // Row 4a's table is written again after the restart, before the row is opened.
  PutFile(AppDir() + QStringLiteral("tables/t04e_01.txt"), kRow4aTable);
  OpenRow("Lb0705");
  const QStringList lines = Lines();
  const qsizetype group = lines.indexOf(app::MesText(Msg::kMyHeatingTable));
  ASSERT_GE(group, 0);
  // Added products follow the user group line in the order they were added, each written as "name:
  // efficiency type responsiveness", with the add line after them.
  EXPECT_EQ(lines.mid(group + 1, 3), (QStringList{QStringLiteral("Worcester Greenstar 30i: 89.1 1 1"),
                                                  QStringLiteral("Vaillant ecoTEC plus 831: 89.5 1 1"),
                                                  app::MesText(Msg::kAddToMyHeatingTable)}));
  Pick(QStringLiteral("Worcester Greenstar 30i: 89.1 1 1"));
  EXPECT_EQ(Ws().Vals[300], 89.1);
  EXPECT_EQ(Ws().ProjData[87].Text(), "Worcester Greenstar 30i");
  // The mark is 2 for a pick from the user table, compared with 1 for typed product data.
  EXPECT_EQ(Ws().Opts[102], 2) << "marked as picked from my heating table";
  EXPECT_EQ(Ws().Vals[197], 89.1);
  EXPECT_EQ(Doc().Modified(), 1);
}

TEST_F(HeatingProductTest, ABadUserTableIsNamedNeverWrittenOverAndTheShippedTableStillWorks) {
  ASSERT_TRUE(QDir().mkpath(AppDir() + QStringLiteral("user")));
  // The fourth line has "one" where a number belongs. The other lines parse.
  const QByteArray damaged = "Reset\r\n\tMine\r\n\t\tKept: 80 1 1\r\n\t\tHand-edited: 80 one 1\r\n";
  PutFile(MyTablePath(), damaged);
  const std::size_t shown_before = Dialogs().Shown().size();
  OpenRow("Lb0705");
  const QStringList lines = Lines();
  EXPECT_TRUE(lines.contains(QStringLiteral("Kept: 80 1 1")));
  EXPECT_TRUE(lines.contains(app::MesText(Msg::kMyHeatingTableBadLine).arg(4).arg(MyTablePath())))
      << lines.join(u'|').toStdString();
  Pick(QStringLiteral("Gas combi, condensing: 84 1 1"));
  EXPECT_EQ(Ws().Vals[300], 84);
  // The bad line is reported only in the tree, and no dialog opens.
  EXPECT_EQ(Dialogs().Shown().size(), shown_before) << "no message in the way";

  OpenRow("Lb0705");
  ExpectProduct(QStringLiteral("Combi"), QStringLiteral("90"));
  Dialogs().ExpectMessage();
  Pick(app::MesText(Msg::kAddToMyHeatingTable));
  // Adding to a damaged user table is refused with a message that starts with the not-added text.
  EXPECT_TRUE(Dialogs().Shown().back().text.startsWith(app::MesText(Msg::kMyHeatingTableNotAdded)));
  QFile file(MyTablePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file must still hold exactly the damaged bytes, CR LF line ends included.
  EXPECT_EQ(file.readAll(), damaged);
}

TEST_F(HeatingProductTest, TheResetLineEmptiesTheRowItsDescriptionAndItsMark) {
  TypeProduct(QStringLiteral("Vaillant ecoTEC plus 831"), QStringLiteral("89.5"));
  OpenRow("Lb0705");
  // The root line resets the row.
  Pick(QStringLiteral("Click on root node to reset. Click on node to close."));
  // Boxes 300 to 302 of row 4a all return to 0.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Ws().Vals[300 + i], 0) << i;
  EXPECT_EQ(Ws().ProjData[87].Text(), "");
  EXPECT_EQ(Ws().Opts[102], 0);
  EXPECT_EQ(Label("Lb0704")->text(), QString()) << "a row not in use shows no description";
}

// The example's rows 4a, 4d and 4e hold values without descriptions (made
// before descriptions were kept) and show their captions; the rows never
// picked show nothing, and the report leaves them and the empty secondary
// system out.
TEST_F(HeatingProductTest, RowsNotInUseShowNoDescriptionAndTheReportLeavesThemOut) {
  const QString caption_4a = Label("Lb0704")->text();
  EXPECT_FALSE(caption_4a.isEmpty());
  // These labels belong to rows that have never been picked, so they show nothing.
  for (const char* label : {"Lb0706", "Lb0708", "Lb0714", "Lb0716"}) EXPECT_EQ(Label(label)->text(), QString()) << label;
  QStringList report = Report();
  for (const char* never_picked : {"Combi boiler, 1998 or later", "Condensing boiler with underfloor",
                                    "Central heating pump to radiators"})
    EXPECT_EQ(report.filter(QString::fromLatin1(never_picked)).size(), 0) << never_picked;
  // A single "Selection" line means the report holds only the primary system's block.
  EXPECT_EQ(report.filter(QStringLiteral("Selection")).size(), 1) << "no secondary system block";
  // Only the first 30 characters of the caption are matched.
  EXPECT_EQ(report.filter(caption_4a.left(30)).size(), 1);

  ShowSystem(u"Bu0702");
  for (const char* label : {"Lb0704", "Lb0706", "Lb0710"}) EXPECT_EQ(Label(label)->text(), QString()) << label;
  TypeProduct(QStringLiteral("Gas fire, balanced flue"), QStringLiteral("58"));
  report = Report();
  EXPECT_EQ(report.filter(QStringLiteral("Selection")).size(), 2) << "the secondary system, now in use";
  const QStringList rows = report.filter(QStringLiteral("Gas fire, balanced flue"));
  ASSERT_EQ(rows.size(), 1);
  // The efficiency is shown in the report with two decimals, 58 as "58.00".
  EXPECT_TRUE(rows[0].contains(QStringLiteral("58.00"))) << rows[0].toStdString();
}

TEST_F(HeatingProductTest, ATemplateWorksheetStartsWithEveryRowEmpty) {
  Ship({"template.dbl"});
  // The data file is replaced with the template, and the window restarts from it.
  ASSERT_TRUE(QFile::remove(DataPath()));
  ASSERT_TRUE(QFile::copy(DataDir() + QStringLiteral("template.dbl"), DataPath()));
  Restart();
  for (const int system : {0, 1}) EXPECT_FALSE(HeatingSystemInUse(Ws(), system)) << system;
  for (const char16_t* button : {u"Bu0701", u"Bu0702"}) {
    ShowSystem(button);
    for (int row = 1; row <= heating::kRows; ++row) {
      // Row r's description label is Lb07 followed by 2r + 2 in two digits: row 1 gives Lb0704,
      // and row 4 gives Lb0710.
      const QString label = QStringLiteral("Lb07%1").arg(2 * row + 2, 2, 10, QLatin1Char('0'));
      EXPECT_EQ(Form().Find<QLabel>(label)->text(), QString()) << label.toStdString();
    }
  }
}

}  // namespace
}  // namespace wendrel::testing_gui
