#include "settings/colours.h"

namespace wendrel::settings {

std::optional<Rgb> RgbOfColour(std::uint32_t colour) {
  if ((colour & 0xFF000000u) != 0) return std::nullopt;
  return Rgb{static_cast<std::uint8_t>(colour & 0xFFu), static_cast<std::uint8_t>((colour >> 8) & 0xFFu),
             static_cast<std::uint8_t>((colour >> 16) & 0xFFu)};
}

std::uint32_t ColourOfRgb(Rgb rgb) {
  return static_cast<std::uint32_t>(rgb.red) | (static_cast<std::uint32_t>(rgb.green) << 8) |
         (static_cast<std::uint32_t>(rgb.blue) << 16);
}

bool IsDark(Rgb background) {
  // Weights of the ITU-R BT.601 luma, in thousandths.
  const int luma = 299 * background.red + 587 * background.green + 114 * background.blue;
  return luma < 128 * 1000;
}

std::optional<std::uint32_t> ParseCustomColourEntry(std::string_view entry) {
  constexpr std::string_view kPrefix = "Color";
  if (!entry.starts_with(kPrefix)) return std::nullopt;
  entry.remove_prefix(kPrefix.size());
  if (entry.size() != 8 || entry[0] < 'A' || entry[0] > 'T' || entry[1] != '=') return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : entry.substr(2)) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) return std::nullopt;
    value = (value << 4) | static_cast<std::uint32_t>(digit);
  }
  return value;
}

std::array<std::uint32_t, kCustomColourEntries.size()> CustomColours() {
  std::array<std::uint32_t, kCustomColourEntries.size()> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colours[i] = ParseCustomColourEntry(kCustomColourEntries[i]).value_or(0);
  }
  return colours;
}

}  // namespace wendrel::settings
