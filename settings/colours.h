// Colours as the worksheet keeps them: 32-bit values $00BBGGRR (red in the
// low byte), the form the data file stores in Opts[80] to Opts[88] and the
// font file writes after "$".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace wendrel::settings {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

// The red, green and blue of a plain colour ($00BBGGRR). The system colour
// codes and "none"/"default" (any value with a high byte) name no fixed RGB;
// they give nothing and the control keeps the style's colour.
std::optional<Rgb> RgbOfColour(std::uint32_t colour);
std::uint32_t ColourOfRgb(Rgb rgb);

// Whether text on this background must be light to be read: its perceived
// brightness is below the middle.
bool IsDark(Rgb background);

// The 20 custom colours that the colour dialog offers, in the dialog's own
// notation ("ColorA=000000" ... "ColorT=A4A0A0"; the hexadecimal digits are
// the colour value $BBGGRR).
inline constexpr std::array<std::string_view, 20> kCustomColourEntries = {
    "ColorA=000000", "ColorB=000080", "ColorC=008000", "ColorD=008080", "ColorE=800000",
    "ColorF=800080", "ColorG=808000", "ColorH=808080", "ColorI=C0C0C0", "ColorJ=0000FF",
    "ColorK=00FF00", "ColorL=00FFFF", "ColorM=FF0000", "ColorN=FF00FF", "ColorO=FFFF00",
    "ColorP=FFFFFF", "ColorQ=C0DCC0", "ColorR=F0CAA6", "ColorS=F0FBFF", "ColorT=A4A0A0",
};
// The colour of one entry of that notation; nothing for a malformed entry.
std::optional<std::uint32_t> ParseCustomColourEntry(std::string_view entry);
// The 20 custom colours as colour values, in the dialog's order.
std::array<std::uint32_t, kCustomColourEntries.size()> CustomColours();

}  // namespace wendrel::settings
