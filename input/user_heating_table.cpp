#include "input/user_heating_table.h"

#include <filesystem>
#include <system_error>

#include "input/lookup_tree.h"
#include "persistence/text_lines.h"

namespace wendrel {

namespace {

constexpr std::string_view kResetLine = "Click on root node to reset. Click on node to close.";
constexpr std::string_view kHeading = "My heating table";

UserHeatingTable FromLines(const std::vector<std::string>& lines) {
  UserHeatingTable table;
  const TreeLoadResult tree = LoadTreeText(JoinLinesCrLf(lines));
  for (std::size_t i = 1; i < tree.tree.nodes.size(); ++i) {
    const TreeNode& node = tree.tree.nodes[i];
    if (node.text.find(':') == std::string::npos) continue;  // a heading
    const auto product = ParseHeatingTableLine(node.text);
    if (product) {
      table.products.push_back(*product);
    } else if (table.bad_line == 0) {
      table.state = UserTableState::kBadLine;
      table.bad_line = node.line;
    }
  }
  if (!tree.ok() && (table.bad_line == 0 || tree.error_line < table.bad_line)) {
    table.state = UserTableState::kBadLine;
    table.bad_line = tree.error_line;
  }
  return table;
}

}  // namespace

std::string UserHeatingTableText(const std::vector<HeatingProduct>& products) {
  std::vector<std::string> lines{std::string(kResetLine), '\t' + std::string(kHeading)};
  for (const HeatingProduct& product : products) lines.push_back("\t\t" + HeatingTableLine(product));
  return JoinLinesCrLf(lines);
}

UserHeatingTable ReadUserHeatingTableText(std::string_view text) { return FromLines(SplitTextLines(text)); }

UserHeatingTable ReadUserHeatingTable(const std::string& path) {
  std::vector<std::string> lines;
  const TextReadResult read = ReadTextLines(path, lines, TextReadLimits{10000, 1000, std::size_t{1} << 20});
  if (read.missing) return UserHeatingTable{{}, UserTableState::kMissing, 0, {}};
  if (!read.ok) return UserHeatingTable{{}, UserTableState::kUnreadable, 0, read.reason};
  return FromLines(lines);
}

UserTableWrite AddToUserHeatingTable(const std::string& path, const HeatingProduct& product) {
  UserTableWrite result;
  result.before = ReadUserHeatingTable(path);
  if (!result.before.Usable()) {
    result.ok = false;
    return result;
  }
  if (CheckHeatingProduct(product) != ProductFault::kNone) {
    result.ok = false;
    return result;
  }
  std::vector<HeatingProduct> products = result.before.products;
  bool found = false;
  for (HeatingProduct& kept : products) {
    if (kept.name != product.name) continue;
    kept = product;
    found = true;
  }
  if (!found) products.push_back(product);
  result.replaced = found;
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  const FileResult written = WriteTextLines(path, SplitTextLines(UserHeatingTableText(products)));
  result.ok = written.ok;
  result.reason = written.reason;
  return result;
}

}  // namespace wendrel
