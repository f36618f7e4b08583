// Shared pieces of the report tests: the example dwelling, the language
// files, a view whose every text is the name of its control, and a readable
// comparison of report lines.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "language/lang_file.h"
#include "language/lang_file_name.h"
#include "persistence/data_file.h"
#include "persistence/text_lines.h"
#include "report/layout_report_view.h"
#include "report/report_view.h"
#include "layout/window_layout_text.h"
#include "worksheet/calc_worksheet.h"

namespace wendrel::report::testing {

inline std::string ResourcePath(const std::string& relative) {
  return std::string(WENDREL_RESOURCE_DIR) + "/" + relative;
}
inline std::string GoldenPath(const std::string& name) {
  return std::string(WENDREL_REPORT_GOLDEN_DIR) + "/" + name;
}

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The example dwelling as shipped, recalculated as the command line does.
// (Read as bytes: the data file reader holds a file exclusively, and tests
// run side by side.)
inline Worksheet ExampleDwelling() {
  Worksheet ws;
  const std::string bytes = ReadWholeFile(ResourcePath("data/sapdata.dbl"));
  DecodeDataImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), ws);
  CalcWorksheet(ws);
  return ws;
}

// The layout's controls with the language file of `language` (0 English,
// 1 Dutch) applied.
inline ReportControls ControlsFor(std::int32_t language) {
  ReportControls controls(layout::BuiltInWindowLayout());
  std::vector<std::string> lines;
  const FileResult read = ReadLanguageFile(ResourcePath(LangFileName("data/comps.lng", language)), lines);
  EXPECT_TRUE(read.ok) << read.reason;
  const ApplyResult applied = controls.ApplyLanguageLines(lines);
  EXPECT_TRUE(applied.ok) << applied.reason;
  return controls;
}

inline const ReportControls& English() {
  static const ReportControls controls = ControlsFor(0);
  return controls;
}
inline const ReportControls& Dutch() {
  static const ReportControls controls = ControlsFor(1);
  return controls;
}

constexpr const char* kFixedDateTime = "23/05/2014 14:07:31";

// A view whose captions, edit texts and combo items are the names of their
// controls, so a report made from it lists which control each field reads,
// in the order of the tables it was written from.
class NamesView : public ReportView {
 public:
  Worksheet ws;
  std::map<std::string, int> tags;           // default 0
  std::map<std::string, bool> checked;       // default false
  std::map<std::string, bool> no_selection;  // combo boxes without a selected item
  std::map<std::string, std::string> captions;  // overrides of the name
  std::string message15 = "mes15";
  std::string separator = ".";
  std::string date_time = kFixedDateTime;

  std::string Caption(std::string_view name) const override {
    const auto found = captions.find(std::string(name));
    return found != captions.end() ? found->second : std::string(name);
  }
  std::string EditText(std::string_view name) const override { return std::string(name); }
  std::optional<std::string> SelectedItem(std::string_view name) const override {
    if (no_selection.count(std::string(name)) != 0) return std::nullopt;
    return std::string(name);
  }
  bool Checked(std::string_view name) const override {
    const auto found = checked.find(std::string(name));
    return found != checked.end() && found->second;
  }
  int Tag(std::string_view name) const override {
    const auto found = tags.find(std::string(name));
    return found != tags.end() ? found->second : 0;
  }
  const Worksheet& Data() const override { return ws; }
  std::string Message(int index) const override { return index == 15 ? message15 : std::string(); }
  std::string DecimalSeparator() const override { return separator; }
  std::string DateTimeText() const override { return date_time; }
};

// The lines of a golden file (LF or CR LF ends).
inline std::vector<std::string> GoldenLines(const std::string& name) {
  return SplitTextLines(ReadWholeFile(GoldenPath(name)));
}

// Compares report lines with a golden file and, when they differ, says
// which lines differ, showing both with their blanks made visible. With
// WENDREL_UPDATE_GOLDEN=1 the file is written instead (check it by hand!).
inline ::testing::AssertionResult MatchesGolden(const std::vector<std::string>& got, const std::string& name) {
  if (const char* update = std::getenv("WENDREL_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1") {
    std::ofstream out(GoldenPath(name), std::ios::binary | std::ios::trunc);
    for (const std::string& line : got) out << line << "\n";
    return ::testing::AssertionSuccess() << "written " << name;
  }
  const std::vector<std::string> want = GoldenLines(name);
  auto visible = [](const std::string& line) {
    std::string shown;
    for (const char c : line) shown += c == ' ' ? std::string("·") : std::string(1, c);
    return shown;
  };
  std::ostringstream diff;
  int differences = 0;
  const std::size_t n = std::max(want.size(), got.size());
  for (std::size_t i = 0; i < n && differences < 20; ++i) {
    const bool has_want = i < want.size();
    const bool has_got = i < got.size();
    if (has_want && has_got && want[i] == got[i]) continue;
    ++differences;
    diff << "line " << (i + 1) << ":\n"
         << "  want: " << (has_want ? "[" + visible(want[i]) + "]" : std::string("(none)")) << "\n"
         << "  got:  " << (has_got ? "[" + visible(got[i]) + "]" : std::string("(none)")) << "\n";
  }
  if (differences == 0 && want.size() == got.size()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name << ": " << want.size() << " lines expected, " << got.size()
                                       << " made\n"
                                       << diff.str();
}

}  // namespace wendrel::report::testing
