// The control names generated from the layout file at build time and the one
// mapping between class names and component kinds: every name of the
// shipped layout has its constant and its row in the table, with the kind,
// page, tag and switched edit the parser reads from the same file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "layout/component_kind.h"
#include "layout/control_names.h"
#include "layout/window_layout_text.h"

namespace wendrel::layout {
namespace {

// What the compiler checks: a constant is its name, and the table answers at
// compile time.
static_assert(ctl::kEd0101.View() == "Ed0101");
// Each constant reaches its own table row at compile time; the row of Ed0101 is an edit with tag 1
// on worksheet page 1, so a wrong generated table stops the build before any test runs.
static_assert(EntryOf(ctl::kEd0101).kind == ComponentKind::kEdit);
static_assert(EntryOf(ctl::kEd0101).tag == 1);
static_assert(EntryOf(ctl::kEd0101).worksheet_page == 1);
// The lookup ignores case, since "ED0101" finds the row, and it returns the row's address, so
// comparing pointers proves it is the very row of the constant and not a copy.
static_assert(FindControl("ED0101") == &EntryOf(ctl::kEd0101));
// A combo box's switches field points at the constant of the edit it switches: Cb0201 switches
// Ed0213.
static_assert(*EntryOf(ctl::kCb0201).switches == ctl::kEd0213);

// Reads a caption made only of digits as its worksheet page: "7" gives 7 and "13" gives 13. The
// first non-digit gives 0, so "Project" gives 0. An empty caption gives 0, and so does a number
// above 13: "14" gives 0.
int WorksheetPageOf(std::string_view caption) {
  int n = 0;
  for (const char c : caption) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return !caption.empty() && n <= 13 ? n : 0;
}

// Each check is traced with the name. The ASSERT returns from this helper only, so the calling
// test goes on with its next name. The row's worksheet page is derived from the same caption the
// parser read, by the rule above.
void ExpectEntry(const std::string& name, ComponentKind kind, const std::string& page, int tag) {
  SCOPED_TRACE(name);
  const ControlEntry* entry = FindControl(name);
  ASSERT_NE(entry, nullptr) << "no constant for a name of the layout file";
  EXPECT_EQ(entry->name.View(), name);
  EXPECT_EQ(entry->kind, kind);
  EXPECT_EQ(entry->page, page);
  EXPECT_EQ(entry->worksheet_page, WorksheetPageOf(page));
  EXPECT_EQ(entry->tag, tag);
  EXPECT_EQ(&EntryOf(entry->name), entry) << "a constant knows its row";
}

TEST(ControlNamesTest, EveryNameOfTheLayoutHasItsEntryWithKindPageAndTag) {
  // Every name checked is counted, and the count is compared with the table size at the end. A
  // table row that no name of the layout file produces then fails the count, even when each name
  // found its row.
  const ParseResult parsed = ParseWindowLayout();
  ASSERT_TRUE(parsed.errors.empty());
  std::size_t names = 0;
  for (const Page& page : parsed.layout.pages) {
    // A page is a tab sheet with tag 0, and its caption is its own page.
    ExpectEntry(page.name, ComponentKind::kTabSheet, page.caption, 0);
    ++names;
    for (const Section& section : page.sections) {
      // A section placed straight on the page has an empty group name and no row of its own in the
      // table.
      if (!section.group.name.empty()) {
        ExpectEntry(section.group.name, ComponentKind::kGroupBox, page.caption, section.group.tag);
        ++names;
      }
      for (const Row& row : section.rows) {
        for (const Control& c : row.controls) {
          ExpectEntry(c.name, c.kind, page.caption, c.tag);
          const ControlName* switched = FindControl(c.name)->switches;
          // A control that switches nothing must have no switches pointer, so both sides are then
          // the empty string.
          EXPECT_EQ(switched != nullptr ? std::string(switched->View()) : std::string(), c.switches) << c.name;
          ++names;
        }
      }
    }
  }
  // Neither a menu on the bar nor its items have a page, so they expect page "" and worksheet page
  // 0. A bar entry is a menu item, unlike a pop-up, which has its own kind.
  for (const Menu& menu : parsed.layout.main_menu) {
    ExpectEntry(menu.name, ComponentKind::kMenuItem, "", 0);
    for (const MenuItem& item : menu.items) ExpectEntry(item.name, ComponentKind::kMenuItem, "", item.tag);
    // Each menu adds itself and its items to the count.
    names += 1 + menu.items.size();
  }
  for (const Menu& popup : parsed.layout.popups) {
    ExpectEntry(popup.name, ComponentKind::kPopupMenu, "", 0);
    for (const MenuItem& item : popup.items) ExpectEntry(item.name, ComponentKind::kMenuItem, "", item.tag);
    names += 1 + popup.items.size();
  }
  EXPECT_EQ(std::size(kControls), names) << "the table holds the names of the layout file and no others";
}

TEST(ControlNamesTest, TheTableIsInLayoutOrderAndEachRowIsItsConstant) {
  std::set<std::string> lower_names;
  // The position of each row equals its constant's Index(). Its UTF-16 form matches the narrow
  // name character for character, with each byte read as unsigned. No two names may differ only in
  // case, because FindControl ignores case and would find either.
  for (std::size_t i = 0; i < std::size(kControls); ++i) {
    const ControlName& name = kControls[i].name;
    SCOPED_TRACE(std::string(name.View()));
    EXPECT_EQ(name.Index(), static_cast<int>(i));
    // The UTF-16 form Qt reads is the same name.
    ASSERT_EQ(name.size(), name.View().size());
    EXPECT_TRUE(std::equal(name.begin(), name.end(), name.View().begin(),
                           [](char16_t wide, char narrow) { return wide == static_cast<unsigned char>(narrow); }));
    std::string lower(name.View());
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(lower_names.insert(lower).second) << "two names differ only in case";
  }
  EXPECT_EQ(kControls[0].name, ctl::kTs00) << "the first page comes first";
}

TEST(ControlNamesTest, FindingANameIgnoresCaseAndAnUnknownNameFindsNothing) {
  struct Case {
    std::string_view name;
    const ControlEntry* found;
  };
  // Names one character short or long find nothing, like an unknown number or the empty string.
  // Case does not matter in any position: "mp0605" and "CB0201" both find their rows.
  const Case cases[] = {
      {"Ed0213", &EntryOf(ctl::kEd0213)}, {"ed0213", &EntryOf(ctl::kEd0213)}, {"CB0201", &EntryOf(ctl::kCb0201)},
      {"Ts00", &EntryOf(ctl::kTs00)},     {"mp0605", &EntryOf(ctl::kMp0605)}, {"Ed9999", nullptr},
      {"Ed021", nullptr},                 {"Ed02133", nullptr},               {"", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(FindControl(c.name), c.found) << c.name;
}

TEST(ControlNamesTest, ASwitchedEditIsAnEditOnTheComboBoxsPage) {
  int combos = 0;
  // Only combo boxes switch an edit, and the switched edit lies on the same page caption. Exactly
  // two rows of the table switch one.
  for (const ControlEntry& entry : kControls) {
    if (entry.switches == nullptr) continue;
    ++combos;
    SCOPED_TRACE(std::string(entry.name.View()));
    EXPECT_EQ(entry.kind, ComponentKind::kComboBox);
    const ControlEntry& edit = EntryOf(*entry.switches);
    EXPECT_EQ(edit.kind, ComponentKind::kEdit);
    EXPECT_EQ(edit.page, entry.page);
  }
  EXPECT_EQ(combos, 2) << "the two infiltration choices of page 2";
}

TEST(ComponentKindTest, EachClassNameIsOneKindAndBack) {
  struct Case {
    std::string_view class_name;
    ComponentKind kind;
    bool control_line;  // a control line of the layout file may name it
  };
  // The case table must cover every entry of kComponentClasses, so a kind added there without a
  // case here fails the size check. The set catches two class names mapped to one kind.
  const Case cases[] = {
      {"TLabel", ComponentKind::kLabel, true},
      {"TStaticText", ComponentKind::kStaticText, true},
      {"TEdit", ComponentKind::kEdit, true},
      {"TDirectoryEdit", ComponentKind::kDirectoryEdit, true},
      {"TMemo", ComponentKind::kMemo, true},
      {"TRichMemo", ComponentKind::kRichMemo, true},
      {"TComboBox", ComponentKind::kComboBox, true},
      {"TCheckBox", ComponentKind::kCheckBox, true},
      {"TGroupBox", ComponentKind::kGroupBox, true},
      {"TRadioGroup", ComponentKind::kRadioGroup, true},
      {"TButton", ComponentKind::kButton, true},
      {"TSpeedButton", ComponentKind::kSpeedButton, true},
      {"TStringGrid", ComponentKind::kStringGrid, true},
      {"TTreeView", ComponentKind::kTreeView, true},
      {"TShape", ComponentKind::kShape, true},
      {"TChart", ComponentKind::kChart, true},
      {"TImage", ComponentKind::kImage, false},
      {"TTabSheet", ComponentKind::kTabSheet, false},
      {"TPageControl", ComponentKind::kPageControl, false},
      {"TStatusBar", ComponentKind::kStatusBar, false},
      {"TTimer", ComponentKind::kTimer, false},
      {"TMainMenu", ComponentKind::kMainMenu, false},
      {"TPopupMenu", ComponentKind::kPopupMenu, false},
      {"TMenuItem", ComponentKind::kMenuItem, false},
      {"TArray", ComponentKind::kMessageArray, false},
  };
  EXPECT_EQ(std::size(cases), std::size(kComponentClasses)) << "a kind without a case here";
  std::set<ComponentKind> kinds;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.class_name));
    EXPECT_EQ(KindOfClass(c.class_name), c.kind);
    EXPECT_EQ(ClassNameOf(c.kind), c.class_name);
    EXPECT_EQ(IsControlLineClass(c.class_name), c.control_line);
    EXPECT_TRUE(kinds.insert(c.kind).second) << "two class names for one kind";
  }
}

TEST(ComponentKindTest, AnUnknownOrMisspeltClassIsNoKind) {
  // Matching is exact. Case, a leading or trailing blank, a missing prefix and extra letters all
  // give no kind, and the kind kNone has the empty class name.
  for (const std::string_view class_name : {"", "TForm", "tedit", "TEdit ", " TEdit", "Edit", "TEditX"}) {
    EXPECT_EQ(KindOfClass(class_name), std::nullopt) << "'" << class_name << "'";
    EXPECT_EQ(KindOfClassOrNone(class_name), ComponentKind::kNone);
    EXPECT_FALSE(IsControlLineClass(class_name));
  }
  EXPECT_EQ(ClassNameOf(ComponentKind::kNone), "");
}

// The parser marks each control with the kind of its class, a group box too.
TEST(ComponentKindTest, TheParserGivesEachControlItsKind) {
  const ParseResult parsed = ParseLayout(
      "page P caption=1\n"
      "group G caption=g\n"
      "TEdit Ed1 tag=1\n"
      "TCheckBox Ch1 tag=2\n"
      "endgroup\n"
      "TChart Ct1 chart=heat-loss\n"
      "TMenuItem Mi1\n");
  ASSERT_EQ(parsed.errors.size(), 1u) << "a menu item is no control line";
  EXPECT_NE(parsed.errors[0].find("line 7"), std::string::npos) << parsed.errors[0];
  const std::vector<const Control*> all = AllControls(parsed.layout);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0]->kind, ComponentKind::kGroupBox);
  EXPECT_EQ(all[0]->class_name, "TGroupBox");
  EXPECT_EQ(all[1]->kind, ComponentKind::kEdit);
  EXPECT_EQ(all[2]->kind, ComponentKind::kCheckBox);
  EXPECT_EQ(all[3]->kind, ComponentKind::kChart);
}

}  // namespace
}  // namespace wendrel::layout
