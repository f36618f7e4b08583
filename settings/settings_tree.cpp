#include "settings/settings_tree.h"

#include <cstddef>

namespace wendrel::settings {

namespace {

bool IsNode(const LookupTree& tree, int node) {
  return node >= 0 && static_cast<std::size_t>(node) < tree.nodes.size();
}

}  // namespace

int SectionOfNode(const LookupTree& tree, int node) {
  if (!IsNode(tree, node) || tree.nodes[node].parent < 0) return 0;
  // Climb to the node whose parent is a top-level node: that is the section.
  int section = node;
  while (IsNode(tree, tree.nodes[section].parent) && tree.nodes[tree.nodes[section].parent].parent >= 0) {
    section = tree.nodes[section].parent;
  }
  const int root = tree.nodes[section].parent;
  int position = 0;
  for (int i = root + 1; i <= section; ++i) {
    if (tree.nodes[i].parent == root) ++position;
  }
  return position;
}

SettingsTreeClick ClickSettingsTree(const LookupTree& tree, std::optional<int> selected_node) {
  SettingsTreeClick click;
  const int section = selected_node ? SectionOfNode(tree, *selected_node) : 0;
  if (section == 0) {
    click.show_root_message = true;
    return click;
  }
  for (int i = 1; i <= kSectionCount; ++i) click.group_visible[i - 1] = i == section;
  return click;
}

}  // namespace wendrel::settings
