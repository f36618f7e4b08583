/*
 * Checks the shipped main-window layout file against what the window and the worksheet expect.
 * MainWindow reads and parses the file once per test process, then indexes every group box and
 * control by name with the page and row it sits on. Every test reads through W(). The expected
 * values come from tables written in the tests, from the worksheet's box table (BoxInfoFor,
 * BoxKind), from the option indices in opt:: and from kMenuActions. Together they cover the page
 * order, name placement, worksheet edits and their boxes, combo and check box options, help
 * keywords, lookups, held boxes, switches and menus.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "layout/layout_data.h"
#include "worksheet/box_table.h"
#include "worksheet/selectors.h"
#include "worksheet/worksheet.h"

namespace wendrel::layout {
namespace {

// The pointers point into MainWindow::parsed, which lives for the whole process. row stays null
// for a group box, which sits on no row.
struct Placed {
  const Control* control = nullptr;
  const Page* page = nullptr;
  const Row* row = nullptr;
};

// The shipped layout, read once, with every control found by name.
class MainWindow {
 public:
  static const MainWindow& Get() {
    // A function-local static is built on the first call, and all later calls share it.
    static const MainWindow window;
    return window;
  }
  ParseResult parsed;
  // Holds group boxes and controls, but not pages or menus.
  std::map<std::string, Placed> by_name;

  // An unknown name yields one shared default Control, so expectations on it fail by value instead
  // of dereferencing end().
  const Control& Find(const std::string& name) const {
    static const Control missing;
    auto it = by_name.find(name);
    return it == by_name.end() ? missing : *it->second.control;
  }
  const Page* PageOf(const std::string& name) const {
    auto it = by_name.find(name);
    return it == by_name.end() ? nullptr : it->second.page;
  }

 private:
  // The stream is not checked. A missing file gives empty text and no pages, which
  // ShippedFileReadsWithoutErrors reports. The pointers are taken after parsed is assigned, so
  // parsed must not change later. A repeated name would overwrite its earlier entry.
  MainWindow() {
    std::ifstream in(WENDREL_MAIN_WINDOW_LAYOUT, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    parsed = ParseLayout(text.str());
    for (const Page& page : parsed.layout.pages) {
      for (const Section& section : page.sections) {
        if (!section.group.name.empty())
          by_name[section.group.name] = {&section.group, &page, nullptr};
        for (const Row& row : section.rows)
          for (const Control& c : row.controls) by_name[c.name] = {&c, &page, &row};
      }
    }
  }
};

const MainWindow& W() { return MainWindow::Get(); }

TEST(MainWindowLayoutTest, ShippedFileReadsWithoutErrors) {
  EXPECT_FALSE(W().parsed.layout.pages.empty()) << "cannot read " << WENDREL_MAIN_WINDOW_LAYOUT;
  // Each parse error becomes a failure of its own.
  for (const std::string& e : W().parsed.errors) ADD_FAILURE() << e;
}

TEST(MainWindowLayoutTest, PagesComeInTabOrder) {
  const std::vector<std::string> expected = {"SAP 9.8",
                                             "1",
                                             "2",
                                             "3",
                                             "4",
                                             "5",
                                             "6",
                                             "7",
                                             "8",
                                             "9",
                                             "10",
                                             "11",
                                             "12",
                                             "13",
                                             "Project",
                                             "Reports",
                                             "Configuration"};
  std::vector<std::string> captions;
  for (const Page& p : W().parsed.layout.pages) captions.push_back(p.caption);
  EXPECT_EQ(captions, expected);
}

// Names are unique over pages and controls, and a control named by the page
// scheme (two letters, page digits, serial) sits on that page.
TEST(MainWindowLayoutTest, NamesAreUniqueAndOnTheirPage) {
  std::set<std::string> seen;
  for (const Page& p : W().parsed.layout.pages) EXPECT_TRUE(seen.insert(p.name).second) << p.name;
  // The names checked have six characters with digits from index 2 on. Characters 2 and 3 are the
  // page digits: 01 to 13 are the worksheet pages by number, and 14 to 17 are the named pages. For
  // example, Gb1601 gives 16 and "Configuration", and Ed0213 gives "2". Shorter names and digits
  // 00 or above 17 are not checked.
  const std::map<int, std::string> page_of_digits = {
      {14, "Project"}, {15, "Reports"}, {16, "Configuration"}, {17, "SAP 9.8"}};
  for (const Control* c : AllControls(W().parsed.layout)) {
    EXPECT_TRUE(seen.insert(c->name).second) << "duplicate " << c->name;
    const std::string& n = c->name;
    if (n.size() != 6 || n.find_first_not_of("0123456789", 2) != std::string::npos) continue;
    const int digits = std::stoi(n.substr(2, 2));
    const std::string expected = digits >= 1 && digits <= 13    ? std::to_string(digits)
                                 : page_of_digits.count(digits) ? page_of_digits.at(digits)
                                                                : "";
    if (expected.empty()) continue;
    ASSERT_NE(W().PageOf(n), nullptr);
    EXPECT_EQ(W().PageOf(n)->caption, expected) << n;
  }
}

// The worksheet edits: name, first box, count.
struct EditRun {
  // The serials first to last, inclusive, show consecutive boxes starting at first_box.
  int page;
  int first_serial;
  int last_serial;
  int first_box;
};

// For example, {2, 19, 23, 35} gives Ed0219 to Ed0223, showing boxes 35 to 39. A run may show an
// earlier box: Ed0706 shows box 13. Box 211 is shown by both Ed1211 and Ed1224. Serials 27 to 29
// of page 12 have no run.
constexpr EditRun kEditRuns[] = {
    {1, 1, 14, 1},     {2, 1, 18, 16},    {2, 19, 23, 35},   {2, 24, 24, 42},   {3, 1, 37, 45},
    {3, 38, 38, 82},   // the typed thermal bridging of line 34, added after the designed page
    {4, 1, 4, 85},     {4, 5, 5, 91},     {4, 6, 16, 93},    {5, 1, 11, 107},   {6, 1, 59, 120},
    {7, 1, 5, 180},    {7, 6, 6, 13},     {7, 7, 10, 185},   {8, 1, 3, 190},    {9, 1, 17, 195},
    {9, 18, 18, 212},  // the separate water heater of line 86, likewise
    {10, 1, 1, 199},   {10, 2, 3, 220},   {10, 4, 4, 200},   {10, 5, 7, 222},   {10, 8, 9, 226},
    {10, 10, 10, 225}, {10, 11, 19, 229}, {10, 20, 21, 246}, {10, 22, 29, 238}, {11, 1, 1, 245},
    {11, 2, 4, 250},   {12, 1, 10, 260},  {12, 11, 11, 211}, {12, 12, 13, 270}, {12, 14, 14, 206},
    {12, 15, 16, 272}, {12, 17, 17, 288}, {12, 18, 18, 239}, {12, 19, 20, 284}, {12, 21, 23, 280},
    {12, 24, 24, 211}, {12, 25, 26, 278}, {12, 30, 31, 289}, {12, 32, 32, 287}, {12, 33, 33, 243},
    {12, 34, 34, 276}, {13, 1, 17, 360},
};

// "Ed" + two digits of the page + two digits of the serial.
std::string EditName(int page, int serial) {
  // Pads to two digits, so EditName(6, 54) gives "Ed0654"; this only holds for 0 to 99.
  auto two = [](int n) {
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
  };
  return "Ed" + two(page) + two(serial);
}

std::map<std::string, int> WorksheetEdits() {
  std::map<std::string, int> edits;
  for (const EditRun& run : kEditRuns) {
    for (int s = run.first_serial; s <= run.last_serial; ++s) {
      // Worked example with {3, 1, 37, 45}: Ed0337 maps to 45 + 37 - 1 = 81.
      edits[EditName(run.page, s)] = run.first_box + s - run.first_serial;
    }
  }
  return edits;
}

// Typed boxes and box 115 are enabled; computed, held and not-calculated
// boxes are not, nor box 28 until its combo box asks for it.
bool EnabledAsDesigned(int box) { return BoxInfoFor(box).kind == BoxKind::Input || box == 115; }

TEST(MainWindowLayoutTest, EveryWorksheetEditShowsItsBox) {
  // Each edit must be a TEdit whose tag is its box. The box must be used, the decimals must come
  // from the box table, the enabled state must follow EnabledAsDesigned, and the edit must be
  // visible. The ASSERT stops the test at the first name that is missing or is not an edit.
  const std::map<std::string, int> edits = WorksheetEdits();
  for (const auto& [name, box] : edits) {
    SCOPED_TRACE(name);
    const Control& c = W().Find(name);
    ASSERT_EQ(c.class_name, "TEdit");
    EXPECT_EQ(c.tag, box);
    EXPECT_NE(BoxInfoFor(box).kind, BoxKind::Unused);
    EXPECT_EQ(c.decimals, BoxInfoFor(box).decimals);
    EXPECT_EQ(c.enabled, EnabledAsDesigned(box)) << BoxKindName(BoxInfoFor(box).kind);
    EXPECT_TRUE(c.visible);
  }
  // No other edit on the worksheet pages.
  for (const auto& [name, placed] : W().by_name) {
    const std::string& caption = placed.page->caption;
    // A caption of digits only marks a worksheet page, and any TEdit there must come from the
    // runs. An empty caption would count too.
    const bool worksheet_page = caption.find_first_not_of("0123456789") == std::string::npos;
    if (placed.control->class_name == "TEdit" && worksheet_page) {
      EXPECT_EQ(edits.count(name), 1u) << "unexpected edit " << name;
    }
  }
}

TEST(MainWindowLayoutTest, ProjectEditsHoldTheirProjectRow) {
  // Ed1402 to Ed1422 carry their row, 2 to 22, as tag. Labels with the same digits are TLabels
  // with tag 0.
  for (int row = 2; row <= 22; ++row) {
    const std::string n = std::to_string(1400 + row);
    EXPECT_EQ(W().Find("Ed" + n).tag, row);
    EXPECT_EQ(W().Find("Lb" + n).class_name, "TLabel");
    EXPECT_EQ(W().Find("Lb" + n).tag, 0) << "label starts black, its row printed";
  }
  EXPECT_EQ(W().Find("Lb1402").caption, "Project Name:");
  EXPECT_EQ(W().Find("Lb1422").caption, "For future use");
}

TEST(MainWindowLayoutTest, ComboBoxesHoldTheirItems) {
  struct Combo {
    const char* name;
    int tag;  // the option the list sets
    std::vector<std::string> items;
    const char* hint;
  };
  // The tag is the option index the list sets. Items must match exactly, trailing blanks included,
  // and every combo is enabled with an empty hint.
  const Combo combos[] = {
      {"Cb0201", opt::kStructuralInfiltration, {"AnderOther ", "Steel or timber frame", "Masonry construction"}, ""},
      {"Cb0202", opt::kFloorSealing, {"Other ", "Unsealed", "Sealed"}, ""},
      {"Cb0203", opt::kDraughtLobby, {"No", "Yes"}, ""},
      {"Cb0204",
       opt::kVentilationType,
       {"Mechanical: No heat recovery", "Mechanical: Heat recovery", "Natural: air from outside",
        "Natural: Air from loft"},
       ""},
      {"Cb0501",
       opt::kVentilationFans,
       {"None", "Balanced whole house ventilation", "Mechanical extract van outside"},
       ""},
      {"Cb0901",
       opt::kMechanicalVentilation,
       {"No ventilation system", "Mechanical extract ventilation",
        "Balanced whole house mechanical", "Positive input ventilation (from loft)",
        "Positive input ventilation from outside"},
       ""},
      {"Cb0902",
       opt::kKeepHot,
       {"No keep-hot facility", "Keep-hot facility, with time clock",
        "Keep-hot facility, no time clock"},
       ""},
      {"Cb1301", opt::kCollectorType, {"None", "Evacuated tube", "Flat plate, glazed", "Flat plate, unglazed"}, ""},
      {"Cb0301",
       opt::kThermalBridging,
       {"Default, y = 0.15", "Accredited construction details, y = 0.08", "y typed below, W/m²K",
        "Sum of length × ψ typed below, W/K"},
       ""},
      {"Cb0903", opt::kWaterHeater, {"Main heating system", "Secondary heating system", "Separate water heater"}, ""},
  };
  std::set<std::string> listed;
  for (const Combo& want : combos) {
    SCOPED_TRACE(want.name);
    listed.insert(want.name);
    const Control& c = W().Find(want.name);
    EXPECT_EQ(c.class_name, "TComboBox");
    EXPECT_EQ(c.tag, want.tag);
    EXPECT_EQ(c.items, want.items);
    EXPECT_EQ(c.hint, want.hint);
    EXPECT_TRUE(c.enabled);
  }
  // Every combo box of the layout must appear in the list, so a new combo box fails until it is
  // listed.
  for (const Control* c : AllControls(W().parsed.layout))
    if (c->class_name == "TComboBox") {
      EXPECT_EQ(listed.count(c->name), 1u) << c->name;
    }
}

TEST(MainWindowLayoutTest, CheckBoxesCarryTheirOptsIndex) {
  struct Check {
    const char* name;
    int tag;  // the option the check box sets
    const char* caption;
    bool enabled;
  };
  // Only Ch0402 starts disabled. As with the combos, the second loop requires every check box of
  // the layout to be listed.
  const Check checks[] = {
      {"Ch0401", opt::kInstantWaterHeating, "Instantanious water heating at point", true},
      {"Ch0402", opt::kCommunityHeating, "Community heating", false},
      {"Ch0403", opt::kCylinderHasSolar, "Cylinder volume includes solar storage", true},
      {"Ch0501", opt::kWarmAirGains, "Warm air heating system", true},
      {"Ch0901", opt::kWarmAirFans, "Warm air system", true},
      {"Ch0902", opt::kSolarPump, "Electric pump for solar system", true},
      {"Ch1301", opt::kGrossArea, "Aperture/gross area", true},
  };
  std::set<std::string> listed;
  for (const Check& want : checks) {
    SCOPED_TRACE(want.name);
    listed.insert(want.name);
    const Control& c = W().Find(want.name);
    EXPECT_EQ(c.class_name, "TCheckBox");
    EXPECT_EQ(c.tag, want.tag);
    EXPECT_EQ(c.caption, want.caption);
    EXPECT_EQ(c.enabled, want.enabled);
  }
  for (const Control* c : AllControls(W().parsed.layout))
    if (c->class_name == "TCheckBox") {
      EXPECT_EQ(listed.count(c->name), 1u) << c->name;
    }
}

TEST(MainWindowLayoutTest, HelpKeywordsSitOnExactlyTheirControls) {
  const std::map<std::string, std::vector<std::string>> help = {
      {"E_010_Dwellings.rtf", {"Gb0101"}},
      {"E_011_InputDims.rtf", {"Gb0102"}},
      {"E_012_Area.rtf", {"Ed0101", "Ed0104", "Ed0107", "Ed0110"}},
      {"E_013_Height.rtf", {"Ed0102", "Ed0105", "Ed0108", "Ed0111"}},
      {"E_020_Ventilation.rtf", {"Gb0201", "Gb0202"}},
      {"E_021_Chimneys.rtf", {"Ed0201", "Ed0203"}},
      {"E_022_PassiveFans.rtf", {"Ed0205", "Ed0207"}},
      {"E_023_PressurationTest.rtf", {"Gb0203", "Ed0219"}},
      {"E_024_DraughtLobby.rtf", {"Ed0216", "Cb0203"}},
      {"E_025_ShelteredSides.rtf", {"Ed0221"}},
      {"E_026_MechVentilation.rtf", {"Cb0204"}},
      {"E_027_Structural Infiltration.rtf", {"Cb0201", "Cb0202"}},
      {"E_030_HeatTransmission.rtf", {"Gb0301", "Gb1104"}},
      {"E_031_UVals Floors.rtf", {"Ed0314", "Ed0317", "Ed0320", "Ed0323", "Ed0326"}},
      {"E_032_UVals unheated.rtf", {"Ed0329"}},
      {"E_033_UVals Windows.rtf", {"Ed0302", "Ed0305", "Ed0308", "Ed0311"}},
      {"E_034_Area.rtf",
       {"Ed0301", "Ed0304", "Ed0307", "Ed0310", "Ed0313", "Ed0316", "Ed0319", "Ed0322", "Ed0325",
        "Ed0328"}},
      {"E_034_UVals Thermal Bridging.rtf", {"Gb0302"}},
      {"E_040_Domestic Hot Water.rtf", {"Gb0401", "Ed0404", "Ed0405", "Ch0403"}},
      {"E_041_Hotwater supply.rtf", {"Ch0401"}},
      {"E_042_Storage loss.rtf", {"Gb0402", "Ed0406", "Ed0408", "Gb0403"}},
      {"E_043_Community scheme.rtf", {"Ch0402"}},
      {"E_044_Solar and alternative.rtf", {"Ed0412", "Ed0413"}},
      {"E_050_Internal Gains.rtf", {"Gb0501", "Ed0502", "Ed0503", "Ed0506", "Cb0501", "Ch0501"}},
      {"E_060_Solar Gains.rtf", {"Gb0601"}},
      {"E_062_Utilisation.rtf", {"Gb0602"}},
      {"E_070_Mean internal temperature.rtf", {"Gb0701", "Gb0702"}},
      {"E_080_Climatic Data.rtf", {"Gb0801"}},
      {"E_090_Space heating requirement.rtf", {"Gb0901", "Gb0902", "Gb0903", "Gb0904"}},
      {"E_120_Total energy use and costs.rtf", {"Gb1001", "Gb1002", "Gb1003", "Gb1004"}},
      {"E_130_Energy cost rating.rtf", {"Gb1101", "Gb1102", "Gb1103", "Gb1150"}},
      {"E_140_Emissions.rtf", {"Gb1201", "Gb1202", "Gb1203", "Gb1204"}},
      {"E_150_Solar Panels AppH.rtf", {"Gb1301", "Gb1302"}},
      {"E_151_Aperture.rtf", {"Ed1301", "Ch1301"}},
  };
  // The map is inverted to name and keyword. The first loop requires each listed name to exist,
  // and the second requires every control's keyword to be exactly its own, or empty for one not
  // listed.
  std::map<std::string, std::string> expected;
  for (const auto& [keyword, names] : help)
    for (const std::string& n : names) expected[n] = keyword;
  for (const auto& [name, keyword] : expected)
    EXPECT_NE(W().by_name.count(name), 0u) << name << " missing";
  for (const Control* c : AllControls(W().parsed.layout)) {
    auto it = expected.find(c->name);
    EXPECT_EQ(c->help_keyword, it == expected.end() ? "" : it->second) << c->name;
  }
}

TEST(MainWindowLayoutTest, GroupBoxesHaveTheirCaptions) {
  const std::map<std::string, std::string> groups = {
      {"Gb0101", "Overall dimensions"},
      {"Gb0102", "Use Datafile for dimensions"},
      {"Gb0201", "Chimneys, flues and fans"},
      {"Gb0202", "Infiltration"},
      {"Gb0203", "Pressuration and sheltering"},
      {"Gb0301", "Elements"},
      {"Gb0302", "Heat loss parameter (HPL)"},
      {"Gb0401", "Hot water supply kWh/year"},
      {"Gb0402", "Cylinder loss"},
      {"Gb0403", "Primary Circuit Loss"},
      {"Gb0501", "Internal gains"},
      {"Gb0601", "Orientation"},
      {"Gb0602", "Usefull gains"},
      {"Gb0701", "Select Heating system"},
      {"Gb0702", "Mean internal temeprature"},
      {"Gb0801", "Degree Days"},
      {"Gb0901", "Fraction of heat from secundary system"},
      {"Gb0902", "Efficiency of heating system"},
      {"Gb0903", "Space heating fuel"},
      {"Gb0904", "Electricity for:"},
      {"Gb1001", "Space Heating"},
      {"Gb1002", "Water Heating"},
      {"Gb1003", "Extra costs"},
      {"Gb1004", "Total Heating costs"},
      {"Gb1101", "SAP Rating"},
      {"Gb1102", "Energy label"},
      {"Gb1103", "Yearly energy cost by use"},
      {"Gb1150", "Environmental impact (CO2) rating"},
      {"Gb1104", "Heat loss by element"},
      {"Gb1201", "Individual heating system"},
      {"Gb1202", "Community Scheme"},
      {"Gb1203", "Energy use/production"},
      {"Gb1204", "CO2 emmission of the dwelling"},
      {"Gb1301", "Solar panels"},
      {"Gb1302", "Solar Input"},
      {"Gb1401", "Project Data"},
      {"Gb1601", "General"},
      {"Gb1602", "Colors"},
      {"Gb1603", "Fonts"},
      {"Gb1604", "Backup"},
      {"Gb1605", "Project"},
  };
  // Every group box must have its caption, and every group box of the layout must be listed. The
  // five settings groups Gb1601 to Gb1605 start hidden.
  for (const auto& [name, caption] : groups) {
    EXPECT_EQ(W().Find(name).class_name, "TGroupBox") << name;
    EXPECT_EQ(W().Find(name).caption, caption) << name;
  }
  for (const Control* c : AllControls(W().parsed.layout))
    if (c->class_name == "TGroupBox") {
      EXPECT_EQ(groups.count(c->name), 1u) << c->name;
    }
  for (int k = 1; k <= 5; ++k)
    EXPECT_FALSE(W().Find("Gb160" + std::to_string(k)).visible) << "settings groups start hidden";
}

TEST(MainWindowLayoutTest, SolarGainBoxesCarryTheirPopUpMenus) {
  // The page 6 edits 1 to 54 form nine rows of six, and column col gets menu_of_column[col]. For
  // example, row 2, column 0 gives serial 13, which is Ed0613 with Mp0601. The sixth column has no
  // menu.
  const char* const menu_of_column[6] = {"Mp0601", "Mp0605", "Mp0602", "Mp0603", "Mp0604", ""};
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 6; ++col) {
      const std::string name = EditName(6, 6 * row + col + 1);
      EXPECT_EQ(W().Find(name).popup_menu, menu_of_column[col]) << name;
    }
  }
  // Every other typed box keeps the right button free for the lookups.
  for (const auto& [name, box] : WorksheetEdits()) {
    // Boxes 120 to 173 are exactly those 54 edits. The page 6 edits 55 to 59 show boxes 174 to
    // 178, so they fall under this check.
    if (box >= 120 && box < 174) continue;
    const Control& c = W().Find(name);
    if (c.enabled) {
      EXPECT_EQ(c.popup_menu, "Mp0605") << name;
    }
  }
  EXPECT_EQ(W().Find("Ed0601").hint, "Rightclick to select shade factor");
}

TEST(MainWindowLayoutTest, HeatingTableLabelsAndSystemButtons) {
  const char* const row_captions[7] = {"Manual feed boiler in heated space mineral or wood",
                                       "Combi boiler, 1998 or later",
                                       "Condensing boiler with underfloor heating",
                                       "Pipes in insulated timber floor",
                                       "Proigrammer + room thermostate",
                                       "Central heating pump to radiators or under-floor system",
                                       "Mechanical extract ventilation"};
  // For r = 1 the table label is Lb0705 with caption "4a" and tag 1, and its row caption is
  // Lb0704; r = 7 gives Lb0717 and Lb0716. Both labels must share one Row.
  for (int r = 1; r <= 7; ++r) {
    const std::string table = std::to_string(703 + 2 * r);
    const std::string caption = std::to_string(702 + 2 * r);
    SCOPED_TRACE(table);
    const Control& dbl = W().Find("Lb0" + table);
    EXPECT_EQ(dbl.caption, std::string("4") + static_cast<char>('a' + r - 1));
    EXPECT_EQ(dbl.tag, r);
    EXPECT_EQ(W().Find("Lb0" + caption).caption, row_captions[r - 1]);
    EXPECT_EQ(W().by_name.at("Lb0" + table).row, W().by_name.at("Lb0" + caption).row)
        << "the row caption sits beside its table label";
  }
  EXPECT_EQ(W().Find("Bu0701").caption, "Main");
  EXPECT_EQ(W().Find("Bu0701").tag, 1);
  EXPECT_EQ(W().Find("Bu0702").caption, "Secundary");
  EXPECT_EQ(W().Find("Bu0702").tag, 2);
  EXPECT_EQ(W().Find("Sg0701").class_name, "TStringGrid");
  EXPECT_EQ(W().Find("Lb0728").caption, "Main system");
  EXPECT_EQ(W().Find("Lb1106").class_name, "TLabel");
}

TEST(MainWindowLayoutTest, LookupTreesStartHiddenWithTheirUse) {
  const std::map<std::string, int> trees = {{"Tv0301", 1}, {"Tv0401", 2}, {"Tv0701", 3},
                                            {"Tv0901", 1}, {"Tv1001", 4}, {"Tv0001", 0}};
  // A tree's tag is its use, and every tree starts hidden.
  for (const auto& [name, tag] : trees) {
    EXPECT_EQ(W().Find(name).class_name, "TTreeView") << name;
    EXPECT_EQ(W().Find(name).tag, tag) << name;
    EXPECT_FALSE(W().Find(name).visible) << name;
  }
  // These labels carry the box number whose table they open as their tag.
  for (const auto& [name, tag] :
       std::map<std::string, int>{{"Lb0408", 93}, {"Lb0410", 95}, {"Lb0414", 99}, {"Lb0415", 100}})
    EXPECT_EQ(W().Find(name).tag, tag) << name << " opens the table of its box";
}

TEST(MainWindowLayoutTest, ConfigurationControlsAreTiedToTheirCategory) {
  // For k = 1 to 9, Sh162k, Lb162k, Lb163k and St163k all carry tag k. For example, k = 5 gives
  // Lb1625, captioned "5 Memo's".
  for (int k = 1; k <= 9; ++k) {
    const std::string d = std::to_string(k);
    EXPECT_EQ(W().Find("Sh162" + d).class_name, "TShape");
    EXPECT_EQ(W().Find("St163" + d).class_name, "TStaticText");
    for (const char* name : {"Sh162", "Lb162", "Lb163", "St163"})
      EXPECT_EQ(W().Find(name + d).tag, k) << name << d;
  }
  EXPECT_EQ(W().Find("Lb1625").caption, "5 Memo's");
  EXPECT_EQ(W().Find("De1601").class_name, "TDirectoryEdit");
  EXPECT_FALSE(W().Find("De1601").enabled);
}

// Which control opens which table is data; the shipped file keeps the
// controls that have always opened them.
TEST(MainWindowLayoutTest, LookupsSitOnExactlyTheirControls) {
  // Equality is on the whole map, so a lookup added to or removed from any control fails.
  const std::map<std::string, std::set<std::string>> expected = {
      {"uvalue", {"Ed0302", "Ed0305", "Ed0308", "Ed0311", "Ed0314", "Ed0317", "Ed0320", "Ed0323", "Ed0326",
                  "Ed1305", "Ed1306", "Ed1311", "Ed1312"}},
      {"storage", {"Ed0406", "Ed0408", "Ed0412", "Ed0413", "Lb0408", "Lb0410", "Lb0414", "Lb0415"}},
      {"fraction", {"Ed0902"}},
      {"fuel", {"Ed1002", "Ed1005", "Ed1008", "Ed1011", "Ed1013", "Ed1015", "Ed1018"}},
      {"heating", {"Lb0705", "Lb0707", "Lb0709", "Lb0711", "Lb0713", "Lb0715", "Lb0717"}},
      {"onpeak", {"Lb1010"}},
      {"waterheater", {"Ed0918", "Lb0920"}},
  };
  std::map<std::string, std::set<std::string>> found;
  for (const Control* c : AllControls(W().parsed.layout))
    if (!c->lookup.empty()) found[c->lookup].insert(c->name);
  EXPECT_EQ(found, expected);
}

// Every held box asked for by a label is a held box of the box table: the
// calculation reads it and nothing else can set it.
TEST(MainWindowLayoutTest, HeldLabelsAskForHeldBoxes) {
  int labels = 0;
  // Only labels ask for held boxes. Each box must be held in the box table, and its text must name
  // it as "(box N)". Twelve labels do so.
  for (const Control* c : AllControls(W().parsed.layout)) {
    if (c->held.empty()) continue;
    ++labels;
    EXPECT_EQ(c->class_name, "TLabel") << c->name;
    for (const HeldBox& held : c->held) {
      EXPECT_EQ(BoxInfoFor(held.box).kind, BoxKind::Held) << c->name << " box " << held.box;
      EXPECT_NE(held.what.find("(box " + std::to_string(held.box) + ")"), std::string::npos) << held.what;
    }
  }
  EXPECT_EQ(labels, 12);
}

TEST(MainWindowLayoutTest, InfiltrationChoicesSwitchTheEditOfTheirRowAndNoHintNamesIt) {
  const std::pair<const char*, const char*> choices[] = {{"Cb0201", "Ed0213"}, {"Cb0202", "Ed0214"}};
  // Each combo switches the edit of its own row, and that edit must exist as a TEdit.
  for (const auto& [name, edit] : choices) {
    const Control& combo = W().Find(name);
    EXPECT_EQ(combo.switches, edit) << name;
    EXPECT_TRUE(combo.hint.empty()) << name << ": a hint is a text for the user";
    EXPECT_EQ(W().Find(combo.switches).class_name, "TEdit") << name;
  }
}

TEST(MainWindowLayoutTest, MenusNameEveryActionOfTheWindow) {
  const WindowLayout& layout = W().parsed.layout;
  std::set<std::string> actions;
  // An item straight on the bar carries its action on the Menu itself. Items inside menus add
  // their action even when it is empty. Every action in kMenuActions must occur, and every pop-up
  // named by a control must be defined.
  for (const auto* menus : {&layout.main_menu, &layout.popups}) {
    for (const Menu& menu : *menus) {
      if (!menu.action.empty()) actions.insert(menu.action);
      for (const MenuItem& item : menu.items) actions.insert(item.action);
    }
  }
  for (const char* action : kMenuActions) EXPECT_TRUE(actions.count(action)) << action;
  // Every pop-up menu an edit names exists.
  std::set<std::string> popups;
  for (const Menu& menu : layout.popups) popups.insert(menu.name);
  for (const Control* c : AllControls(layout)) {
    if (!c->popup_menu.empty()) {
      EXPECT_TRUE(popups.count(c->popup_menu)) << c->name << " " << c->popup_menu;
    }
  }
}

}  // namespace
}  // namespace wendrel::layout
