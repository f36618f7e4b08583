// The materials table: a lookup table (input/lookup_tree.h) whose value
// lines read "name: λ density source", the density a number or "-".
#include <algorithm>

#include "construction/construction_file.h"
#include "construction/file_words.h"
#include "input/lookup_tree.h"
#include "input/table_language.h"
#include "persistence/text_lines.h"

namespace wendrel::construction {

namespace {

// The next blank-separated word of `rest`, taken off it.
std::string_view NextWord(std::string_view& rest) {
  // Trimming first skips leading blanks. When no blank follows, rest becomes empty, so later calls
  // give empty words. For example, "0.035 - Supplier" gives "0.035" and leaves " - Supplier".
  rest = Trim(rest);
  const std::size_t end = rest.find_first_of(" \t");
  const std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  return word;
}

// Splits at the first colon: the name comes before it, then the λ word, the density word, and the
// remaining text as the source. It is reached only for nodes with a colon. A density of "-" leaves
// density unset; any other value must parse as a positive number.
std::optional<Material> ReadMaterial(const TreeNode& node) {
  const std::size_t colon = node.text.find(':');
  Material m;
  m.name = std::string(Trim(std::string_view(node.text).substr(0, colon)));
  std::string_view rest = std::string_view(node.text).substr(colon + 1);
  const std::optional<double> lambda = ParseNumber(NextWord(rest));
  const std::string_view density = NextWord(rest);
  m.source = std::string(Trim(rest));
  if (m.name.empty() || !lambda || *lambda <= 0 || m.source.empty()) return std::nullopt;
  m.lambda = *lambda;
  if (density != "-") {
    m.density = ParseNumber(density);
    if (!m.density || *m.density <= 0) return std::nullopt;
  }
  m.line = node.line;
  return m;
}

}  // namespace

MaterialsTable ParseMaterials(std::string_view text) {
  MaterialsTable table;
  const TreeLoadResult tree = LoadTreeText(text);
  if (!tree.ok()) table.faults.push_back({tree.error_line ? tree.error_line : 1, Msg::kUvMaterialLevels});
  const std::vector<TreeNode>& nodes = tree.tree.nodes;
  // Index 0 is skipped, so nodes[0] never becomes a material.
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    const TreeNode& node = nodes[i];
    if (node.text.find(':') == std::string::npos) continue;  // a heading
    std::optional<Material> m = ReadMaterial(node);
    if (!m) {
      table.faults.push_back({node.line, Msg::kUvMaterialLine});
      continue;
    }
    // A material under a parent node takes that node's text as its group.
    if (node.parent >= 0) m->group = nodes[static_cast<std::size_t>(node.parent)].text;
    table.materials.push_back(std::move(*m));
  }
  // The load fault is pushed first but may belong to a later line, so sorting puts the faults in
  // file order. std::sort is not stable, so faults on the same line may come out in any order.
  std::sort(table.faults.begin(), table.faults.end(),
            [](const LineFault& a, const LineFault& b) { return a.line < b.line; });
  return table;
}

MaterialsTable ReadMaterials(const std::string& path) {
  std::vector<std::string> lines;
  TextReadLimits limits;
  // 8 << 20 bytes is 8 MiB.
  limits.max_file_bytes = std::size_t{8} << 20;
  const TextReadResult read = ReadTextLines(path, lines, limits);
  if (!read.ok) {
    MaterialsTable table;
    table.missing = read.missing;
    // A missing file leaves unreadable empty; any other failure gets the reader's reason, or the
    // generic message when that reason is empty.
    if (!read.missing) table.unreadable = read.reason.empty() ? MessageText(Msg::kUvFileUnreadable) : read.reason;
    return table;
  }
  // The lines are joined back with CRLF so that ParseMaterials parses them as text.
  return ParseMaterials(JoinLinesCrLf(lines));
}

MaterialsInUse ReadMaterialsInUse(const std::string& app_dir, const std::string& user_dir, int language) {
  MaterialsInUse in_use;
  in_use.table = ReadMaterials(app_dir + TableForLanguage(app_dir, kShippedMaterials, language));
  const std::string own = UserFile(user_dir, kUserMaterials);
  // No user file path means only the shipped materials are used.
  if (own.empty()) {
    in_use.user.missing = true;
    return in_use;
  }
  in_use.user = ReadMaterials(own);
  // Each user material is copied, marked as own, and appended after the shipped ones. in_use.user
  // keeps the unmarked originals and its own faults.
  for (Material m : in_use.user.materials) {
    m.own = true;
    in_use.table.materials.push_back(std::move(m));
  }
  return in_use;
}

}  // namespace wendrel::construction
