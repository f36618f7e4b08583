// The report made without a window: the layout data, a language file and a
// worksheet, as the command line makes it.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "persistence/project_data.h"
#include "report/report_date.h"
#include "report/report_generator.h"
#include "report/report_lines.h"
#include "report_test_support.h"

namespace wendrel::report {
namespace {

using testing::Dutch;
using testing::English;
using testing::ExampleDwelling;
using testing::kFixedDateTime;
using testing::MatchesGolden;

// Settings fills the two view settings these tests vary: the decimal separator the edits show and
// the date-time text used in the header and footer. It defaults to kFixedDateTime, so the report
// text stays the same from run to run.
LayoutViewSettings Settings(std::string separator, std::string date = kFixedDateTime) {
  LayoutViewSettings s;
  s.decimal_separator = std::move(separator);
  s.date_time_text = std::move(date);
  return s;
}

// The English report of the example dwelling, built through the layout view, has to match the
// stored golden text exactly.
TEST(ExampleDwellingReport, InEnglish) {
  const Worksheet ws = ExampleDwelling();
  const LayoutReportView view(English(), ws, Settings("."));
  EXPECT_TRUE(MatchesGolden(BuildReport(view), "sapdata_en.txt"));
}

TEST(ExampleDwellingReport, InDutchWithDecimalCommasAndDutchWords) {
  Worksheet ws = ExampleDwelling();
  // Setting kReportYesNo to 1 makes tick lines print the Dutch words. The date text is also passed
  // in day-month-year order, so the golden file can carry it unchanged.
  ws.Opts[opt::kReportYesNo] = 1;
  const LayoutReportView view(Dutch(), ws, Settings(",", "23-05-2014 14:07:31"));
  EXPECT_TRUE(MatchesGolden(BuildReport(view), "sapdata_nl.txt"));
}

// Every control a report line reads is on the window with the kind of
// control the line expects.
class RecordingView final : public ReportView {
 public:
  // RecordingView forwards every call to the wrapped view. It records the control names asked for
  // through Caption, EditText, SelectedItem, Checked and Tag, while the other calls pass through
  // unrecorded. The sets are mutable because the overridden methods are const and the test reads
  // the sets after the report is built.
  explicit RecordingView(const ReportView& inner) : inner_(inner) {}
  mutable std::set<std::string> captions, edits, combos, checks, tags;
  std::string Caption(std::string_view n) const override { captions.emplace(n); return inner_.Caption(n); }
  std::string EditText(std::string_view n) const override { edits.emplace(n); return inner_.EditText(n); }
  std::optional<std::string> SelectedItem(std::string_view n) const override {
    combos.emplace(n);
    return inner_.SelectedItem(n);
  }
  bool Checked(std::string_view n) const override { checks.emplace(n); return inner_.Checked(n); }
  int Tag(std::string_view n) const override { tags.emplace(n); return inner_.Tag(n); }
  const Worksheet& Data() const override { return inner_.Data(); }
  std::string Message(int i) const override { return inner_.Message(i); }
  std::string DecimalSeparator() const override { return inner_.DecimalSeparator(); }
  std::string DateTimeText() const override { return inner_.DateTimeText(); }

 private:
  // This is held by reference, so the wrapped view must outlive the recorder; here both live in
  // the same test body.
  const ReportView& inner_;
};

TEST(ReportControlsTest, EveryControlTheReportReadsIsOnTheWindow) {
  const Worksheet ws = ExampleDwelling();
  const LayoutReportView view(English(), ws, Settings("."));
  const RecordingView recording(view);
  // Only the recorded names matter here, so the built lines are discarded.
  BuildReport(recording);
  // ASSERT_NE inside the lambda returns from the lambda alone, so a name missing from the English
  // layout ends the check of that set without aborting the whole test.
  const auto expect_class = [&](const std::set<std::string>& names, std::set<std::string> classes) {
    for (const std::string& name : names) {
      const ReportControls::Control* c = English().Find(name);
      ASSERT_NE(c, nullptr) << name;
      const std::string class_name(layout::ClassNameOf(c->kind));
      EXPECT_EQ(classes.count(class_name), 1u) << name << " is a " << class_name;
    }
  };
  // Caption is allowed on labels, group boxes, check boxes and buttons, while the other readers
  // each accept one control class.
  expect_class(recording.captions, {"TLabel", "TGroupBox", "TCheckBox", "TButton"});
  expect_class(recording.edits, {"TEdit"});
  expect_class(recording.combos, {"TComboBox"});
  expect_class(recording.checks, {"TCheckBox"});
  expect_class(recording.tags, {"TLabel"});
  // These counts change when a section table starts or stops reading a control of that kind, so
  // they catch a table that gains or loses a field.
  EXPECT_EQ(recording.tags.size(), 21u);
  EXPECT_EQ(recording.combos.size(), 10u);
  EXPECT_EQ(recording.checks.size(), 7u);
}

TEST(LayoutView, EditsShowTheirBoxesAsTheDisplayDoes) {
  Worksheet ws;
  // The comma operator chains the four box assignments into one statement.
  ws.Vals[1] = 12.5, ws.Vals[16] = 3, ws.Vals[45] = 1234567.891, ws.Vals[13] = -2.25;
  ws.ProjData[2].SetText("Hawthorn Close 14");
  const LayoutReportView view(English(), ws, Settings(","));
  // Box 1 with separator "," shows as "   12,50": two decimals, right-aligned in eight characters.
  // Box 45 keeps all of "1234567,891" rather than being cut to the field.
  EXPECT_EQ(view.EditText("Ed0101"), "   12,50");
  EXPECT_EQ(view.EditText("ed0101"), "   12,50") << "names compare without regard to case";
  EXPECT_EQ(view.EditText("Ed0201"), "       3");
  EXPECT_EQ(view.EditText("Ed0301"), "1234567,891");
  EXPECT_EQ(view.EditText("Ed0706"), "  -2,250") << "box 13 on page 7";
  EXPECT_EQ(view.EditText("Ed0102"), "    0,00");
  EXPECT_EQ(view.EditText("Ed1402"), "Hawthorn Close 14");
  EXPECT_EQ(view.EditText("Ed1403"), "");
  // A label and a name with no control both give empty text instead of failing.
  EXPECT_EQ(view.EditText("Lb0101"), "") << "no edit";
  EXPECT_EQ(view.EditText("Ed9999"), "");
}

// An option outside a combo's items, whether above or below them, gives nullopt. So does a name
// that is no combo, and the generator then prints Message(15) in its place.
TEST(LayoutView, CombosAndCheckBoxesFollowOpts) {
  Worksheet ws;
  ws.Opts[opt::kVentilationType] = 2;
  ws.Opts[opt::kStructuralInfiltration] = 3;  // outside the three items
  ws.Opts[opt::kFloorSealing] = -1;
  ws.Opts[opt::kInstantWaterHeating] = 5;
  const LayoutReportView en(English(), ws, Settings("."));
  const LayoutReportView nl(Dutch(), ws, Settings(","));
  EXPECT_EQ(en.SelectedItem("Cb0204"), "Natural: air from outside");
  EXPECT_NE(nl.SelectedItem("Cb0204"), en.SelectedItem("Cb0204")) << "items come from the language file";
  EXPECT_EQ(en.SelectedItem("Cb0201"), std::nullopt);
  EXPECT_EQ(en.SelectedItem("Cb0202"), std::nullopt);
  EXPECT_EQ(en.SelectedItem("Lb0101"), std::nullopt);
  EXPECT_TRUE(en.Checked("Ch0401"));
  EXPECT_FALSE(en.Checked("Ch0402"));
  EXPECT_EQ(en.Message(15), "(not selected)");
  EXPECT_EQ(nl.Message(15), "(niet gekozen)");
}

TEST(LayoutView, ProjectLabelTagsFollowTheRowMask) {
  Worksheet ws;
  // Each set bit hides one project row (bit 0 is row 2, bit 20 is row 22): the row's label answers
  // Tag 1, and the report has two fewer lines.
  SetProjectRowMask(ws, 0x100001);  // rows 2 and 22
  const LayoutReportView view(English(), ws, Settings("."));
  EXPECT_EQ(view.Tag("Lb1402"), 1);
  EXPECT_EQ(view.Tag("Lb1403"), 0);
  EXPECT_EQ(view.Tag("Lb1422"), 1);
  EXPECT_EQ(view.Tag("Bu0702"), 2) << "other controls keep their own Tag";
  EXPECT_EQ(BuildReport(view).size(), 269u) << "no heating rows in use";
}

// Tag mode: every edit shows its tag label ("0101: 1"), project edits too;
// the report is built from what they show.
TEST(LayoutView, TagModeBuildsTheReportFromTheTagLabels) {
  const Worksheet ws = ExampleDwelling();
  LayoutViewSettings settings = Settings(".");
  settings.tag_mode = true;
  const LayoutReportView view(English(), ws, settings);
  const ReportLines lines = BuildReport(view);
  // Edit fields show "page+field: number" labels in place of values, and those labels still sit
  // right-aligned in their 12-wide columns.
  ASSERT_EQ(lines.size(), 274u) << "the example's three heating rows in use, no secondary system";
  EXPECT_EQ(lines[3], "Project Name: 1402: 2");
  EXPECT_EQ(lines[25], "  1. Overall dwelling dimensions     Area m² Average height m Volume m³");
  EXPECT_EQ(lines[26], "  Ground floor 1" + std::string(16, ' ') + "     0101: 1     0102: 2     0103: 3");
  EXPECT_EQ(lines.back(), "");
}

TEST(LayoutView, MidnightShowsTheDateOnly) {
  std::tm midnight{};
  // tm_year counts from 1900 and tm_mon from 0, so this is 4 March 2024 at 00:00:00. The English
  // style shows it as "04/03/2024" with no time, in the header and on the second-to-last line.
  midnight.tm_year = 124, midnight.tm_mon = 2, midnight.tm_mday = 4;
  const Worksheet ws = ExampleDwelling();
  const LayoutReportView view(English(), ws, Settings(".", FormatReportDateTime(midnight, DateStyle::English)));
  const ReportLines lines = BuildReport(view);
  EXPECT_EQ(lines[1], "Date:      04/03/2024");
  EXPECT_EQ(lines[lines.size() - 2], "04/03/2024");
}

// Whatever a damaged or odd data file holds, the report keeps its shape.
TEST(LayoutView, RandomWorksheetsGiveWellFormedReports) {
  // The fixed seed makes the 20 runs repeatable. The options run past the valid items on both
  // sides, and the 21-bit mask covers project rows 2 to 22.
  std::mt19937 random(20240304);
  std::uniform_real_distribution<double> value(-1e7, 1e7);
  std::uniform_int_distribution<int> option(-3, 8);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int run = 0; run < 20; ++run) {
    Worksheet ws;
    for (int n = 1; n <= kBoxCount; ++n) ws.Vals[n] = value(random);
    for (int n = 1; n <= kOptCount; ++n) ws.Opts[n] = option(random);
    SetProjectRowMask(ws, static_cast<std::int32_t>(random() & 0x1FFFFF));
    for (int row = 1; row <= 22; ++row) {
      std::string text;
      // Arbitrary bytes put CR, LF, NUL and invalid UTF-8 into the project texts.
      for (int i = 0; i < 30; ++i) text += static_cast<char>(byte(random));
      ws.ProjData[row].SetText(text);
    }
    const LayoutReportView view(run % 2 == 0 ? English() : Dutch(), ws, Settings(run % 2 == 0 ? "." : ","));
    const ReportLines lines = BuildReport(view);
    int printed = 0;
    // Only the shown project rows change the length; every other line is counted in
    // kFixedLineCount.
    for (int row = 2; row <= 22; ++row) printed += ProjectRowHidden(ProjectRowMask(ws), row) ? 0 : 1;
    EXPECT_EQ(lines.size(), kFixedLineCount + static_cast<std::size_t>(printed));
    for (const std::string& line : lines) {
      // The length argument keeps the NUL in the search set; a plain literal would stop before it.
      EXPECT_EQ(line.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
      // A line that ReportText leaves unchanged counts as valid UTF-8.
      EXPECT_EQ(ReportText(line), line) << "valid UTF-8";
    }
  }
}

}  // namespace
}  // namespace wendrel::report
