/*
 * Lets a report read the window's controls, filled with a worksheet's values, without a window.
 * ReportControls copies every named control of a layout, keyed by lower-case name, and applies
 * language lines to their captions and items through a sink. LayoutReportView then answers, by
 * control name, its caption, the text of an edit, the chosen list item, whether a check box is
 * checked, and its tag. Every lookup lower-cases the name, so control names match whatever their
 * case.
 */
#include "report/layout_report_view.h"

#include <algorithm>
#include <cctype>

#include "persistence/project_data.h"
#include "worksheet/box_format.h"

namespace wendrel::report {

namespace {

// The window cuts every caption, hint and item it is given to this length.
constexpr std::size_t kControlTextMax = 4096;
// Only pages captioned "1" to "13" count as worksheet pages; only edits on them show box values.
constexpr int kFirstWorksheetPage = 1;
constexpr int kLastWorksheetPage = 13;

bool IsBox(int tag) { return tag >= 1 && tag <= kBoxCount; }
bool IsOptIndex(int tag) { return tag >= 1 && tag <= kOptCount; }

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The caption must be one or two digits: "5" and "05" both give page 5, while "0", "14" and "5a"
// do not count.
bool IsWorksheetPage(const std::string& caption) {
  if (caption.empty() || caption.size() > 2) return false;
  int page = 0;
  for (const char c : caption) {
    if (c < '0' || c > '9') return false;
    page = page * 10 + (c - '0');
  }
  return page >= kFirstWorksheetPage && page <= kLastWorksheetPage;
}

using layout::ComponentKind;

// Only these kinds take a caption from a language line; others keep the layout's caption.
bool HasCaption(ComponentKind kind) {
  return kind == ComponentKind::kLabel || kind == ComponentKind::kStaticText || kind == ComponentKind::kCheckBox ||
         kind == ComponentKind::kButton || kind == ComponentKind::kSpeedButton || kind == ComponentKind::kGroupBox ||
         kind == ComponentKind::kRadioGroup || kind == ComponentKind::kChart;
}

// The project row n (2..22) of a project control named prefix + two digits
// ("Ed1405", "Lb1405"), or 0.
int ProjectRowOf(std::string_view lower_name, std::string_view lower_prefix) {
  // "ed1405" with prefix "ed14" gives row 5, while a row outside
  // kFirstProjectField..kLastProjectField gives 0; both name and prefix must already be
  // lower-case.
  if (lower_name.size() != 6 || lower_name.substr(0, 4) != lower_prefix) return 0;
  const char tens = lower_name[4];
  const char ones = lower_name[5];
  if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return 0;
  const int row = (tens - '0') * 10 + (ones - '0');
  return row >= kFirstProjectField && row <= kLastProjectField ? row : 0;
}

// One control as a language line changes it.
class ControlComponent final : public LanguageComponent {
 public:
  // One component object is reused for every control, repointed on each lookup, so a pointer from
  // FindComponent serves only until the next FindComponent.
  void Point(ReportControls::Control* control) { control_ = control; }

  // A caption longer than kControlTextMax bytes is cut by CutUtf8; hints are dropped.
  void SetCaption(const std::string& text) override {
    if (HasCaption(control_->kind)) control_->caption = CutUtf8(text, kControlTextMax);
  }
  void SetHint(const std::string&) override {}
  // Clearing and appending items touch only combo boxes.
  void ClearItems() override {
    if (control_->kind == ComponentKind::kComboBox) control_->items.clear();
  }
  void AppendItem(const std::string& text) override {
    if (control_->kind == ComponentKind::kComboBox) control_->items.push_back(CutUtf8(text, kControlTextMax));
  }
  // Replacement works only on radio groups and charts, and only on an item that already exists;
  // false tells the caller it was not applied.
  bool ReplaceItem(int index, const std::string& text) override {
    if ((control_->kind != ComponentKind::kRadioGroup && control_->kind != ComponentKind::kChart) || index < 0 ||
        static_cast<std::size_t>(index) >= control_->items.size())
      return false;
    control_->items[static_cast<std::size_t>(index)] = CutUtf8(text, kControlTextMax);
    return true;
  }

 private:
  ReportControls::Control* control_ = nullptr;
};

class ControlSink final : public ComponentSink {
 public:
  explicit ControlSink(std::unordered_map<std::string, ReportControls::Control>& controls) : controls_(controls) {}

  LanguageComponent* FindComponent(std::string_view name) override {
    // Language lines may name controls in any case; they match the lower-case keys.
    const auto found = controls_.find(Lower(name));
    if (found == controls_.end()) return nullptr;
    component_.Point(&found->second);
    return &component_;
  }

 private:
  std::unordered_map<std::string, ReportControls::Control>& controls_;
  ControlComponent component_;
};

}  // namespace

ReportControls::ReportControls(const layout::WindowLayout& layout) {
  auto add = [this](const layout::Control& c, const std::string& page) {
    Control control{c.kind, page, c.tag, c.decimals, c.caption, c.items};
    // The first control of a name is the one the window finds.
    by_name_.try_emplace(Lower(c.name), std::move(control));
  };
  for (const layout::Page& page : layout.pages) {
    for (const layout::Section& section : page.sections) {
      // A section's group box is added only when it has a name.
      if (!section.group.name.empty()) add(section.group, page.caption);
      for (const layout::Row& row : section.rows)
        for (const layout::Control& c : row.controls) add(c, page.caption);
    }
  }
}

ApplyResult ReportControls::ApplyLanguageLines(const std::vector<std::string>& lines) {
  ControlSink sink(by_name_);
  return ApplyLanguage(lines, sink, messages_);
}

const ReportControls::Control* ReportControls::Find(std::string_view name) const {
  const auto found = by_name_.find(Lower(name));
  return found == by_name_.end() ? nullptr : &found->second;
}

LayoutReportView::LayoutReportView(const ReportControls& controls, const Worksheet& ws,
                                   LayoutViewSettings settings)
    : controls_(controls), ws_(ws), settings_(std::move(settings)) {}

const ReportControls::Control* LayoutReportView::Find(std::string_view name, ComponentKind kind) const {
  const ReportControls::Control* control = controls_.Find(name);
  return control != nullptr && control->kind == kind ? control : nullptr;
}

std::string LayoutReportView::Caption(std::string_view name) const {
  const ReportControls::Control* control = controls_.Find(name);
  return control != nullptr ? control->caption : std::string();
}

std::string LayoutReportView::EditText(std::string_view name) const {
  const ReportControls::Control* edit = Find(name, ComponentKind::kEdit);
  if (edit == nullptr) return {};
  // Tag mode shows up to four characters of the name from its third character, then the tag:
  // "Ed0123" with tag 123 gives "0123: 123".
  if (settings_.tag_mode) return std::string(name.substr(std::min<std::size_t>(2, name.size()), 4)) + ": " +
                                 std::to_string(edit->tag);
  // Uses the edit's decimals and the chosen decimal separator. Edits named "ed14nn" show project
  // row nn; any other edit shows nothing.
  if (IsWorksheetPage(edit->page) && IsBox(edit->tag))
    return FormatBoxValue(edit->decimals, ws_.Vals[edit->tag], settings_.decimal_separator);
  if (const int row = ProjectRowOf(Lower(name), "ed14"); row != 0) return ws_.ProjData[row].Text();
  return {};
}

std::optional<std::string> LayoutReportView::SelectedItem(std::string_view name) const {
  const ReportControls::Control* combo = Find(name, ComponentKind::kComboBox);
  if (combo == nullptr || !IsOptIndex(combo->tag)) return std::nullopt;
  // The option's value indexes the combo's items; a negative value or one past the last item gives
  // no item.
  const std::int32_t index = ws_.Opts[combo->tag];
  if (index < 0 || static_cast<std::size_t>(index) >= combo->items.size()) return std::nullopt;
  return combo->items[static_cast<std::size_t>(index)];
}

bool LayoutReportView::Checked(std::string_view name) const {
  const ReportControls::Control* box = Find(name, ComponentKind::kCheckBox);
  // Checked when the control is a check box tied to an option whose value is nonzero.
  return box != nullptr && IsOptIndex(box->tag) && ws_.Opts[box->tag] != 0;
}

int LayoutReportView::Tag(std::string_view name) const {
  // Project labels "lb14nn" report 1 when the worksheet's project row mask hides row nn, and 0
  // otherwise, in place of their layout tag; unknown names give 0.
  if (const int row = ProjectRowOf(Lower(name), "lb14"); row != 0)
    return ProjectRowHidden(ProjectRowMask(ws_), row) ? 1 : 0;
  const ReportControls::Control* control = controls_.Find(name);
  return control != nullptr ? control->tag : 0;
}

}  // namespace wendrel::report
