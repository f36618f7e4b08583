// Reads RTF as word processors write it into the plain document model.
//
// What is read: the font table (\fonttbl, with \fcharset and \cpg), the
// colour table (\colortbl), character formatting (\b \i \ul and its kinds,
// \ulnone, \strike, \fs, \f, \cf, \plain, hidden text \v is left out),
// paragraphs (\par, \pard, \ql \qc \qr \qj, \li \fi \sb \sa), \line, \tab,
// \'hh in the document's code page (\ansicpg, cp1252 when none is given) or
// the font's, \uN with \ucN fallback characters, \{ \} \\ and the named
// characters (\bullet, \emdash, \lquote ...). List numbers written for
// readers without list support (\pntext, \listtext) and the shown result of
// a field (\fldrslt) are read as text; table cells are separated by tabs and
// each table row is a paragraph.
//
// What is read past without harm: unknown control words, {\*...}
// destinations, pictures, objects, the style sheet, document information,
// headers, footers, footnotes and the other non-text destinations, and
// binary data (\binN).
//
// Hostile input: the reader never recurses (group states live on an explicit
// stack; groups nested deeper than kMaxGroupDepth are read past, their text
// left out), clamps numbers after control words, takes time in proportion to
// the input's length, and reads damaged files as far as they make sense.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rtf/rtf_document.h"

namespace wendrel::rtf {

constexpr std::size_t kMaxGroupDepth = 1000;

struct ReadResult {
  Document document;
  // The input starts with "{\rtf" (after blanks or a UTF-8 byte order mark).
  // Anything else is not read at all: the document stays empty.
  bool is_rtf = false;
  // The damage met on the way, in words, one line per kind (unbalanced
  // braces, binary data cut short, groups nested too deep). What could be
  // read is in the document all the same.
  std::vector<std::string> problems;
};

ReadResult ReadRtf(std::string_view rtf);

}  // namespace wendrel::rtf
