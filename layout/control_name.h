// The types of the control names generated from the layout file at build
// time (layout/control_names.h, in the build folder): one constant per name
// of the layout file, ctl::kEd0101 for "Ed0101", so a misspelt control is a
// compile error, and a table of each control's kind, page and tag. Plain
// C++, no Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "layout/component_kind.h"

namespace wendrel::layout {

// A name of the layout file, held in the two forms the program reads names
// in: as a std::string_view (the plain folders: the report, the language
// files) and as UTF-16 (data(), size(), begin(), end()), so that Qt's
// QStringView and QAnyStringView take it as they take a std::u16string_view,
// without converting it. Its index is its row in kControls.
class ControlName {
 public:
  constexpr ControlName(std::string_view name, std::u16string_view utf16, int index)
      : name_(name), utf16_(utf16), index_(index) {}

  constexpr std::string_view View() const { return name_; }
  constexpr operator std::string_view() const { return name_; }

  constexpr const char16_t* data() const { return utf16_.data(); }
  constexpr std::size_t size() const { return utf16_.size(); }
  constexpr std::u16string_view::const_iterator begin() const { return utf16_.begin(); }
  constexpr std::u16string_view::const_iterator end() const { return utf16_.end(); }

  constexpr int Index() const { return index_; }

  friend constexpr bool operator==(const ControlName& a, const ControlName& b) { return a.name_ == b.name_; }

 private:
  std::string_view name_;
  std::u16string_view utf16_;
  int index_;
};

// One control of the layout file, a page (its tab sheet) or a menu, menu item
// or pop-up menu, as the window registers it.
struct ControlEntry {
  ControlName name;
  ComponentKind kind;
  std::string_view page;   // caption of its page ("1".."13", "Project", ...); empty for menus
  int worksheet_page = 0;  // 1..13 on a worksheet page, 0 elsewhere
  int tag = 0;             // edit: box number; combo or check box: Opts index; ...
  const ControlName* switches = nullptr;  // combo box: the edit its choice switches on and off
};

namespace detail {
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// <0, 0, >0 as a is before, equal to, after b, without regard to case.
constexpr int CompareWithoutCase(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char x = Lower(a[i]);
    const char y = Lower(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
}  // namespace detail

// The entry of that name, compared without regard to case as the window
// compares names, in `controls` with `by_name` its indexes in name order;
// null for none.
constexpr const ControlEntry* FindControlIn(std::span<const ControlEntry> controls,
                                            std::span<const std::uint16_t> by_name, std::string_view name) {
  std::size_t low = 0;
  std::size_t high = by_name.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const ControlEntry& entry = controls[by_name[middle]];
    const int order = detail::CompareWithoutCase(entry.name.View(), name);
    if (order == 0) return &entry;
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return nullptr;
}

}  // namespace wendrel::layout
