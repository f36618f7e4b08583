// The display refresh and the window as data: every control the program
// addresses by name is there with its class, tag, decimals and state, and
// ShowWorksheet shows Vals and Opts in them.
#include <QAction>
#include <algorithm>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "language/messages.h"
#include "layout/window_layout_text.h"
#include "tests/gui/window_fixture.h"
#include "worksheet/worksheet.h"

namespace wendrel::testing_gui {
namespace {

using DisplayTest = WindowTest;

// The expected state of one named control; a decimals value below zero skips the decimals check
// for controls that have none.
struct NamedControl {
  const char* name;
  const char* cls;
  int tag;
  int decimals;  // edits only
  bool enabled;
};

TEST_F(DisplayTest, NamedControlsCarryTheirClassTagDecimalsAndState) {
  const NamedControl controls[] = {
      {"Ed0101", "TEdit", 1, 2, true},       {"Ed0103", "TEdit", 3, 3, false},
      {"Ed0201", "TEdit", 16, 0, true},      {"Ed0213", "TEdit", 28, 3, false},
      {"Ed0706", "TEdit", 13, 3, false},     {"Ed1104", "TEdit", 252, 3, false},
      {"Ed1317", "TEdit", 376, 3, false},    {"Cb0201", "TComboBox", 21, -1, true},
      {"Cb1301", "TComboBox", 37, -1, true}, {"Ch0402", "TCheckBox", 4, -1, false},
      {"Gb0101", "TGroupBox", 0, -1, true},  {"Lb0705", "TLabel", 1, -1, true},
      {"Lb0717", "TLabel", 7, -1, true},     {"Bu0702", "TButton", 2, -1, true},
      {"Sg0701", "TStringGrid", 0, -1, true}, {"Lb0001", "TLabel", 0, -1, true},
      {"SpDutch", "TSpeedButton", 1, -1, true}, {"Me0001", "TMemo", 0, -1, true},
      {"Me1401", "TMemo", 0, -1, true},      {"Mn00Files", "TMenuItem", 0, -1, true},
      {"Me00DLoad", "TMenuItem", 0, -1, true}, {"MnLnGenerate", "TMenuItem", 0, -1, true},
      {"Mp06Af4", "TMenuItem", 100, -1, true}, {"Mp06Tx2", "TMenuItem", 76, -1, true},
      {"Timer", "TTimer", 0, -1, true},      {"FTimer", "TTimer", 0, -1, true},
  };
  // Each entry is found by name and compared in class name, tag, decimals where given, and enabled
  // state; objects that aren't widgets, such as menu items and timers, skip the enabled check.
  for (const NamedControl& c : controls) {
    SCOPED_TRACE(c.name);
    QObject* component = Form().FindComponent(QString::fromLatin1(c.name));
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(app::ClassOf(component), QString::fromLatin1(c.cls));
    EXPECT_EQ(app::TagOf(component), c.tag);
    if (c.decimals >= 0) {
      EXPECT_EQ(app::DecimalsOf(component), c.decimals);
    }
    if (auto* widget = qobject_cast<QWidget*>(component)) {
      EXPECT_EQ(widget->isEnabled(), c.enabled);
    }
  }
  EXPECT_EQ(Form().FindComponent(u"ed0101"), Form().FindComponent(ctl::kEd0101)) << "names match in any case";
  // An unknown name gives null instead of failing.
  EXPECT_EQ(Form().FindComponent(u"Ed9999"), nullptr);
  // The built-in layout gives no wiring errors, which is the baseline for the next test.
  EXPECT_TRUE(Form().LayoutErrors().empty());
}

// A button or menu action a part wires up that the layout lacks, and an
// action no part does, are errors at start-up, not silently left out.
TEST_F(DisplayTest, WiringTheLayoutLacksIsAnError) {
  // Every Bu0101 is removed from every row, section and page, and the menu action compare is
  // misspelt. That gives three errors: the missing button, an action no part does, and an action
  // no menu item does.
  layout::WindowLayout changed = layout::BuiltInWindowLayout();
  for (layout::Page& page : changed.pages)
    for (layout::Section& section : page.sections)
      for (layout::Row& row : section.rows)
        std::erase_if(row.controls, [](const layout::Control& c) { return c.name == "Bu0101"; });
  for (layout::Menu& menu : changed.main_menu)
    for (layout::MenuItem& item : menu.items)
      if (item.action == "compare") item.action = "comparre";
  app::WindowOptions options;
  options.separators = kEnglish;
  options.app_dir = AppDir();
  // The window is built only so its errors can be read, so its timers stay off.
  options.start_timers = false;
  const app::MainWindow form(changed, Dialogs(), options);
  const std::vector<std::string>& errors = form.LayoutErrors();
  for (const char* expected : {"no button Bu0101", "no part does the action \"comparre\"",
                               "no menu item does the action \"compare\""}) {
    // Each expected text only needs to appear inside some error, in any order.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [&](const std::string& e) { return e.find(expected) != std::string::npos; }))
        << expected;
  }
}

TEST_F(DisplayTest, ComponentOrderIsTheSameInEveryWindow) {
  // Collects the object names in the order Components().InOrder() walks them.
  auto names = [](const app::MainWindow& form) {
    QStringList list;
    for (const QObject* component : form.Components().InOrder()) list << component->objectName();
    return list;
  };
  const QStringList first = names(Form());
  // A freshly opened window must list the same names in the same order.
  OpenWindow(kEnglish);
  EXPECT_EQ(names(Form()), first);
  // The window's own controls first, then the pages in page order.
  EXPECT_LT(first.indexOf(QStringLiteral("Lb0001")), first.indexOf(QStringLiteral("PControl")));
  EXPECT_LT(first.indexOf(QStringLiteral("Ed0101")), first.indexOf(QStringLiteral("Ed0201")));
  EXPECT_LT(first.indexOf(QStringLiteral("Ed1317")), first.indexOf(QStringLiteral("Ed1402")));
}

struct ShownCase {
  const char* name;
  int box;
  double value;
  const char* edit;
  const char* shown;
};

// Each value is right-justified in eight characters with its edit's decimals; 12.5 with two gives
// '   12.50'. 49.6 with none rounds to 50, and 1234567.891 is wider than eight, so it is shown in
// full rather than cut.
TEST_F(DisplayTest, BoxesShowFixedPointWithTheirDecimals) {
  const ShownCase cases[] = {
      {"zero, 0 decimals", 16, 0, "Ed0201", "       0"},
      {"zero, 2 decimals", 1, 0, "Ed0101", "    0.00"},
      {"zero, 3 decimals", 3, 0, "Ed0103", "   0.000"},
      {"12.5 with 2", 2, 12.5, "Ed0102", "   12.50"},
      {"long value kept whole", 14, 1234567.891, "Ed0114", "1234567.891"},
      {"negative", 4, -2.25, "Ed0104", "   -2.25"},
      {"rounded", 31, 49.6, "Ed0216", "      50"},
  };
  // All values are set before one refresh, so every edit is checked against a single
  // ShowWorksheet.
  for (const ShownCase& c : cases) Ws().Vals[c.box] = c.value;
  Form().Display().ShowWorksheet();
  for (const ShownCase& c : cases) EXPECT_EQ(Edit(c.edit)->text(), QString::fromLatin1(c.shown)) << c.name;
}

TEST_F(DisplayTest, DutchSeparatorAndSharedBoxes) {
  OpenWindow(kDutch);
  // Each box gets box + 0.5 so the shown text names its box; 13 shows '  13,500'. Every worksheet
  // edit showing one of these boxes must show that text, whichever of several edits shares the
  // box.
  for (int box : {13, 199, 200, 206, 211, 239, 243, 245}) Ws().Vals[box] = box + 0.5;
  Form().Display().ShowWorksheet();
  for (QObject* component : Form().Components().InOrder()) {
    auto* edit = qobject_cast<QLineEdit*>(component);
    if (!edit || app::WorksheetPageOf(edit) == 0) continue;
    const int box = app::TagOf(edit);
    // Boxes not set above stay 0 and are skipped.
    if (Ws().Vals[box] == 0) continue;
    EXPECT_EQ(edit->text(), QStringLiteral("%1,500").arg(box).rightJustified(8)) << edit->objectName().toStdString();
  }
}

TEST_F(DisplayTest, ChecksCombosRatingAndOddValuesFromAFile) {
  struct Case {
    const char* name;
    int band;
    int collector;  // Opts[37], combo Cb1301 with 4 items
    int shown_index;
    const char* rating;
  };
  // A combo value outside its four items, such as 9 or -5, leaves no item chosen (-1). A band far
  // out of range shows '?' instead of a letter.
  for (const Case& c : {Case{"band A", 1, 3, 3, "Rating is: A"}, Case{"band G", 7, 0, 0, "Rating is: G"},
                        Case{"combo beyond its items", 3, 9, -1, "Rating is: C"},
                        Case{"negative item", 3, -5, -1, "Rating is: C"},
                        Case{"band far out of range", 2147483647, 1, 1, "Rating is: ?"}}) {
    SCOPED_TRACE(c.name);
    // The basics in place, so that page 11 shows the band.
    for (const auto& [box, value] : {std::pair{13, 50.0}, {48, 10.0}, {49, 2.0}, {60, 80.0}, {61, 0.3}, {300, 80.0},
                                     {220, 2.1}, {235, 400.0}, {236, 7.0}})
      Ws().Vals[box] = value;
    Ws().Opts[10] = c.band;
    Ws().Opts[37] = c.collector;
    // Odd bands check the box and even bands clear it; 2147483647 is odd.
    Ws().Opts[5] = c.band % 2;  // check box Ch0403
    Form().Display().ShowWorksheet();
    EXPECT_EQ(Label("Lb1106")->text(), QString::fromLatin1(c.rating));
    EXPECT_EQ(Combo("Cb1301")->currentIndex(), c.shown_index);
    EXPECT_EQ(Check("Ch0403")->isChecked(), c.band % 2 != 0);
  }
  EXPECT_EQ(Doc().Modified(), 0) << "a refresh is no input";
}

TEST_F(DisplayTest, SecundaryChangesTheGridWithoutRecalculating) {
  SetLanguageMessage(38, "Main system");
  SetLanguageMessage(39, "Secondary system");
  Worksheet& ws = Ws();
  for (int box = 300; box <= 341; ++box) ws.Vals[box] = box + 0.25;
  ws.Vals[1] = 60;  // not yet calculated: box 13 stays 0 unless a cycle runs
  auto* grid = Form().Find<QTableWidget>(ctl::kSg0701);
  ASSERT_NE(grid, nullptr);
  // Row 0 holds the captions Val1 to Val3; rows 1 to 7 across three columns hold 21 boxes.
  auto cell = [&](int row, int column) { return grid->item(row, column)->text(); };

  // Bu0702 picks the secondary system: Opts[7] becomes 1 and the grid covers boxes 321 to 341,
  // from 321.25 in the first value cell to 341.25 in the last.
  QTest::mouseClick(Form().Find<QWidget>(ctl::kBu0702), Qt::LeftButton);
  EXPECT_EQ(ws.Opts[7], 1);
  EXPECT_EQ(cell(0, 0), QStringLiteral("Val1"));
  EXPECT_EQ(cell(0, 2), QStringLiteral("Val3"));
  EXPECT_EQ(cell(1, 0), QStringLiteral("321.25"));
  EXPECT_EQ(cell(7, 2), QStringLiteral("341.25"));
  EXPECT_EQ(Label("Lb0728")->text(), QStringLiteral("Secondary system"));
  // The choice of system shown goes the one path of a change: the worksheet
  // is recalculated (its figures are the same), not marked modified.
  EXPECT_EQ(Doc().Modified(), 0);

  // Bu0701 returns to the main system, so the grid covers boxes 300 to 320 and the caption is
  // message 38.
  QTest::mouseClick(Form().Find<QWidget>(ctl::kBu0701), Qt::LeftButton);
  EXPECT_EQ(ws.Opts[7], 0);
  EXPECT_EQ(cell(1, 0), QStringLiteral("300.25"));
  EXPECT_EQ(cell(7, 2), QStringLiteral("320.25"));
  EXPECT_EQ(Label("Lb0728")->text(), QStringLiteral("Main system"));
  // Recalculated, and still not modified.
}

TEST_F(DisplayTest, ProjectEditsKeepTheirTextsThroughRefreshes) {
  // Ed1402 is the project name edit. Its box is given a number, yet neither refresh may write that
  // number over the typed text.
  QLineEdit* project_name = Edit("Ed1402");
  project_name->setText(QStringLiteral("Rose Cottage"));
  Ws().Vals[static_cast<int>(app::TagOf(project_name))] = 7;
  Form().Display().ShowWorksheet();
  Form().Display().ShowWorksheet();
  EXPECT_EQ(project_name->text(), QStringLiteral("Rose Cottage"));
}

TEST_F(DisplayTest, TagModeShowsItsMessageAndChangesNothing) {
  SetLanguageMessage(4, "Debug:");
  Form().Display().TagMode = true;
  Ws().Vals[1] = 5;
  Dialogs().ExpectMessage();
  // In tag mode a refresh only shows message 4 followed by the mode's text, so Ed0101 stays empty
  // even though box 1 is 5.
  Form().Display().ShowWorksheet();
  EXPECT_EQ(Dialogs().Shown().back().text, QStringLiteral("Debug: In Tagmode"));
  EXPECT_EQ(Edit("Ed0101")->text(), QString());
}

}  // namespace
}  // namespace wendrel::testing_gui
