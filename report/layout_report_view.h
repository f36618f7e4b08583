// The report's view of the main window built without a window: the controls
// from the layout data with the captions and combo items of a language file,
// the edits showing a worksheet as the display refresh shows it. The
// command line makes its report through this view; a test holds it against
// the window's own view.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "layout/layout_data.h"
#include "language/apply_language.h"
#include "language/lang_file.h"
#include "report/report_view.h"

namespace wendrel::report {

// The window's controls as the report reads them, after the language file
// has been applied as the window's language switch applies it.
class ReportControls {
 public:
  struct Control {
    layout::ComponentKind kind = layout::ComponentKind::kNone;
    std::string page;        // caption of its page: "1".."13", "Project", ...
    int tag = 0;
    int decimals = 3;
    std::string caption;
    std::vector<std::string> items;
  };

  explicit ReportControls(const layout::WindowLayout& layout);

  // Captions, combo items and messages from the lines of a language file,
  // in file order, with the rules of the window's language switch.
  ApplyResult ApplyLanguageLines(const std::vector<std::string>& lines);

  // The control of that name, compared without regard to case; null for none.
  const Control* Find(std::string_view name) const;
  const MessageTable& Messages() const { return messages_; }

 private:
  std::unordered_map<std::string, Control> by_name_;  // lower-case name
  MessageTable messages_;
};

struct LayoutViewSettings {
  std::string decimal_separator = ".";
  std::string date_time_text;  // as FormatReportDateTime writes it
  // The debug display of tags is on: every edit shows characters 3 to 6 of
  // its name, ": " and its Tag ("0101: 1", "1402: 2") instead of its value;
  // check boxes and combo boxes still show Opts.
  bool tag_mode = false;
};

class LayoutReportView final : public ReportView {
 public:
  LayoutReportView(const ReportControls& controls, const Worksheet& ws, LayoutViewSettings settings);

  std::string Caption(std::string_view name) const override;
  // A worksheet edit (pages "1" to "13", Tag a box number) shows
  // FormatBoxValue of its box with its decimals; a project edit "Ed14nn"
  // (nn 02 to 22) shows ProjData row nn; any other edit is empty.
  std::string EditText(std::string_view name) const override;
  // Item Opts[Tag] of the combo box; none when Opts holds an index outside
  // its items (only a damaged data file does).
  std::optional<std::string> SelectedItem(std::string_view name) const override;
  bool Checked(std::string_view name) const override;
  // The project labels' Tag follows the project row mask in Opts (1 for a
  // row left out of the report); other controls keep their layout Tag.
  int Tag(std::string_view name) const override;
  const Worksheet& Data() const override { return ws_; }
  std::string Message(int index) const override { return controls_.Messages().Get(index); }
  std::string DecimalSeparator() const override { return settings_.decimal_separator; }
  std::string DateTimeText() const override { return settings_.date_time_text; }

 private:
  const ReportControls::Control* Find(std::string_view name, layout::ComponentKind kind) const;

  const ReportControls& controls_;
  const Worksheet& ws_;
  LayoutViewSettings settings_;
};

}  // namespace wendrel::report
