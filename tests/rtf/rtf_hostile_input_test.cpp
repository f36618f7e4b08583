// Damaged and hostile RTF: the reader returns, keeps what it can read, and
// gives a document the window can show (valid UTF-8, no stray control
// characters).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "rtf/rtf_reader.h"
#include "rtf/rtf_text_encoding.h"
#include "tests/rtf/describe.h"

namespace wendrel {
namespace {

std::string Repeat(const std::string& piece, std::size_t count) {
  std::string out;
  out.reserve(piece.size() * count);
  for (std::size_t i = 0; i < count; ++i) out += piece;
  return out;
}

// Deterministic junk: every byte value, braces and backslashes included.
std::string Junk(std::size_t size, std::uint32_t seed) {
  std::string out(size, '\0');
  for (char& c : out) {
    seed = seed * 1664525u + 1013904223u;
    c = static_cast<char>(seed >> 24);
  }
  return out;
}

std::string AllText(const rtf::Document& document) {
  std::string text;
  for (const rtf::Paragraph& paragraph : document.paragraphs) text += rtf::PlainText(paragraph) + "|";
  return text;
}

void ExpectShowable(const rtf::Document& document) {
  for (const rtf::Paragraph& paragraph : document.paragraphs) {
    for (const rtf::Run& run : paragraph.runs) {
      ASSERT_FALSE(run.text.empty());
      std::size_t pos = 0;
      while (pos < run.text.size()) {
        const std::size_t length = rtf::ValidUtf8Length(run.text, pos);
        ASSERT_GT(length, 0u) << "invalid UTF-8 at byte " << pos;
        const auto byte = static_cast<unsigned char>(run.text[pos]);
        ASSERT_TRUE(byte >= 0x20 || byte == '\t' || byte == '\n') << "control byte " << int(byte);
        pos += length;
      }
      ASSERT_GE(run.format.size, 1);
      ASSERT_LE(run.format.size, rtf::kMaxFontSize);
    }
    ASSERT_LE(std::abs(paragraph.left_indent), rtf::kMaxTwips);
    ASSERT_LE(std::abs(paragraph.first_line_indent), rtf::kMaxTwips);
  }
}

struct HostileCase {
  const char* name;
  std::function<std::string()> make;
  // Text of all paragraphs, each followed by "|"; empty to check only that
  // the document is showable.
  std::string expected_text;
  bool damaged;
};

std::ostream& operator<<(std::ostream& out, const HostileCase& c) { return out << c.name; }

class RtfHostileInput : public testing::TestWithParam<HostileCase> {};

TEST_P(RtfHostileInput, ReadsWhatMakesSense) {
  const HostileCase& c = GetParam();
  const std::string input = c.make();
  const rtf::ReadResult result = rtf::ReadRtf(input);
  ExpectShowable(result.document);
  if (!c.expected_text.empty()) {
    EXPECT_EQ(AllText(result.document), c.expected_text);
  }
  EXPECT_EQ(!result.problems.empty(), c.damaged);
}

constexpr std::size_t kFiftyMegabytes = std::size_t{50} << 20;
constexpr std::size_t kDeepNesting = 100000;

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfHostileInput,
    testing::Values(
        HostileCase{"unclosed_groups", [] { return std::string("{\\rtf1 text{{{\\b{"); }, "text|", true},
        HostileCase{"too_many_closing_braces", [] { return std::string("{\\rtf1 a}}}} b}"); }, "a b|", true},
        HostileCase{"closing_brace_first", [] { return std::string("{\\rtf1 }}}}a"); }, "a|", true},
        HostileCase{"groups_nested_100000_deep",
                    [] { return "{\\rtf1 before" + Repeat("{", kDeepNesting) + "deep" +
                                Repeat("}", kDeepNesting) + " after}"; },
                    "before after|", true},
        HostileCase{"groups_opened_100000_deep_never_closed",
                    [] { return "{\\rtf1 a" + Repeat("{\\b x", kDeepNesting); }, "", true},
        HostileCase{"skipped_destination_nested_deep",
                    [] { return "{\\rtf1 a{\\*\\x" + Repeat("{", kDeepNesting) + Repeat("}", kDeepNesting) + "}b}"; },
                    "ab|", true},
        HostileCase{"huge_numbers",
                    [] {
                      return std::string(
                          "{\\rtf1\\fs99999999999999999999999 a\\b-99999999999999999999 b"
                          "\\li-999999999999999\\fi99999999999999 \\uc999999999999 "
                          "\\u99999999999999999999 c\\u-99999999999999999999 d\\cf99999999999999 "
                          "\\f-99999999999999\\ansicpg99999999999999\\'ff\\deff-5 e}");
                    },
                    "", false},
        HostileCase{"long_control_word",
                    [] { return "{\\rtf1 a\\" + Repeat("x", 1 << 20) + "123 b}"; }, "ab|", false},
        HostileCase{"long_number", [] { return "{\\rtf1 a\\fs" + Repeat("9", 1 << 20) + " b}"; }, "ab|", false},
        HostileCase{"fifty_megabytes_of_text",
                    [] {
                      const std::string paragraph = Repeat("abcdefghijklmnopqrstuvwxyz 0123456789 ", 100) + "\\par\n";
                      return "{\\rtf1 " + Repeat(paragraph, kFiftyMegabytes / paragraph.size()) + "}";
                    },
                    "", false},
        HostileCase{"fifty_megabytes_in_one_paragraph",
                    [] { return "{\\rtf1 " + Repeat("caf\\'e9 \\u8364? ", kFiftyMegabytes / 16) + "}"; }, "", false},
        HostileCase{"many_runs",
                    [] { return "{\\rtf1 " + Repeat("\\b a\\b0 \\u233?", 200000) + "}"; }, "", false},
        HostileCase{"binary_junk", [] { return "{\\rtf1 " + Junk(4 << 20, 1); }, "", true},
        HostileCase{"binary_junk_in_groups",
                    [] {
                      std::string rtf = "{\\rtf1 ";
                      for (std::uint32_t seed = 1; seed <= 64; ++seed) rtf += "{" + Junk(4096, seed) + "}";
                      return rtf + "}";
                    },
                    "", true},
        HostileCase{"bin_longer_than_the_file", [] { return std::string("{\\rtf1 a{\\pict\\bin999999 xyz}"); }, "a|", true},
        HostileCase{"bin_huge", [] { return std::string("{\\rtf1 a\\bin99999999999999999999 b}"); }, "a|", true},
        HostileCase{"bin_shorter_than_its_data",
                    [] { return std::string("{\\rtf1 a{\\pict\\bin2 abcd}b}"); }, "ab|", false},
        HostileCase{"bin_negative", [] { return std::string("{\\rtf1 a\\bin-5 b}"); }, "ab|", false},
        HostileCase{"bin_holding_braces", [] { return std::string("{\\rtf1 a{\\pict\\bin4 {{{{}b}"); }, "ab|", false},
        HostileCase{"ends_inside_control_word", [] { return std::string("{\\rtf1 a\\b"); }, "a|", true},
        HostileCase{"ends_after_backslash", [] { return std::string("{\\rtf1 a\\"); }, "a|", true},
        HostileCase{"ends_inside_hex", [] { return std::string("{\\rtf1 a\\'4"); }, "a|", true},
        HostileCase{"ends_inside_unicode_fallback", [] { return std::string("{\\rtf1 a\\uc5\\u233 b"); }, "aé|", true},
        HostileCase{"many_fonts",
                    [] {
                      std::string rtf = "{\\rtf1{\\fonttbl";
                      for (int i = 0; i < 100000; ++i) rtf += "{\\f" + std::to_string(i) + " F" + std::to_string(i) + ";}";
                      return rtf + "}\\f99999 x}";
                    },
                    "x|", false},
        HostileCase{"many_colours", [] { return "{\\rtf1{\\colortbl" + Repeat("\\red1;", 100000) + "}\\cf99999 x}"; }, "x|",
                    false},
        HostileCase{"very_long_font_name",
                    [] { return "{\\rtf1{\\fonttbl{\\f0 " + Repeat("N", 1 << 20) + ";}}x}"; }, "x|", false},
        HostileCase{"many_empty_paragraphs", [] { return "{\\rtf1 " + Repeat("\\par", 200000) + "}"; }, "", false},
        HostileCase{"many_tiny_groups", [] { return "{\\rtf1 " + Repeat("{}", 5000000) + "x}"; }, "x|", false}));

}  // namespace
}  // namespace wendrel
