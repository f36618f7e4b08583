// The constructions file and the materials table: a round trip through the
// file, a malformed line named by its number and reason, the file's name
// beside a data file, and the shipped files with their Dutch twins.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "construction/construction_file.h"
#include "input/table_language.h"
#include "persistence/text_lines.h"

namespace wendrel::construction {
namespace {

// Shipped files are found under the resource folder.
std::string Shipped(std::string_view name) { return std::string(WENDREL_RESOURCE_DIR) + "/" + std::string(name); }

// The three constructions cover the three forms the file holds: layers that include an air layer
// and a bridged layer, a single-layer roof, and a ground floor given by its figures instead of
// layers.
std::vector<Construction> Dwelling() {
  Construction wall;
  // Bars separate fields in the file, so this bar reads back as a slash.
  wall.name = "Timber frame | party";
  wall.element = Element::kWalls1;
  wall.layered.heat_flow = HeatFlow::kHorizontal;
  Layer brick;
  brick.thickness_mm = 102.5;
  brick.lambda = 0.77;
  brick.name = "Brick, outer leaf";
  Layer air;
  air.kind = LayerKind::kAir;
  air.thickness_mm = 50;
  air.ventilation = AirVentilation::kSlightly;
  air.openings_mm2_per_m = 1000;
  Layer studs;
  studs.kind = LayerKind::kBridged;
  studs.thickness_mm = 140;
  studs.lambda = 0.038;
  studs.fraction = 0.85;
  studs.name = "Mineral wool";
  studs.bridge_lambda = 0.13;
  studs.bridge_fraction = 0.15;
  studs.bridge_name = "Softwood studs";
  wall.layered.layers = {brick, air, studs};
  Construction roof;
  roof.name = "Loft";
  roof.element = Element::kRoof2;
  roof.layered.heat_flow = HeatFlow::kUpward;
  // The quilt copies the brick layer, so only the figures set here differ.
  Layer wool = brick;
  wool.thickness_mm = 270;
  wool.lambda = 0.04;
  wool.name = "Quilt";
  roof.layered.layers = {wool};
  Construction floor;
  floor.name = "Slab";
  floor.element = Element::kGroundFloor;
  // The floor flag makes the file carry floor_input instead of layers; a construction with both is
  // a fault.
  floor.floor = true;
  floor.floor_input.area = 47.25;
  floor.floor_input.perimeter = 19.1;
  floor.floor_input.insulation_mm = 75;
  floor.floor_input.insulation_lambda = 0.023;
  floor.floor_input.soil = Soil::kSand;
  floor.floor_input.edge = EdgeInsulation::kVertical;
  floor.floor_input.edge_length_m = 0.6;
  floor.floor_input.edge_mm = 25;
  floor.floor_input.edge_lambda = 0.034;
  return {wall, roof, floor};
}

TEST(ConstructionsFile, RoundTripsThroughTheFile) {
  const std::vector<Construction> written = Dwelling();
  test::TempFolder temp;
  // The name of the constructions file is derived from the data file's name.
  const std::string path = ConstructionsPathFor(temp / "house.dbl");
  ASSERT_TRUE(WriteConstructions(path, written).ok);
  const ConstructionsFile read = ReadConstructions(path, true);
  // On failure the message shows the first line fault, or else the reason the file could not be
  // read at all.
  ASSERT_TRUE(read.Whole()) << (read.faults.empty() ? read.unreadable : LineFaultText(path, read.faults[0]));
  ASSERT_EQ(read.constructions.size(), written.size());
  // Comparing the written text of both lists checks every field the file carries in one step.
  EXPECT_EQ(ConstructionsLines(read.constructions), ConstructionsLines(written));
  EXPECT_EQ(read.constructions[0].name, "Timber frame / party");  // a bar would split the line
  EXPECT_EQ(read.constructions[0].layered.layers[2].bridge_name, "Softwood studs");
  EXPECT_EQ(read.constructions[1].layered.heat_flow, HeatFlow::kUpward);
  EXPECT_EQ(read.constructions[2].floor_input.edge, EdgeInsulation::kVertical);
  // The U values must match exactly, so each figure survives the text round trip unchanged.
  for (std::size_t i = 0; i < written.size(); ++i) {
    const ConstructionResult before = WorkOut(written[i]);
    ASSERT_TRUE(before.u) << i;
    EXPECT_EQ(*WorkOut(read.constructions[i]).u, *before.u) << i;
  }
  // A file that does not exist is reported as missing, not as faulty.
  EXPECT_TRUE(ReadConstructions(temp / "none.constructions.txt", true).missing);
}

TEST(ConstructionsFile, AMalformedLineIsNamedByNumberAndReason) {
  struct Case {
    const char* what;
    std::string text;
    int line;
    Msg reason;
    // True applies the dwelling rule that an element row holds only one construction; a library,
    // with false, may hold several.
    bool dwelling = true;
  };
  const std::string head = "Wendrel constructions 1\nconstruction Wall\nelement walls1\n";
  const Case cases[] = {
      {"an unknown word", head + "layr 100 | 0.77 | Brick\nend\n", 4, Msg::kUvFileUnknownWord},
      {"a figure that is no number", head + "layer 100 | 0,77 | Brick\nend\n", 4, Msg::kUvFileFields},
      {"a figure missing", head + "bridged 140 | 0.04 | 0.85 | Wool | 0.13 | Studs\nend\n", 4, Msg::kUvFileFields},
      {"an unknown element row", "Wendrel constructions 1\nconstruction W\nelement walls3\nend\n", 3,
       Msg::kUvFileElement},
      {"a second construction of a row", head + "end\nconstruction Again\nelement walls1\nend\n", 6,
       Msg::kUvFileTwice},
      {"a line outside a construction", head + "end\nlayer 100 | 0.77 | Brick\n", 5, Msg::kUvFileOutside},
      {"no end line", head + "layer 100 | 0.77 | Brick\n", 2, Msg::kUvFileOutside},
      {"layers and a floor", head + "layer 100 | 0.77 | Brick\narea 50\nend\n", 5, Msg::kUvFileMixed},
      {"not a constructions file", "Wendrel measures\n", 1, Msg::kUvFileFirstLine},
      {"a slightly ventilated layer without its openings", head + "air 50 | slightly\nend\n", 4,
       Msg::kUvFileFields},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ConstructionsFile file = ParseConstructions(c.text, c.dwelling);
    // Each case gives exactly one fault, so no further faults pile up after the first.
    ASSERT_EQ(file.faults.size(), 1u);
    EXPECT_EQ(file.faults[0].line, c.line);
    EXPECT_EQ(file.faults[0].reason, c.reason);
  }
  // A library may hold several constructions of one row.
  EXPECT_TRUE(ParseConstructions(head + "end\nconstruction Again\nelement walls1\nend\n", false).faults.empty());
  const ConstructionsFile bad = ParseConstructions(head + "layr 100\nend\n", true);
  EXPECT_EQ(LineFaultText("house.constructions.txt", bad.faults[0]),
            "house.constructions.txt, line 4: a line that starts with a word the file format doesn't know");
  // Comments, blank lines, CR LF and the heat flow before the element row.
  const ConstructionsFile ok = ParseConstructions(
      "Wendrel constructions 1\r\n# note\r\n\r\nconstruction R\r\nheat-flow downward\r\nelement roof1\r\nend\r\n", true);
  // CR LF endings, comments and blank lines all parse, and the heat flow may come before the
  // element row.
  ASSERT_TRUE(ok.Whole());
  EXPECT_EQ(ok.constructions[0].layered.heat_flow, HeatFlow::kDownward);
}

TEST(ConstructionsFile, SavedBesideTheDataFileOnlyWhenThereAreAny) {
  test::TempFolder temp;
  const std::string data = temp / "house.dbl";
  // The constructions are written beside the data file, under the name derived from it.
  ASSERT_TRUE(SaveDwellingConstructions(data, Dwelling()).ok);
  EXPECT_EQ(ReadConstructions(temp / "house.constructions.txt", true).constructions.size(), 3u);
  // Saving an empty list removes the existing file; a second empty save, with no file left to
  // remove, still succeeds.
  ASSERT_TRUE(SaveDwellingConstructions(data, {}).ok);
  EXPECT_FALSE(std::filesystem::exists(temp / "house.constructions.txt"));
  EXPECT_TRUE(SaveDwellingConstructions(data, {}).ok);
}

TEST(ConstructionsLibrary, AddsReplacesByNameAndNeverWritesOverABadFile) {
  test::TempFolder user;
  // The test never creates this subfolder, so the first add has to make it.
  const std::string path = user / "folder/my_constructions.txt";
  std::vector<Construction> dwelling = Dwelling();
  LibraryWrite write = AddToLibrary(path, dwelling[1]);
  ASSERT_TRUE(write.ok) << write.reason;
  EXPECT_FALSE(write.replaced);
  ASSERT_TRUE(AddToLibrary(path, dwelling[2]).ok);
  dwelling[1].layered.layers[0].thickness_mm = 300;
  // Adding a construction whose name is already in the library replaces it in place: the loft
  // stays first, with its new thickness.
  write = AddToLibrary(path, dwelling[1]);
  EXPECT_TRUE(write.replaced);
  const ConstructionsFile library = ReadConstructions(path, false);
  ASSERT_EQ(library.constructions.size(), 2u);
  EXPECT_EQ(library.constructions[0].layered.layers[0].thickness_mm, 300);
  const std::string broken = "Wendrel constructions 1\nconstruction A\nlayr 1\nend\n";
  test::WriteBytes(path, broken);
  // A library with a fault is not written at all; the reason names the file and the line, and the
  // bytes stay as they were.
  write = AddToLibrary(path, dwelling[0]);
  EXPECT_FALSE(write.ok);
  EXPECT_EQ(write.reason, path + ", line 3: a line that starts with a word the file format doesn't know");
  EXPECT_EQ(test::ReadBytes(path), broken);
}

TEST(ConstructionsFile, NamedLikeTheDataFile) {
  // .dbl is replaced in either letter case, dots in folder names are left alone, a name without
  // the extension gains the suffix, and a name that is only .dbl is kept whole.
  const std::pair<const char*, const char*> cases[] = {
      {"/home/a/house.dbl", "/home/a/house.constructions.txt"},
      {"/home/a.b/house", "/home/a.b/house.constructions.txt"},
      {"flat 2.DBL", "flat 2.constructions.txt"},
      {"/x/.dbl", "/x/.dbl.constructions.txt"},
  };
  for (const auto& [data, constructions] : cases) EXPECT_EQ(ConstructionsPathFor(data), constructions) << data;
  EXPECT_EQ(UserFile("/home/a/.local/share/Wendrel", kUserMaterials),
            "/home/a/.local/share/Wendrel/my_materials.txt");
  // An empty user folder gives an empty path.
  EXPECT_EQ(UserFile("", kUserConstructions), "");
}

// The shipped constructions read whole in both languages, line for line
// the same figures, each with a U a new dwelling of 2006 could have.
TEST(ShippedConstructions, ReadWholeWithTheSameUInBothLanguages) {
  const ConstructionsFile english = ReadConstructions(Shipped(kShippedConstructions), false);
  // The Dutch twin's name comes from DutchTableName.
  const ConstructionsFile dutch = ReadConstructions(Shipped(DutchTableName(kShippedConstructions)), false);
  ASSERT_TRUE(english.Whole());
  ASSERT_TRUE(dutch.Whole());
  ASSERT_EQ(english.constructions.size(), 6u);
  ASSERT_EQ(dutch.constructions.size(), english.constructions.size());
  for (std::size_t i = 0; i < english.constructions.size(); ++i) {
    SCOPED_TRACE(english.constructions[i].name);
    const ConstructionResult e = WorkOut(english.constructions[i]);
    const ConstructionResult n = WorkOut(dutch.constructions[i]);
    ASSERT_TRUE(e.u);
    ASSERT_TRUE(n.u);
    // Both languages must give the same U exactly; the names must differ.
    EXPECT_EQ(*e.u, *n.u);
    EXPECT_EQ(english.constructions[i].element, dutch.constructions[i].element);
    EXPECT_NE(english.constructions[i].name, dutch.constructions[i].name);
    // Each U must lie between 0.1 and 0.35.
    EXPECT_GT(*e.u, 0.1);
    EXPECT_LT(*e.u, 0.35);
  }
}

TEST(Materials, TheShippedTableAndItsTwinAgreeLineForLine) {
  const MaterialsTable english = ReadMaterials(Shipped(kShippedMaterials));
  const MaterialsTable dutch = ReadMaterials(Shipped(DutchTableName(kShippedMaterials)));
  // The first fault's line is printed only when the expectation fails, so faults[0] is read only
  // when it exists.
  ASSERT_TRUE(english.faults.empty()) << english.faults[0].line;
  ASSERT_TRUE(dutch.faults.empty()) << dutch.faults[0].line;
  ASSERT_GT(english.materials.size(), 30u);
  ASSERT_EQ(english.materials.size(), dutch.materials.size());
  for (std::size_t i = 0; i < english.materials.size(); ++i) {
    const Material& e = english.materials[i];
    const Material& n = dutch.materials[i];
    SCOPED_TRACE(e.name);
    // Equal line numbers tie each Dutch material to the English one on the same line of its file.
    EXPECT_EQ(e.line, n.line);
    EXPECT_EQ(e.lambda, n.lambda);
    EXPECT_EQ(e.density, n.density);
    EXPECT_FALSE(e.source.empty());
    EXPECT_FALSE(e.group.empty());
    EXPECT_TRUE(e.lambda >= 0.015 && e.lambda <= 200);
    EXPECT_TRUE(e.source.find("2000") != std::string::npos || e.source.find("2006") != std::string::npos)
        << "the edition of the source";
  }
}

TEST(Materials, ABadLineIsNamedAndTheOthersStillCount) {
  // The lines are 1 Reset, 2 the group, 3 a whole material, 4 a lambda that is no number, 5 a
  // lambda of 0, 6 a density that is no number, 7 no source, 8 a material with no density, and 9
  // one tab too deep.
  const std::string text =
      "Reset\n\tGroup\n\t\tBrick: 0.77 1700 BR 443 (2006)\n\t\tNo lambda: x 1700 src\n\t\tZero: 0 - src\n"
      "\t\tBad density: 0.5 heavy src\n\t\tNo source: 0.5 -\n\t\tWool: 0.04 - declared\n\t\t\t\tToo deep: 1 - s\n";
  const MaterialsTable table = ParseMaterials(text);
  ASSERT_EQ(table.materials.size(), 2u);
  EXPECT_EQ(table.materials[0].name, "Brick");
  EXPECT_EQ(table.materials[0].group, "Group");
  EXPECT_EQ(table.materials[0].density, 1700);
  // A dash in place of the density leaves it empty.
  EXPECT_FALSE(table.materials[1].density);
  std::vector<int> lines;
  for (const LineFault& f : table.faults) lines.push_back(f.line);
  EXPECT_EQ(lines, (std::vector<int>{4, 5, 6, 7, 9}));
  // The over-indented line, the last fault, has its own reason.
  EXPECT_EQ(table.faults.back().reason, Msg::kUvMaterialLevels);
}

TEST(Materials, TheUsersOwnComeAfterTheShippedOnes) {
  test::TempFolder app;
  test::TempFolder user;
  std::filesystem::create_directories(app / "data");
  // The shipped table and its Dutch twin go in the app folder, and the user's own table goes in
  // the user folder.
  test::WriteBytes(app / std::string(kShippedMaterials), "Reset\n\tBrick: 0.77 1700 BR 443 (2006)\n");
  test::WriteBytes(app / DutchTableName(kShippedMaterials), "Reset\n\tBaksteen: 0.77 1700 BR 443 (2006)\n");
  test::WriteBytes(user / std::string(kUserMaterials), "Reset\n\tMy board: 0.019 32 maker's declared λ\n");
  // Language 1 reads the Dutch twin, and the user's table follows the shipped one with own set.
  const MaterialsInUse dutch = ReadMaterialsInUse(app / "", user / "", 1);
  ASSERT_EQ(dutch.table.materials.size(), 2u);
  EXPECT_EQ(dutch.table.materials[0].name, "Baksteen");
  EXPECT_FALSE(dutch.table.materials[0].own);
  EXPECT_TRUE(dutch.table.materials[1].own);
  // With no user folder and language 0, only the shipped English material is read.
  EXPECT_EQ(ReadMaterialsInUse(app / "", "", 0).table.materials.size(), 1u);
}

}  // namespace
}  // namespace wendrel::construction
