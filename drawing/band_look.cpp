#include "drawing/band_look.h"

#include <array>

#include "worksheet/rating_band.h"

namespace wendrel::drawing {

namespace {

struct BandColours {
  const char* background;
  bool light;  // dark text reads better on it
};
// The colours of the A-G scale of the energy label.
constexpr std::array<BandColours, 7> kEnergyBands{{
    {"#008054", false},  // A
    {"#19b459", false},  // B
    {"#8dce46", true},   // C
    {"#ffd500", true},   // D
    {"#fcaa65", true},   // E
    {"#ef8023", false},  // F
    {"#e9153b", false},  // G
}};
// The environmental impact scale: light blue at A, grey at G.
constexpr std::array<BandColours, 7> kImpactBands{{
    {"#cfeefc", true},   // A
    {"#8ed8f8", true},   // B
    {"#3ec1f0", true},   // C
    {"#1a9bd7", false},  // D
    {"#1b6fb5", false},  // E
    {"#3b4a8e", false},  // F
    {"#6d6e71", false},  // G
}};
constexpr char kNeutral[] = "#d0d4d4";
constexpr char kDarkText[] = "#1a1a1a";
constexpr char kLightText[] = "#ffffff";

BandLook LookIn(const std::array<BandColours, 7>& bands, int band) {
  if (band < 1 || band > static_cast<int>(bands.size()))
    return {QChar(u'?'), QString::fromLatin1(kNeutral), QString::fromLatin1(kDarkText)};
  const BandColours& c = bands[static_cast<std::size_t>(band - 1)];
  return {QChar::fromLatin1(BandLetter(band)), QString::fromLatin1(c.background),
          QString::fromLatin1(c.light ? kDarkText : kLightText)};
}

}  // namespace

BandLook LookOfBand(int band) { return LookIn(kEnergyBands, band); }
BandLook LookOfImpactBand(int band) { return LookIn(kImpactBands, band); }

}  // namespace wendrel::drawing
