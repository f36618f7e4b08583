// The rich-text document that the guide pages and the help pages hold, as
// the RTF reader gives it and the RTF writer takes it. Plain data, no Qt:
// the window turns it into a QTextDocument and back.
//
//   Document  = paragraphs, top to bottom
//   Paragraph = alignment, indents and spacing (in twips, 1/1440 inch) and
//               runs, left to right
//   Run       = UTF-8 text in one CharFormat
//
// Inside a run's text, '\t' is a tab and '\n' a line break within the
// paragraph (RTF \tab and \line; a QTextDocument wants U+2028 for the
// latter). No other control character appears. A paragraph break is the end
// of a Paragraph, never a character.
//
// A document is "normalised" when no run is empty and no two neighbouring
// runs of a paragraph have the same format. The reader always gives a
// normalised document, and writing a normalised document and reading it back
// gives the same document again.
//
// In Qt's terms: a Paragraph is a QTextBlock with a QTextBlockFormat
// (alignment; indents and margins are twips / 15 pixels at 96 dpi, as
// setLeftMargin, setTextIndent, setTopMargin, setBottomMargin), a Run a
// QTextCharFormat (setFontFamilies({font_name}) unless empty,
// setFontPointSize(size / 2.0), setFontWeight(Bold), setFontItalic,
// setFontUnderline, setFontStrikeOut, setForeground only when a colour is
// given).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wendrel::rtf {

// Font sizes in half points, as RTF's \fs counts them: 20 is 10 pt.
constexpr int kDefaultFontSize = 24;  // 12 pt, what RTF assumes without \fs
constexpr int kMaxFontSize = 3276;    // 1638 pt, the largest a word processor takes
// Indents and spacing are kept within 22 inches, the widest page there is.
constexpr int kMaxTwips = 31680;

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Colour&) const = default;
};

struct CharFormat {
  // The font's family name ("Arial"); empty when the file names none, and
  // the viewer then uses its own default font.
  std::string font_name;
  int size = kDefaultFontSize;  // half points, 1 to kMaxFontSize
  bool bold = false;
  bool italic = false;
  bool underline = false;  // any kind of underline (single, double, dotted ...)
  bool strike_out = false;
  // No colour means the automatic text colour (normally black, but the
  // viewer's own text colour wins).
  std::optional<Colour> colour;
  bool operator==(const CharFormat&) const = default;
};

struct Run {
  CharFormat format;
  std::string text;  // UTF-8
  bool operator==(const Run&) const = default;
};

enum class Alignment { kLeft, kCentre, kRight, kJustify };

struct Paragraph {
  Alignment alignment = Alignment::kLeft;
  // All in twips; each within -kMaxTwips to kMaxTwips.
  int left_indent = 0;
  int first_line_indent = 0;  // relative to left_indent; negative for a hanging indent
  int space_before = 0;
  int space_after = 0;
  std::vector<Run> runs;
  bool operator==(const Paragraph&) const = default;
};

struct Document {
  std::vector<Paragraph> paragraphs;
  bool operator==(const Document&) const = default;
};

// Drops empty runs and joins neighbouring runs of the same format.
void Normalise(Paragraph& paragraph);
void Normalise(Document& document);

// The text of a paragraph without its formatting.
std::string PlainText(const Paragraph& paragraph);

}  // namespace wendrel::rtf
