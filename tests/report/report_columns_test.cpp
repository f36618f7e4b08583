// The columns of the whole report, as a fixed-pitch font shows it: every
// figure ends at the right edge of its field and every caption stays inside
// its column, in English and in Dutch, for the example dwelling and one with
// solar water heating.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "report/report_generator.h"
#include "report/report_lines.h"
#include "report_test_support.h"

namespace wendrel::report {
namespace {

using testing::Dutch;
using testing::English;
using testing::ExampleDwelling;
using testing::kFixedDateTime;

struct Token {
  std::string text;
  std::size_t start = 0;  // column of its first character, counted from 0
  std::size_t end = 0;    // column after its last character
  std::size_t blanks_before = 0;
};

// The words of a line with their columns, counted in characters.
std::vector<Token> Tokens(const std::string& line) {
  std::vector<Token> tokens;
  std::size_t column = 0;
  std::size_t blanks = 0;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t length = 1;
    while (i + length < line.size() && (static_cast<unsigned char>(line[i + length]) & 0xC0) == 0x80) ++length;
    if (line[i] == ' ') {
      ++blanks;
    } else {
      if (tokens.empty() || blanks > 0) tokens.push_back({"", column, column, blanks});
      tokens.back().text.append(line, i, length);
      tokens.back().end = column + 1;
      blanks = 0;
    }
    i += length;
    ++column;
  }
  return tokens;
}

bool IsFigure(const std::string& text) {
  std::size_t i = text[0] == '-' ? 1 : 0;
  std::size_t digits = 0;
  bool mark = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      ++digits;
    } else if ((text[i] == '.' || text[i] == ',') && !mark && digits > 0) {
      mark = true;
    } else {
      return false;
    }
  }
  return digits > 0 && std::isdigit(static_cast<unsigned char>(text.back()));
}

// The right edges of the figure fields: the value columns (44, 56, 68), the
// heating rows (52, 60, 68) and the solar table (23, 32, 41, 50, 59, 68).
const std::set<std::size_t> kFigureEnds = {23, 32, 41, 44, 50, 52, 56, 59, 60, 68};

// The last figure of a line ends beyond this column even when a caption has
// pushed it; a header row ("Phone: 01632 960418") ends before it.
constexpr std::size_t kLastFigureFrom = 40;

// How wide the field is that ends at `end`, where the caption's column ends
// (a solar row's caption may take the blank before its first figure).
std::size_t FieldWidth(std::size_t end) {
  if (end == 23) return 8;
  if (end == 52) return 8;
  return 12;
}

// What is out of line in a report: each line with the figure or caption that
// leaves its column.
std::vector<std::string> Misaligned(const ReportLines& lines) {
  std::vector<std::string> faults;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::vector<Token> tokens = Tokens(lines[n]);
    const Token* first_figure = nullptr;
    for (std::size_t k = 1; k < tokens.size(); ++k) {
      const Token& t = tokens[k];
      // A number inside a caption ("Ground floor 1", "Energy content of hot
      // water  39") has one or two blanks before it; a figure more, unless a
      // caption has pushed the last one of its line.
      const bool figure =
          IsFigure(t.text) && (t.blanks_before >= 3 || (k + 1 == tokens.size() && t.end > kLastFigureFrom));
      if (!figure) continue;
      if (first_figure == nullptr) first_figure = &t;
      if (!kFigureEnds.contains(t.end))
        faults.push_back("line " + std::to_string(n + 1) + ": \"" + t.text + "\" ends in column " +
                         std::to_string(t.end) + ": " + lines[n]);
    }
    if (first_figure == nullptr) continue;
    if (tokens.back().end != kReportWidth && IsFigure(tokens.back().text))
      faults.push_back("line " + std::to_string(n + 1) + " is " + std::to_string(tokens.back().end) +
                       " characters wide: " + lines[n]);
    const Token& before = *(first_figure - 1);
    const std::size_t caption_end = first_figure->end - FieldWidth(first_figure->end);
    if (first_figure != &tokens.front() && before.end > caption_end)
      faults.push_back("line " + std::to_string(n + 1) + ": the caption runs to column " +
                       std::to_string(before.end) + ", past " + std::to_string(caption_end) + ": " + lines[n]);
  }
  return faults;
}

Worksheet SolarWaterDwelling() {
  Worksheet ws;
  const std::string bytes =
      testing::ReadWholeFile(std::string(WENDREL_REPORT_GOLDEN_DIR) + "/../../cli/unchanged/solar_water.dbl");
  DecodeDataImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), ws);
  CalcWorksheet(ws);
  return ws;
}

struct ReportCase {
  const char* what;
  Worksheet (*dwelling)();
  std::int32_t language;
};

class ReportColumns : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportColumns, EveryFigureEndsInItsColumnAndEveryCaptionFitsItsOwn) {
  Worksheet ws = GetParam().dwelling();
  LayoutViewSettings settings;
  settings.date_time_text = kFixedDateTime;
  settings.decimal_separator = GetParam().language == 0 ? "." : ",";
  ws.Opts[opt::kReportYesNo] = GetParam().language;
  const LayoutReportView view(GetParam().language == 0 ? English() : Dutch(), ws, settings);
  const ReportLines lines = BuildReport(view);
  ASSERT_GT(lines.size(), kFixedLineCount - 30);
  const std::vector<std::string> faults = Misaligned(lines);
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

INSTANTIATE_TEST_SUITE_P(Dwellings, ReportColumns,
                         ::testing::Values(ReportCase{"ExampleEnglish", ExampleDwelling, 0},
                                           ReportCase{"ExampleDutch", ExampleDwelling, 1},
                                           ReportCase{"SolarWaterEnglish", SolarWaterDwelling, 0},
                                           ReportCase{"SolarWaterDutch", SolarWaterDwelling, 1}),
                         [](const ::testing::TestParamInfo<ReportCase>& param_info) { return param_info.param.what; });

// The check itself finds a figure pushed out by a long caption and one put
// off by a caption padded by bytes.
TEST(ReportColumnsCheck, FindsAFigureOutOfItsColumn) {
  const std::string pushed = "  " + std::string(60, 'x') + "       0.000";  // 74 wide
  const std::string by_bytes = "  Inhoud m³" + std::string(44, ' ') + "       0.000";  // one column short
  EXPECT_EQ(Misaligned({ValueLine("Inhoud m³", "   0.000")}).size(), 0u);
  EXPECT_EQ(Misaligned({pushed}).size(), 2u);
  EXPECT_EQ(Misaligned({by_bytes}).size(), 2u);
  EXPECT_EQ(Misaligned({ValueLine(std::string(60, 'x'), "   0.000")}).size(), 1u) << "the caption past its column";
}

}  // namespace
}  // namespace wendrel::report
