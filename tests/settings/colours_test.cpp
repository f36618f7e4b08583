#include "settings/colours.h"

#include <gtest/gtest.h>

#include "persistence/font_file.h"

namespace wendrel::settings {
namespace {

TEST(Colours, ValuesKeepRedInTheLowByte) {
  EXPECT_EQ(RgbOfColour(0x0000FFu), (Rgb{255, 0, 0}));
  EXPECT_EQ(RgbOfColour(0xF0CAA6u), (Rgb{0xA6, 0xCA, 0xF0}));
  EXPECT_EQ(RgbOfColour(0xF2F7F7u), (Rgb{0xF7, 0xF7, 0xF2}));
  for (const std::uint32_t colour : {0x000000u, 0x123456u, 0xFFFFFFu, 0x800000u}) {
    ASSERT_TRUE(RgbOfColour(colour).has_value());
    EXPECT_EQ(ColourOfRgb(*RgbOfColour(colour)), colour);
  }
}

TEST(Colours, SystemAndSpecialColoursHaveNoFixedRgb) {
  for (const char* name : {"clWindowText", "clBtnFace", "clNone", "clDefault"}) {
    const auto colour = ParseColourText(name);
    ASSERT_TRUE(colour.has_value()) << name;
    EXPECT_FALSE(RgbOfColour(*colour).has_value()) << name;
  }
}

TEST(Colours, DarkBackgroundsAskForLightText) {
  EXPECT_TRUE(IsDark({0, 0, 0}));
  EXPECT_TRUE(IsDark({0, 0, 0x80}));    // navy
  EXPECT_TRUE(IsDark({0x80, 0, 0}));    // maroon
  EXPECT_FALSE(IsDark({0xC0, 0xC0, 0xC0}));  // silver, the results grey
  EXPECT_FALSE(IsDark({0xFF, 0xFF, 0}));     // yellow
  EXPECT_FALSE(IsDark({0xF7, 0xF7, 0xF2}));
}

TEST(Colours, CustomColoursAreTheStandardTwentyInDialogOrder) {
  const auto colours = CustomColours();
  // The sixteen standard colours and the four extra ones, by their names.
  const char* const names[] = {"clBlack", "clMaroon", "clGreen",   "clOlive", "clNavy",
                               "clPurple", "clTeal",  "clGray",    "clSilver", "clRed",
                               "clLime",  "clYellow", "clBlue",    "clFuchsia", "clAqua",
                               "clWhite", "clMoneyGreen", "clSkyBlue", "clCream", "clMedGray"};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    EXPECT_EQ(ColourText(colours[i]), names[i]) << kCustomColourEntries[i];
  }
}

TEST(Colours, MalformedCustomColourEntriesGiveNothing) {
  for (const char* entry : {"", "ColorA", "ColorA=", "ColorA=00000", "ColorA=0000000", "ColorU=000000",
                            "ColourA=000000", "ColorA=00G000", "colora=000000"}) {
    EXPECT_FALSE(ParseCustomColourEntry(entry).has_value()) << entry;
  }
  EXPECT_EQ(ParseCustomColourEntry("ColorB=000080"), 0x80u);
}

}  // namespace
}  // namespace wendrel::settings
