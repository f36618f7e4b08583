#include "cli/text_fields.h"

#include <cstdio>

namespace wendrel::cli {

std::string Fixed3(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string text(buffer);
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string Signed(double change) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%+.3f", change);
  std::string text(buffer);
  if (text.find_first_not_of("+-0.") == std::string::npos) return "0.000";
  return text;
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace wendrel::cli
