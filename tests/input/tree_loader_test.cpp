/*
 * Tests the loader that turns indented text into a flat list of nodes, each holding its depth, its
 * parent's index and its text, together with the error and file line it reports when the
 * indentation is invalid. Shape flattens a loaded tree into "depth:parent:text" strings, so a
 * whole expected structure, or the part read before a failure, compares in one assertion. The
 * cases cover line-end styles, tabs, blank lines, a byte order mark, very deep and random input,
 * and the helpers that read the value after a node's colon under point or comma decimal settings.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "input/lookup_tree.h"

namespace wendrel {
namespace {

// A tree as "depth:parent:text" per node, to compare whole structures.
std::vector<std::string> Shape(const LookupTree& tree) {
  std::vector<std::string> shape;
  for (const auto& node : tree.nodes) {
    // Top-level nodes carry parent -1, as the expected shapes below show.
    shape.push_back(std::to_string(node.depth) + ":" + std::to_string(node.parent) + ":" + node.text);
  }
  return shape;
}

// error and error_line default to None and 0, so a successful case lists only its name, text and
// shape.
struct LoadCase {
  const char* name;
  std::string text;
  std::vector<std::string> shape;  // expected nodes (read so far, on a failure)
  TreeLoadError error = TreeLoadError::None;
  int error_line = 0;
};

// Depth is the count of leading blanks, a space or a tab each counting one level. A node's parent
// is the nearest earlier node one level up: in "R\n a\n  b\n   c\n d\ne\n f", f is node 6 and gets
// parent 5 (e). A line more than one level deeper than the node before it is a LevelJump, reported
// with its physical line number, blank lines included.
TEST(TreeLoader, BuildsTreesAndRejectsJumps) {
  const std::vector<LoadCase> cases = {
      {"LF line ends", "Reset\n Group\n  Line: 1\n", {"0:-1:Reset", "1:0:Group", "2:1:Line: 1"}},
      {"CR LF line ends", "Reset\r\n Group\r\n  Line: 1\r\n", {"0:-1:Reset", "1:0:Group", "2:1:Line: 1"}},
      {"CR line ends", "Reset\r Group\r  Line: 1\r", {"0:-1:Reset", "1:0:Group", "2:1:Line: 1"}},
      {"no line end at the end", "Reset\n Group", {"0:-1:Reset", "1:0:Group"}},
      {"a tab counts one level like a space", "Reset\n\tA\n\t B\n \tC",
       {"0:-1:Reset", "1:0:A", "2:1:B", "2:1:C"}},
      {"back several levels at once, then a new top-level node", "R\n a\n  b\n   c\n d\ne\n f",
       {"0:-1:R", "1:0:a", "2:1:b", "3:2:c", "1:0:d", "0:-1:e", "1:5:f"}},
      {"blank and empty lines are skipped", "R\n\n   \n a\r\n\r\n b",
       {"0:-1:R", "1:0:a", "1:0:b"}},
      {"byte order mark skipped", "\xEF\xBB\xBFR\n a", {"0:-1:R", "1:0:a"}},
      {"blanks inside and after the text are kept", "R\n a b: 1 ", {"0:-1:R", "1:0:a b: 1 "}},
      {"empty file", "", {}},
      {"two-level jump on the second line", "R\n  a\n b", {"0:-1:R"}, TreeLoadError::LevelJump, 2},
      {"jump counts file lines, blank ones too", "R\n a\n\n   b", {"0:-1:R", "1:0:a"},
       TreeLoadError::LevelJump, 4},
      {"first line indented", " R\n a", {}, TreeLoadError::FirstLineIndented, 1},
      {"first line indented after blank lines", "\n\n\tR", {}, TreeLoadError::FirstLineIndented, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case loads from a string, so no file is involved here.
    const TreeLoadResult result = LoadTreeText(c.text);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.error_line, c.error_line);
    EXPECT_EQ(Shape(result.tree), c.shape);
    // Every failure must also produce a non-empty description for the user.
    if (result.error != TreeLoadError::None) {
      EXPECT_FALSE(DescribeTreeLoadError(result).empty());
    }
  }
}

TEST(TreeLoader, MissingFileIsUnreadable) {
  // A path that cannot be opened is reported as FileUnreadable, and the description must name the
  // path.
  const auto result = LoadTreeFile("no/such/folder/t06e02e.txt");
  EXPECT_EQ(result.error, TreeLoadError::FileUnreadable);
  EXPECT_NE(DescribeTreeLoadError(result).find("no/such/folder/t06e02e.txt"), std::string::npos);
}

TEST(TreeLoader, DeepAndHugeInputDoesNotCrash) {
  // 20000 levels, each one deeper than the last: valid, and no recursion.
  std::string deep = "R\n";
  // Line i has i blanks, so each node is exactly one level deeper than the one before. R is node
  // 0, so the last node is 20000 deep with parent 19999.
  for (int i = 1; i <= 20000; ++i) deep += std::string(static_cast<std::size_t>(i), ' ') + "x\n";
  const auto result = LoadTreeText(deep);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.tree.nodes.back().depth, 20000);
  EXPECT_EQ(result.tree.nodes.back().parent, 19999);

  // Over a million blanks at depth 0 is one huge jump, which must be reported as LevelJump.
  const auto huge = LoadTreeText("R\n" + std::string(1 << 20, ' ') + "x");
  EXPECT_EQ(huge.error, TreeLoadError::LevelJump);

  // A fixed seed keeps the random input the same on each run; lengths grow by 7 bytes per round,
  // from 0 to 1393.
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 200; ++round) {
    std::string bytes(static_cast<std::size_t>(round * 7), '\0');
    for (auto& b : bytes) b = static_cast<char>(byte(random));
    const auto any = LoadTreeText(bytes);
    // Whatever arbitrary bytes load, no parent index may point past the node list, and reading a
    // value from any node's text must not crash.
    for (const auto& node : any.tree.nodes) {
      EXPECT_LT(node.parent, static_cast<int>(any.tree.nodes.size()));
      (void)ValueAfterColon(node.text, {',', '.'});
    }
  }
}

struct ValueCase {
  const char* text;
  std::string english;  // ValueAfterColon with decimal point
  std::string dutch;    // with decimal comma
};

TEST(ValueAfterColon, TakesTextAfterFirstColonAndSetsFirstDecimalMark) {
  const std::vector<ValueCase> cases = {
      {"Solid wooden door: 3.0", "3.0", "3,0"},
      {"Solid wooden door: 3,0", "3.0", "3,0"},
      {"Heading without value", "", ""},
      {"Ends in a colon:", "", ""},
      {"a: b: 2.5", "b: 2.5", "b: 2,5"},
      {"  spaced :   2.5\t ", "2.5", "2,5"},
      {"Two numbers: 65.5 70.5", "65.5 70.5", "65,5 70.5"},
      {"Point then comma: 1.5 2,5", "1.5 2.5", "1,5 2,5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ValueAfterColon(c.text, {'.', ','}), c.english);
    EXPECT_EQ(ValueAfterColon(c.text, {',', '.'}), c.dutch);
  }
  // Text before the first colon loses the blank before it, and text without a colon comes back
  // whole.
  EXPECT_EQ(TextBeforeColon("Door: 3"), "Door");
  EXPECT_EQ(TextBeforeColon("Heading"), "Heading");
}

// Under both settings either mark reads as the decimal point. The result is empty for a missing
// value, for words, for a value using both marks such as "1.000,5", and for a second point.
// ParsePointOrComma tolerates blanks around the number.
TEST(TableValueNumber, ReadsPointOrCommaUnderEitherSetting) {
  for (const NumberSeparators separators : {NumberSeparators{'.', ','}, NumberSeparators{',', '.'}}) {
    EXPECT_EQ(TableValueNumber("Door: 3,0", separators), 3.0);
    EXPECT_EQ(TableValueNumber("Door: 3.0", separators), 3.0);
    EXPECT_EQ(TableValueNumber("Door: -0.25", separators), -0.25);
    EXPECT_FALSE(TableValueNumber("Heading", separators));
    EXPECT_FALSE(TableValueNumber("Door: about 3", separators));
    EXPECT_FALSE(TableValueNumber("Door: 1.000,5", separators));
    EXPECT_EQ(ParsePointOrComma(" 0,194", separators), 0.194);
    EXPECT_EQ(ParsePointOrComma("0.194 ", separators), 0.194);
    EXPECT_FALSE(ParsePointOrComma("0.1.9", separators));
  }
}

}  // namespace
}  // namespace wendrel
