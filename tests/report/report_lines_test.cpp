// The line kinds, field by field, with the widths of their formats.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "report/report_date.h"
#include "report/report_lines.h"

namespace wendrel::report {
namespace {

// Builds n blanks, so each expectation spells out its padding as a count that can be checked
// against the field widths.
std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// One formatted line and the text it must equal; `what` also becomes the test's name through the
// generator below.
struct LineCase {
  const char* what;
  std::string line;
  std::string want;
};

// Holds no state: every line is built where the case list is made, so the test body only compares
// two strings.
class LineKinds : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineKinds, WriteTheirFieldsPaddedNeverCut) {
  EXPECT_EQ(GetParam().line, GetParam().want);
}

// "Total floor area 5" is 18 characters, so 54 - 18 = 36 blanks pad it to the 54-character caption
// field.
const std::string k54 = "Total floor area 5" + Blanks(54 - 18);

// The widths these cases pin down: a choice line puts the caption in 30 characters ("Ventilation
// type 23" is 19, plus 11 blanks) and the choice in 24. With four blanks and an 8-character figure
// after it, that is 2 + 30 + 24 + 4 + 8 = 68. A check line pads its caption to 40 and the check
// words to 5, then 13 blanks and the figure: 2 + 40 + 5 + 13 + 8 = 68. A two-value line pads the
// caption to 42: 2 + 42 + 4 + 8 + 4 + 8 = 68.
INSTANTIATE_TEST_SUITE_P(
    Formats, LineKinds,
    ::testing::Values(
        // Two blanks, the caption padded to 54, four blanks and the 8
        // characters of "   0.000": 68 characters.
        LineCase{"value line with a fitting caption", ValueLine("Total floor area 5", "   0.000"),
                 "  " + k54 + "    " + "   0.000"},
        // A 60-character caption is written whole; the figure keeps its
        // right edge in column 68, one blank after the caption.
        LineCase{"value line with a 60-character caption", ValueLine(std::string(60, 'x'), "   0.000"),
                 "  " + std::string(60, 'x') + " 0.000"},
        // "m³" and "ë" are one character each, though two bytes.
        LineCase{"value line with two-byte characters", ValueLine("Inhoud m³ ë", "   0.000"),
                 "  Inhoud m³ ë" + Blanks(54 - 11) + "    " + "   0.000"},
        // "Area m²" is 7 characters: 5 blanks before it in a 12-character
        // field; the 16 characters of "Average height m" overflow theirs and
        // push the third caption right, one blank between each.
        LineCase{"column caption with a two-byte character",
                 ThreeValueLine("1. Overall dwelling dimensions", "Area m²", "Average height m", "Volume m³"),
                 "  1. Overall dwelling dimensions     Area m² Average height m Volume m³"},
        // A 47-character caption reaches into the first value field: the
        // figure still ends in column 56 and the second is untouched.
        LineCase{"two values after a caption longer than its column",
                 TwoValueLine(std::string(47, 'x'), "       1", "  40.000"),
                 "  " + std::string(47, 'x') + Blanks(6) + "1" + Blanks(4) + "  40.000"},
        LineCase{"two values", TwoValueLine("Number of chimneys 7", "       1", "  40.000"),
                 "  Number of chimneys 7" + Blanks(22) + Blanks(4) + "       1" + Blanks(4) + "  40.000"},
        LineCase{"choice", ChoiceLine("Ventilation type 23", "Natural: air from outside"),
                 "  Ventilation type 23" + Blanks(11) + "Natural: air from outside"},
        LineCase{"short choice padded to 24", ChoiceLine("a", "No"), "  a" + Blanks(29) + "No" + Blanks(22)},
        LineCase{"choice and value", ChoiceValueLine("Draught lobby 15", "No", "   0.050"),
                 "  Draught lobby 15" + Blanks(14) + "No" + Blanks(22) + Blanks(4) + "   0.050"},
        LineCase{"check", CheckLine("Community heating", "No "),
                 "  Community heating" + Blanks(23) + "No   "},
        LineCase{"check with empty words", CheckLine("Community heating", ""),
                 "  Community heating" + Blanks(23) + Blanks(5)},
        LineCase{"check and value", CheckValueLine("Warm air heating system", "Yes", "   0.000"),
                 "  Warm air heating system" + Blanks(17) + "Yes  " + Blanks(13) + "   0.000"},
        // "ºC" is 2 characters: 48 blanks make the 50.
        LineCase{"unit", UnitLine("ºC"), "  ºC" + Blanks(48)},
        LineCase{"selection", SelectionLine("Selection", "Main"),
                 "      Selection : Main" + Blanks(16)},
        LineCase{"heading", HeadingLine("Space Heating"), "  Space Heating"},
        // Row 1 of a heating system: the caption cut at 40 characters.
        LineCase{"heating row", HeatingRowLine("Manual feed boiler in heated space mineral or wood", {78, 2, 1}, "."),
                 "  Manual feed boiler in heated space miner" + Blanks(2) + "   78.00    2.00    1.00"},
        // "é" is the 40th character: it stays whole, the 41st goes.
        LineCase{"heating row caption cut after a two-byte character",
                 HeatingRowLine(std::string(39, 'a') + "é" + "b", {0, 0, 0}, "."),
                 "  " + std::string(39, 'a') + "é" + Blanks(2) + "    0.00    0.00    0.00"},
        LineCase{"heating row caption of exactly 40 characters",
                 HeatingRowLine(std::string(38, 'a') + "é" + "b", {-2.256, 0.5, 1234.5}, ","),
                 "  " + std::string(38, 'a') + "é" + "b" + Blanks(2) + "   -2,26    0,50 1234,50"},
        // A row of zeros: "North 56" padded to 12, then 0, 0.00, 0, 0.00,
        // 0.00, 0.000 right-aligned in 8 after one blank.
        LineCase{"solar row of zeros", SolarRowLine("North 56", {0, 0, 0, 0, 0, 0}, "."),
                 "  North 56" + Blanks(4) + " " + Blanks(7) + "0" + " " + Blanks(4) + "0.00" + " " + Blanks(7) +
                     "0" + " " + Blanks(4) + "0.00" + " " + Blanks(4) + "0.00" + " " + Blanks(3) + "0.000"},
        // An access factor of 77 prints as 77; a frame factor of 0.7 as 0.70.
        LineCase{"solar row", SolarRowLine("South 60", {77, 6.5, 72, 0.72, 0.7, 212.42592}, ","),
                 "  South 60" + Blanks(4) + " " + Blanks(6) + "77" + " " + Blanks(4) + "6,50" + " " + Blanks(6) +
                     "72" + " " + Blanks(4) + "0,72" + " " + Blanks(4) + "0,70" + " " + Blanks(1) + "212,426"},
        LineCase{"solar heading",
                 SolarHeadingRow("6. Solar gains",
                                 {"Acces factor", "Area m²", "Flux 6a", "Solar 6b", "Frame F 6c", "Gains W"}),
                 "  6. Solar gains  Acces factor  Area m²  Flux 6a Solar 6bFrame F 6c  Gains W"},
        LineCase{"solar heading with short title", SolarHeadingRow("6.", {"a", "b", "c", "d", "e", "f"}),
                 "  " + Blanks(7) + "6." + "  " + Blanks(8) + "a" + Blanks(8) + "b" + Blanks(8) + "c" + Blanks(8) +
                     "d" + Blanks(8) + "e" + Blanks(8) + "f"}),
    [](const ::testing::TestParamInfo<LineCase>& param_info) {
      // gtest accepts only letters, digits and underscores in a parameter name, so every other
      // character of `what` becomes '_', e.g. "short choice padded to 24" gives
      // "short_choice_padded_to_24"; the names must still differ case by case.
      std::string name;
      // std::isalnum on a negative char, such as a byte of a two-byte character, is undefined,
      // hence the cast to unsigned char.
      for (const char c : std::string(param_info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// A heating row is 2 + 40 (caption cut or padded) + 2 + three 8-wide figures = 68, and a solar row
// 2 + 12 + six times (one blank + 8) = 68. Checking the last character as '0' shows the line ends
// on a figure and not on padding. SolarRowLine gets an empty list here and still ends in a zero.
TEST(LineWidths, EveryValueKindEndsInColumn68WhenItsFieldsFit) {
  // Eight characters, the full width of a value field, so no caption or field has to give way.
  const std::string v = "   0.000";
  for (const std::string& line :
       {ValueLine("a", v), TwoValueLine("a", v, v), ThreeValueLine("a", v, v, v), ChoiceValueLine("a", "b", v),
        CheckValueLine("a", "Yes", v), HeatingRowLine("a", {0, 0, 0}, "."), SolarRowLine("a", {}, ".")}) {
    EXPECT_EQ(line.size(), kReportWidth) << line;
    EXPECT_EQ(line.back(), '0') << line;
  }
  // 2 + 60 = 62 characters of caption; the figure gives up its leading blanks, keeping one, and "
  // 0.000" brings the line to 68.
  EXPECT_EQ(ValueLine(std::string(60, 'x'), v).size(), kReportWidth) << "a long caption keeps the figure's column";
}

// A report language code with the yes and no words it should give.
struct WordCase {
  std::int32_t language;
  std::string yes, no;
};

// Code 0 gives the English words and 1 the Dutch ones, each three characters with any trailing
// blank kept; every other code, negative or large, gives empty words.
TEST(YesNoWords, FollowTheReportLanguageInOpts20) {
  for (const WordCase& c : {WordCase{0, "Yes", "No "}, WordCase{1, "Ja ", "Nee"}, WordCase{2, "", ""},
                            WordCase{-1, "", ""}, WordCase{12345, "", ""}}) {
    EXPECT_EQ(YesWord(c.language), c.yes) << c.language;
    EXPECT_EQ(NoWord(c.language), c.no) << c.language;
  }
}

// FixedField(value, width, decimals, separator) rounds to the decimals, right-aligns in at least
// `width` characters and writes the separator in place of the point.
TEST(FixedField, RoundsPadsAndUsesTheSeparator) {
  EXPECT_EQ(FixedField(77, 8, 0, "."), "      77");
  EXPECT_EQ(FixedField(0.7, 8, 2, ","), "    0,70");
  // "-2.25" is 5 characters, so two blanks make the 7.
  EXPECT_EQ(FixedField(-2.25, 7, 2, "."), "  -2.25");
  // -0.001 rounds to 0.00 at two decimals, and the result carries no sign.
  EXPECT_EQ(FixedField(-0.001, 7, 2, "."), "   0.00") << "a value that shows as zero has no minus, as in the boxes";
  // The width is only a minimum: the 12-character result stands whole in a 7-character field.
  EXPECT_EQ(FixedField(123456789.5, 7, 2, "."), "123456789.50") << "never cut";
  // NaN is written as zero at the asked decimals.
  EXPECT_EQ(FixedField(std::nan(""), 8, 3, "."), "   0.000");
}

// Each CR, LF and NUL becomes one blank, so a CR LF pair gives two blanks ("a  b"), not one.
TEST(ReportText, KeepsOneLinePerReportLine) {
  EXPECT_EQ(ReportText("a\r\nb\nc\rd"), "a  b c d") << "a line break would split the report line";
  // The length is given explicitly because a literal would end the string at the embedded NUL.
  EXPECT_EQ(ReportText(std::string("x\0y", 3)), "x y");
  EXPECT_EQ(ReportText("m² ºC £ é"), "m² ºC £ é");
  // Tabs pass through unchanged; only line breaks and NULs are replaced.
  EXPECT_EQ(ReportText("tab\there"), "tab\there");
  EXPECT_EQ(ReportText("bad \xC3 byte"), "bad \xEF\xBF\xBD byte");
  // Each byte of a rejected sequence gets its own replacement: three bytes in, three replacements
  // out.
  EXPECT_EQ(ReportText("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD") << "no surrogates";
}

// A calendar time, a date style and the text expected from the two.
struct DateCase {
  std::tm time;
  DateStyle style;
  const char* want;
};

// std::tm counts years from 1900 and months from 0, so At(2014, 5, 23, ...) stores 114 and 4; the
// zero-initialisation leaves every other field 0.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day;
  t.tm_hour = hour, t.tm_min = minute, t.tm_sec = second;
  return t;
}

// The day comes first, with two-digit day and month, separated by slashes in English and dashes in
// Dutch. The time is left out only when hour, minute and second are all zero, so 00:00:01 still
// shows it.
TEST(ReportDate, ShowsTheTimeUnlessItIsExactlyMidnight) {
  for (const DateCase& c : {
           DateCase{At(2014, 5, 23, 14, 7, 31), DateStyle::English, "23/05/2014 14:07:31"},
           DateCase{At(2014, 5, 23, 14, 7, 31), DateStyle::Dutch, "23-05-2014 14:07:31"},
           DateCase{At(2024, 3, 4, 0, 0, 0), DateStyle::English, "04/03/2024"},
           DateCase{At(2024, 3, 4, 0, 0, 1), DateStyle::Dutch, "04-03-2024 00:00:01"},
           DateCase{At(2024, 12, 31, 23, 59, 59), DateStyle::English, "31/12/2024 23:59:59"},
       }) {
    EXPECT_EQ(FormatReportDateTime(c.time, c.style), c.want);
  }
  // With true, the midnight time "0:00:00" is dropped; with false, the time follows the date after
  // one blank, as written.
  EXPECT_EQ(JoinDateAndTime("4-3-2024", "0:00:00", true), "4-3-2024");
  EXPECT_EQ(JoinDateAndTime("4-3-2024", "9:05:00", false), "4-3-2024 9:05:00");
}

}  // namespace
}  // namespace wendrel::report
