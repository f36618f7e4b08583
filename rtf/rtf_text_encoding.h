// Characters as the RTF reader and writer meet them: UTF-8 in the document
// model, single bytes in a Windows code page in the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace wendrel::rtf {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr int kDefaultCodePage = 1252;  // Western European, what RTF's \ansi means
// Not a real code page: the Symbol font (\fcharset2) draws its own glyphs.
constexpr int kSymbolCodePage = 42;

// Appends one code point as UTF-8; surrogates and values beyond U+10FFFF
// become U+FFFD.
void AppendUtf8(std::string& out, char32_t code_point);

// Decodes the UTF-8 sequence starting at text[pos] and moves pos past it. A
// byte that does not start a valid sequence (overlong, surrogate, cut short)
// gives U+FFFD and moves pos by one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// The length of the valid UTF-8 sequence at text[pos], or 0 when the bytes
// there are not one (an ASCII byte counts as a sequence of 1).
std::size_t ValidUtf8Length(std::string_view text, std::size_t pos);

// The character a byte stands for in a code page. Code page 1252 (and
// ISO 8859-1, 28591) is decoded in full; in any other code page only ASCII
// is known, and every byte from 0x80 up becomes U+FFFD, which shows the
// reader that a character was lost rather than printing a wrong one.
char32_t DecodeCodePageByte(int code_page, std::uint8_t byte);

// The code page that a font's \fcharset selects; 0 (ANSI) and 1 (default)
// give 0, meaning "the document's code page".
int CodePageOfCharset(int charset);

}  // namespace wendrel::rtf
