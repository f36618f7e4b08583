// Reading RTF: each control word and destination the pages use, a page in
// the style of a common word processor, and input that is not RTF at all.
#include "rtf/rtf_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/rtf/describe.h"

namespace wendrel {
namespace {

using namespace std::string_literals;
using rtf::ReadRtf;
using test::Describe;

struct ReadCase {
  const char* name;
  std::string rtf;
  std::string expected;  // as Describe writes it
  bool damaged = false;  // the reader reports a problem
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }

class RtfReading : public testing::TestWithParam<ReadCase> {};

TEST_P(RtfReading, GivesTheDocument) {
  const ReadCase& c = GetParam();
  const rtf::ReadResult result = ReadRtf(c.rtf);
  EXPECT_TRUE(result.is_rtf);
  EXPECT_EQ(Describe(result.document), c.expected);
  EXPECT_EQ(!result.problems.empty(), c.damaged);
}

const std::string kFonts = "{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fcharset2 Symbol;}{\\f2 Times;}}";
const std::string kColours = "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";

INSTANTIATE_TEST_SUITE_P(
    ControlWords, RtfReading,
    testing::Values(
        ReadCase{"plain_text", "{\\rtf1 Hello}", "[]Hello"},
        ReadCase{"bold_on_and_off", "{\\rtf1 a\\b b\\b0 c}", "[]a[b]b[]c"},
        ReadCase{"group_restores_format", "{\\rtf1 a{\\b\\i b}c}", "[]a[b i]b[]c"},
        ReadCase{"plain_resets_characters", "{\\rtf1\\b\\i\\ul a\\plain b}", "[b i u]a[]b"},
        ReadCase{"font_table_and_default_font",
                 "{\\rtf1\\deff2" + kFonts + "a\\f0 b\\f9 c}", "[Times]a[Arial]b[]c"},
        ReadCase{"font_table_without_entry_groups",
                 "{\\rtf1{\\fonttbl\\f0\\fnil Courier;\\f1 Arial;}\\f1 x}", "[Arial]x"},
        ReadCase{"font_entry_with_panose_and_alternative",
                 "{\\rtf1{\\fonttbl{\\f0\\froman{\\*\\panose 02020603050405020304}Times New "
                 "Roman{\\*\\falt Times};}}x}",
                 "[Times New Roman]x"},
        ReadCase{"font_name_in_code_page", "{\\rtf1{\\fonttbl{\\f0 Caf\\'e9 Sans;}}x}", "[Café Sans]x"},
        ReadCase{"colours", "{\\rtf1" + kColours + "a\\cf1 b\\cf2 c\\cf0 d\\cf7 e}",
                 "[]a[#ff0000]b[#0000ff]c[]de"},
        ReadCase{"font_sizes_clamped", "{\\rtf1\\fs20 a\\fs0 b\\fs99999 c}", "[fs20]a[]b[fs3276]c"},
        ReadCase{"underline_kinds", "{\\rtf1\\uldb a\\ulnone b\\ulwave c\\ul0 d}", "[u]a[]b[u]c[]d"},
        ReadCase{"strike_out", "{\\rtf1\\strike a\\strike0 b\\striked1 c}", "[s]a[]b[s]c"},
        ReadCase{"hidden_text_left_out", "{\\rtf1 a{\\v hidden}b\\v c\\v0 d}", "[]abd"},
        ReadCase{"alignment_per_paragraph", "{\\rtf1\\qc a\\par\\pard b\\par\\qr c\\par\\qj d}",
                 "<c> []a | []b | <r> []c | <j> []d"},
        ReadCase{"alignment_set_before_the_paragraph_mark", "{\\rtf1 a\\qc\\par b}", "<c> []a | <c> []b"},
        ReadCase{"indents_and_spacing", "{\\rtf1\\li720\\fi-360\\sb120\\sa240 x\\par\\pard y}",
                 "li720 fi-360 sb120 sa240 []x | []y"},
        ReadCase{"indents_clamped", "{\\rtf1\\li99999999\\fi-99999999 x}", "li31680 fi-31680 []x"},
        ReadCase{"empty_paragraphs_kept", "{\\rtf1 a\\par\\par b\\par\\par}", "[]a |  | []b | "},
        ReadCase{"tab_and_line_break", "{\\rtf1 a\\tab b\\line c}", "[]a\\tb\\nc"},
        ReadCase{"hex_in_cp1252", "{\\rtf1 \\'e9\\'80\\'93\\'94\\'b2\\'95}", "[]é€“”²•"},
        ReadCase{"hex_in_unknown_code_page", "{\\rtf1\\ansi\\ansicpg1250 a\\'e9}", "[]a\xEF\xBF\xBD"},
        ReadCase{"hex_in_font_charset",
                 "{\\rtf1" + kFonts + "\\f1\\'b7\\f0 x}", "[Symbol]•[Arial]x"},
        ReadCase{"hex_cut_short", "{\\rtf1 a\\'e b\\'zz}", "[]a bzz"},
        ReadCase{"raw_utf8_and_raw_cp1252_bytes", "{\\rtf1 caf\xC3\xA9 caf\xE9}", "[]café café"},
        ReadCase{"unicode_with_fallback", "{\\rtf1 \\u233?x}", "[]éx"},
        ReadCase{"unicode_fallback_count", "{\\rtf1\\uc2\\u8364 EUx}", "[]€x"},
        ReadCase{"unicode_without_fallback", "{\\rtf1\\uc0\\u233 x}", "[]éx"},
        ReadCase{"unicode_fallback_as_hex", "{\\rtf1 \\u233\\'e9x}", "[]éx"},
        ReadCase{"unicode_negative", "{\\rtf1 \\u-1?\\u-32768?}", "[]\xEF\xBF\xBF\xE8\x80\x80"},
        ReadCase{"unicode_surrogate_pair", "{\\rtf1 \\u-10179?\\u-8704?!}", "[]😀!"},
        ReadCase{"unicode_lone_surrogates", "{\\rtf1 \\u-10179?x\\u-8704?y}",
                 "[]\xEF\xBF\xBDx\xEF\xBF\xBDy"},
        ReadCase{"unicode_fallback_ends_at_group", "{\\rtf1 \\uc3\\u233{x}}", "[]éx"},
        ReadCase{"unicode_fallback_count_is_group_state", "{\\rtf1{\\uc0 a}\\u233?}", "[]aé"},
        ReadCase{"escaped_characters", "{\\rtf1 \\{\\}\\\\ a\\~b\\-c\\_d}",
                 "[]{}\\ a\xC2\xA0" "bc\xE2\x80\x91" "d"},
        ReadCase{"named_characters",
                 "{\\rtf1\\bullet\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote}", "[]•—–‘’“”"},
        ReadCase{"unknown_words_and_parameters", "{\\rtf1\\foo\\bar12 a\\baz-3 b\\nouicompat c}", "[]abc"},
        ReadCase{"skipped_destinations",
                 "{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}{\\*\\unknown x}{\\pict abc}"
                 "{\\object{\\*\\objdata 00}}{\\header H}{\\footnote F}a}",
                 "[]a"},
        ReadCase{"text_in_two_encodings_skipped", "{\\rtf1{\\upr{a}{\\*\\ud{b}}}c}", "[]c"},
        ReadCase{"ignorable_mark_inside_text", "{\\rtf1 a\\*\\foo b}", "[]ab"},
        ReadCase{"destination_at_top_level_ignored", "{\\rtf1\\pict a}", "[]a"},
        ReadCase{"binary_data_skipped", "{\\rtf1 a{\\pict\\bin4 }}{{}b}", "[]ab"},
        ReadCase{"field_shows_its_result",
                 "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}", "[]link"},
        ReadCase{"old_list_text", "{\\rtf1" + kFonts + "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}item}",
                 "[Symbol]•\\t[Arial]item"},
        ReadCase{"list_text", "{\\rtf1{\\listtext\\pard\\plain \\u8226\\'95\\tab}item}", "[]•\\titem"},
        ReadCase{"table_cells_and_rows", "{\\rtf1\\trowd a\\cell b\\cell\\row c}", "[]a\\tb\\t | []c"},
        ReadCase{"backslash_newline_is_paragraph", "{\\rtf1 a\\\nb}", "[]a | []b"},
        ReadCase{"file_line_ends_ignored", "{\\rtf1 a\r\nb\rc\n}", "[]abc"},
        ReadCase{"raw_tab_and_control_bytes", "{\\rtf1 a\tb\x01\x7F\0c}"s, "[]a\\tbc"},
        ReadCase{"byte_order_mark_and_blanks_first", "\xEF\xBB\xBF \r\n{\\rtf1 a}", "[]a"},
        ReadCase{"trailing_blanks_and_nul_padding", "{\\rtf1 a}\r\n\0\0"s, "[]a"},
        ReadCase{"stray_closing_brace", "{\\rtf1 a}b}", "[]ab", true},
        ReadCase{"missing_closing_brace", "{\\rtf1 a{\\b b", "[]a[b]b", true}));

TEST(RtfReading, RefusesWhatIsNotRtf) {
  for (const std::string text : {"", "Hello", "{\\rtx1 a}", " \\rtf1 a}", "{rtf1}"}) {
    const rtf::ReadResult result = ReadRtf(text);
    EXPECT_FALSE(result.is_rtf) << text;
    EXPECT_TRUE(result.document.paragraphs.empty()) << text;
  }
}

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(WENDREL_RTF_FIXTURE_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A help page as a common word processor saves it: style sheet, document
// information, generator, list bullets in the Symbol font, a picture in both
// forms, an embedded object, and text in cp1252 and \u.
TEST(RtfReading, PageWrittenByAWordProcessor) {
  const std::string rtf = ReadFixture("word_processor_page.rtf");
  ASSERT_FALSE(rtf.empty());
  const rtf::ReadResult result = ReadRtf(rtf);
  ASSERT_TRUE(result.is_rtf);
  EXPECT_TRUE(result.problems.empty());
  const std::vector<std::string> expected = {
      "<c> sa200 [Arial fs28 b]Floor area",
      "sa200 [Arial fs20]The [Arial fs20 i]total floor area[Arial fs20] is measured to the "
      "[Arial fs20 u]inside[Arial fs20] of the external walls, in m² (U-values in W/m²K). "
      "Café, 10 € and “quoted”.",
      "li720 fi-360 sa200 [Symbol fs20]•\\t[Arial fs20]Ground floor",
      "li720 fi-360 sa200 [Symbol fs20]•\\t[Arial fs20]First floor",
      "sa200 [Arial fs20 s #0000ff]old[Arial fs20 #c00000] figure[Arial fs20]\\nsecond line\\ttabbed",
      "<r> [Courier New fs20]right",
      "<j> [Courier New fs20]justified {braces} and back\\slash",
  };
  ASSERT_EQ(result.document.paragraphs.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Describe(result.document.paragraphs[i]), expected[i]) << "paragraph " << i;
  }
}

}  // namespace
}  // namespace wendrel
