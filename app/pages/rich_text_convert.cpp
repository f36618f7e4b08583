/*
 * Converts between the rtf model of a page and a QTextDocument. FillTextDocument turns each
 * paragraph into a block through BlockFormat, and each run into text through CharFormat and
 * MemoText. ToRtfDocument turns each block back into a paragraph through ModelParagraph, which
 * reads alignment, indents and spacing back with FromQt and ToTwips and reads run formats with
 * ModelFormat. Lengths go between twips and pixels at 15 twips per pixel, and font sizes between
 * half-points and points.
 */
#include "app/pages/rich_text_convert.h"

#include <QBrush>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "app/widgets/ui_text.h"

namespace wendrel::app {

namespace {

// RTF measures in twips, 1/1440 inch; the memo in pixels at 96 per inch.
constexpr double kTwipsPerPixel = 15.0;
// A word processor's default tab stop, half an inch.
constexpr double kTabStopPixels = 720 / kTwipsPerPixel;

// Example: 300 twips gives 20 pixels.
double ToPixels(int twips) { return twips / kTwipsPerPixel; }

// Rounded to the nearest twip and clamped to ±rtf::kMaxTwips, so a huge margin cannot overflow the
// int; 20.4 px gives 306 twips.
int ToTwips(double pixels) {
  const long twips = std::lround(pixels * kTwipsPerPixel);
  return static_cast<int>(std::clamp<long>(twips, -rtf::kMaxTwips, rtf::kMaxTwips));
}

Qt::Alignment ToQt(rtf::Alignment alignment) {
  switch (alignment) {
    case rtf::Alignment::kCentre: return Qt::AlignHCenter;
    case rtf::Alignment::kRight: return Qt::AlignRight;
    case rtf::Alignment::kJustify: return Qt::AlignJustify;
    // kLeft breaks out to the shared AlignLeft return below.
    case rtf::Alignment::kLeft: break;
  }
  return Qt::AlignLeft;
}

rtf::Alignment FromQt(Qt::Alignment alignment) {
  // Only the horizontal bits count. Justify and centre are tested first; leading, absolute-left or
  // no alignment gives kLeft.
  const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
  if (horizontal & Qt::AlignJustify) return rtf::Alignment::kJustify;
  if (horizontal & Qt::AlignHCenter) return rtf::Alignment::kCentre;
  if (horizontal & (Qt::AlignRight | Qt::AlignTrailing)) return rtf::Alignment::kRight;
  return rtf::Alignment::kLeft;
}

QTextBlockFormat BlockFormat(const rtf::Paragraph& paragraph) {
  QTextBlockFormat format;
  format.setAlignment(ToQt(paragraph.alignment));
  format.setLeftMargin(ToPixels(paragraph.left_indent));
  format.setTextIndent(ToPixels(paragraph.first_line_indent));
  format.setTopMargin(ToPixels(paragraph.space_before));
  format.setBottomMargin(ToPixels(paragraph.space_after));
  return format;
}

QTextCharFormat CharFormat(const rtf::CharFormat& from) {
  QTextCharFormat format;
  if (!from.font_name.empty()) {
    format.setFontFamilies(QStringList{FromUtf8(from.font_name)});
  }
  // The model holds half-points, so 24 gives 12 points.
  format.setFontPointSize(from.size / 2.0);
  // Only two weights are written; when read back, any weight above Medium counts as bold.
  format.setFontWeight(from.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(from.italic);
  format.setFontUnderline(from.underline);
  format.setFontStrikeOut(from.strike_out);
  // With no colour in the model the foreground stays unset, and the text takes the memo's default
  // colour.
  if (from.colour) {
    format.setForeground(QColor(from.colour->red, from.colour->green, from.colour->blue));
  }
  return format;
}

// A run's text for the memo: a line break within the paragraph is U+2028
// there (a '\n' would start a new paragraph).
QString MemoText(const std::string& text) {
  QString memo = FromUtf8(text);
  memo.replace(QChar('\n'), QChar(QChar::LineSeparator));
  return memo;
}

// Reads the families list first, then the single FontFamily property; gives an empty name when
// neither is there.
std::string FontName(const QTextCharFormat& format) {
  const QStringList families = format.fontFamilies().toStringList();
  if (!families.isEmpty() && !families.front().isEmpty()) return families.front().toStdString();
  if (format.hasProperty(QTextFormat::FontFamily)) {
    return format.stringProperty(QTextFormat::FontFamily).toStdString();
  }
  return {};
}

int HalfPoints(const QTextCharFormat& format, const QFont& fallback) {
  double points = 0;
  if (format.hasProperty(QTextFormat::FontPointSize)) {
    points = format.fontPointSize();
  } else if (format.hasProperty(QTextFormat::FontPixelSize)) {
    points = format.intProperty(QTextFormat::FontPixelSize) * 0.75;
  } else if (fallback.pointSizeF() > 0) {
    points = fallback.pointSizeF();
  } else if (fallback.pixelSize() > 0) {
    points = fallback.pixelSize() * 0.75;
  }
  if (!(points > 0)) return rtf::kDefaultFontSize;
  const long half = std::lround(points * 2);
  return static_cast<int>(std::clamp<long>(half, 1, rtf::kMaxFontSize));
}

rtf::CharFormat ModelFormat(const QTextCharFormat& format, const QFont& fallback) {
  rtf::CharFormat to;
  to.font_name = FontName(format);
  to.size = HalfPoints(format, fallback);
  to.bold = format.fontWeight() > QFont::Medium;
  to.italic = format.fontItalic();
  // Either the plain underline flag or any other underline style, such as a wave, counts as
  // underline.
  to.underline = format.fontUnderline() || format.underlineStyle() != QTextCharFormat::NoUnderline;
  to.strike_out = format.fontStrikeOut();
  // A colour is kept only when the fragment has a brush of its own, so the default text colour is
  // not saved as an explicit colour.
  if (format.hasProperty(QTextFormat::ForegroundBrush) &&
      format.foreground().style() != Qt::NoBrush) {
    const QColor colour = format.foreground().color().toRgb();
    to.colour = rtf::Colour{static_cast<std::uint8_t>(colour.red()),
                            static_cast<std::uint8_t>(colour.green()),
                            static_cast<std::uint8_t>(colour.blue())};
  }
  return to;
}

// Memo text as run text: U+2028 back to '\n', paragraph separators (which a
// fragment only holds when pasted oddly) as line breaks too, the object
// placeholder of a picture and other control characters left out.
std::string ModelText(const QString& memo) {
  QString text;
  text.reserve(memo.size());
  for (const QChar c : memo) {
    // Both separators and '\n' become '\n', the model's line break inside a paragraph.
    if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == QChar('\n')) {
      text += QChar('\n');
    } else if (c == QChar('\t') ||
               (c >= QChar(0x20) && c != QChar(0x7F) && c != QChar::ObjectReplacementCharacter)) {
      text += c;
    }
  }
  return text.toStdString();
}

rtf::Paragraph ModelParagraph(const QTextBlock& block, const QTextDocument& document) {
  const QTextBlockFormat format = block.blockFormat();
  rtf::Paragraph paragraph;
  paragraph.alignment = FromQt(format.alignment());
  // Indent levels count document.indentWidth() each on top of the margin: a 10 px margin plus one
  // level at 40 px gives 50 px, which is 750 twips.
  paragraph.left_indent = ToTwips(format.leftMargin() + format.indent() * document.indentWidth());
  paragraph.first_line_indent = ToTwips(format.textIndent());
  paragraph.space_before = ToTwips(format.topMargin());
  paragraph.space_after = ToTwips(format.bottomMargin());

  const QFont fallback = document.defaultFont();
  if (const QTextList* list = block.textList()) {
    // The memo draws a list item's bullet or number itself; the page holds
    // it as text, as the guide's own lists do.
    const QString marker = list->itemText(block);
    rtf::Run run;
    run.format = ModelFormat(block.charFormat(), fallback);
    // The list's own marker, such as "1.", or a bullet when it has none, then a space before the
    // item's text.
    run.text = (marker.isEmpty() ? QStringLiteral("\u2022") : marker).toStdString() + " ";
    paragraph.runs.push_back(std::move(run));
    // A list item's indent level comes from the list's format, in place of the block's own level.
    paragraph.left_indent = ToTwips(format.leftMargin() + list->format().indent() * document.indentWidth());
  }
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (!fragment.isValid()) continue;
    rtf::Run run;
    run.format = ModelFormat(fragment.charFormat(), fallback);
    run.text = ModelText(fragment.text());
    paragraph.runs.push_back(std::move(run));
  }
  rtf::Normalise(paragraph);
  return paragraph;
}

}  // namespace

void FillTextDocument(const rtf::Document& page, QTextDocument& document) {
  // Turning undo off clears the history, and turning it back on only after the fill keeps the fill
  // itself off the undo stack.
  document.setUndoRedoEnabled(false);
  document.clear();
  QTextOption option = document.defaultTextOption();
  option.setTabStopDistance(kTabStopPixels);
  document.setDefaultTextOption(option);

  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  bool first = true;
  for (const rtf::Paragraph& paragraph : page.paragraphs) {
    const QTextBlockFormat block_format = BlockFormat(paragraph);
    // The paragraph's first format also marks the block, so that text typed
    // into an empty paragraph looks like its neighbours.
    const QTextCharFormat block_chars =
        paragraph.runs.empty() ? QTextCharFormat() : CharFormat(paragraph.runs.front().format);
    // A cleared document already holds one empty block. The first paragraph takes that block over,
    // because inserting a new one would leave an empty block at the top.
    if (first) {
      cursor.setBlockFormat(block_format);
      cursor.setBlockCharFormat(block_chars);
      first = false;
    } else {
      cursor.insertBlock(block_format, block_chars);
    }
    for (const rtf::Run& run : paragraph.runs) {
      // Runs with no text add nothing; the first run's format is already on the block.
      if (!run.text.empty()) cursor.insertText(MemoText(run.text), CharFormat(run.format));
    }
  }
  cursor.endEditBlock();
  // The freshly filled page does not count as an unsaved change.
  document.setModified(false);
  document.setUndoRedoEnabled(true);
}

rtf::Document ToRtfDocument(const QTextDocument& document) {
  rtf::Document page;
  // A document with one empty block gives no paragraphs only when that block models as the empty
  // paragraph; an empty list item or an indented empty line still gives one.
  if (document.isEmpty() && document.blockCount() <= 1) {
    const QTextBlock only = document.begin();
    if (!only.isValid() || ModelParagraph(only, document) == rtf::Paragraph{}) return page;
  }
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    page.paragraphs.push_back(ModelParagraph(block, document));
  }
  return page;
}

}  // namespace wendrel::app
