#include "persistence/font_file.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "persistence/text_lines.h"
#include "worksheet/whole_number.h"

namespace wendrel {

namespace {

struct NamedColour {
  std::string_view name;
  std::uint32_t value;
};

constexpr std::uint32_t kSystemColour = 0x80000000u;

// Formatting uses the first name of a value; the later aliases are read only.
constexpr NamedColour kNamedColours[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
    {"clScrollBar", kSystemColour + 0},
    {"clBackground", kSystemColour + 1},
    {"clActiveCaption", kSystemColour + 2},
    {"clInactiveCaption", kSystemColour + 3},
    {"clMenu", kSystemColour + 4},
    {"clWindow", kSystemColour + 5},
    {"clWindowFrame", kSystemColour + 6},
    {"clMenuText", kSystemColour + 7},
    {"clWindowText", kSystemColour + 8},
    {"clCaptionText", kSystemColour + 9},
    {"clActiveBorder", kSystemColour + 10},
    {"clInactiveBorder", kSystemColour + 11},
    {"clAppWorkspace", kSystemColour + 12},
    {"clHighlight", kSystemColour + 13},
    {"clHighlightText", kSystemColour + 14},
    {"clBtnFace", kSystemColour + 15},
    {"clBtnShadow", kSystemColour + 16},
    {"clGrayText", kSystemColour + 17},
    {"clBtnText", kSystemColour + 18},
    {"clInactiveCaptionText", kSystemColour + 19},
    {"clBtnHighlight", kSystemColour + 20},
    {"cl3DDkShadow", kSystemColour + 21},
    {"cl3DLight", kSystemColour + 22},
    {"clInfoText", kSystemColour + 23},
    {"clInfoBk", kSystemColour + 24},
    {"clHotLight", kSystemColour + 26},
    {"clGradientActiveCaption", kSystemColour + 27},
    {"clGradientInactiveCaption", kSystemColour + 28},
    {"clMenuHighlight", kSystemColour + 29},
    {"clMenuBar", kSystemColour + 30},
    {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},
};

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A whole number with an optional sign, blanks around it, that fits an int.
std::optional<int> ParseInt(std::string_view text) {
  const std::optional<long long> value = ParseWholeNumber(Trim(text));
  if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(*value);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::uint32_t> ParseColourText(std::string_view text) {
  text = Trim(text);
  for (const auto& named : kNamedColours) {
    if (SameTextIgnoringCase(text, named.name)) return named.value;
  }
  if (text.starts_with('$')) {
    text.remove_prefix(1);
    if (text.empty() || text.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : text) {
      const int digit = HexDigit(c);
      if (digit < 0) return std::nullopt;
      value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
  }
  if (const auto number = ParseInt(text)) return static_cast<std::uint32_t>(*number);
  return std::nullopt;
}

std::string ColourText(std::uint32_t colour) {
  for (const auto& named : kNamedColours) {
    if (named.value == colour) return std::string(named.name);
  }
  char text[10];
  std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(colour));
  return text;
}

std::optional<FontSpec> ParseFontLine(std::string_view line) {
  std::string_view fields[5];
  for (auto& field : fields) {
    const auto semicolon = line.find(';');
    if (semicolon == std::string_view::npos) return std::nullopt;
    field = line.substr(0, semicolon);
    line.remove_prefix(semicolon + 1);
  }
  FontSpec font;
  font.name = std::string(Trim(fields[0]));
  const auto size = ParseInt(fields[1]);
  const auto orientation = ParseInt(fields[2]);
  const auto height = ParseInt(fields[3]);
  const auto colour = ParseColourText(fields[4]);
  if (font.name.empty() || !size || !orientation || !height || !colour) return std::nullopt;
  font.size = *size;
  font.orientation = *orientation;
  font.height = *height;
  font.colour = *colour;
  // The rest of the line holds the style letters.
  font.bold = line.find('B') != std::string_view::npos;
  font.italic = line.find('I') != std::string_view::npos;
  font.strike_out = line.find('S') != std::string_view::npos;
  font.underline = line.find('U') != std::string_view::npos;
  return font;
}

std::string FormatFontLine(const FontSpec& font) {
  std::string name;
  for (const char c : font.name) {
    if (c != ';' && c != '\r' && c != '\n') name.push_back(c);
  }
  std::string line = name + ";" + std::to_string(font.size) + ";" +
                     std::to_string(font.orientation) + ";" + std::to_string(font.height) + ";" +
                     ColourText(font.colour) + ";[";
  if (font.bold) line += 'B';
  if (font.italic) line += 'I';
  if (font.strike_out) line += 'S';
  if (font.underline) line += 'U';
  line += ']';
  return line;
}

FontSet ParseFontLines(const std::vector<std::string>& lines) {
  FontSet fonts;
  const std::size_t count = std::min<std::size_t>(lines.size(), kFontCategoryCount);
  for (std::size_t k = 0; k < count; ++k) fonts[k] = ParseFontLine(lines[k]);
  return fonts;
}

std::vector<std::string> FormatFontLines(const std::array<FontSpec, kFontCategoryCount>& fonts) {
  std::vector<std::string> lines;
  lines.reserve(fonts.size());
  for (const auto& font : fonts) lines.push_back(FormatFontLine(font));
  return lines;
}

FileResult ReadFontFile(const std::string& path, FontSet& fonts) {
  TextReadLimits limits;
  limits.max_lines = kFontCategoryCount;
  limits.max_line_bytes = 4096;  // far beyond any font line
  limits.max_file_bytes = std::numeric_limits<std::size_t>::max();  // reading stops early
  std::vector<std::string> lines;
  const TextReadResult read = ReadTextLines(path, lines, limits);
  fonts = ParseFontLines(lines);
  FileResult result;
  result.ok = read.ok;
  result.reason = read.reason;
  return result;
}

FileResult WriteFontFile(const std::string& path,
                         const std::array<FontSpec, kFontCategoryCount>& fonts) {
  return WriteTextLines(path, FormatFontLines(fonts));
}

}  // namespace wendrel
