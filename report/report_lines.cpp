#include "report/report_lines.h"

#include "worksheet/box_format.h"
#include "worksheet/worksheet.h"

namespace wendrel::report {

std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
  return width;
}

std::string CutToWidth(std::string_view text, std::size_t width) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (seen == width) return std::string(text.substr(0, i));
    ++seen;
  }
  return std::string(text);
}

std::string PadRight(std::string_view text, std::size_t width) {
  std::string out(text);
  const std::size_t shown = DisplayWidth(text);
  if (shown < width) out.append(width - shown, ' ');
  return out;
}

std::string PadLeft(std::string_view text, std::size_t width) {
  std::string out;
  const std::size_t shown = DisplayWidth(text);
  if (shown < width) out.assign(width - shown, ' ');
  out += text;
  return out;
}

std::string FixedField(double value, std::size_t width, int decimals, std::string_view separator) {
  // The box display writes the same fixed-point text; only its padding to 8
  // differs from the field's width.
  const std::string text = FormatBoxValue(decimals, value, separator);
  const std::size_t first = text.find_first_not_of(' ');
  return PadLeft(std::string_view(text).substr(first == std::string::npos ? 0 : first), width);
}

std::string_view YesWord(std::int32_t language) {
  if (language == 0) return "Yes";
  if (language == 1) return "Ja ";
  return "";
}

std::string_view NoWord(std::int32_t language) {
  if (language == 0) return "No ";
  if (language == 1) return "Nee";
  return "";
}

namespace {
constexpr std::string_view kIndent = "  ";

// Appends a field whose text is right-aligned in the columns up to `end`
// (counted in characters from the start of the line, the indent included).
// Where the text before it already reaches into the field, the figure keeps
// its right edge and gives up its own leading blanks, one blank always
// staying between the two.
void AppendRight(std::string& line, std::string_view value, std::size_t width, std::size_t end) {
  const std::size_t used = DisplayWidth(line);
  if (used + width <= end && DisplayWidth(value) <= width) {
    line.append(end - width - used, ' ');
    line += PadLeft(value, width);
    return;
  }
  const std::size_t first = value.find_first_not_of(' ');
  const std::string_view figure = first == std::string_view::npos ? std::string_view() : value.substr(first);
  const std::size_t shown = DisplayWidth(figure);
  const std::size_t start = shown <= end && end - shown > used ? end - shown : used + 1;
  line.append(start - used, ' ');
  line += figure;
}

// The caption padded to its column after the indent.
std::string Caption(std::string_view caption, std::size_t width) {
  return std::string(kIndent) + PadRight(caption, width);
}

constexpr std::size_t kIndentWidth = 2;

}  // namespace

std::string HeadingLine(std::string_view caption) { return std::string(kIndent) + std::string(caption); }

std::string ValueLine(std::string_view caption, std::string_view value) {
  std::string line = Caption(caption, 54);
  AppendRight(line, value, 12, kIndentWidth + 54 + 12);
  return line;
}

std::string TwoValueLine(std::string_view caption, std::string_view value1, std::string_view value2) {
  std::string line = Caption(caption, 42);
  AppendRight(line, value1, 12, kIndentWidth + 42 + 12);
  AppendRight(line, value2, 12, kIndentWidth + 42 + 24);
  return line;
}

std::string ThreeValueLine(std::string_view caption, std::string_view value1, std::string_view value2,
                           std::string_view value3) {
  std::string line = Caption(caption, 30);
  AppendRight(line, value1, 12, kIndentWidth + 30 + 12);
  AppendRight(line, value2, 12, kIndentWidth + 30 + 24);
  AppendRight(line, value3, 12, kIndentWidth + 30 + 36);
  return line;
}

std::string ChoiceLine(std::string_view caption, std::string_view choice) {
  return Caption(caption, 30) + PadRight(choice, 24);
}

std::string ChoiceValueLine(std::string_view caption, std::string_view choice, std::string_view value) {
  std::string line = Caption(caption, 30) + PadRight(choice, 24);
  AppendRight(line, value, 12, kIndentWidth + 30 + 24 + 12);
  return line;
}

std::string CheckLine(std::string_view caption, std::string_view word) {
  return Caption(caption, 40) + PadRight(word, 5);
}

std::string CheckValueLine(std::string_view caption, std::string_view word, std::string_view value) {
  std::string line = Caption(caption, 40) + PadRight(word, 5);
  AppendRight(line, value, 21, kIndentWidth + 40 + 5 + 21);
  return line;
}

std::string UnitLine(std::string_view caption) { return Caption(caption, 50); }

std::string SelectionLine(std::string_view caption, std::string_view button) {
  return "      " + PadRight(caption, 10) + ": " + PadRight(button, 20);
}

std::string HeatingRowLine(std::string_view caption, const std::array<double, 3>& values,
                           std::string_view separator) {
  std::string line = std::string(kIndent) + PadRight(CutToWidth(caption, kHeatingCaptionMax), 42);
  for (const double value : values) line += " " + FixedField(value, 7, 2, separator);
  return line;
}

std::string SolarRowLine(std::string_view caption, const std::array<double, 6>& values,
                         std::string_view separator) {
  constexpr int kDecimals[6] = {0, 2, 0, 2, 2, 3};
  std::string line = Caption(caption, 12);
  for (std::size_t i = 0; i < values.size(); ++i)
    AppendRight(line, FixedField(values[i], 8, kDecimals[i], separator), 9, kIndentWidth + 12 + 9 * (i + 1));
  return line;
}

std::string SolarHeadingRow(std::string_view title, const std::array<std::string, 6>& columns) {
  std::string line = std::string(kIndent) + PadLeft(title, 9) + "  ";
  for (const std::string& column : columns) line += PadLeft(column, 9);
  return line;
}

namespace {

// Length of the valid UTF-8 sequence at text[i], or 0 when none starts there.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no UTF-16 surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return length;
}

}  // namespace

std::string ReportText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, i);
    if (length == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD
      ++i;
    } else if (length == 1) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      out += (c < 0x20 && c != '\t') || c == 0x7F ? ' ' : text[i];
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

}  // namespace wendrel::report
