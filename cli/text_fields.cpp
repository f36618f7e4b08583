#include "cli/text_fields.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace wendrel::cli {

namespace {

// The text of printf's "%.3f" (to_chars with a precision is specified to
// write exactly that), cut to 63 characters as the 64-byte buffer these
// fields were first written into cut it.
constexpr std::size_t kMaxFixedLength = 63;

}  // namespace

void AppendFixed3(std::string& out, double value) {
  char buffer[400];  // "%.3f" of the largest double is 313 characters
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  std::string_view text(buffer, std::min<std::size_t>(static_cast<std::size_t>(result.ptr - buffer),
                                                      kMaxFixedLength));
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string_view::npos) text.remove_prefix(1);
  out += text;
}

std::string Fixed3(double value) {
  std::string text;
  AppendFixed3(text, value);
  return text;
}

std::string Signed(double change) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%+.3f", change);
  std::string text(buffer);
  if (text.find_first_not_of("+-0.") == std::string::npos) return "0.000";
  return text;
}

void AppendCsvField(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string CsvField(const std::string& text) {
  std::string field;
  AppendCsvField(field, text);
  return field;
}

}  // namespace wendrel::cli
