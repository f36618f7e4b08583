// Whole numbers in text (language-file indexes, font sizes, layout numbers):
// one reader for every plain parser. Each caller decides what may stand
// around the number and which values it accepts.
#pragma once

#include <optional>
#include <string_view>

namespace wendrel {

// Magnitude at which ParseWholeNumber stops counting: far beyond any index,
// size or tag, and far from overflowing.
inline constexpr long long kWholeNumberLimit = 1'000'000'000'000'000LL;

// An optional sign ('+' or '-') and at least one decimal digit, nothing else:
// no blanks, no separators. A number of more than 15 digits comes back as
// +-kWholeNumberLimit, which no caller's range admits, so it never wraps.
constexpr std::optional<long long> ParseWholeNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value < kWholeNumberLimit / 10 ? value * 10 + (c - '0') : kWholeNumberLimit;
  }
  return negative ? -value : value;
}

}  // namespace wendrel
