// The header, the footer and the order of the sections, read through a view
// whose texts are the names of the controls they come from.
#include <gtest/gtest.h>

#include <algorithm>

#include "persistence/project_data.h"
#include "report/report_generator.h"
#include "report_test_support.h"

namespace wendrel::report {
namespace {

using testing::NamesView;

NamesView ProjectView() {
  NamesView view;
  view.ws.ProjData[1].SetText("SAP 9.80 energy rating - 14 Hawthorn Close");
  view.ws.ProjData[2].SetText("Hawthorn Close 14");
  return view;
}

std::string Label(int row) { return "Lb14" + std::string(row < 10 ? "0" : "") + std::to_string(row); }

// The whole report from the names of the controls: every line of the report's
// section tables in their order, each field naming the control it is read from.
TEST(ReportFromNames, ListsTheControlsOfEveryLineInOrder) {
  NamesView view = ProjectView();
  view.ws.Vals[120] = 77, view.ws.Vals[121] = 4, view.ws.Vals[122] = 29, view.ws.Vals[123] = 0.72;
  view.ws.Vals[124] = 0.7, view.ws.Vals[125] = 58.3128;
  for (int box = 300; box <= 341; ++box) view.ws.Vals[box] = box / 100.0;
  view.checked["Ch0401"] = true;
  EXPECT_TRUE(testing::MatchesGolden(BuildReport(view), "report_names.txt"));
}

TEST(ReportSections, HaveTheLengthsOfTheirTables) {
  const NamesView view = ProjectView();
  // Section 7 of a worksheet without heating rows in use: the main system's
  // selection line only (34 lines with every row of both systems in use).
  const std::size_t want[kSectionCount] = {8, 26, 23, 24, 15, 20, 18, 6, 32, 24, 6, 16, 25};
  for (int section = 1; section <= kSectionCount; ++section) {
    ReportLines lines;
    AppendReportSection(section, view, lines);
    EXPECT_EQ(lines.size(), want[section - 1]) << "section " << section;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "") << "section " << section << " ends in a blank line";
  }
  NamesView in_use = view;
  for (int box = 300; box <= 341; ++box) in_use.ws.Vals[box] = 1;
  ReportLines heating;
  AppendReportSection(7, in_use, heating);
  EXPECT_EQ(heating.size(), 34u);
  ReportLines none;
  AppendReportSection(0, view, none);
  AppendReportSection(14, view, none);
  EXPECT_TRUE(none.empty());
}

struct GreyCase {
  const char* what;
  std::vector<int> greyed;  // project rows whose label has Tag 1
  std::size_t lines;
};

class ProjectRowsInTheHeader : public ::testing::TestWithParam<GreyCase> {};

TEST_P(ProjectRowsInTheHeader, LeaveOutTheGreyedRows) {
  NamesView view = ProjectView();
  for (const int row : GetParam().greyed) view.tags[Label(row)] = 1;
  const ReportLines lines = BuildReport(view);
  ASSERT_EQ(lines.size(), GetParam().lines);
  EXPECT_EQ(lines[0], "SAP 9.80 energy rating - 14 Hawthorn Close");
  EXPECT_EQ(lines[1], "Date:      23/05/2014 14:07:31");
  EXPECT_EQ(lines[2], "");
  std::size_t at = 3;
  for (int row = 2; row <= 22; ++row) {
    if (std::count(GetParam().greyed.begin(), GetParam().greyed.end(), row) != 0) continue;
    // Caption, a blank and the edit's text (not the stored row).
    EXPECT_EQ(lines[at++], Label(row) + " Ed14" + Label(row).substr(4)) << "row " << row;
  }
  EXPECT_EQ(lines[at], "");
  EXPECT_TRUE(lines[at + 1].starts_with("  Lb0101")) << lines[at + 1];
  // The footer still names the project from ProjData row 2.
  EXPECT_EQ(lines[lines.size() - 3], "End of report for: Hawthorn Close 14");
  EXPECT_EQ(lines[lines.size() - 2], "23/05/2014 14:07:31");
  EXPECT_EQ(lines[lines.size() - 1], "");
}

std::vector<int> AllRows() {
  std::vector<int> rows;
  for (int row = 2; row <= 22; ++row) rows.push_back(row);
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Masks, ProjectRowsInTheHeader,
                         ::testing::Values(GreyCase{"none", {}, 271}, GreyCase{"all", AllRows(), 250},
                                           GreyCase{"project_name_only", {2}, 270},
                                           GreyCase{"rows_17_to_22", {17, 18, 19, 20, 21, 22}, 265}),
                         [](const auto& param_info) { return std::string(param_info.param.what); });

TEST(ReportOrder, PrintsSection11AfterSection13JustBeforeTheFooter) {
  const ReportLines lines = BuildReport(ProjectView());
  const auto find = [&](const std::string& start) {
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); }) -
           lines.begin();
  };
  EXPECT_LT(find("  Lb1001"), find("  Lb1201"));
  EXPECT_LT(find("  Lb1201"), find("  Lb1301"));
  EXPECT_LT(find("  Lb1301"), find("  Gb1101"));
  EXPECT_EQ(find("  Gb1101"), static_cast<long>(lines.size()) - 3 - 6);
  EXPECT_EQ(lines[lines.size() - 4], "") << "section 11 ends in its blank line";
}

struct WordsCase {
  std::int32_t language;
  const char* ticked;
  const char* clear;
};

TEST(CheckLines, UseTheWordsOfOpts20) {
  for (const WordsCase& c : {WordsCase{0, "Yes  ", "No   "}, WordsCase{1, "Ja   ", "Nee  "},
                             WordsCase{2, "     ", "     "}, WordsCase{-7, "     ", "     "}}) {
    NamesView view = ProjectView();
    view.ws.Opts[opt::kReportYesNo] = c.language;
    view.checked["Ch0401"] = true;
    ReportLines lines;
    AppendReportSection(4, view, lines);
    EXPECT_EQ(lines[4], "  Ch0401" + std::string(34, ' ') + c.ticked) << c.language;
    EXPECT_EQ(lines[5], "  Ch0402" + std::string(34, ' ') + c.clear) << c.language;
  }
}

TEST(ChoiceFields, PrintMessage15WhenNoItemIsSelected) {
  NamesView view = ProjectView();
  view.message15 = "(not selected)";
  for (const char* combo : {"Cb0201", "Cb0204", "Cb0501", "Cb0901", "Cb0902", "Cb1301"}) view.no_selection[combo] = true;
  const ReportLines lines = BuildReport(view);
  const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("  Lb0216" + std::string(24, ' ') + "(not selected)" + std::string(10, ' ') + "      Ed0213"));
  EXPECT_TRUE(has("  Lb0229" + std::string(24, ' ') + "(not selected)" + std::string(10, ' ')));
  EXPECT_TRUE(has("  Lb0218" + std::string(24, ' ') + "Cb0202" + std::string(18, ' ') + "      Ed0214"))
      << "a combo box with a selection prints its item";
  // Section 5 line 11: the first field has no fallback and stays empty; the
  // 14 characters of the text overflow its 12, one blank after the caption.
  EXPECT_TRUE(has("  " + std::string(54, ' ') + " (not selected)"));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "  (not selected)"), 3) << "Cb0901, Cb0902 and Cb1301 headings";
}

TEST(ReportText, KeepsTheLineCountWhenATextHoldsALineBreak) {
  NamesView view = ProjectView();
  view.ws.ProjData[1].SetText("heading\r\nsecond line");
  view.ws.ProjData[2].SetText("name\nmore");
  view.captions["Lb0105"] = "Ground\nfloor";
  const ReportLines lines = BuildReport(view);
  EXPECT_EQ(lines.size(), 271u) << "no heating rows in use: 16 lines fewer than with all of them";
  EXPECT_EQ(lines[0], "heading  second line");
  EXPECT_EQ(lines[lines.size() - 3], "End of report for: name more");
  for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace wendrel::report
