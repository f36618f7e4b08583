/*
 * Drives ParseLayout with short texts and checks what it builds. A parameterised table of bad
 * lines requires each to give one exact error message and to be skipped, while the lines around it
 * are still read. The remaining tests parse well-formed texts and inspect pages, sections, rows,
 * every control key, held boxes, menus and pop-ups field by field. Names flattens a layout into
 * one string, so a case can state in a single comparison which names survived. Each test parses
 * its own text, and no state is shared between them.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "layout/layout_data.h"

namespace wendrel::layout {
namespace {

// Page names, then every control name, in layout order, blank-separated.
std::string Names(const WindowLayout& layout) {
  // Page names come first, then every control from AllControls, so group names appear among the
  // controls, as in "P Q G1 Ok". The trailing blank is removed, so an empty layout gives "".
  std::string names;
  for (const Page& page : layout.pages) names += page.name + " ";
  for (const Control* c : AllControls(layout)) names += c->name + " ";
  if (!names.empty()) names.pop_back();
  return names;
}

// The field what labels failures and also becomes the test's name, so it must be unique among the
// cases.
struct BadCase {
  const char* what;
  const char* text;
  const char* error;  // the one expected error, in full
  const char* names;  // what the layout holds after skipping the bad line
};

class LayoutParserErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(LayoutParserErrorTest, ReportsTheLineAndSkipsIt) {
  const BadCase& c = GetParam();
  // Exactly one error is required, so a bad line must not cause follow-on errors. The names show
  // the bad line dropped and the later "TLabel Ok" still read.
  ParseResult r = ParseLayout(c.text);
  ASSERT_EQ(r.errors.size(), 1u) << c.what;
  EXPECT_EQ(r.errors[0], c.error) << c.what;
  EXPECT_EQ(Names(r.layout), c.names) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutParserErrorTest,
    ::testing::Values(
        BadCase{"unknown keyword", "page P\ncolumn X\nTLabel Ok\n",
                "line 2: unknown keyword or class 'column'", "P Ok"},
        BadCase{"unknown class", "page P\nTPanel Pn1\nTLabel Ok\n",
                "line 2: unknown keyword or class 'TPanel'", "P Ok"},
        BadCase{"tag not a number", "page P\nTEdit Ed1 tag=12a\nTLabel Ok\n",
                "line 2: bad number for tag: '12a'", "P Ok"},
        BadCase{"empty tag", "page P\nTEdit Ed1 tag=\nTLabel Ok\n",
                "line 2: bad number for tag: ''", "P Ok"},
        BadCase{"decimals an edit cannot show", "page P\nTEdit Ed1 dec=1\nTLabel Ok\n",
                "line 2: dec must be 0, 2 or 3, not '1'", "P Ok"},
        BadCase{"flag neither true nor false", "page P\nTEdit Ed1 enabled=yes\nTLabel Ok\n",
                "line 2: enabled must be true or false, not 'yes'", "P Ok"},
        BadCase{"column left of the first", "page P\nTEdit Ed1 col=-2\nTLabel Ok\n",
                "line 2: bad column: '-2'", "P Ok"},
        BadCase{"span of nothing", "page P\nTEdit Ed1 span=0\nTLabel Ok\n", "line 2: bad span: '0'",
                "P Ok"},
        BadCase{"unterminated quote", "page P\nTLabel Lb1 caption=\"open\nTLabel Ok\n",
                "line 2: unterminated quote in value of caption", "P Ok"},
        BadCase{"backslash at the end of a quote",
                "page P\nTLabel Lb1 caption=\"open\\\"\nTLabel Ok\n",
                "line 2: unterminated quote in value of caption", "P Ok"},
        BadCase{"unknown escape", "page P\nTLabel Lb1 caption=\"a\\tb\"\nTLabel Ok\n",
                "line 2: unknown escape \\t", "P Ok"},
        BadCase{"quote inside a bare value", "page P\nTLabel Lb1 caption=a\"b\"\nTLabel Ok\n",
                "line 2: value of caption must be quoted", "P Ok"},
        BadCase{"text glued to a quoted value", "page P\nTLabel Lb1 caption=\"a\"b\nTLabel Ok\n",
                "line 2: no blank after the quoted value of caption", "P Ok"},
        BadCase{"unknown key", "page P\nTLabel Lb1 colour=red\nTLabel Ok\n",
                "line 2: unknown key 'colour'", "P Ok"},
        BadCase{"word after the attributes", "page P\nTLabel Lb1 tag=1 stray\nTLabel Ok\n",
                "line 2: expected key=value, found 'stray'", "P Ok"},
        BadCase{"control without a name", "page P\nTLabel\nTLabel Ok\n",
                "line 2: TLabel without a name", "P Ok"},
        BadCase{"two names", "page P\nTLabel Lb1 Lb2\nTLabel Ok\n",
                "line 2: unexpected 'Lb2' after the name", "P Ok"},
        BadCase{"duplicate name", "page P\nTLabel Ok\nTEdit Ok tag=1\n",
                "line 3: duplicate name Ok", "P Ok"},
        BadCase{"control before any page", "TLabel Lb1\npage P\nTLabel Ok\n",
                "line 1: control Lb1 outside a page", "P Ok"},
        BadCase{"row before any page", "row\npage P\nTLabel Ok\n", "line 1: row outside a page",
                "P Ok"},
        BadCase{"group before any page", "group G\npage P\nTLabel Ok\n",
                "line 1: group outside a page", "P Ok"},
        BadCase{"page with an unknown key", "page Q hint=x\npage P\nTLabel Ok\n",
                "line 1: unknown key 'hint' for a page", "P Ok"},
        BadCase{"group inside a group", "page P\ngroup G1\ngroup G2\nTLabel Ok\nendgroup\n",
                "line 3: group inside group G1", "P G1 Ok"},
        BadCase{"endgroup without group", "page P\nendgroup\nTLabel Ok\n",
                "line 2: endgroup without group", "P Ok"},
        BadCase{"row with arguments", "page P\nrow 2\nTLabel Ok\n",
                "line 2: row takes no arguments", "P Ok"},
        BadCase{"group left open at the end", "page P\ngroup G1\nTLabel Ok\n",
                "line 2: group G1 has no endgroup", "P G1 Ok"},
        BadCase{"group left open at the next page", "page P\ngroup G1\npage Q\nTLabel Ok\n",
                "line 3: group G1 has no endgroup", "P Q G1 Ok"},
        BadCase{"unknown lookup table", "page P\nTEdit Ed1 lookup=prices\nTLabel Ok\n",
                "line 2: unknown lookup 'prices'", "P Ok"},
        BadCase{"unknown chart", "page P\nTChart Ch1 chart=pie\nTLabel Ok\n",
                "line 2: unknown chart 'pie'", "P Ok"},
        BadCase{"held box without its words", "page P\nTLabel Lb1 held=89\nTLabel Ok\n",
                "line 2: held wants BOX:text with a box from 1 to 400, not '89'", "P Ok"},
        BadCase{"held box beyond the boxes", "page P\nTLabel Lb1 held=\"401:x\"\nTLabel Ok\n",
                "line 2: held wants BOX:text with a box from 1 to 400, not '401:x'", "P Ok"},
        BadCase{"autohide neither true nor false", "page P\nTTreeView Tv1 autohide=1\nTLabel Ok\n",
                "line 2: autohide must be true or false, not '1'", "P Ok"},
        BadCase{"menu item with an unknown action", "page P\nmenu M\nitem I action=fly\nendmenu\nTLabel Ok\n",
                "line 3: unknown action 'fly'", "P Ok"},
        BadCase{"menu item with an unknown key", "page P\npopup M\nitem I hint=x\nendmenu\nTLabel Ok\n",
                "line 3: unknown key 'hint' for a menu item", "P Ok"},
        BadCase{"menu inside a menu", "page P\nmenu M\nmenu N\nendmenu\nTLabel Ok\n",
                "line 3: menu inside menu M", "P Ok"},
        BadCase{"endmenu without menu", "page P\nendmenu\nTLabel Ok\n", "line 2: endmenu without menu", "P Ok"},
        BadCase{"menu left open at the end", "page P\nTLabel Ok\nmenu M\n", "line 3: menu M has no endmenu",
                "P Ok"},
        BadCase{"menu item named twice", "page P\nTLabel Ok\nmenu M\nitem Ok\nendmenu\n",
                "line 4: duplicate name Ok", "P Ok"}),
    [](const ::testing::TestParamInfo<BadCase>& param) {
      // Test names allow only letters, digits and underscores, so every other character becomes
      // '_'. "decimals an edit cannot show" becomes "decimals_an_edit_cannot_show".
      std::string name = param.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(LayoutParserTest, ReadsPagesGroupsRowsAndEveryKey) {
  // This text mixes CR LF and bare LF line ends with a blank line, a comment and indentation. It
  // starts with three bytes before the comment, and it must still parse without any error.
  const std::string text =
      "\xEF\xBB\xBF# comment\r\n"
      "page Ts01 caption=\"1\"\r\n"
      "\r\n"
      "  TLabel Lb0101 caption=\"1. Title\" style=title span=4\r\n"
      "  group Gb0101 caption=\"Overall dimensions\" help=\"E_010_Dwellings.rtf\"\n"
      "    row\n"
      "      TLabel Lb0105 caption=\"Say \\\"hi\\\" \\\\ now\\nnext\"\n"
      "      TEdit Ed0101 tag=1 dec=2 col=1 popup=Mp0605 hint=\"a = b\"\n"
      "    row\n"
      "    row\n"
      "      TComboBox Cb0203 tag=23 items=\"No|Yes \" enabled=false visible=false\n"
      "      TComboBox Cb0204 items=\"dropped\" item=\"A\" item=\"\"\n"
      "  endgroup\n"
      "  TButton Bu0101 caption=Load\n"
      "page Ts02 caption=\"2\"\n";
  ParseResult r = ParseLayout(text);
  // errors[0] is streamed only when the assertion fails, which means errors is non-empty.
  ASSERT_TRUE(r.errors.empty()) << r.errors[0];
  ASSERT_EQ(r.layout.pages.size(), 2u);
  const Page& p = r.layout.pages[0];
  EXPECT_EQ(p.name, "Ts01");
  EXPECT_EQ(p.caption, "1");
  // A page with no controls has no sections at all.
  EXPECT_TRUE(r.layout.pages[1].sections.empty());

  // A section straight on the page, the group, and a new section after it.
  ASSERT_EQ(p.sections.size(), 3u);
  EXPECT_EQ(p.sections[0].group.name, "");
  ASSERT_EQ(p.sections[0].rows.size(), 1u);
  // A control with no row line before it still gets a row of its own.
  const Control& title = p.sections[0].rows[0].controls.at(0);
  EXPECT_EQ(title.style, "title");
  EXPECT_EQ(title.column_span, 4);

  const Section& g = p.sections[1];
  EXPECT_EQ(g.group.class_name, "TGroupBox");
  EXPECT_EQ(g.group.caption, "Overall dimensions");
  EXPECT_EQ(g.group.help_keyword, "E_010_Dwellings.rtf");
  // Two consecutive row lines leave an empty row between them, so the group holds three rows with
  // the middle one empty.
  ASSERT_EQ(g.rows.size(), 3u);
  EXPECT_TRUE(g.rows[1].controls.empty());

  const Control& label = g.rows[0].controls.at(0);
  EXPECT_EQ(label.caption, "Say \"hi\" \\ now\nnext");
  // A control without col has column -1.
  EXPECT_EQ(label.column, -1);
  const Control& edit = g.rows[0].controls.at(1);
  EXPECT_EQ(edit.class_name, "TEdit");
  EXPECT_EQ(edit.tag, 1);
  EXPECT_EQ(edit.decimals, 2);
  EXPECT_EQ(edit.column, 1);
  EXPECT_EQ(edit.popup_menu, "Mp0605");
  EXPECT_EQ(edit.hint, "a = b");
  // enabled and visible default to true when the line does not set them.
  EXPECT_TRUE(edit.enabled);
  EXPECT_TRUE(edit.visible);

  const Control& lobby = g.rows[2].controls.at(0);
  // items splits at '|', and the trailing blank of "Yes " is kept.
  EXPECT_EQ(lobby.items, (std::vector<std::string>{"No", "Yes "}));
  EXPECT_FALSE(lobby.enabled);
  EXPECT_FALSE(lobby.visible);
  // Later item keys win over the earlier items list, and an empty quoted item is kept as "".
  EXPECT_EQ(g.rows[2].controls.at(1).items, (std::vector<std::string>{"A", ""}));

  ASSERT_EQ(p.sections[2].rows.size(), 1u);
  // A bare value such as Load needs no quotes.
  EXPECT_EQ(p.sections[2].rows[0].controls.at(0).caption, "Load");

  EXPECT_EQ(Names(r.layout), "Ts01 Ts02 Lb0101 Gb0101 Lb0105 Ed0101 Cb0203 Cb0204 Bu0101");
}

// A held value splits at '|' into entries. Each entry splits at its first colon only, so the colon
// in the text survives. A hint naming a control is plain text, and only switches links the combo
// to the edit. A chart takes items just as a combo does.
TEST(LayoutParserTest, ReadsWhatClicksOpenAndAsk) {
  const ParseResult r = ParseLayout(
      "page P\n"
      "TEdit Ed1 tag=46 lookup=uvalue\n"
      "TLabel Lb1 held=\"280:the energy (box 280)|281:the factor: kg CO2/kWh\"\n"
      "TComboBox Cb1 hint=Ed1 switches=Ed1\n"
      "TTreeView Tv1 autohide=true\n"
      "TChart Ch1 chart=heat-loss caption=W/K items=\"Walls|Roofs\"\n");
  ASSERT_TRUE(r.errors.empty()) << r.errors[0];
  const std::vector<const Control*> all = AllControls(r.layout);
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[4]->chart, "heat-loss");
  EXPECT_EQ(all[4]->items, (std::vector<std::string>{"Walls", "Roofs"}));
  EXPECT_EQ(all[0]->lookup, "uvalue");
  ASSERT_EQ(all[1]->held.size(), 2u);
  EXPECT_EQ(all[1]->held[0].box, 280);
  EXPECT_EQ(all[1]->held[0].what, "the energy (box 280)");
  EXPECT_EQ(all[1]->held[1].box, 281);
  EXPECT_EQ(all[1]->held[1].what, "the factor: kg CO2/kWh") << "only the first colon ends the number";
  EXPECT_EQ(all[2]->switches, "Ed1");
  EXPECT_TRUE(all[3]->autohide);
  // autohide defaults to false.
  EXPECT_FALSE(all[0]->autohide);
}

// An item outside any menu goes on the bar as a Menu with no items, taking the item's name and
// action. A pop-up item's caption keeps its leading blank, and visible=false is read on items.
TEST(LayoutParserTest, ReadsMenusPopUpsAndItemsOnTheBar) {
  const ParseResult r = ParseLayout(
      "menu Mn1 caption=Files\n"
      "  item It1 caption=\"Load Data\" action=load-data\n"
      "endmenu\n"
      "item It2 caption=Quit action=quit\n"
      "popup Mp1 caption=\"Shade factor\"\n"
      "  item It3 caption=\" 30: Heavy\" tag=30 action=shade-factor\n"
      "  item It4 caption=\"\" action=none visible=false\n"
      "endmenu\n");
  ASSERT_TRUE(r.errors.empty()) << r.errors[0];
  ASSERT_EQ(r.layout.main_menu.size(), 2u);
  const Menu& files = r.layout.main_menu[0];
  EXPECT_EQ(files.name, "Mn1");
  EXPECT_EQ(files.caption, "Files");
  ASSERT_EQ(files.items.size(), 1u);
  EXPECT_EQ(files.items[0].name, "It1");
  EXPECT_EQ(files.items[0].action, "load-data");
  const Menu& quit = r.layout.main_menu[1];
  EXPECT_TRUE(quit.items.empty()) << "an item straight on the bar";
  EXPECT_EQ(quit.name, "It2");
  EXPECT_EQ(quit.action, "quit");
  ASSERT_EQ(r.layout.popups.size(), 1u);
  const Menu& shade = r.layout.popups[0];
  ASSERT_EQ(shade.items.size(), 2u);
  EXPECT_EQ(shade.items[0].caption, " 30: Heavy");
  EXPECT_EQ(shade.items[0].tag, 30);
  EXPECT_TRUE(shade.items[0].visible);
  EXPECT_FALSE(shade.items[1].visible);
}

TEST(LayoutParserTest, EmptyTextIsAnEmptyLayout) {
  // Empty text gives no error and no page.
  ParseResult r = ParseLayout("");
  EXPECT_TRUE(r.errors.empty());
  EXPECT_TRUE(r.layout.pages.empty());
}

}  // namespace
}  // namespace wendrel::layout
