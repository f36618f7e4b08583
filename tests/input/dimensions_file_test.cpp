/*
 * Checks CalcDims, which sums the room lines of a dimensions file into twelve floor boxes, three
 * per floor for floors 1 to 4: area, storey height and volume. Room and Block build lines with the
 * three 6-character fields at fixed columns. Bad lines report a 1-based line number and a
 * marked-up block, and StoreFloorBoxes leaves the worksheet unchanged for bad and empty results.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "input/dimensions_file.h"
#include "persistence/text_lines.h"

namespace wendrel {
namespace {

// The first mark is the decimal one, as the Dutch bad-block case shows; every Ok case runs under
// both settings, so a block reads the same whichever mark is set.
constexpr NumberSeparators kEnglish{'.', ','};
constexpr NumberSeparators kDutch{',', '.'};

// A room line: floor digit, name, then the 22-character field block.
std::string Room(char floor, const char* name, const char* block) {
  return std::string(1, floor) + " " + name + "  " + block;
}

// A field block from three 6-character fields.
std::string Block(const char* length, const char* width, const char* height) {
  return std::string(length) + "  " + width + "  " + height;
}

TEST(CalcDims, SumsRoomsPerFloor) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::array<double, 12> boxes;
  };
  // The height is volume over area: 5×4 + 3×2 = 26 m² and 5×4×2.5 + 3×2×3 = 50 + 18 = 68 m³, so
  // 68/26 ≈ 2.615, not the mean of 2.5 and 3.
  const double h = 68.0 / 26.0;
  // In the mixed case, floor 2 gives 10×1.5 = 15, 2.4 and 36 in boxes 4 to 6, and floor 4 gives 6,
  // 2 and 12 in boxes 10 to 12; the fifth-floor, cellar and indented lines add nothing.
  const std::vector<Case> cases = {
      {"two ground-floor rooms",
       {Room('1', "Living", "  5.00    4.00    2.50"), Room('1', "Hall", "  3.00    2.00    3.00")},
       {26, h, 68, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"commas read as points",
       {Room('1', "Living", "  5,00    4,00    2,50"), Room('1', "Hall", "  3,00    2,00    3,00")},
       {26, h, 68, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"each floor its own boxes; lines starting with 5, 0 or a blank ignored",
       {"Heading", Room('4', "Attic", "  2.00    3.00    2.00"), Room('5', "Fifth", "  9.00    9.00    9.00"),
        Room('0', "Cellar", "  9.00    9.00    9.00"), " 1 indented  9.00    9.00    9.00", "",
        Room('2', "Bed", " 10.00    1.50    2.40"), Room('3', "Loft", "  1.00    1.00    2.00")},
       {0, 0, 0, 15, 2.4, 36, 1, 2, 2, 6, 2, 12}},
      {"no room lines gives zeros", {"Heading", "", "remark"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const NumberSeparators separators : {kEnglish, kDutch}) {
      const DimsResult result = CalcDims(c.lines, separators);
      ASSERT_EQ(result.status, DimsResult::Status::Ok);
      for (std::size_t i = 0; i < 12; ++i) EXPECT_NEAR(result.boxes[i], c.boxes[i], 1e-12) << "box " << i + 1;
    }
  }
  EXPECT_NEAR(CalcDims(cases[0].lines, kEnglish).boxes[1], 2.615, 0.001);
}

TEST(CalcDims, BadLinesNameTheLineAndBlock) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int line;
    std::string block;
  };
  const std::vector<Case> cases = {
      {"blank at position 4 becomes a second decimal mark",
       {"Rooms", "", Room('1', "Living", Block("4.5   ", "  4.00", "  2.50").c_str())}, 3,
       Block("4.5.  ", "  4.00", "  2.50")},
      {"too short", {"x", "1 Hall 3.00 2.00"}, 2, "1 Hall 3.00 2.00"},
      {"a field of blanks", {Room('2', "Bed", Block("      ", "  4.00", "  2.50").c_str())}, 1,
       Block("   .  ", "  4.00", "  2.50")},
      {"letters in a field",
       {Room('1', "A", Block("  5.00", "  4.00", "  2.50").c_str()), Room('1', "B", Block("  5.00", "  four", "  2.50").c_str())},
       2, Block("  5.00", "  f.ur", "  2.50")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DimsResult result = CalcDims(c.lines, kEnglish);
    ASSERT_EQ(result.status, DimsResult::Status::BadLine);
    EXPECT_EQ(result.bad_line, c.line);
    EXPECT_EQ(result.bad_block, c.block);
    EXPECT_EQ(DimsBadLineMessage("Error in line ", result), "Error in line " + std::to_string(c.line) + ": " + c.block);

    Worksheet ws;
    ws.Vals[1] = 50;
    StoreFloorBoxes(ws, result);
    EXPECT_EQ(ws.Vals[1], 50) << "a bad line changes no box";
  }
  // Under a decimal comma the separators are set to commas.
  EXPECT_EQ(CalcDims(std::vector<std::string>{Room('1', "A", Block("4.5   ", "  4.00", "  2.50").c_str())}, kDutch)
                .bad_block,
            Block("4.5,  ", "  4,00", "  2,50"));
}

// An empty list has its own Empty status, unlike a list without room lines, which is Ok with
// zeros.
TEST(CalcDims, EmptyListChangesNothing) {
  const DimsResult result = CalcDims(std::vector<std::string>{}, kEnglish);
  EXPECT_EQ(result.status, DimsResult::Status::Empty);
  Worksheet ws;
  ws.Vals[4] = 12;
  StoreFloorBoxes(ws, result);
  EXPECT_EQ(ws.Vals[4], 12);
}

}  // namespace
}  // namespace wendrel
