#include "rtf/rtf_writer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "rtf/rtf_text_encoding.h"

namespace wendrel::rtf {

namespace {

// The font family tells a word processor what to substitute for a font it
// does not have.
std::string_view FontFamily(std::string_view name) {
  constexpr std::string_view kSwiss[] = {"Arial", "Helvetica", "Calibri", "Verdana", "Tahoma",
                                         "Segoe UI", "Liberation Sans", "DejaVu Sans"};
  constexpr std::string_view kRoman[] = {"Times New Roman", "Times", "Georgia", "Cambria",
                                         "Liberation Serif", "DejaVu Serif"};
  constexpr std::string_view kModern[] = {"Courier New", "Courier", "Consolas", "Lucida Console",
                                          "Liberation Mono", "DejaVu Sans Mono"};
  const auto in = [name](const auto& names) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
  };
  if (in(kSwiss)) return "\\fswiss";
  if (in(kRoman)) return "\\froman";
  if (in(kModern)) return "\\fmodern";
  return "\\fnil";
}

void AppendUnicode(std::string& out, char32_t cp) {
  const auto write_unit = [&out](char32_t unit) {
    const int value = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
    out += "\\u";
    out += std::to_string(value);
    out += '?';
  };
  if (cp > 0xFFFF) {
    const char32_t offset = cp - 0x10000;
    write_unit(0xD800 + (offset >> 10));
    write_unit(0xDC00 + (offset & 0x3FF));
  } else {
    write_unit(cp);
  }
}

// Text as RTF. `in_font_table` leaves out what a font name can't hold.
void AppendEscaped(std::string& out, std::string_view text, bool in_font_table) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t cp = DecodeUtf8(text, pos);
    if (cp == U'\\' || cp == U'{' || cp == U'}') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (in_font_table && (cp == U';' || cp < 0x20)) {
      continue;
    } else if (cp == U'\t') {
      out += "\\tab ";
    } else if (cp == U'\n') {
      out += "\\line ";
    } else if (cp < 0x20 || cp == 0x7F) {
      continue;
    } else if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else {
      AppendUnicode(out, cp);
    }
  }
}

template <typename T>
std::size_t IndexOf(std::vector<T>& list, const T& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  if (found != list.end()) return static_cast<std::size_t>(found - list.begin());
  list.push_back(item);
  return list.size() - 1;
}

void AppendWord(std::string& out, std::string_view word, int value) {
  out += word;
  out += std::to_string(value);
}

void AppendParagraphFormat(std::string& out, const Paragraph& paragraph) {
  out += "\\pard";
  switch (paragraph.alignment) {
    case Alignment::kLeft:
      break;
    case Alignment::kCentre:
      out += "\\qc";
      break;
    case Alignment::kRight:
      out += "\\qr";
      break;
    case Alignment::kJustify:
      out += "\\qj";
      break;
  }
  if (paragraph.left_indent != 0) AppendWord(out, "\\li", paragraph.left_indent);
  if (paragraph.first_line_indent != 0) AppendWord(out, "\\fi", paragraph.first_line_indent);
  if (paragraph.space_before != 0) AppendWord(out, "\\sb", paragraph.space_before);
  if (paragraph.space_after != 0) AppendWord(out, "\\sa", paragraph.space_after);
}

}  // namespace

std::string WriteRtf(const Document& document) {
  // Font 0 is the first font used (the default font of the file); colour 0
  // is the automatic colour, so \cf appears only for a real colour.
  std::vector<std::string> fonts;
  std::vector<Colour> colours;
  for (const Paragraph& paragraph : document.paragraphs) {
    for (const Run& run : paragraph.runs) {
      IndexOf(fonts, run.format.font_name);
      if (run.format.colour) IndexOf(colours, *run.format.colour);
    }
  }
  if (fonts.empty()) fonts.push_back("Arial");

  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    out += "{\\f" + std::to_string(i);
    out += FontFamily(fonts[i]);
    out += "\\fcharset0 ";
    AppendEscaped(out, fonts[i], true);
    out += ";}";
  }
  out += "}\r\n{\\colortbl ;";
  for (const Colour& colour : colours) {
    AppendWord(out, "\\red", colour.red);
    AppendWord(out, "\\green", colour.green);
    AppendWord(out, "\\blue", colour.blue);
    out += ';';
  }
  out += "}\r\n{\\*\\generator Wendrel;}\\viewkind4\r\n";

  const std::size_t count = document.paragraphs.size();
  for (std::size_t p = 0; p < count; ++p) {
    const Paragraph& paragraph = document.paragraphs[p];
    AppendParagraphFormat(out, paragraph);
    for (const Run& run : paragraph.runs) {
      if (run.text.empty()) continue;
      const CharFormat& format = run.format;
      AppendWord(out, "\\plain\\f", static_cast<int>(IndexOf(fonts, format.font_name)));
      AppendWord(out, "\\fs", std::clamp(format.size, 1, kMaxFontSize));
      if (format.bold) out += "\\b";
      if (format.italic) out += "\\i";
      if (format.underline) out += "\\ul";
      if (format.strike_out) out += "\\strike";
      if (format.colour) AppendWord(out, "\\cf", static_cast<int>(IndexOf(colours, *format.colour) + 1));
      out += ' ';
      AppendEscaped(out, run.text, false);
    }
    const bool last = p + 1 == count;
    if (!last || PlainText(paragraph).empty()) out += "\\par";
    out += "\r\n";
  }
  out += "}\r\n";
  return out;
}

}  // namespace wendrel::rtf
