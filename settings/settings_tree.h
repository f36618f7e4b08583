// The settings tree of the "Configuration" page (data/s16settings.txt, read
// with the lookup-tree reader): one root whose children are the sections
// "General", "Colors", "Fonts", "Backup" and "Project", each of which may
// have children of its own. A click shows the group box of the section the
// clicked node belongs to.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "input/lookup_tree.h"

namespace wendrel::settings {

// The group boxes Gb1601 to Gb1605, one per section.
constexpr int kSectionCount = 5;

// What the tree shows until data/s16settings.txt has been read, and keeps
// when that file can't be read or is malformed.
inline constexpr std::string_view kBuiltInSettingsTree =
    "Settings\n"
    " General\n"
    "  Files and maps\n"
    " Colors\n"
    " Fonts\n"
    " Backup\n"
    "  Data\n"
    "  Configuratie\n"
    " Project\n";

// The section a node belongs to: the node's own position among the root's
// children (from 1) when it is one of them, otherwise that of its ancestor
// that is. Zero for the root (any top-level node) and for an index outside
// the tree.
int SectionOfNode(const LookupTree& tree, int node);

struct SettingsTreeClick {
  // No node or the root is selected: the status bar shows mes[14] and the
  // group boxes stay as they are.
  bool show_root_message = false;
  // Otherwise which of Gb1601 to Gb1605 are visible: exactly the section's
  // one, none for a section beyond the fifth.
  std::array<bool, kSectionCount> group_visible{};
};

SettingsTreeClick ClickSettingsTree(const LookupTree& tree, std::optional<int> selected_node);

}  // namespace wendrel::settings
