// The readable sources of the guide pages and help pages (UTF-8 text with a
// little markup) turned into the rich-text document that is written as RTF
// beside the program:
//
//   # Title           page title: Arial 14 pt bold, a paragraph of its own
//   ## Heading        section heading: Arial 11 pt bold, a little space before
//   text lines        body paragraph, Arial 10 pt; lines that follow one
//                     another are joined with one blank
//   (empty line)      ends a paragraph, list item or code block
//   - item            bullet item: a paragraph "• " + text, indented; lines
//                     that follow continue it (indented by two blanks by
//                     habit); "  - item" (two or three blanks) is an item
//                     one level deeper
//   1. item           numbered item, the number kept as written, indented
//                     like a bullet; it starts a list only after an empty
//                     line, a heading or another item, or with the number 1,
//                     so a sentence that wraps before "2005. The" stays prose
//   ····code          (four blanks or a tab) a line in Courier New 10 pt
//                     kept exactly, one paragraph per line, wherever it stands
//   **bold**          bold run; may run over the lines of one paragraph
//   *italic*          italic run, likewise
//   \* \\             a literal "*" or "\"
//   {Lb0226}          a window text by reference, filled in by wendrel-pages
//                     before the markup is read, from the language file of
//                     the page's language (compe.lng for E_* and *e pages,
//                     compn.lng for N_* and *n pages): {Lb0226} a caption,
//                     {Cb0201[2]} a list item, {Lb0406.Hint} a hint,
//                     {mes65} a message; \{ is a literal "{". An unknown
//                     name stops the build like a markup error
//                     (language/page_references.h)
//
// Content is plain prose, so the rest is read leniently: "###" and deeper
// are headings, a "*" followed by a blank or standing between two digits
// ("2*3") is just an asterisk, a backslash before anything else is a
// backslash, and blanks at the ends of text lines do not count. Real errors,
// which would otherwise spoil the page without a word, are reported with
// their line: a ** or * that opens and is never closed within its
// paragraph, and bytes that are not UTF-8. The document is built all the same.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rtf/rtf_document.h"

namespace wendrel {

struct PageMarkupError {
  int line = 0;  // 1 for the first line of the source
  std::string message;
  bool operator==(const PageMarkupError&) const = default;
};

struct PageMarkupResult {
  rtf::Document document;
  std::vector<PageMarkupError> errors;
};

PageMarkupResult ParsePageMarkup(std::string_view source);

}  // namespace wendrel
