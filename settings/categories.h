// The nine colour and font categories of the "Configuration" page, declared
// once: their captions, where each keeps its colour, which kinds of control
// its colour and its font go to, and the font each has as designed (the font
// a category keeps when the font file doesn't give it one).
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "persistence/font_file.h"
#include "worksheet/worksheet.h"

namespace wendrel::settings {

constexpr int kCategoryCount = kFontCategoryCount;
// Opts[kFirstColourOpt + k - 1] holds the colour of category k.
constexpr int kFirstColourOpt = opt::kFirstColour;

// The kinds of control that colours and fonts are applied to, by exact
// class: a subclass of an edit or a memo is not an edit or a memo here.
enum class ControlKind {
  MainWindow,    // the main window and its status bar (also the About window's frame)
  Label,
  Edit,          // an enabled edit: an input box
  ComputedEdit,  // a disabled edit: a computed box
  Memo,          // a plain memo
  RichMemo,
  GroupBox,
  CheckBox,
  ComboBox,
  TreeView,
  PageControl,
  Other,         // static texts, buttons, shapes, grids, folder fields, speed buttons
};

struct Category {
  int k;                     // 1 to 9, also the Tag of its label, swatch and sample
  std::string_view caption;  // caption of its label in the "Colors" and "Fonts" groups
  // The font as designed: the sample text's font before the font file is read.
  std::string_view designed_font_line;
};

inline constexpr std::array<Category, kCategoryCount> kCategories = {{
    {1, "1 Forms", "Arial;9;0;-12;clBlack;[]"},
    {2, "2 Labels", "Arial;9;0;-12;clBlack;[]"},
    {3, "3 Edits", "Arial;9;0;-12;clNavy;[]"},
    {4, "4 Results", "Arial;9;0;-12;clBlack;[B]"},
    {5, "5 Memo's", "Courier New;9;0;-12;clBlack;[]"},
    {6, "6 Groupboxes", "Arial;9;0;-12;clBlack;[B]"},
    {7, "7 Checkboxes", "Arial;9;0;-12;clBlack;[]"},
    {8, "8 Comboboxes", "Arial;9;0;-12;clBlack;[]"},
    {9, "9 Treeviews", "Arial Narrow;9;0;-12;clBlack;[]"},
}};

// The Opts index of category k's colour (80 to 88); k must be 1 to 9.
int ColourOptIndex(int k);
// Category k for a Tag, when the Tag is 1 to 9.
std::optional<int> CategoryOfTag(int tag);

// The category whose colour a control takes; none for the kinds that keep
// their own colours. The page control and the rich-text memo take the tree
// views' colour (9), a computed box the results colour (4).
std::optional<int> ColourCategoryOf(ControlKind kind);
// The category whose font a control takes; none for the kinds that keep
// their fonts. Category 4 ("Results") is applied to nothing: a computed box
// takes the edits' font like any edit.
std::optional<int> FontCategoryOf(ControlKind kind);

// The designed fonts of the nine categories, slot k - 1 for category k.
std::array<FontSpec, kCategoryCount> DesignedFonts();
// The category fonts after reading the font file: each slot the file gives
// replaces the current font, the others keep theirs.
std::array<FontSpec, kCategoryCount> MergeFonts(const std::array<FontSpec, kCategoryCount>& current,
                                                const FontSet& read);
// How many of the nine slots the file gave.
int FontsGiven(const FontSet& read);

}  // namespace wendrel::settings
