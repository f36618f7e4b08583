#include "rtf/rtf_text_encoding.h"

#include <array>

namespace wendrel::rtf {

namespace {

// Bytes 0x80 to 0x9F of code page 1252; the five bytes it leaves undefined
// give U+FFFD. From 0xA0 up the code page is ISO 8859-1.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,  // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,  // 98
};

struct CharsetCodePage {
  int charset;
  int code_page;
};

constexpr CharsetCodePage kCharsetCodePages[] = {
    {2, kSymbolCodePage}, {77, 10000}, {128, 932},  {129, 949},  {130, 1361},
    {134, 936},           {136, 950},  {161, 1253}, {162, 1254}, {163, 1258},
    {177, 1255},          {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},
    {238, 1250},          {254, 437},  {255, 850},
};

constexpr char32_t kBullet = 0x2022;
constexpr std::uint8_t kSymbolBullet = 0xB7;

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacementCharacter;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t ValidUtf8Length(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[pos + i]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i) & 0x3F);
  }
  if ((length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000)) return 0;  // overlong
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
  return length;
}

char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  const std::size_t length = ValidUtf8Length(text, pos);
  if (length == 0) {
    ++pos;
    return kReplacementCharacter;
  }
  const auto lead = static_cast<std::uint8_t>(text[pos]);
  char32_t cp = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
  for (std::size_t i = 1; i < length; ++i) {
    cp = (cp << 6) | (static_cast<std::uint8_t>(text[pos + i]) & 0x3F);
  }
  pos += length;
  return cp;
}

char32_t DecodeCodePageByte(int code_page, std::uint8_t byte) {
  if (byte < 0x80) return byte;
  switch (code_page) {
    case 1252:
      return byte < 0xA0 ? kCp1252High[byte - 0x80] : char32_t{byte};
    case 28591:
      return byte;
    case kSymbolCodePage:
      // Word processors write list bullets in the Symbol font; the rest of
      // that font has no sure Unicode meaning.
      return byte == kSymbolBullet ? kBullet : kReplacementCharacter;
    default:
      return kReplacementCharacter;
  }
}

int CodePageOfCharset(int charset) {
  for (const CharsetCodePage& entry : kCharsetCodePages) {
    if (entry.charset == charset) return entry.code_page;
  }
  return 0;
}

}  // namespace wendrel::rtf
