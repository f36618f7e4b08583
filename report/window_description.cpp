#include "report/window_description.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

#include "persistence/project_data.h"
#include "worksheet/box_names.h"

namespace wendrel::report {

namespace {

using layout::ComponentKind;

bool IsWorksheetPageCaption(const std::string& caption) {
  int n = 0;
  for (const char c : caption) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  return !caption.empty() && n >= 1 && n <= 13;
}

// The caption of a control as the language file left it.
std::string CaptionOf(const ReportControls& controls, const layout::Control& c) {
  const ReportControls::Control* found = controls.Find(c.name);
  return found != nullptr ? found->caption : c.caption;
}

std::vector<std::string> ItemsOf(const ReportControls& controls, const layout::Control& c) {
  const ReportControls::Control* found = controls.Find(c.name);
  return found != nullptr ? found->items : c.items;
}

// The row's label: the first plain label before `index` in the row.
const layout::Control* RowLabel(const layout::Row& row, std::size_t index) {
  for (std::size_t i = 0; i < index && i < row.controls.size(); ++i) {
    const layout::Control& c = row.controls[i];
    if (c.kind == ComponentKind::kLabel && c.style.empty()) return &c;
  }
  return nullptr;
}

int ColumnOf(const layout::Row& row, std::size_t index) {
  int next = 0;
  for (std::size_t i = 0; i <= index; ++i) {
    const layout::Control& c = row.controls[i];
    const int column = c.column >= 0 ? c.column : next;
    if (i == index) return column;
    next = column + std::max(1, c.column_span);
  }
  return next;
}

class Describer {
 public:
  Describer(const ReportControls& controls) : controls_(controls) {}

  void Page(const layout::Page& page, WindowDescription& d) {
    const bool worksheet = IsWorksheetPageCaption(page.caption);
    page_headings_.clear();
    page_units_.clear();
    for (const layout::Section& section : page.sections) {
      // Column headings straight on the page hold for the whole page; those
      // in a group box for the rest of the group.
      headings_ = page_headings_;
      units_ = page_units_;
      const layout::Row* previous = nullptr;
      for (const layout::Row& row : section.rows) {
        Row(row, previous, worksheet, d);
        previous = &row;
      }
      if (section.group.name.empty()) {
        page_headings_ = headings_;
        page_units_ = units_;
      }
    }
  }

 private:
  void Row(const layout::Row& row, const layout::Row* previous, bool worksheet, WindowDescription& d) {
    // A row of column headings names the columns of the rows below it.
    int edits = 0;
    for (std::size_t i = 0; i < row.controls.size(); ++i) {
      const layout::Control& c = row.controls[i];
      if (c.kind == ComponentKind::kLabel && c.style == "heading") {
        headings_[ColumnOf(row, i)] = CaptionOf(controls_, c);
        units_.erase(ColumnOf(row, i));
      }
      if (c.kind == ComponentKind::kLabel && c.style == "unit") units_[ColumnOf(row, i)] = CaptionOf(controls_, c);
      if (c.kind == ComponentKind::kEdit && IsBox(c.tag)) ++edits;
    }
    for (std::size_t i = 0; i < row.controls.size(); ++i) {
      const layout::Control& c = row.controls[i];
      const layout::Control* label = RowLabel(row, i);
      if (label == nullptr && previous != nullptr && previous->controls.size() == 1)
        label = RowLabel(*previous, 1);
      const std::string row_caption = label != nullptr ? CaptionOf(controls_, *label) : std::string();
      if (worksheet && c.kind == ComponentKind::kEdit && IsBox(c.tag)) {
        std::string caption = row_caption;
        if (edits > 1) {
          std::string column = Lookup(headings_, ColumnOf(row, i));
          const std::string unit = Lookup(units_, ColumnOf(row, i));
          if (!unit.empty()) column += (column.empty() ? "" : " ") + unit;
          if (!column.empty()) caption += (caption.empty() ? "" : ", ") + column;
        }
        edits_.try_emplace(c.tag, Shown{c.name, caption, label != nullptr ? WorksheetLineOf(label->caption) : ""});
      } else if ((c.kind == ComponentKind::kComboBox || c.kind == ComponentKind::kCheckBox) && IsOptIndex(c.tag) && c.tag > 0) {
        OptionDescription option;
        option.option = c.tag;
        option.control = c.name;
        option.check_box = c.kind == ComponentKind::kCheckBox;
        if (option.check_box) {
          option.caption = CaptionOf(controls_, c);
        } else {
          option.caption = row_caption.empty() ? CaptionOf(controls_, c) : row_caption;
          const std::vector<std::string> items = ItemsOf(controls_, c);
          for (std::size_t k = 0; k < items.size(); ++k)
            option.items.push_back({static_cast<std::int32_t>(k), items[k]});
        }
        if (std::none_of(d.options.begin(), d.options.end(),
                         [&](const OptionDescription& o) { return o.option == option.option; }))
          d.options.push_back(std::move(option));
      }
    }
  }

 public:
  struct Shown {
    std::string control;
    std::string caption;
    std::string line;  // the worksheet line at the end of the designed row label
  };
  std::map<int, Shown> edits_;

 private:
  const ReportControls& controls_;
  static std::string Lookup(const std::map<int, std::string>& texts, int column) {
    const auto found = texts.find(column);
    return found != texts.end() ? found->second : std::string();
  }

  std::map<int, std::string> headings_;  // column: its heading on this page so far
  std::map<int, std::string> units_;     // column: its unit under the heading
  std::map<int, std::string> page_headings_;
  std::map<int, std::string> page_units_;
};

}  // namespace

std::string WorksheetLineOf(std::string_view label) {
  const auto blank = label.find_last_of(' ');
  const std::string_view last = blank == std::string_view::npos ? label : label.substr(blank + 1);
  std::size_t digits = 0;
  while (digits < last.size() && std::isdigit(static_cast<unsigned char>(last[digits]))) ++digits;
  if (digits == 0 || blank == std::string_view::npos) return {};
  const std::string_view rest = last.substr(digits);
  if (rest.size() > 1 || (rest.size() == 1 && !std::islower(static_cast<unsigned char>(rest[0])))) return {};
  return std::string(last);
}

WindowDescription DescribeWindow(const layout::WindowLayout& layout, const ReportControls& controls) {
  WindowDescription d;
  Describer describer(controls);
  for (const layout::Page& page : layout.pages) describer.Page(page, d);
  std::sort(d.options.begin(), d.options.end(),
            [](const OptionDescription& a, const OptionDescription& b) { return a.option < b.option; });

  for (int b = 1; b <= kBoxCount; ++b) {
    const BoxInfo& info = BoxInfoFor(b);
    const auto shown = describer.edits_.find(b);
    if (info.kind == BoxKind::Unused && shown == describer.edits_.end()) continue;
    BoxDescription box;
    box.box = b;
    box.line = WorksheetLineOf(info.label);
    box.kind = info.kind;
    box.decimals = info.decimals;
    if (shown != describer.edits_.end()) {
      box.control = shown->second.control;
      box.caption = shown->second.caption;
      if (box.line.empty()) box.line = shown->second.line;
    }
    // A box no edit shows (a held box, the heating table's boxes) goes by
    // the box table's name.
    if (box.caption.empty()) box.caption = std::string(info.label);
    d.boxes.push_back(std::move(box));
  }

  // The project page's fields and their labels "Lb1402" to "Lb1422".
  for (int row = kFirstProjectField; row <= kLastProjectField; ++row) {
    char name[8];
    std::snprintf(name, sizeof name, "Lb14%02d", row);
    const ReportControls::Control* label = controls.Find(name);
    if (label != nullptr && label->page == "Project" && label->kind == ComponentKind::kLabel && !label->caption.empty())
      d.project_rows.emplace_back(row, label->caption);
  }
  return d;
}

std::optional<std::string> OptionMeaning(const OptionDescription& option, std::int32_t value) {
  if (option.check_box) return value != 0 ? "ticked" : "clear";
  for (const OptionItem& item : option.items)
    if (item.value == value) return item.text;
  return std::nullopt;
}

std::string BoxCaption(const WindowDescription& description, int box) {
  const auto found = std::lower_bound(description.boxes.begin(), description.boxes.end(), box,
                                      [](const BoxDescription& b, int number) { return b.box < number; });
  if (found == description.boxes.end() || found->box != box || found->caption.empty())
    return "box " + std::to_string(box);
  // As a label shows it: without the accelerator's '&', one blank between words.
  std::string caption;
  for (const char c : found->caption) {
    if (c == '&') continue;
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (blank && (caption.empty() || caption.back() == ' ')) continue;
    caption += blank ? ' ' : c;
  }
  while (!caption.empty() && caption.back() == ' ') caption.pop_back();
  return caption;
}

}  // namespace wendrel::report
