// The page model put into a QTextDocument and taken back out: every
// formatting the model holds comes back unchanged, and what a user makes in
// the memo is folded into the model sensibly.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <string>
#include <vector>

#include "app/pages/rich_text_convert.h"

namespace wendrel::app {
namespace {

using rtf::Alignment;
using rtf::CharFormat;
using rtf::Colour;
using rtf::Document;
using rtf::Paragraph;
using rtf::Run;

// Sizes are in half points: Arial(20) is 10 pt, and Arial(28) is 14 pt, as the 14.0 check further
// down shows.
CharFormat Arial(int half_points) {
  CharFormat format;
  format.font_name = "Arial";
  format.size = half_points;
  return format;
}

// One run holding all of the text, in 10 pt Arial unless another format is given.
Paragraph Plain(const std::string& text, CharFormat format = Arial(20)) {
  Paragraph paragraph;
  paragraph.runs.push_back({format, text});
  return paragraph;
}

struct RoundTripCase {
  const char* name;
  Document page;
};

std::vector<RoundTripCase> RoundTripCases() {
  std::vector<RoundTripCase> cases;
  // Adds one named case; the name also becomes the test instance's name.
  const auto one = [&cases](const char* name, std::vector<Paragraph> paragraphs) {
    cases.push_back({name, Document{std::move(paragraphs)}});
  };
  // Starts from 10 pt Arial and applies a single change, so each case differs from plain text in
  // one way.
  const auto styled = [](auto change) {
    CharFormat format = Arial(20);
    change(format);
    return format;
  };

  one("Empty", {});
  one("PlainParagraph", {Plain("Total floor area")});
  // A default CharFormat has no font name, and that absence must also survive the round trip.
  one("FontWithoutName", {Plain("viewer's own font", CharFormat{})});
  one("OtherFonts", {Plain("Courier", styled([](CharFormat& f) { f.font_name = "Courier New"; })),
                     Plain("Times", styled([](CharFormat& f) { f.font_name = "Times New Roman"; }))});
  // The sizes run from 1 half point and an odd 21 (10.5 pt) up to the largest size the model
  // allows.
  one("Sizes", {Plain("tiny", Arial(1)), Plain("odd half point", Arial(21)), Plain("title", Arial(28)),
                Plain("huge", Arial(rtf::kMaxFontSize))});
  one("Bold", {Plain("bold", styled([](CharFormat& f) { f.bold = true; }))});
  one("Italic", {Plain("italic", styled([](CharFormat& f) { f.italic = true; }))});
  one("Underline", {Plain("underline", styled([](CharFormat& f) { f.underline = true; }))});
  one("StrikeOut", {Plain("strike", styled([](CharFormat& f) { f.strike_out = true; }))});
  one("AllStyles", {Plain("all", styled([](CharFormat& f) {
                      f.bold = f.italic = f.underline = f.strike_out = true;
                    }))});
  // Black is given explicitly so that it comes back as a set colour and not as no colour.
  one("Colours", {Plain("red", styled([](CharFormat& f) { f.colour = Colour{255, 0, 0}; })),
                  Plain("explicit black", styled([](CharFormat& f) { f.colour = Colour{0, 0, 0}; })),
                  Plain("odd", styled([](CharFormat& f) { f.colour = Colour{1, 128, 254}; }))});
  {
    Paragraph mixed;
    mixed.runs = {{Arial(20), "The "},
                  {styled([](CharFormat& f) { f.bold = true; }), "U-value"},
                  {Arial(20), " of a "},
                  {styled([](CharFormat& f) { f.italic = true; f.colour = Colour{0, 0, 128}; }), "window"},
                  {Arial(20), "."}};
    one("RunsInOneParagraph", {mixed});
  }
  {
    std::vector<Paragraph> aligned;
    for (Alignment a : {Alignment::kLeft, Alignment::kCentre, Alignment::kRight, Alignment::kJustify}) {
      aligned.push_back(Plain("aligned"));
      aligned.back().alignment = a;
    }
    one("Alignments", aligned);
  }
  {
    Paragraph indented = Plain("\u2022 bullet item");
    // Indents and spacing are in twips. A negative first-line indent hangs the first line left of
    // the paragraph's left indent.
    indented.left_indent = 360;
    indented.first_line_indent = -180;
    indented.space_before = 120;
    indented.space_after = 60;
    Paragraph far = Plain("far");
    far.left_indent = rtf::kMaxTwips;
    far.first_line_indent = -rtf::kMaxTwips;
    Paragraph odd = Plain("odd twips");
    odd.left_indent = 7;  // not a whole number of pixels
    odd.space_after = 1;
    one("IndentsAndSpacing", {indented, far, odd});
  }
  // A "\n" inside a paragraph is a line break, not a new paragraph. The last case is a paragraph
  // that holds only a line break.
  one("TabsAndLineBreaks", {Plain("Box\t(1)\tm\u00b2"), Plain("first line\nsecond line\n"),
                            Plain("\ttab first"), Plain("\n")});
  {
    Paragraph empty;
    empty.alignment = Alignment::kCentre;
    // One empty paragraph has the default format and one is centred, so an empty paragraph's
    // alignment must survive too.
    one("EmptyParagraphs", {Plain("before"), Paragraph{}, empty, Plain("after")});
  }
  // Includes a character outside the BMP, which QString holds as a surrogate pair.
  one("Unicode", {Plain("U-waarde \u2264 0,35 W/m\u00b2K \u2013 CO\u2082 \u20ac \U0001F321")});
  return cases;
}

class RichTextRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RichTextRoundTrip, ModelThroughTextDocumentComesBackUnchanged) {
  QTextDocument document;
  FillTextDocument(GetParam().page, document);
  // The whole model is compared, so any change to text, runs, formats or paragraph settings fails.
  EXPECT_EQ(ToRtfDocument(document), GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(EveryFormatting, RichTextRoundTrip, ::testing::ValuesIn(RoundTripCases()),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(RichTextConvert, TextDocumentShowsTheModelsFormatting) {
  CharFormat heading = Arial(28);
  heading.bold = true;
  heading.colour = Colour{0, 0, 255};
  Paragraph title = Plain("Heat losses", heading);
  title.alignment = Alignment::kCentre;
  title.left_indent = 300;
  Document page{{title, Plain("one\ntwo\tthree")}};

  QTextDocument document;
  FillTextDocument(page, document);

  ASSERT_EQ(document.blockCount(), 2);
  const QTextBlock first = document.begin();
  EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // 300 twips become 20 pixels, at 15 twips per pixel.
  EXPECT_DOUBLE_EQ(first.blockFormat().leftMargin(), 20.0);
  const QTextCharFormat chars = first.begin().fragment().charFormat();
  EXPECT_EQ(chars.fontFamilies().toStringList(), QStringList{"Arial"});
  EXPECT_DOUBLE_EQ(chars.fontPointSize(), 14.0);
  EXPECT_EQ(chars.fontWeight(), QFont::Bold);
  EXPECT_EQ(chars.foreground().color(), QColor(0, 0, 255));
  // A line break stays inside the paragraph; the tab is a tab.
  EXPECT_EQ(first.next().text(), QString("one") + QChar(QChar::LineSeparator) + "two\tthree");
  // Tab stops are set to 48 on the document as a whole.
  EXPECT_DOUBLE_EQ(document.defaultTextOption().tabStopDistance(), 48.0);
  // Filling leaves no undo step, so the user cannot undo back to an empty memo.
  EXPECT_FALSE(document.isUndoAvailable());
}

TEST(RichTextConvert, FillingReplacesThePreviousPage) {
  QTextDocument document;
  FillTextDocument(Document{{Plain("old page"), Plain("second")}}, document);
  FillTextDocument(Document{{Plain("new page")}}, document);
  // The second fill replaces all of the first one's blocks instead of adding to them.
  EXPECT_EQ(document.toPlainText(), "new page");
  EXPECT_FALSE(document.isUndoAvailable());
}

TEST(RichTextConvert, TypedTextWithoutFormatTakesTheDocumentsDefaultFont) {
  QTextDocument document;
  document.setDefaultFont(QFont("Arial", 11));
  QTextCursor(&document).insertText("typed\tby hand");

  const Document page = ToRtfDocument(document);
  ASSERT_EQ(page.paragraphs.size(), 1u);
  ASSERT_EQ(page.paragraphs[0].runs.size(), 1u);
  EXPECT_EQ(page.paragraphs[0].runs[0].text, "typed\tby hand");
  // With no size of its own, the text takes the default 11 pt font, stored as 22 half points; no
  // colour is set.
  EXPECT_EQ(page.paragraphs[0].runs[0].format.size, 22);
  EXPECT_FALSE(page.paragraphs[0].runs[0].format.colour.has_value());
}

TEST(RichTextConvert, MemoOnlyFormattingIsFoldedIntoTheModel) {
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextBlockFormat level;
  // An indent level of 2 is stored as 2 × indentWidth pixels, at 15 twips per pixel.
  level.setIndent(2);
  cursor.setBlockFormat(level);
  cursor.insertText("indent level");
  // A list's numbers become plain text in the model: "1. " and "2. " are put before each item's
  // own text.
  cursor.insertList(QTextListFormat::ListDecimal);
  cursor.insertText("numbered");
  cursor.insertBlock();
  cursor.insertText("second");
  // A block with an empty format ends the list, so "picture" is not numbered.
  cursor.insertBlock(QTextBlockFormat());
  // The object replacement character is dropped, joining the text on both sides.
  cursor.insertText(QString("picture") + QChar(QChar::ObjectReplacementCharacter) + "gone");

  const Document page = ToRtfDocument(document);
  ASSERT_EQ(page.paragraphs.size(), 4u);
  EXPECT_EQ(page.paragraphs[0].left_indent, static_cast<int>(2 * document.indentWidth() * 15));
  EXPECT_EQ(rtf::PlainText(page.paragraphs[1]), "1. numbered");
  EXPECT_EQ(rtf::PlainText(page.paragraphs[2]), "2. second");
  EXPECT_GT(page.paragraphs[1].left_indent, 0);
  EXPECT_EQ(rtf::PlainText(page.paragraphs[3]), "picturegone");
}

TEST(RichTextConvert, FontSizeInPixelsBecomesPoints) {
  QTextDocument document;
  QTextCharFormat format;
  format.setProperty(QTextFormat::FontPixelSize, 16);
  QTextCursor(&document).insertText("pixels", format);
  const Document page = ToRtfDocument(document);
  ASSERT_EQ(page.paragraphs.size(), 1u);
  // 16 px is 12 pt at 0.75 pt per pixel, stored as 24 half points.
  EXPECT_EQ(page.paragraphs[0].runs[0].format.size, 24);
}

}  // namespace
}  // namespace wendrel::app
