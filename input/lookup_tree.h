// Lookup tables: indented text files read as trees of lines, and the value a
// line carries after its first colon.
//
// File format, one node per line:
// - the depth of a line is the number of spaces or tabs at its start (each
//   counts one level); they are not part of the node's text;
// - the first line has depth 0 and is the reset node: picking it clears the
//   target;
// - a line may be at most one level deeper than the line before it; it is a
//   child of the nearest preceding line one level shallower;
// - "description: value" lines carry a value, lines without a colon are
//   headings;
// - lines end in CR LF, LF or CR; a UTF-8 byte order mark at the start is
//   skipped; empty lines and lines of blanks only are skipped.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/number_input.h"

namespace wendrel {

struct TreeNode {
  std::string text;   // without the indentation
  int depth = 0;      // 0 for a top-level node
  int parent = -1;    // index of the parent node in LookupTree::nodes, -1 at top level
  int line = 0;       // 1-based line number in the file
};

// The nodes in file order (each parent before its children). nodes[0], when
// present, is the reset node.
struct LookupTree {
  std::vector<TreeNode> nodes;
};

enum class TreeLoadError {
  None,
  FileUnreadable,     // missing, or cannot be read
  FirstLineIndented,  // the first line does not start at depth 0
  LevelJump,          // a line more than one level deeper than the one before
};

struct TreeLoadResult {
  TreeLoadError error = TreeLoadError::None;
  int error_line = 0;  // 1-based file line of a FirstLineIndented or LevelJump
  std::string path;    // the file that was read (empty for text)
  // On an error: the nodes read before the faulty line.
  LookupTree tree;
  bool ok() const { return error == TreeLoadError::None; }
};

TreeLoadResult LoadTreeText(std::string_view text);
TreeLoadResult LoadTreeFile(const std::string& path);

// English text of a load failure, for the default error box.
std::string DescribeTreeLoadError(const TreeLoadResult& result);

// The value of a node text: empty when there is no colon; otherwise the text
// after the first colon, with its first point and then its first comma
// replaced by the regional decimal separator, without leading and trailing
// blanks. So a table can write its first number with a point or a comma.
std::string ValueAfterColon(std::string_view node_text, NumberSeparators separators);

// The node text before its first colon (the whole text when there is none).
std::string_view TextBeforeColon(std::string_view node_text);

// A table value as a number: ValueAfterColon, then the number conversion of
// typed input. Nothing when the line has no value or it is no number.
std::optional<double> TableValueNumber(std::string_view node_text, NumberSeparators separators);

// A number written with a point or a comma as its decimal mark, whatever the
// regional settings: the first point or comma is taken as the decimal mark.
// Used for the fields of a table record that follow its first number.
std::optional<double> ParsePointOrComma(std::string_view text, NumberSeparators separators);

}  // namespace wendrel
