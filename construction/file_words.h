// Small helpers of the construction files and texts: trimming, numbers
// written and read with a decimal point whatever the regional settings,
// and "%1" arguments.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace wendrel::construction {

inline std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// A finite number with a decimal point; nothing for anything else.
inline std::optional<double> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The shortest text that reads back as the same number.
inline std::string FormatNumber(double value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// `value` with `decimals` decimals and `mark` as the decimal mark.
inline std::string Fixed(double value, int decimals, char mark = '.') {
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text = error == std::errc() ? std::string(buffer, end) : std::string("?");
  if (mark != '.')
    for (char& c : text)
      if (c == '.') c = mark;
  return text;
}

// `text` with the first `arg` replaced by `value`.
inline std::string ReplaceArg(std::string text, std::string_view arg, std::string_view value) {
  const std::size_t at = text.find(arg);
  if (at != std::string::npos) text.replace(at, arg.size(), value);
  return text;
}

}  // namespace wendrel::construction
