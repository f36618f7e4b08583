// The font file data/cuFont.txt: nine lines, line k holding the font of
// category k (1 Forms, 2 Labels, 3 Edits, 4 Results, 5 Memo's,
// 6 Groupboxes, 7 Checkboxes, 8 Comboboxes, 9 Treeviews), each
//
//   name;size;orientation;height;colour;[styles]
//
// for example "Arial;10;0;-13;clBlack;[BI]" (10-point bold italic Arial in
// black). Size is in points, orientation in tenths of a degree, height in
// pixels (negative for a character height; of size and height, the height is
// applied last and decides). The colour is a colour identifier such as
// "clBlack" or "$" and 8 hexadecimal digits ($00BBGGRR); the styles are the
// letters B (bold), I (italic), S (strike-out), U (underline) in that order,
// "[]" for a plain font.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/data_file.h"

namespace wendrel {

constexpr int kFontCategoryCount = opt::kColourCount;  // a font for each colour category

struct FontSpec {
  std::string name;
  int size = 0;
  int orientation = 0;
  int height = 0;
  std::uint32_t colour = 0;  // $00BBGGRR, or a system colour code (see ColourText)
  bool bold = false;
  bool italic = false;
  bool strike_out = false;
  bool underline = false;
  bool operator==(const FontSpec&) const = default;
};

// The colour of a colour text: a colour identifier ("clBlack", "clNavy", the
// system colours such as "clWindowText"; compared without regard to case),
// "$" followed by 1 to 8 hexadecimal digits, or a decimal number.
std::optional<std::uint32_t> ParseColourText(std::string_view text);
// The colour text written to the file: the identifier when the colour has
// one, otherwise "$" and 8 upper-case hexadecimal digits.
std::string ColourText(std::uint32_t colour);

// One line of the file. The line is split at its first five ";" into name,
// size, orientation, height and colour; the styles are the letters B, I, S
// and U found anywhere in the rest. A line is refused (no font) when it has
// fewer than five ";", an empty name, a size, orientation or height that is
// not a whole number, or a colour that is not a colour text.
std::optional<FontSpec> ParseFontLine(std::string_view line);
// The line of one font; ";" and line breaks in the name (which the file
// can't hold) are dropped.
std::string FormatFontLine(const FontSpec& font);

// The fonts of the nine categories from the lines of the file: slot k - 1
// from line k. A missing or refused line leaves its slot empty, and the
// window keeps that category's current font; lines after the ninth are
// ignored.
using FontSet = std::array<std::optional<FontSpec>, kFontCategoryCount>;
FontSet ParseFontLines(const std::vector<std::string>& lines);
std::vector<std::string> FormatFontLines(const std::array<FontSpec, kFontCategoryCount>& fonts);

// Reads the font file; a missing or unreadable file gives nine empty slots
// and says why.
FileResult ReadFontFile(const std::string& path, FontSet& fonts);
// Writes the nine lines with CR LF, replacing the file in one step.
FileResult WriteFontFile(const std::string& path,
                         const std::array<FontSpec, kFontCategoryCount>& fonts);

}  // namespace wendrel
