// A document in one line, so a table of cases can say what it expects:
// paragraphs are separated by " | "; a paragraph starts with what differs
// from the defaults ("<c> li720 fi-360 sb120 sa60 "), then each run is
// "[attributes]text" with the attributes that differ from a plain run
// (font name, "fs20", "b", "i", "u", "s", "#rrggbb"). A tab shows as "\t",
// a line break as "\n".
#pragma once

#include <cstdio>
#include <string>

#include "rtf/rtf_document.h"

namespace wendrel::test {

inline std::string Describe(const rtf::CharFormat& format) {
  std::string out;
  const auto add = [&out](const std::string& part) {
    if (!out.empty()) out += ' ';
    out += part;
  };
  if (!format.font_name.empty()) add(format.font_name);
  if (format.size != rtf::kDefaultFontSize) add("fs" + std::to_string(format.size));
  if (format.bold) add("b");
  if (format.italic) add("i");
  if (format.underline) add("u");
  if (format.strike_out) add("s");
  if (format.colour) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", format.colour->red, format.colour->green,
                  format.colour->blue);
    add(hex);
  }
  return out;
}

inline std::string Describe(const rtf::Paragraph& paragraph) {
  std::string out;
  switch (paragraph.alignment) {
    case rtf::Alignment::kLeft:
      break;
    case rtf::Alignment::kCentre:
      out += "<c> ";
      break;
    case rtf::Alignment::kRight:
      out += "<r> ";
      break;
    case rtf::Alignment::kJustify:
      out += "<j> ";
      break;
  }
  if (paragraph.left_indent != 0) out += "li" + std::to_string(paragraph.left_indent) + " ";
  if (paragraph.first_line_indent != 0) out += "fi" + std::to_string(paragraph.first_line_indent) + " ";
  if (paragraph.space_before != 0) out += "sb" + std::to_string(paragraph.space_before) + " ";
  if (paragraph.space_after != 0) out += "sa" + std::to_string(paragraph.space_after) + " ";
  for (const rtf::Run& run : paragraph.runs) {
    out += "[" + Describe(run.format) + "]";
    for (char c : run.text) {
      if (c == '\t') {
        out += "\\t";
      } else if (c == '\n') {
        out += "\\n";
      } else {
        out += c;
      }
    }
  }
  return out;
}

inline std::string Describe(const rtf::Document& document) {
  std::string out;
  for (std::size_t i = 0; i < document.paragraphs.size(); ++i) {
    if (i > 0) out += " | ";
    out += Describe(document.paragraphs[i]);
  }
  return out;
}

}  // namespace wendrel::test
