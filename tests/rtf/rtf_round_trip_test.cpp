// Writing RTF and reading it back gives the same document, for every kind of
// formatting the model holds; and what the writer puts in the file is the
// standard form other word processors read.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rtf/rtf_reader.h"
#include "rtf/rtf_writer.h"
#include "tests/rtf/describe.h"

namespace wendrel {
namespace {

using rtf::Alignment;
using rtf::CharFormat;
using rtf::Colour;
using rtf::Document;
using rtf::Paragraph;
using rtf::Run;

CharFormat Arial10() {
  CharFormat format;
  format.font_name = "Arial";
  format.size = 20;
  return format;
}

CharFormat With(std::function<void(CharFormat&)> change) {
  CharFormat format = Arial10();
  change(format);
  return format;
}

Paragraph Para(std::vector<Run> runs, std::function<void(Paragraph&)> change = {}) {
  Paragraph paragraph;
  paragraph.runs = std::move(runs);
  if (change) change(paragraph);
  return paragraph;
}

Document Doc(std::vector<Paragraph> paragraphs) { return Document{std::move(paragraphs)}; }

Document OneRun(const CharFormat& format, const std::string& text) { return Doc({Para({{format, text}})}); }

struct RoundTripCase {
  const char* name;
  Document document;
};

std::ostream& operator<<(std::ostream& out, const RoundTripCase& c) { return out << c.name; }

class RtfRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RtfRoundTrip, ReadsBackTheSameDocument) {
  const Document& document = GetParam().document;
  const std::string rtf = rtf::WriteRtf(document);
  const rtf::ReadResult result = rtf::ReadRtf(rtf);
  EXPECT_TRUE(result.problems.empty());
  EXPECT_EQ(test::Describe(result.document), test::Describe(document)) << rtf;
  EXPECT_EQ(result.document, document) << rtf;
}

const Colour kRed{255, 0, 0};
const Colour kDarkGreen{0, 100, 0};

INSTANTIATE_TEST_SUITE_P(
    Formatting, RtfRoundTrip,
    testing::Values(
        RoundTripCase{"plain", OneRun(Arial10(), "Hello, world.")},
        RoundTripCase{"bold", OneRun(With([](auto& f) { f.bold = true; }), "bold")},
        RoundTripCase{"italic", OneRun(With([](auto& f) { f.italic = true; }), "italic")},
        RoundTripCase{"underline", OneRun(With([](auto& f) { f.underline = true; }), "underline")},
        RoundTripCase{"strike_out", OneRun(With([](auto& f) { f.strike_out = true; }), "strike")},
        RoundTripCase{"all_styles", OneRun(With([](auto& f) {
                                             f.bold = f.italic = f.underline = f.strike_out = true;
                                           }),
                                           "all")},
        RoundTripCase{"colour", OneRun(With([](auto& f) { f.colour = kRed; }), "red")},
        RoundTripCase{"black_is_a_colour_not_automatic",
                      OneRun(With([](auto& f) { f.colour = Colour{0, 0, 0}; }), "black")},
        RoundTripCase{"smallest_size", OneRun(With([](auto& f) { f.size = 1; }), "tiny")},
        RoundTripCase{"odd_half_point_size", OneRun(With([](auto& f) { f.size = 21; }), "10.5 pt")},
        RoundTripCase{"largest_size", OneRun(With([](auto& f) { f.size = rtf::kMaxFontSize; }), "huge")},
        RoundTripCase{"default_size", OneRun(With([](auto& f) { f.size = rtf::kDefaultFontSize; }), "12 pt")},
        RoundTripCase{"no_font_name", OneRun(With([](auto& f) { f.font_name.clear(); }), "default font")},
        RoundTripCase{"font_name_with_accent_and_braces",
                      OneRun(With([](auto& f) { f.font_name = "Sëgoe {Pro} \\ Ω"; }), "x")},
        RoundTripCase{"runs_in_many_formats",
                      Doc({Para({{Arial10(), "plain "},
                                 {With([](auto& f) { f.bold = true; }), "bold "},
                                 {With([](auto& f) { f.font_name = "Courier New"; }), "code "},
                                 {With([](auto& f) { f.colour = kDarkGreen; f.italic = true; }), "green"},
                                 {With([](auto& f) { f.colour = kRed; }), " red"},
                                 {Arial10(), " plain again"}})})},
        RoundTripCase{"alignments", Doc({Para({{Arial10(), "left"}}),
                                         Para({{Arial10(), "centre"}}, [](auto& p) { p.alignment = Alignment::kCentre; }),
                                         Para({{Arial10(), "right"}}, [](auto& p) { p.alignment = Alignment::kRight; }),
                                         Para({{Arial10(), "justify"}}, [](auto& p) { p.alignment = Alignment::kJustify; })})},
        RoundTripCase{"indents_and_spacing",
                      Doc({Para({{Arial10(), "hanging"}},
                                [](auto& p) {
                                  p.left_indent = 720;
                                  p.first_line_indent = -360;
                                  p.space_before = 180;
                                  p.space_after = 60;
                                }),
                           Para({{Arial10(), "outdented"}},
                                [](auto& p) { p.left_indent = -rtf::kMaxTwips; p.first_line_indent = rtf::kMaxTwips; }),
                           Para({{Arial10(), "plain"}})})},
        RoundTripCase{"tabs_and_line_breaks", OneRun(Arial10(), "\tcolumn\tcolumn\nnext line\n\n")},
        RoundTripCase{"rtf_special_characters", OneRun(Arial10(), "{braces} back\\slash \\par ; ?")},
        RoundTripCase{"blanks_kept", OneRun(Arial10(), "  two before, three after   ")},
        RoundTripCase{"digits_after_a_control_word",
                      Doc({Para({{With([](auto& f) { f.bold = true; }), "12"}, {Arial10(), "-3 4"}})})},
        RoundTripCase{"question_mark_after_unicode", OneRun(Arial10(), "é? ²?")},
        RoundTripCase{"latin_and_symbols", OneRun(Arial10(), "é ë ü ß € ² ³ × – — ≤ ≥ η Σ ÷ “ ” •")},
        RoundTripCase{"edges_of_sixteen_bits", OneRun(Arial10(), "~\xC2\x80\u00FF\u7FFF\u8000\uFFFD\uFFFF")},
        RoundTripCase{"beyond_sixteen_bits", OneRun(Arial10(), "𝄞 😀 \U0010FFFF")},
        RoundTripCase{"cjk", OneRun(With([](auto& f) { f.font_name = "ＭＳ 明朝"; }), "日本語のテキスト")},
        RoundTripCase{"empty_paragraph_between",
                      Doc({Para({{Arial10(), "a"}}), Para({}), Para({{Arial10(), "b"}})})},
        RoundTripCase{"empty_paragraph_last", Doc({Para({{Arial10(), "a"}}), Para({})})},
        RoundTripCase{"empty_paragraph_alone", Doc({Para({})})},
        RoundTripCase{"formatted_empty_paragraph_last",
                      Doc({Para({{Arial10(), "a"}}), Para({}, [](auto& p) { p.alignment = Alignment::kCentre; })})},
        RoundTripCase{"empty_document", Doc({})}));

// The characters a word processor must meet in a file from us.
struct EncodingCase {
  const char* text;
  const char* written;
};

TEST(RtfWriting, WritesStandardRtf) {
  const std::string rtf = rtf::WriteRtf(OneRun(Arial10(), "x"));
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0", 0), 0u) << rtf;
  EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("{\\colortbl ;}"), std::string::npos) << rtf;
  EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
}

TEST(RtfWriting, EncodesEveryCharacterOutsideAsciiAsUnicodeWord) {
  const EncodingCase cases[] = {
      {"é", "\\u233?"},          {"€", "\\u8364?"},   {"\u7FFF", "\\u32767?"},
      {"\u8000", "\\u-32768?"},  {"\uFFFD", "\\u-3?"}, {"😀", "\\u-10179?\\u-8704?"},
      {"a\tb", "a\\tab b"},      {"a\nb", "a\\line b"}, {"{}\\", "\\{\\}\\\\"},
      {"\xC3", "\\u-3?"},  // a cut UTF-8 sequence in the model
  };
  for (const EncodingCase& c : cases) {
    const std::string rtf = rtf::WriteRtf(OneRun(Arial10(), c.text));
    EXPECT_NE(rtf.find(std::string(" ") + c.written + "\r\n}"), std::string::npos) << c.text << "\n" << rtf;
    for (char byte : rtf) ASSERT_TRUE(byte > 0) << "a byte beyond ASCII for " << c.text;
  }
}

}  // namespace
}  // namespace wendrel
