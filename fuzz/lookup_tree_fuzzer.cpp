// A lookup tree file (U-values, losses, heating systems, fuel prices): read
// as a tree, then every line picked as each kind of table would pick it.
#include <cmath>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "input/lookup_pick.h"
#include "input/lookup_tree.h"

using namespace wendrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TreeLoadResult result = LoadTreeText(fuzz::AsText(data, size));
  const auto& nodes = result.tree.nodes;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const TreeNode& node = nodes[i];
    fuzz::Require(node.parent < static_cast<int>(i), "a parent comes before its children");
    if (node.parent >= 0) {
      fuzz::Require(nodes[static_cast<std::size_t>(node.parent)].depth == node.depth - 1,
                    "a child is one level below its parent");
    } else {
      fuzz::Require(node.depth == 0, "a node without parent is at the top");
    }
  }
  if (!result.ok()) (void)DescribeTreeLoadError(result);

  // Only the first lines: picking is the same for every line of a long file.
  constexpr std::size_t kPicked = 64;
  for (std::size_t i = 0; i < nodes.size() && i < kPicked; ++i) {
    for (const NumberSeparators separators : {NumberSeparators{'.', ','}, NumberSeparators{',', '.'}}) {
      const auto number = TableValueNumber(nodes[i].text, separators);
      if (number) fuzz::Require(std::isfinite(*number), "a table value is finite");
      Worksheet ws;
      PickLine(ws, TreeUse::SingleValue, 30, nodes[i].text, i == 0, separators);
      PickLine(ws, TreeUse::StorageLoss, 91, nodes[i].text, i == 0, separators);
      PickLine(ws, TreeUse::HeatingRow, 1 + static_cast<int>(i % 7), nodes[i].text, i == 0,
               separators);
      PickLine(ws, TreeUse::FuelRecord, 220, nodes[i].text, i == 0, separators);
      for (int n = 1; n <= kBoxCount; ++n) {
        fuzz::Require(std::isfinite(ws.Vals[n]), "a pick stores numbers");
      }
    }
  }
  return 0;
}
