// The line kinds of the report. Widths count the characters a fixed-pitch
// font shows (UTF-8 code points), so "Area m²" takes 7 columns like any
// other 7-letter text. A caption is padded to its column, never cut; where
// one is longer than its column, the figure after it keeps its right edge and
// gives up its own leading blanks, one blank always staying between the two.
// Every kind that ends in a value or a number is 68 characters wide when its
// fields fit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace wendrel::report {

constexpr std::size_t kReportWidth = 68;

// The characters `text` shows: its UTF-8 code points.
std::size_t DisplayWidth(std::string_view text);
// The first `width` characters of `text`, never cutting a character apart.
std::string CutToWidth(std::string_view text, std::size_t width);

// "%-Ns" and "%Ns": padded with blanks on the right or on the left to at
// least `width` characters.
std::string PadRight(std::string_view text, std::size_t width);
std::string PadLeft(std::string_view text, std::size_t width);

// "%W.Df": fixed point with `decimals` decimals, rounded to nearest, no
// thousands separators, the given decimal separator, padded on the left to
// at least `width` characters. As in the box display, a value that rounds
// to zero has no minus sign and a value that is no number (a damaged file)
// shows as 0.
std::string FixedField(double value, std::size_t width, int decimals, std::string_view separator);

// The Yes/No words of a check box by the report language in Opts[20]:
// 0 "Yes"/"No ", 1 "Ja "/"Nee", any other value empty.
std::string_view YesWord(std::int32_t language);
std::string_view NoWord(std::int32_t language);

std::string HeadingLine(std::string_view caption);                          // "  %s"
std::string ValueLine(std::string_view caption, std::string_view value);    // "  %-54s%12s"
std::string TwoValueLine(std::string_view caption, std::string_view value1,
                         std::string_view value2);                          // "  %-42s%12s%12s"
std::string ThreeValueLine(std::string_view caption, std::string_view value1,
                           std::string_view value2, std::string_view value3);  // "  %-30s%12s%12s%12s"
std::string ChoiceLine(std::string_view caption, std::string_view choice);  // "  %-30s%-24s"
std::string ChoiceValueLine(std::string_view caption, std::string_view choice,
                            std::string_view value);                        // "  %-30s%-24s%12s"
std::string CheckLine(std::string_view caption, std::string_view word);     // "  %-40s%-5s"
std::string CheckValueLine(std::string_view caption, std::string_view word,
                           std::string_view value);                         // "  %-40s%-5s%21s"
std::string UnitLine(std::string_view caption);                             // "  %-50s"
std::string SelectionLine(std::string_view caption, std::string_view button);  // "      %-10s: %-20s"

// "  %-42s %7.2f %7.2f %7.2f": the row caption cut to at most its first 40
// characters, never inside a UTF-8 character (a cut through a character
// would leave a broken byte in the report), then three numbers.
constexpr std::size_t kHeatingCaptionMax = 40;
std::string HeatingRowLine(std::string_view caption, const std::array<double, 3>& values,
                           std::string_view separator);

// "  %-12s %8.0f %8.2f %8.0f %8.2f %8.2f %8.3f": access factor, glazed area,
// flux, transmittance, frame factor, gains; a caption of 13 characters or
// more leaves the figures where they are, as in every other line kind.
std::string SolarRowLine(std::string_view caption, const std::array<double, 6>& values,
                         std::string_view separator);

// The column headings of the solar table, built by hand: two blanks, the
// page title padded on the left to 9 characters, two blanks, then each of the six
// column captions padded on the left to 9 characters.
std::string SolarHeadingRow(std::string_view title, const std::array<std::string, 6>& columns);

// A field's text as one line of the report: a line break or another control
// character inside a caption, an edit or a project row would split the
// report line or garble the file, so it becomes a blank; bytes that are no
// UTF-8 become U+FFFD, as the window's text controls show them.
std::string ReportText(std::string_view text);

}  // namespace wendrel::report
