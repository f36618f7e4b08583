/*
 * Reads indented text into a flat list of nodes whose parent indices rebuild the tree, and pulls a
 * numeric value out of a node's text. LoadTreeText and LoadTreeFile both go through LoadTreeLines.
 * The file variant also records the path that DescribeTreeLoadError names. The value helpers turn
 * a point or comma into the regional decimal separator before handing the text to ParseBoxNumber.
 */
#include "input/lookup_tree.h"

#include "persistence/text_lines.h"

namespace wendrel {

namespace {

constexpr bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlankChar(text[first])) ++first;
  while (last > first && IsBlankChar(text[last - 1])) --last;
  return text.substr(first, last - first);
}

TreeLoadResult LoadTreeLines(const std::vector<std::string>& lines) {
  TreeLoadResult result;
  // parents[d] is the index of the last node seen at depth d.
  std::vector<int> parents;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::size_t depth = 0;
    while (depth < line.size() && IsBlankChar(line[depth])) ++depth;
    // Skipped lines still advance i, so line_number matches the file line.
    if (depth == line.size()) continue;  // empty or blanks only
    const int line_number = static_cast<int>(i + 1);
    // parents holds one entry per depth along the current ancestry, so its size is the deepest
    // depth the next line may take. Example: depths 0, 1, 2, 1 give parents {0}, {0,1}, {0,1,2},
    // then {0,3} after the resize.
    const std::size_t previous_depth = parents.size();  // one more than the last depth
    // An indented first node would have no parent. On this error and on a level jump, the nodes
    // read so far stay in result.tree.
    if (result.tree.nodes.empty() && depth != 0) {
      result.error = TreeLoadError::FirstLineIndented;
      result.error_line = line_number;
      return result;
    }
    if (depth > previous_depth) {
      result.error = TreeLoadError::LevelJump;
      result.error_line = line_number;
      return result;
    }
    TreeNode node;
    node.text = line.substr(depth);
    node.depth = static_cast<int>(depth);
    node.parent = depth == 0 ? -1 : parents[depth - 1];
    node.line = line_number;
    parents.resize(depth);
    parents.push_back(static_cast<int>(result.tree.nodes.size()));
    result.tree.nodes.push_back(std::move(node));
  }
  return result;
}

}  // namespace

TreeLoadResult LoadTreeText(std::string_view text) { return LoadTreeLines(SplitTextLines(text)); }

TreeLoadResult LoadTreeFile(const std::string& path) {
  std::vector<std::string> lines;
  TreeLoadResult result;
  if (!ReadTextLines(path, lines).ok) {
    result.error = TreeLoadError::FileUnreadable;
  } else {
    result = LoadTreeLines(lines);
  }
  // The path is set on success and on every error, so each message can name the file.
  result.path = path;
  return result;
}

std::string DescribeTreeLoadError(const TreeLoadResult& result) {
  switch (result.error) {
    case TreeLoadError::None:
      return {};
    case TreeLoadError::FileUnreadable:
      return "Cannot read " + result.path;
    case TreeLoadError::FirstLineIndented:
      return "The first line of " + result.path + " is indented (line " +
             std::to_string(result.error_line) + ")";
    case TreeLoadError::LevelJump:
      return "Line " + std::to_string(result.error_line) + " of " + result.path +
             " is indented more than one level deeper than the line before it";
  }
  // Reached only for a value outside the enumerators.
  return {};
}

std::string ValueAfterColon(std::string_view node_text, NumberSeparators separators) {
  const auto colon = node_text.find(':');
  if (colon == std::string_view::npos) return {};
  std::string value(node_text.substr(colon + 1));
  // Example with a comma as decimal separator: "a: 1.5" gives "1,5". Only the first point and the
  // first comma are replaced, and the result is trimmed afterwards.
  if (const auto point = value.find('.'); point != std::string::npos) {
    value[point] = separators.decimal;
  }
  if (const auto comma = value.find(','); comma != std::string::npos) {
    value[comma] = separators.decimal;
  }
  return std::string(TrimBlanks(value));
}

std::string_view TextBeforeColon(std::string_view node_text) {
  // Without a colon, find returns npos and substr(0, npos) keeps the whole text.
  return node_text.substr(0, node_text.find(':'));
}

std::optional<double> TableValueNumber(std::string_view node_text, NumberSeparators separators) {
  const std::string value = ValueAfterColon(node_text, separators);
  if (value.empty()) return std::nullopt;
  return ParseBoxNumber(value, separators);
}

std::optional<double> ParsePointOrComma(std::string_view text, NumberSeparators separators) {
  std::string s(text);
  // Whichever of point or comma comes first becomes the decimal separator; later marks are left as
  // they are.
  if (const auto mark = s.find_first_of(".,"); mark != std::string::npos) {
    s[mark] = separators.decimal;
  }
  return ParseBoxNumber(s, separators);
}

}  // namespace wendrel
