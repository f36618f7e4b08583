// Window texts named by reference in the page sources: how a reference is
// filled in, the faults that stop the build, and the shipped pages, which
// must name what the window shows in their own language.
#include "language/page_references.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "language/lang_file.h"
#include "rtf/page_markup.h"
#include "rtf/rtf_reader.h"
#include "rtf/tools/page_folder.h"
#include "tests/support/temp_folder.h"
#include "tests/rtf/describe.h"

namespace wendrel {
namespace {

// Language-file lines of the form "Window.Name:Type;Text"; "Hint=" and "Items[n]=" give a hint and
// a combo item. There is no Items[1], so {Cb0201[1]} is unknown. WnD.0065 is what {mes65} reaches.
const std::vector<std::string> kLines = {
    "Form1.Lb0225:TLabel;Pressurisation 19",
    "Form1.Lb0225:TLabel;Hint=Right-click to enter",
    "Form1.Lb0304:TLabel;A*U (W/K)",
    "Form1.Cb0201:TComboBox;Items[0]=Other",
    "Form1.Cb0201:TComboBox;Items[2]=Masonry construction",
    "FHelp.MnHpQuit:TMenuItem;BackToMain",
    "WnD.0065:TArray;Rating is: ",
};

// A source with references and its text once they are filled in.
struct ResolveCase {
  const char* name;
  std::string source;
  std::string expected;
};

std::ostream& operator<<(std::ostream& out, const ResolveCase& c) { return out << c.name; }

class ResolveReferences : public testing::TestWithParam<ResolveCase> {};

// Any reference error fails the case; the filled-in source must equal the expected text.
TEST_P(ResolveReferences, FillsInTheWindowText) {
  const ResolvedPageSource resolved = ResolvePageReferences(GetParam().source, WindowTexts(kLines));
  for (const PageReferenceError& error : resolved.errors) ADD_FAILURE() << error.line << ": " << error.message;
  EXPECT_EQ(resolved.text, GetParam().expected);
}

// In prose, an asterisk of a window text is written as "\*" so the markup parser does not take
// "A*U" for italic. An indented code line takes the text unescaped. "\{" keeps a brace literal,
// and CR LF line ends pass through.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveReferences,
    testing::Values(
        ResolveCase{"caption_in_bold", "see **{Lb0225}**.", "see **Pressurisation 19**."},
        ResolveCase{"combo_item", "\"{Cb0201[2]}\" or \"{Cb0201[0]}\"", "\"Masonry construction\" or \"Other\""},
        ResolveCase{"hint_menu_and_message", "{Lb0225.Hint}; {MnHpQuit}; \"{mes65}\"",
                    "Right-click to enter; BackToMain; \"Rating is: \""},
        ResolveCase{"asterisk_kept_literal_in_prose", "the **{Lb0304}** column", "the **A\\*U (W/K)** column"},
        ResolveCase{"code_line_takes_the_text_as_it_is", "text\n    {Lb0304} = 3\n\t{Lb0225}",
                    "text\n    A*U (W/K) = 3\n\tPressurisation 19"},
        ResolveCase{"escaped_brace", "a \\{Lb0225} b", "a {Lb0225} b"},
        ResolveCase{"line_ends_kept", "one\r\n{Lb0225}\r\n", "one\r\nPressurisation 19\r\n"}));

// Each source gives exactly one error at its line. The message quotes an unknown reference, or
// mentions "\{" for a brace that does not open a well-formed reference: one left unclosed, one
// holding a blank, or one with a non-numeric index.
TEST(ResolveReferences, UnknownOrMalformedReferencesAreErrorsWithTheirLine) {
  const WindowTexts texts(kLines);
  struct Case {
    const char* source;
    int line;
    const char* says;
  };
  // Only mes65 exists in kLines, so {mes66} is unknown.
  for (const Case& c : {Case{"# T\n\nsee {Lb9999} here", 3, "{Lb9999}"}, Case{"{Cb0201[1]}", 1, "{Cb0201[1]}"},
                        Case{"ok\n{Lb0225", 2, "\\{"}, Case{"a { b }", 1, "\\{"}, Case{"{mes66}", 1, "{mes66}"},
                        Case{"{Lb0225[x]}", 1, "\\{"}}) {
    // Labels any failure with the source of its case.
    SCOPED_TRACE(c.source);
    const ResolvedPageSource resolved = ResolvePageReferences(c.source, texts);
    // ASSERT ends the test when the count is wrong, since errors[0] is read next.
    ASSERT_EQ(resolved.errors.size(), 1u);
    EXPECT_EQ(resolved.errors[0].line, c.line);
    EXPECT_NE(resolved.errors[0].message.find(c.says), std::string::npos) << resolved.errors[0].message;
  }
}

// The letter comes from the file name alone, lower-cased: an "E_" or "N_" prefix, or the last
// letter of "sh..." names; any folder part is ignored, and a name of neither form gives 0.
TEST(PageLanguage, ComesFromTheFileName) {
  EXPECT_EQ(PageLanguageLetter("E_031_UVals Floors.txt"), 'e');
  EXPECT_EQ(PageLanguageLetter("docs/N_031_UVals Floors.txt"), 'n');
  EXPECT_EQ(PageLanguageLetter("sh12n.txt"), 'n');
  EXPECT_EQ(PageLanguageLetter("sh00e.txt"), 'e');
  EXPECT_EQ(PageLanguageLetter("notes.txt"), 0);
}

// The build step fills each page in from its own language's file and
// stops at a name that file lacks.
TEST(PageFolder, FillsInReferencesByThePagesLanguage) {
  test::TempFolder folder;
  const std::string source = folder / "pages";
  const std::string output = folder / "out";
  std::filesystem::create_directories(source);
  test::WriteBytes(source + "/E_023_PressurationTest.txt", "**{Lb0225}**\n");
  test::WriteBytes(source + "/N_023_PressurationTest.txt", "**{Lb0225}**\n");
  PageWindowTexts texts;
  texts.english = WindowTexts(kLines);
  // The Dutch texts hold Lb0225 only, with its own wording, so each page's output shows which file
  // filled it in.
  texts.dutch = WindowTexts({"Form1.Lb0225:TLabel;Infiltratie volgens drukproef 19"});

  std::ostringstream messages;
  // The texts are passed in; each page takes those of its own language.
  ASSERT_TRUE(ConvertPageFolder(source, output, messages, &texts)) << messages.str();
  for (const auto& [page, text] : {std::pair{"/E_023_PressurationTest.rtf", "Pressurisation 19"},
                                   std::pair{"/N_023_PressurationTest.rtf", "Infiltratie volgens drukproef 19"}}) {
    const rtf::ReadResult read = rtf::ReadRtf(test::ReadBytes(output + page));
    // "**{Lb0225}**" becomes one bold body paragraph holding the window text.
    EXPECT_EQ(test::Describe(read.document), std::string("sa120 [Arial fs20 b]") + text) << page;
  }

  test::WriteBytes(source + "/N_023_PressurationTest.txt", "# Drukproef\n\n**{Lb0226}**\n");
  messages.str("");
  EXPECT_FALSE(ConvertPageFolder(source, output, messages, &texts));
  EXPECT_EQ(messages.str().rfind(source + "/N_023_PressurationTest.txt:3: ", 0), 0u) << messages.str();
  EXPECT_FALSE(test::Exists(output + "/N_023_PressurationTest.rtf"));
}

// The shipped pages against the shipped language files.
class ShippedPages : public testing::Test {
 protected:
  // Reads both languages' window texts from the data folder and collects every ".txt" page of both
  // folders; here both folders must exist. A failed ASSERT in SetUp skips the test bodies.
  void SetUp() override {
    std::string reason;
    ASSERT_TRUE(ReadPageWindowTexts(std::string(WENDREL_RESOURCE_DIR) + "/data", texts_, reason)) << reason;
    const std::filesystem::path pages = std::filesystem::path(WENDREL_RESOURCE_DIR) / "pages";
    for (const char* folder : {"text", "docs"}) {
      for (const auto& entry : std::filesystem::directory_iterator(pages / folder)) {
        if (entry.path().extension() == ".txt") pages_.push_back(entry.path());
      }
    }
    ASSERT_FALSE(pages_.empty());
  }
  // Window texts of each language, chosen per page by ForPage.
  PageWindowTexts texts_;
  // Each shipped page source, from both folders.
  std::vector<std::filesystem::path> pages_;
};

TEST_F(ShippedPages, EveryReferenceNamesAWindowTextOfThePagesLanguage) {
  for (const std::filesystem::path& page : pages_) {
    // A null result means the file name names no language, so the page cannot be filled in.
    const WindowTexts* texts = texts_.ForPage(page.filename().string());
    ASSERT_NE(texts, nullptr) << page;
    const ResolvedPageSource resolved = ResolvePageReferences(test::ReadBytes(page.string()), *texts);
    for (const PageReferenceError& error : resolved.errors)
      ADD_FAILURE() << page.string() << ":" << error.line << ": " << error.message;
    // The filled-in text is parsed too, so an inserted window text must leave the markup valid.
    for (const PageMarkupError& error : ParsePageMarkup(resolved.text).errors)
      ADD_FAILURE() << page.string() << ":" << error.line << ": " << error.message;
  }
}

// A bold or quoted text that ends in a worksheet line number ("Draught lobby
// 15", "Afdichting houten vloer 14", "Area m2 H1") names a caption: it is a
// reference, or the language file of the page has it word for word. A
// caption typed by hand is caught when the window's wording moves on.
// Numbers after a word such as "line" or "regel", or after other figures
// ("1 to 4"), are not captions.
TEST_F(ShippedPages, CaptionsWithALineNumberAreReferencesOrWindowTexts) {
  // Group 1 is the inside of a bold span, allowing backslash escapes and stopping at the nearest
  // closing "**"; group 2 is a one-line double-quoted text.
  const std::regex span(R"re(\*\*((?:[^*\\]|\\.)+?)\*\*|"([^"\n]+)")re");
  // The text must end in a blank and a line number: 1 to 3 digits not starting with 0, with an
  // optional lower-case letter, or "H" and 1 or 2 digits. No digit, colon or brace may come
  // earlier. So "Draught lobby 15" and "Area m2 H1" match, while "1 to 4" and "{Lb0225}" do not.
  const std::regex ends_in_line(R"(^[^\d:{}]*[^\d\s:{}]\s+(?:[1-9]\d{0,2}[a-z]?|H\d{1,2})$)");
  // Case-insensitive: a caption-like ending after "line", "regel", "box" and the like is a
  // cross-reference, not a caption.
  const std::regex not_a_caption(
      R"((?:^|\s)(?:line|lines|box|boxes|tab|table|section|sections|page|regel|regels|vak|vakken|tabblad|tabel|onderdeel|onderdelen|pagina)\s+\S+$)",
      std::regex::icase);
  for (const std::filesystem::path& page : pages_) {
    const WindowTexts& texts = *texts_.ForPage(page.filename().string());
    std::istringstream lines(test::ReadBytes(page.string()));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      // Code lines show worked figures, so they are not searched.
      if (line.starts_with("    ") || line.starts_with('\t')) continue;  // code lines show worked figures
      for (auto match = std::sregex_iterator(line.begin(), line.end(), span); match != std::sregex_iterator();
           ++match) {
        std::string text = (*match)[1].matched ? (*match)[1].str() : (*match)[2].str();
        // A quoted text inside bold, as in **"x"**, is checked without its quotes.
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
        if (!std::regex_match(text, ends_in_line) || std::regex_search(text, not_a_caption)) continue;
        // The wording must match a window text of the page's language exactly.
        EXPECT_TRUE(texts.HasText(text)) << page.string() << ":" << number << ": \"" << text
                                         << "\" is no window text; name it by reference, such as **{Lb0225}**";
      }
    }
  }
}

}  // namespace
}  // namespace wendrel
