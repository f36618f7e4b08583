#include "settings/settings_tree.h"

#include <gtest/gtest.h>

#include <string>

namespace wendrel::settings {
namespace {

// The shape of the built-in tree and of the shipped data/s16settings.txt.
constexpr const char* kBuiltInTree =
    "Settings\n"
    "\tGeneral\n"
    "\t\tFiles and maps\n"
    "\tColors\n"
    "\tFonts\n"
    "\tBackup\n"
    "\t\tData\n"
    "\t\tConfiguratie\n"
    "\tProject\n";

int NodeNamed(const LookupTree& tree, const std::string& text) {
  for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
    if (tree.nodes[i].text == text) return static_cast<int>(i);
  }
  ADD_FAILURE() << "no node " << text;
  return -1;
}

struct TreeClickCase {
  const char* node;
  int section;  // 0: the root message
};

class SettingsTreeClickTest : public testing::TestWithParam<TreeClickCase> {};

TEST_P(SettingsTreeClickTest, ShowsTheGroupOfTheNodesSection) {
  const TreeLoadResult loaded = LoadTreeText(kBuiltInTree);
  ASSERT_TRUE(loaded.ok());
  const auto& [node, section] = GetParam();
  const SettingsTreeClick click = ClickSettingsTree(loaded.tree, NodeNamed(loaded.tree, node));
  EXPECT_EQ(click.show_root_message, section == 0);
  for (int i = 1; i <= kSectionCount; ++i) {
    EXPECT_EQ(click.group_visible[i - 1], i == section) << "Gb160" << i;
  }
}

INSTANTIATE_TEST_SUITE_P(BuiltInTree, SettingsTreeClickTest,
                         testing::Values(TreeClickCase{"Settings", 0}, TreeClickCase{"General", 1},
                                         TreeClickCase{"Files and maps", 1}, TreeClickCase{"Colors", 2},
                                         TreeClickCase{"Fonts", 3}, TreeClickCase{"Backup", 4},
                                         TreeClickCase{"Data", 4}, TreeClickCase{"Configuratie", 4},
                                         TreeClickCase{"Project", 5}));

TEST(SettingsTree, NothingSelectedOrNoSuchNodeGivesTheRootMessage) {
  const LookupTree tree = LoadTreeText(kBuiltInTree).tree;
  for (const std::optional<int> selected : {std::optional<int>{}, std::optional<int>{-1},
                                            std::optional<int>{99}}) {
    const SettingsTreeClick click = ClickSettingsTree(tree, selected);
    EXPECT_TRUE(click.show_root_message);
    EXPECT_EQ(click.group_visible, (std::array<bool, kSectionCount>{}));
  }
  EXPECT_TRUE(ClickSettingsTree(LookupTree{}, 0).show_root_message);
}

TEST(SettingsTree, SectionsBeyondTheFifthHideEveryGroup) {
  const LookupTree tree =
      LoadTreeText("Root\n One\n Two\n Three\n Four\n Five\n Six\n  Deep\n   Deeper\n").tree;
  for (const char* node : {"Six", "Deep", "Deeper"}) {
    const SettingsTreeClick click = ClickSettingsTree(tree, NodeNamed(tree, node));
    EXPECT_FALSE(click.show_root_message) << node;
    EXPECT_EQ(click.group_visible, (std::array<bool, kSectionCount>{})) << node;
    EXPECT_EQ(SectionOfNode(tree, NodeNamed(tree, node)), 6) << node;
  }
  EXPECT_EQ(SectionOfNode(tree, NodeNamed(tree, "Five")), 5);
}

TEST(SettingsTree, BuiltInItemsAreTheShippedTree) {
  const TreeLoadResult built_in = LoadTreeText(kBuiltInSettingsTree);
  const TreeLoadResult shipped =
      LoadTreeFile(std::string(WENDREL_TEST_RESOURCE_DIR) + "/data/s16settings.txt");
  ASSERT_TRUE(built_in.ok() && shipped.ok());
  ASSERT_EQ(built_in.tree.nodes.size(), shipped.tree.nodes.size());
  for (std::size_t i = 0; i < built_in.tree.nodes.size(); ++i) {
    EXPECT_EQ(built_in.tree.nodes[i].text, shipped.tree.nodes[i].text) << i;
    EXPECT_EQ(built_in.tree.nodes[i].parent, shipped.tree.nodes[i].parent) << i;
  }
}

TEST(SettingsTree, ShippedFileHasTheFiveSectionsInOrder) {
  const TreeLoadResult loaded =
      LoadTreeFile(std::string(WENDREL_TEST_RESOURCE_DIR) + "/data/s16settings.txt");
  ASSERT_TRUE(loaded.ok()) << DescribeTreeLoadError(loaded);
  const LookupTree& tree = loaded.tree;
  const char* const sections[] = {"General", "Colors", "Fonts", "Backup", "Project"};
  for (int k = 1; k <= kSectionCount; ++k) {
    EXPECT_EQ(SectionOfNode(tree, NodeNamed(tree, sections[k - 1])), k) << sections[k - 1];
  }
  EXPECT_EQ(SectionOfNode(tree, NodeNamed(tree, "Data")), 4);
  EXPECT_EQ(SectionOfNode(tree, NodeNamed(tree, "Files and maps")), 1);
}

}  // namespace
}  // namespace wendrel::settings
