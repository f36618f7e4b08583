#include "persistence/font_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/text_lines.h"
#include "tests/support/temp_folder.h"

namespace wendrel {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

TEST(FontLine, ReadsEveryField) {
  const auto font = ParseFontLine("Arial;10;0;-13;clBlack;[BI]");
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->name, "Arial");
  EXPECT_EQ(font->size, 10);
  EXPECT_EQ(font->orientation, 0);
  EXPECT_EQ(font->height, -13);
  EXPECT_EQ(font->colour, 0u);
  EXPECT_TRUE(font->bold);
  EXPECT_TRUE(font->italic);
  EXPECT_FALSE(font->strike_out);
  EXPECT_FALSE(font->underline);

  const auto rotated = ParseFontLine("Courier New;9;-450;16;$00123456;[SU]");
  ASSERT_TRUE(rotated.has_value());
  EXPECT_EQ(rotated->name, "Courier New");
  EXPECT_EQ(rotated->orientation, -450);
  EXPECT_EQ(rotated->height, 16);
  EXPECT_EQ(rotated->colour, 0x123456u);
  EXPECT_FALSE(rotated->bold || rotated->italic);
  EXPECT_TRUE(rotated->strike_out && rotated->underline);
}

TEST(FontLine, WrittenLinesReadBackUnchanged) {
  const char* const lines[] = {
      "Arial;10;0;-13;clBlack;[BI]",
      "Courier New;9;900;-12;$00123456;[SU]",
      "Arial Narrow;8;0;-11;clWindowText;[BISU]",
      "Noto Sans;12;-450;16;clNavy;[]",
      "Tahoma;7;0;-9;clSilver;[U]",
      "Symbol;72;3600;-96;$0A0B0C0D;[I]",
  };
  for (const std::string line : lines) {
    const auto font = ParseFontLine(line);
    ASSERT_TRUE(font.has_value()) << line;
    EXPECT_EQ(FormatFontLine(*font), line);
  }
}

TEST(FontLine, ColourAndStyleTextsAreWrittenInTheirUsualForm) {
  const std::pair<std::string, std::string> cases[] = {
      {"Arial;10;0;-13;$00000000;[]", "Arial;10;0;-13;clBlack;[]"},
      {"Arial;10;0;-13;clblack;[]", "Arial;10;0;-13;clBlack;[]"},
      {"Arial;10;0;-13;$FF;[]", "Arial;10;0;-13;clRed;[]"},
      {"Arial;10;0;-13;255;[]", "Arial;10;0;-13;clRed;[]"},
      {"Arial;10;0;-13;clLtGray;[]", "Arial;10;0;-13;clSilver;[]"},
      {"Arial;10;0;-13;$00fedcba;[]", "Arial;10;0;-13;$00FEDCBA;[]"},
      {"Arial;10;0;-13;clBlack;[UB]", "Arial;10;0;-13;clBlack;[BU]"},
      {"Arial;10;0;-13;clBlack;", "Arial;10;0;-13;clBlack;[]"},
      {"Arial;10;0;-13;clBlack;[B];I", "Arial;10;0;-13;clBlack;[BI]"},
      {"Arial;10;0;-13;clBlack;[bold]", "Arial;10;0;-13;clBlack;[]"},
      {" Arial ; 10 ;0;-13; clBlack ;[]", "Arial;10;0;-13;clBlack;[]"},
  };
  for (const auto& [line, written] : cases) {
    const auto font = ParseFontLine(line);
    ASSERT_TRUE(font.has_value()) << line;
    EXPECT_EQ(FormatFontLine(*font), written) << line;
  }
}

TEST(FontLine, BadLinesGiveNoFont) {
  const char* const lines[] = {
      "",
      "Arial",
      "Arial;10;0;-13;clBlack",
      ";10;0;-13;clBlack;[]",
      "Arial;ten;0;-13;clBlack;[]",
      "Arial;10;;-13;clBlack;[]",
      "Arial;10;0;-13.5;clBlack;[]",
      "Arial;99999999999;0;-13;clBlack;[]",
      "Arial;10;0;-13;clBlak;[]",
      "Arial;10;0;-13;$;[]",
      "Arial;10;0;-13;$123456789;[]",
      "Arial;10;0;-13;$12G456;[]",
      "Arial;10;0;-13;;[]",
      "\xFF\xFE;\x80;\x80;\x80;\x80;\x80",
  };
  for (const std::string line : lines) {
    EXPECT_FALSE(ParseFontLine(line).has_value()) << testing::PrintToString(line);
  }
}

TEST(FontFile, BadOrMissingLinesLeaveTheirSlotEmpty) {
  const std::vector<std::string> lines = {
      "Arial;9;0;-12;clBlack;[]", "Arial;9;0;-12;clBlack;[B]", "garbage",
      "", "Arial;9;0;-12;clNavy;[]",
  };
  const FontSet fonts = ParseFontLines(lines);
  EXPECT_TRUE(fonts[0].has_value());
  EXPECT_TRUE(fonts[1].has_value() && fonts[1]->bold);
  EXPECT_FALSE(fonts[2].has_value());
  EXPECT_FALSE(fonts[3].has_value());
  EXPECT_TRUE(fonts[4].has_value() && fonts[4]->colour == 0x800000u);
  for (std::size_t k = 5; k < fonts.size(); ++k) EXPECT_FALSE(fonts[k].has_value()) << k;

  TempFolder folder;
  FontSet from_missing;
  from_missing[0] = FontSpec{};
  EXPECT_FALSE(ReadFontFile(folder / "none.txt", from_missing).ok);
  for (const auto& slot : from_missing) EXPECT_FALSE(slot.has_value());

  // Lines after the ninth are not read.
  std::string ten;
  for (int k = 1; k <= 10; ++k) ten += "Font" + std::to_string(k) + ";9;0;-12;clBlack;[]\n";
  WriteBytes(folder / "ten.txt", ten);
  FontSet nine;
  ASSERT_TRUE(ReadFontFile(folder / "ten.txt", nine).ok);
  EXPECT_EQ(nine[8]->name, "Font9");
}

TEST(FontFile, ShippedFileHasNineFontsAndIsWrittenBackByteForByte) {
  const std::string shipped = std::string(WENDREL_TEST_RESOURCE_DIR) + "/data/cuFont.txt";
  FontSet fonts;
  ASSERT_TRUE(ReadFontFile(shipped, fonts).ok);
  std::array<FontSpec, kFontCategoryCount> all;
  for (std::size_t k = 0; k < fonts.size(); ++k) {
    ASSERT_TRUE(fonts[k].has_value()) << "line " << k + 1;
    all[k] = *fonts[k];
  }
  TempFolder folder;
  ASSERT_TRUE(WriteFontFile(folder / "cuFont.txt", all).ok);
  EXPECT_EQ(ReadBytes(folder / "cuFont.txt"), ReadBytes(shipped));
}

TEST(FontFile, NameThatTheFileCannotHoldIsCleaned) {
  FontSpec font;
  font.name = "Odd;Name\r\n";
  font.size = 9;
  font.height = -12;
  const std::string line = FormatFontLine(font);
  EXPECT_EQ(line, "OddName;9;0;-12;clBlack;[]");
  EXPECT_EQ(SplitTextLines(line).size(), 1u);
}

}  // namespace
}  // namespace wendrel
