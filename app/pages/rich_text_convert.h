// The rich-text document of a guide or help page (plain data, read from and
// written to RTF) put into Qt's QTextDocument for a memo to show and edit,
// and taken back out of it for saving.
//
// A page that goes in comes back out the same, for every formatting the
// model holds: fonts, sizes, bold, italic, underline, strike-out, colours,
// alignment, indents and spacing, tabs and line breaks. What a user adds in
// the memo that the model has no words for is folded into what it has: an
// indent level counts as left indent, a list item gets its bullet or number
// as text, pictures are left out.
#pragma once

#include "rtf/rtf_document.h"

class QTextDocument;

namespace wendrel::app {

// Replaces the whole content of `document` with `page`. The undo history
// starts afresh, so Undo never takes the memo back to the previous page.
// Tab stops are put every half inch, as word processors have them.
void FillTextDocument(const rtf::Document& page, QTextDocument& document);

// The content of `document` as a normalised page. An empty document gives a
// page without paragraphs. Text without a font size of its own (typed where
// the memo had none) takes the size of the document's default font.
rtf::Document ToRtfDocument(const QTextDocument& document);

}  // namespace wendrel::app
