// The page sources of the guide and help pages: each piece of markup, the
// leniency towards plain prose, the errors that must stop the build, and
// the build step that writes a folder of pages as RTF.
#include "rtf/page_markup.h"

#include <gtest/gtest.h>

#include <sstream>

#include "rtf/rtf_reader.h"
#include "rtf/rtf_writer.h"
#include "rtf/tools/page_folder.h"
#include "tests/support/temp_folder.h"
#include "tests/rtf/describe.h"

namespace wendrel {
namespace {

// A page source and the document Describe must give for it.
struct MarkupCase {
  const char* name;
  std::string source;
  std::string expected;  // as Describe writes it
};

// Lets gtest print a failing parameter by its case name instead of its bytes.
std::ostream& operator<<(std::ostream& out, const MarkupCase& c) { return out << c.name; }

class PageMarkup : public testing::TestWithParam<MarkupCase> {};

// A case must parse with no error and give exactly the described document.
TEST_P(PageMarkup, GivesTheDocument) {
  const PageMarkupResult result = ParsePageMarkup(GetParam().source);
  // The message is only streamed when the expectation fails, and then errors is non-empty, so
  // front() has an element.
  EXPECT_TRUE(result.errors.empty()) << result.errors.front().line << ": " << result.errors.front().message;
  EXPECT_EQ(test::Describe(result.document), GetParam().expected);
}

// How each kind of paragraph looks (see page_markup.cpp).
#define TITLE "sa120 [Arial fs28 b]"
// Headings: 180 twips before, 60 after, Arial 11 pt bold; "###" and deeper give the same.
#define HEADING "sb180 sa60 [Arial fs22 b]"
// Body text: 120 after, Arial 10 pt; a plain run of a paragraph repeats this format.
#define BODY "sa120 [Arial fs20]"
#define ITEM "li360 fi-200 sa60 [Arial fs20]"
// A nested item doubles the left indent to 720.
#define ITEM2 "li720 fi-200 sa60 [Arial fs20]"
#define CODE "[Courier New fs20]"
// Within a code block only the last line gets the 120 after; the lines before it carry no spacing.
#define CODE_LAST "sa120 [Courier New fs20]"

// Blank lines separate paragraphs and single line ends join lines with one blank. "#" and "-" only
// mark up when a blank follows. A number such as "2005." after a wrapped line stays prose, while
// "1." after "Steps:" starts a list. Four blanks or a tab start a code line that keeps its inner
// blanks and its asterisks.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageMarkup,
    testing::Values(
        MarkupCase{"empty_source", "", ""},
        MarkupCase{"only_blank_lines", "\n  \n\t\n", ""},
        MarkupCase{"title_heading_body", "# Floor area\n\n## Inputs\nThe area.\n",
                   TITLE "Floor area | " HEADING "Inputs | " BODY "The area."},
        MarkupCase{"deeper_headings_are_headings", "### Small\n#### Smaller", HEADING "Small | " HEADING "Smaller"},
        MarkupCase{"hash_without_blank_is_text", "#5 boiler\n", BODY "#5 boiler"},
        MarkupCase{"lines_joined_with_one_blank", "one\n  two  \nthree\n\nnext", BODY "one two three | " BODY "next"},
        MarkupCase{"crlf_and_byte_order_mark", "\xEF\xBB\xBFone\r\ntwo\r\n\r\nthree\r\n",
                   BODY "one two | " BODY "three"},
        MarkupCase{"bold_and_italic", "a **bold** and *italic* end",
                   BODY "a [Arial fs20 b]bold[Arial fs20] and [Arial fs20 i]italic[Arial fs20] end"},
        MarkupCase{"bold_italic", "***both*** x", "sa120 [Arial fs20 b i]both[Arial fs20] x"},
        MarkupCase{"bold_over_two_lines", "a **bold\ntext** b", BODY "a [Arial fs20 b]bold text[Arial fs20] b"},
        MarkupCase{"escapes", "\\*not italic\\* and a \\\\ backslash", BODY "*not italic* and a \\ backslash"},
        MarkupCase{"lone_asterisks_are_text", "2 * 3 = 6, 2*3 = 6, footnote* and ** alone",
                   BODY "2 * 3 = 6, 2*3 = 6, footnote* and ** alone"},
        MarkupCase{"other_backslashes_are_text", "C:\\Calc\\docs", BODY "C:\\Calc\\docs"},
        MarkupCase{"markup_in_headings", "## The *U*-value", "sb180 sa60 [Arial fs22 b]The [Arial fs22 b i]U[Arial fs22 b]-value"},
        MarkupCase{"bullets", "- one\n- two\n  continued\n\nafter",
                   ITEM "• one | " ITEM "• two continued | " BODY "after"},
        MarkupCase{"bullet_with_bold", "- **Area**: m²", ITEM "• [Arial fs20 b]Area[Arial fs20]: m²"},
        MarkupCase{"nested_bullet", "- one\n  - inner\n- two", ITEM "• one | " ITEM2 "• inner | " ITEM "• two"},
        MarkupCase{"bullet_ends_paragraph", "text\n- item", BODY "text | " ITEM "• item"},
        MarkupCase{"unindented_line_continues_item", "- item\nmore", ITEM "• item more"},
        MarkupCase{"dash_without_blank_is_text", "-5 °C outside", BODY "-5 °C outside"},
        MarkupCase{"numbered_items", "1. first\n2. second\n\n10. tenth",
                   ITEM "1. first | " ITEM "2. second | " ITEM "10. tenth"},
        MarkupCase{"year_in_wrapped_prose_stays_prose", "Built in\n2005. The walls", BODY "Built in 2005. The walls"},
        MarkupCase{"one_starts_a_list_in_prose", "Steps:\n1. measure", BODY "Steps: | " ITEM "1. measure"},
        MarkupCase{"code_lines", "Example:\n\n    a = 2 × 3\n    b  =  *a*  \\*\n\nafter",
                   BODY "Example: | " CODE "a = 2 × 3 | " CODE_LAST "b  =  *a*  \\* | " BODY "after"},
        MarkupCase{"code_keeps_inner_indent_and_trailing_blanks", "      indented  ", CODE_LAST "  indented  "},
        MarkupCase{"code_after_text_without_blank_line", "Formula:\n    x = 1\nback", BODY "Formula: | " CODE_LAST "x = 1 | " BODY "back"},
        MarkupCase{"tab_starts_code", "\tx\ty", CODE_LAST "x\\ty"},
        MarkupCase{"code_under_a_bullet", "- item\n    code", ITEM "• item | " CODE_LAST "code"},
        MarkupCase{"typographic_characters", "U ≤ 0.35 W/m²K, η = 89 %, “ë” – é",
                   BODY "U ≤ 0.35 W/m²K, η = 89 %, “ë” – é"}));

// A source with errors and the line numbers they must be reported at, in order.
struct ErrorCase {
  const char* name;
  std::string source;
  std::vector<int> lines;  // of the errors, in order
};

// Prints the case name when a parameter is reported.
std::ostream& operator<<(std::ostream& out, const ErrorCase& c) { return out << c.name; }

class PageMarkupErrors : public testing::TestWithParam<ErrorCase> {};

// Every error has a message and a line; errors do not stop the parse, which still gives
// paragraphs.
TEST_P(PageMarkupErrors, AreReportedWithTheirLine) {
  const PageMarkupResult result = ParsePageMarkup(GetParam().source);
  std::vector<int> lines;
  for (const PageMarkupError& error : result.errors) {
    lines.push_back(error.line);
    EXPECT_FALSE(error.message.empty());
  }
  EXPECT_EQ(lines, GetParam().lines);
  // The page is built all the same.
  EXPECT_FALSE(result.document.paragraphs.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageMarkupErrors,
    testing::Values(ErrorCase{"unterminated_bold", "# T\n\nsome **bold text\n", {3}},
                    ErrorCase{"unterminated_bold_on_a_later_line", "one\ntwo **bold\nthree\n\nfour", {2}},
                    ErrorCase{"unterminated_italic", "a *word", {1}},
                    ErrorCase{"bold_does_not_cross_paragraphs", "**a\n\nb**", {1}},
                    ErrorCase{"unterminated_in_heading", "## **Head", {1}},
                    ErrorCase{"unterminated_in_item", "- x\n- *y", {2}},
                    ErrorCase{"not_utf8", "ok\ncaf\xE9\n", {2}}));

// The build step over a folder: names with blanks, errors as "file:line:".
TEST(PageFolder, WritesRtfForEveryPageAndReportsErrors) {
  // Everything is written inside a temporary folder; `/` joins its path with a name.
  test::TempFolder folder;
  const std::string source = folder / "pages";
  const std::string output = folder / "out";
  std::filesystem::create_directories(source);
  // The blank in the name must survive into the output name; only ".txt" files are pages, so
  // notes.md gets no RTF.
  test::WriteBytes(source + "/E_031_UVals Floors.txt", "# Floors\n\nThe **U-value** in W/m²K.\n");
  test::WriteBytes(source + "/sh00e.txt", "# Start\n");
  test::WriteBytes(source + "/notes.md", "# not a page\n");

  std::ostringstream messages;
  // A clean run returns true and writes no messages at all.
  ASSERT_TRUE(ConvertPageFolder(source, output, messages)) << messages.str();
  EXPECT_EQ(messages.str(), "");
  // The written RTF is read back, so this checks the whole chain from markup to file.
  const rtf::ReadResult floors = rtf::ReadRtf(test::ReadBytes(output + "/E_031_UVals Floors.rtf"));
  ASSERT_TRUE(floors.is_rtf);
  EXPECT_EQ(test::Describe(floors.document),
            TITLE "Floors | " BODY "The [Arial fs20 b]U-value[Arial fs20] in W/m²K.");
  EXPECT_TRUE(test::Exists(output + "/sh00e.rtf"));
  EXPECT_FALSE(test::Exists(output + "/notes.rtf"));

  // A page with an error: reported, and its old RTF goes so it can't pass
  // for the new one.
  test::WriteBytes(source + "/sh00e.txt", "# Start\n\nA **bold start\n");
  // Clears the earlier run's messages so only the second run's are checked.
  messages.str("");
  EXPECT_FALSE(ConvertPageFolder(source, output, messages));
  // rfind(x, 0) == 0 tests that the messages begin with "path:line: ".
  EXPECT_EQ(messages.str().rfind(source + "/sh00e.txt:3: ", 0), 0u) << messages.str();
  // The failing page's earlier RTF is deleted, while the other page's output stays.
  EXPECT_FALSE(test::Exists(output + "/sh00e.rtf"));
  EXPECT_TRUE(test::Exists(output + "/E_031_UVals Floors.rtf"));
}

// A source folder that does not exist counts as one with no pages: success and no messages.
TEST(PageFolder, MissingSourceFolderHoldsNoPages) {
  test::TempFolder folder;
  std::ostringstream messages;
  EXPECT_TRUE(ConvertPageFolder(folder / "none", folder / "out", messages));
  EXPECT_EQ(messages.str(), "");
}


// Every page the content writers have written so far: no markup error, and
// the RTF the build writes reads back as the same document.
TEST(PageSources, ConvertAndReadBackUnchanged) {
  // The shipped pages live under the compile-time resource folder.
  const std::filesystem::path pages = std::filesystem::path(WENDREL_RESOURCE_DIR) / "pages";
  for (const char* folder : {"text", "docs"}) {
    // A missing folder is skipped, so the check holds however many of the two exist.
    if (!std::filesystem::is_directory(pages / folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(pages / folder)) {
      if (entry.path().extension() != ".txt") continue;
      const PageMarkupResult page = ParsePageMarkup(test::ReadBytes(entry.path().string()));
      for (const PageMarkupError& error : page.errors) {
        // ADD_FAILURE reports every error of every page in one run instead of stopping at the
        // first.
        ADD_FAILURE() << entry.path().string() << ":" << error.line << ": " << error.message;
      }
      // Writing then reading the RTF must raise no problems and give back a document equal to the
      // parsed one.
      const rtf::ReadResult read = rtf::ReadRtf(rtf::WriteRtf(page.document));
      EXPECT_TRUE(read.problems.empty()) << entry.path();
      EXPECT_EQ(read.document, page.document) << entry.path();
    }
  }
}

}  // namespace
}  // namespace wendrel
