#include "settings/categories.h"

#include <cassert>

namespace wendrel::settings {

int ColourOptIndex(int k) {
  assert(k >= 1 && k <= kCategoryCount);
  return kFirstColourOpt + k - 1;
}

std::optional<int> CategoryOfTag(int tag) {
  if (tag < 1 || tag > kCategoryCount) return std::nullopt;
  return tag;
}

std::optional<int> ColourCategoryOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::MainWindow: return 1;
    case ControlKind::Label: return 2;
    case ControlKind::Edit: return 3;
    case ControlKind::ComputedEdit: return 4;
    case ControlKind::Memo: return 5;
    case ControlKind::GroupBox: return 6;
    case ControlKind::CheckBox: return 7;
    case ControlKind::ComboBox: return 8;
    case ControlKind::RichMemo:
    case ControlKind::TreeView:
    case ControlKind::PageControl: return 9;
    case ControlKind::Other: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<int> FontCategoryOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::MainWindow: return 1;
    case ControlKind::Label: return 2;
    case ControlKind::Edit:
    case ControlKind::ComputedEdit: return 3;
    case ControlKind::Memo: return 5;
    case ControlKind::GroupBox: return 6;
    case ControlKind::CheckBox: return 7;
    case ControlKind::ComboBox: return 8;
    case ControlKind::TreeView: return 9;
    case ControlKind::RichMemo:
    case ControlKind::PageControl:
    case ControlKind::Other: return std::nullopt;
  }
  return std::nullopt;
}

std::array<FontSpec, kCategoryCount> DesignedFonts() {
  std::array<FontSpec, kCategoryCount> fonts;
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    // The designed lines are constants of this file; a slip in one is a
    // programming error, caught by the tests.
    fonts[i] = ParseFontLine(kCategories[i].designed_font_line).value_or(FontSpec{});
  }
  return fonts;
}

std::array<FontSpec, kCategoryCount> MergeFonts(const std::array<FontSpec, kCategoryCount>& current,
                                                const FontSet& read) {
  std::array<FontSpec, kCategoryCount> merged = current;
  for (std::size_t i = 0; i < merged.size(); ++i) {
    if (read[i]) merged[i] = *read[i];
  }
  return merged;
}

int FontsGiven(const FontSet& read) {
  int given = 0;
  for (const auto& slot : read) given += slot.has_value() ? 1 : 0;
  return given;
}

}  // namespace wendrel::settings
