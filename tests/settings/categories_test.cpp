#include "settings/categories.h"

#include <gtest/gtest.h>

#include <set>

#include "settings/control_names.h"

namespace wendrel::settings {
namespace {

TEST(Categories, NineInOrderWithTheirColourOpts) {
  std::set<int> opts;
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    const Category& category = kCategories[i];
    EXPECT_EQ(category.k, static_cast<int>(i) + 1);
    EXPECT_EQ(category.caption.front(), static_cast<char>('1' + i)) << category.caption;
    opts.insert(ColourOptIndex(category.k));
  }
  EXPECT_EQ(*opts.begin(), 80);
  EXPECT_EQ(*opts.rbegin(), 88);
  EXPECT_EQ(opts.size(), 9u);
  EXPECT_EQ(kCategories[4].caption, "5 Memo's");
  EXPECT_FALSE(CategoryOfTag(0).has_value());
  EXPECT_FALSE(CategoryOfTag(10).has_value());
  EXPECT_EQ(CategoryOfTag(9), 9);
}

struct KindCase {
  ControlKind kind;
  std::optional<int> colour;
  std::optional<int> font;
};

class ControlKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(ControlKindTest, TakesItsCategorysColourAndFont) {
  EXPECT_EQ(ColourCategoryOf(GetParam().kind), GetParam().colour);
  EXPECT_EQ(FontCategoryOf(GetParam().kind), GetParam().font);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ControlKindTest,
    testing::Values(KindCase{ControlKind::MainWindow, 1, 1}, KindCase{ControlKind::Label, 2, 2},
                    KindCase{ControlKind::Edit, 3, 3},
                    // A computed box is coloured as a result but written in the edits' font.
                    KindCase{ControlKind::ComputedEdit, 4, 3}, KindCase{ControlKind::Memo, 5, 5},
                    KindCase{ControlKind::RichMemo, 9, std::nullopt},
                    KindCase{ControlKind::GroupBox, 6, 6}, KindCase{ControlKind::CheckBox, 7, 7},
                    KindCase{ControlKind::ComboBox, 8, 8}, KindCase{ControlKind::TreeView, 9, 9},
                    KindCase{ControlKind::PageControl, 9, std::nullopt},
                    KindCase{ControlKind::Other, std::nullopt, std::nullopt}));

TEST(CategoryFonts, DesignedFontsAreWellFormedAndMatchTheShippedFile) {
  const auto designed = DesignedFonts();
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    EXPECT_EQ(FormatFontLine(designed[i]), kCategories[i].designed_font_line) << i + 1;
  }
  FontSet shipped;
  ASSERT_TRUE(ReadFontFile(std::string(WENDREL_TEST_RESOURCE_DIR) + "/data/cuFont.txt", shipped).ok);
  EXPECT_EQ(FontsGiven(shipped), kCategoryCount);
  EXPECT_EQ(MergeFonts(DesignedFonts(), shipped), designed);
}

TEST(CategoryFonts, FileLinesReplaceOnlyTheSlotsTheyGive) {
  std::array<FontSpec, kCategoryCount> current = DesignedFonts();
  current[1].bold = true;
  // Line 2 is a plain font ("[]"): it takes the bold away. Line 3 is bad and
  // lines 5 to 9 are missing: those keep what they had.
  const FontSet read = ParseFontLines({"Arial;10;0;-13;clBlack;[BI]", "Tahoma;8;0;-11;clBlack;[]",
                                       "Arial;x;0;-12;clBlack;[]", "Carlito;11;0;-15;$00123456;[U]"});
  EXPECT_EQ(FontsGiven(read), 3);
  const auto merged = MergeFonts(current, read);
  EXPECT_EQ(FormatFontLine(merged[0]), "Arial;10;0;-13;clBlack;[BI]");
  EXPECT_EQ(FormatFontLine(merged[1]), "Tahoma;8;0;-11;clBlack;[]");
  EXPECT_EQ(merged[2], current[2]);
  EXPECT_EQ(FormatFontLine(merged[3]), "Carlito;11;0;-15;$00123456;[U]");
  for (std::size_t i = 4; i < merged.size(); ++i) EXPECT_EQ(merged[i], current[i]) << i + 1;
}

TEST(ControlNames, PartnerAndTagTextsUseCharactersThreeToSix) {
  EXPECT_EQ(PartnerName("Sh", "Lb1624"), "Sh1624");
  EXPECT_EQ(PartnerName("St", "Lb1637"), "St1637");
  EXPECT_EQ(TagText("Ed0101", 1), "0101: 1");
  EXPECT_EQ(TagText("Ed1403", 3), "1403: 3");
  EXPECT_EQ(TagText("Ed0703x", -2), "0703: -2");
  EXPECT_EQ(TagText("Ed", 5), ": 5");
  EXPECT_EQ(PartnerName("Sh", "L"), "Sh");
}

}  // namespace
}  // namespace wendrel::settings
