// Writes the document model as standard RTF 1.x that word processors open:
//
//   {\rtf1\ansi\ansicpg1252\deff0\uc1{\fonttbl...}{\colortbl;...}
//   \pard\qc\sa120\plain\f0\fs28\b Title\par
//   ...}
//
// Every paragraph starts with \pard and its alignment, indents and spacing;
// every run with \plain and its font, size, styles and colour, so nothing
// depends on what came before. Text outside printable ASCII is written as
// \uN? (N a signed 16-bit number, characters beyond U+FFFF as a surrogate
// pair), tabs as \tab and line breaks as \line. The last paragraph has no
// \par unless it is empty, so reading the file back gives the same
// paragraphs.
#pragma once

#include <string>

#include "rtf/rtf_document.h"

namespace wendrel::rtf {

// Font names can't hold ";" in RTF (it ends a font table entry); it is left
// out of a name, as are control characters. Invalid UTF-8 in a run becomes
// U+FFFD.
std::string WriteRtf(const Document& document);

}  // namespace wendrel::rtf
