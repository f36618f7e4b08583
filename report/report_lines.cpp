#include "report/report_lines.h"

#include "worksheet/box_format.h"
#include "worksheet/worksheet.h"

namespace wendrel::report {

std::string PadRight(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

std::string PadLeft(std::string_view text, std::size_t width) {
  std::string out;
  if (text.size() < width) out.assign(width - text.size(), ' ');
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
}  // namespace

std::string HeadingLine(std::string_view caption) { return std::string(kIndent) + std::string(caption); }

std::string ValueLine(std::string_view caption, std::string_view value) {
  return std::string(kIndent) + PadRight(caption, 54) + PadLeft(value, 12);
}

std::string TwoValueLine(std::string_view caption, std::string_view value1, std::string_view value2) {
  return std::string(kIndent) + PadRight(caption, 42) + PadLeft(value1, 12) + PadLeft(value2, 12);
}

std::string ThreeValueLine(std::string_view caption, std::string_view value1, std::string_view value2,
                           std::string_view value3) {
  return std::string(kIndent) + PadRight(caption, 30) + PadLeft(value1, 12) + PadLeft(value2, 12) +
         PadLeft(value3, 12);
}

std::string ChoiceLine(std::string_view caption, std::string_view choice) {
  return std::string(kIndent) + PadRight(caption, 30) + PadRight(choice, 24);
}

std::string ChoiceValueLine(std::string_view caption, std::string_view choice, std::string_view value) {
  return std::string(kIndent) + PadRight(caption, 30) + PadRight(choice, 24) + PadLeft(value, 12);
}

std::string CheckLine(std::string_view caption, std::string_view word) {
  return std::string(kIndent) + PadRight(caption, 40) + PadRight(word, 5);
}

std::string CheckValueLine(std::string_view caption, std::string_view word, std::string_view value) {
  return std::string(kIndent) + PadRight(caption, 40) + PadRight(word, 5) + PadLeft(value, 21);
}

std::string UnitLine(std::string_view caption) { return std::string(kIndent) + PadRight(caption, 50); }

std::string SelectionLine(std::string_view caption, std::string_view button) {
  return "      " + PadRight(caption, 10) + ": " + PadRight(button, 20);
}

std::string HeatingRowLine(std::string_view caption, const std::array<double, 3>& values,
                           std::string_view separator) {
  std::string line = std::string(kIndent) + PadRight(CutUtf8(caption, kHeatingCaptionMax), 42);
  for (const double value : values) line += " " + FixedField(value, 7, 2, separator);
  return line;
}

std::string SolarRowLine(std::string_view caption, const std::array<double, 6>& values,
                         std::string_view separator) {
  constexpr int kDecimals[6] = {0, 2, 0, 2, 2, 3};
  std::string line = std::string(kIndent) + PadRight(caption, 12);
  for (std::size_t i = 0; i < values.size(); ++i) line += " " + FixedField(values[i], 8, kDecimals[i], separator);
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
