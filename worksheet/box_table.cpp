/*
 * Builds a table from box number to kind, decimals and label, once per run, and answers lookups
 * into it. The hand-written entries go in first. Loops then fill the solar-gains rows and both
 * heating systems' Table 4 boxes from the box_names layout, so those numbers come from the same
 * formulas the rest of the program uses. Labels built at run time are kept as strings inside the
 * same static table, so views of them stay valid for the run. Boxes that nothing names keep a
 * value-initialized BoxInfo.
 */
#include "worksheet/box_table.h"

#include <array>

#include "worksheet/box_names.h"
#include "worksheet/worksheet.h"

namespace wendrel {

namespace {

using K = BoxKind;

// One hand-written row of the box table, copied into Table::info by its constructor.
struct Entry {
  // Used directly as the index into Table::info, so it must lie in 1..kBoxCount. A box listed
  // twice is not rejected; the later row simply overwrites the earlier one.
  int box;
  BoxKind kind;
  // Every listed entry uses 0, 2 or 3, the three counts that the character-case setting can carry.
  int decimals;
  // Views a string literal, so it stays valid for the whole program.
  std::string_view label;
};

// Every box with a meaning, tab by tab. Boxes not listed are unused.
constexpr Entry kEntries[] = {
    // Tab 1, overall dwelling dimensions
    {1, K::Input, 2, "Ground floor area 1"},
    {2, K::Input, 2, "Ground floor average height 1"},
    {3, K::Computed, 3, "Ground floor volume 1"},
    {4, K::Input, 2, "First floor area 2"},
    {5, K::Input, 2, "First floor average height 2"},
    {6, K::Computed, 3, "First floor volume 2"},
    {7, K::Input, 2, "Second floor area 3"},
    {8, K::Input, 2, "Second floor average height 3"},
    {9, K::Computed, 3, "Second floor volume 3"},
    {10, K::Input, 2, "Third and other floors area 4"},
    {11, K::Input, 2, "Third and other floors average height 4"},
    {12, K::Computed, 3, "Third and other floors volume 4"},
    {13, K::Computed, 3, "Total floor area 5"},
    {14, K::Computed, 3, "Dwelling volume 6"},
    // Tab 2, ventilation rate
    {16, K::Input, 0, "Number of chimneys 7"},
    {17, K::Computed, 3, "Chimneys m3/hour 7"},
    {18, K::Input, 0, "Number of open flues 8"},
    {19, K::Computed, 3, "Open flues m3/hour 8"},
    {20, K::Input, 0, "Number of intermittent or passive fans 9"},
    {21, K::Computed, 3, "Fans m3/hour 9"},
    {22, K::Input, 0, "Number of flueless gas fires 9a"},
    {23, K::Computed, 3, "Flueless gas fires m3/hour 9a"},
    {24, K::Computed, 3, "Infiltration due to chimneys, flues and fans"},
    {25, K::Computed, 3, "Air changes per hour 10"},
    {26, K::Computed, 0, "Number of storeys in the dwelling 11"},
    {27, K::Computed, 3, "Additional infiltration 12"},
    {28, K::ComputedOrInput, 3, "Structural infiltration 13"},
    {29, K::Computed, 3, "Wooden floor sealing 14"},
    {30, K::Computed, 3, "Draught lobby 15"},
    {31, K::Input, 0, "% Draught stripped 16"},
    {32, K::Computed, 3, "Windows Infiltration 17"},
    {33, K::Computed, 3, "Infiltration rate 18"},
    {35, K::Input, 3, "Value PTest if done"},
    {36, K::Computed, 3, "Pressurisation 19"},
    {37, K::Input, 0, "Number of sides which sheltered 20"},
    {38, K::Computed, 3, "Shelter factor 21"},
    {39, K::Computed, 3, "Adjusted infiltration 22"},
    {42, K::Computed, 3, "Effective air change 25"},
    // Tab 3, heat losses: area, U-value, A x U per element row
    {45, K::Input, 3, "Doors area 26"},
    {46, K::Input, 3, "Doors U-value 26"},
    {47, K::Computed, 3, "Doors A*U 26"},
    {48, K::Input, 3, "Windows type 1 area 27"},
    {49, K::Input, 3, "Windows type 1 U-value 27"},
    {50, K::Computed, 3, "Windows type 1 A*U 27"},
    {51, K::Input, 3, "Windows Type 2 area 27a"},
    {52, K::Input, 3, "Windows Type 2 U-value 27a"},
    {53, K::Computed, 3, "Windows Type 2 A*U 27a"},
    {54, K::Input, 3, "Rooflights area 27b"},
    {55, K::Input, 3, "Rooflights U-value 27b"},
    {56, K::Computed, 3, "Rooflights A*U 27b"},
    {57, K::Input, 3, "Ground floor area 28"},
    {58, K::Input, 3, "Ground floor U-value 28"},
    {59, K::Computed, 3, "Ground floor A*U 28"},
    {60, K::Input, 3, "Walls Type 1 area 29"},
    {61, K::Input, 3, "Walls Type 1 U-value 29"},
    {62, K::Computed, 3, "Walls Type 1 A*U 29"},
    {63, K::Input, 3, "Walls Type 2 area 29a"},
    {64, K::Input, 3, "Walls Type 2 U-value 29a"},
    {65, K::Computed, 3, "Walls Type 2 A*U 29a"},
    {66, K::Input, 3, "Roof Type 1 area 30"},
    {67, K::Input, 3, "Roof Type 1 U-value 30"},
    {68, K::Computed, 3, "Roof Type 1 A*U 30"},
    {69, K::Input, 3, "Roof Type 2 area 30a"},
    {70, K::Input, 3, "Roof Type 2 U-value 30a"},
    {71, K::Computed, 3, "Roof Type 2 A*U 30a"},
    {72, K::Input, 3, "Other area 31"},
    {73, K::Input, 3, "Other U-value 31"},
    {74, K::Computed, 3, "Other A*U 31"},
    {75, K::Computed, 3, "Total area of elements m2 32"},
    {76, K::Computed, 3, "Fabric heat loss 33"},
    {77, K::Computed, 3, "Thermal bridges 34"},
    {78, K::Computed, 3, "Total fabric heat loss 35"},
    {79, K::Computed, 3, "Ventilation heat loss 36"},
    {80, K::Computed, 3, "Heat loss coefficient 37"},
    {81, K::Computed, 3, "Heat loss parameter HLP 38"},
    // Read by line 34 only when Opts[39] asks for a typed value (0 in a file
    // written before that choice existed, which then reads y = 0.15).
    {82, K::Input, 3, "Typed y or sum of length x psi 34"},
    // Tab 4, water heating energy requirements
    {85, K::Computed, 3, "Hot water usage l/day"},
    {86, K::Computed, 3, "Energy content of hot water 39"},
    {87, K::Computed, 3, "Distribution loss 40"},
    {88, K::Input, 3, "Manufacturer's declared loss factor, if known 41"},
    {89, K::Held, 3, "Temperature factor for the declared loss"},
    {90, K::Computed, 3, "Energy lost from the declared loss 42"},
    {91, K::Input, 3, "Cylinder volume liters 43"},
    {92, K::Computed, 3, "Cylinder volume used for the loss"},
    {93, K::Input, 3, "Hot water storage loss factor 44"},
    {94, K::Computed, 3, "Volume factor 44a"},
    {95, K::Input, 3, "Temperature factor 44b"},
    {96, K::Computed, 3, "Energy lost from waterstorage kWh/year 45"},
    {97, K::Computed, 3, "Box 46: 42 or 45"},
    {98, K::Computed, 3, "Dedicated solar storage if any 47"},
    {99, K::Input, 0, "Primary circuit loss 48"},
    {100, K::Input, 0, "Combi loss 49"},
    {101, K::Computed, 3, "Solar DHW input 50"},
    {102, K::Computed, 3, "Output from waterheater 51"},
    {103, K::Computed, 3, "Heat gains from water heating 52"},
    // Tab 5, internal gains
    {107, K::Computed, 3, "Lights, applicances, cooking and metabolic 53"},
    {108, K::Input, 0, "Total of lighting outlets"},
    {109, K::Input, 0, "Total of low energy lighting outlets"},
    {110, K::Computed, 2, "Nle/N ratio"},
    {111, K::Computed, 3, "Reduction of internal gains 53a"},
    {112, K::Input, 0, "Number of central heating or oil pumps"},
    {113, K::Computed, 3, "Warm air heating system fans"},
    {114, K::Computed, 3, "Mechanical ventilation fans"},
    {115, K::Computed, 3, "Additional gains 5a 53b"},
    {116, K::Computed, 3, "Water heating 54"},
    {117, K::Computed, 3, "Total internal gains 55"},
    // Tab 6, solar gains: the nine orientation rows are added below
    {174, K::Computed, 3, "Total solar gains 65"},
    {175, K::Computed, 3, "Total gains W 66"},
    {176, K::Computed, 3, "Gains/Loss Ratio GLR 67"},
    {177, K::Computed, 3, "Utilisation factor 68"},
    {178, K::Computed, 3, "Useful gains W 69"},
    // Tab 7, mean internal temperature
    {180, K::Computed, 3, "Mean internal temperature of living area 70"},
    {181, K::Computed, 3, "Temperature adjustment 71"},
    {182, K::Computed, 3, "Adjustment for gains 72"},
    {183, K::Computed, 3, "Adjusted living room temperature 73"},
    {184, K::Computed, 3, "Temperature difference between zones 74"},
    {185, K::Input, 3, "Living room area m2"},
    {186, K::Computed, 0, "Living area fraction 75"},
    {187, K::Computed, 0, "Rest of house fraction 76"},
    {188, K::Computed, 3, "Mean internal temperature 77"},
    // Tab 8, degree days
    {190, K::Computed, 3, "Temperature rise from gains 78"},
    {191, K::Computed, 3, "Base temperature 79"},
    {192, K::Computed, 3, "Degree days 80"},
    // Tab 9, space heating requirement
    {195, K::Computed, 3, "Space heating requirement (useful), kWh/year 81"},
    {196, K::Input, 3, "Fraction of heat from secundary system 82"},
    {197, K::Computed, 3, "Efficiency of main heating system % 83"},
    {198, K::Computed, 3, "Efficiency of secundary heating system % 84"},
    {199, K::Computed, 3, "Space heating fuel requirement main, kWh/year 85"},
    {200, K::Computed, 3, "Space heating fuel requirement secundary, kWh/year 85a"},
    {201, K::Computed, 3, "Efficiency of water heater % 86"},
    {202, K::Computed, 3, "Energy required for water heating, kWh/year 86a"},
    {203, K::Input, 0, "Number Heating pumps"},
    {204, K::Computed, 3, "Electricity for pumps 87a"},
    {205, K::Input, 0, "Fan-assisted flues"},
    {206, K::Computed, 3, "Electricity for boilers 87b"},
    {207, K::Computed, 3, "Warm air system fans 87c"},
    {208, K::Computed, 3, "Mechanical ventilation 87d"},
    {209, K::Computed, 3, "Keep-hot facility 87e"},
    {210, K::Computed, 3, "Electricity solar systems 87f"},
    {211, K::Computed, 3, "Total electricity 87"},
    // Read by line 86 only when Opts[38] chooses a separate water heater.
    {212, K::Input, 3, "Efficiency of separate water heater % 86"},
    {219, K::Held, 3, "Secondary heating code"},
    // Tab 10, fuel costs
    {220, K::Input, 3, "Space heating main system price 88"},
    {221, K::Computed, 3, "Space heating main system cost 88"},
    {222, K::Input, 3, "Space heating sec. system price 89"},
    {223, K::Computed, 3, "Space heating sec. system cost 89"},
    {224, K::Computed, 0, "Water heating on peak fraction % 90"},
    {225, K::Computed, 0, "Water heating off peak fraction % 90a"},
    {226, K::Input, 3, "On-peak price 91"},
    {227, K::Computed, 3, "On-peak cost 91"},
    {228, K::NotCalculated, 3, "(not used)"},
    {229, K::Input, 3, "Off-peak price 91a"},
    {230, K::Computed, 3, "Off-peak cost 91a"},
    {231, K::Input, 3, "Water heating price other fuel 91b"},
    {232, K::Computed, 3, "Water heating cost other fuel 91b"},
    {233, K::Input, 3, "Pump and fan energy price 92"},
    {234, K::Computed, 3, "Pump and fan energy cost 92"},
    {235, K::Held, 3, "Energy for lighting 93"},
    {236, K::Input, 3, "Energy for lighting price 93"},
    {237, K::Computed, 3, "Energy for lighting cost 93"},
    {238, K::Computed, 3, "Additional standing costs 94"},
    {239, K::Held, 3, "Energy produced or saved 95"},
    {240, K::Input, 3, "Energy produced or saved price 95"},
    {241, K::Computed, 3, "Energy produced or saved cost 95"},
    {242, K::Held, 3, "Energy consumed by technology price 96"},
    {243, K::Input, 3, "Energy consumed by technology 96"},
    {244, K::Computed, 3, "Energy consumed by technology cost 96"},
    {245, K::Computed, 3, "Total energy cost 97"},
    {246, K::Input, 3, "Standing charge main"},
    {247, K::Input, 3, "Standing charge secundary"},
    // Tab 11, SAP rating
    {250, K::Computed, 3, "Energy cost factor deflator(SAP 2006) 98"},
    {251, K::Computed, 3, "Energy cost factor ECF 99"},
    {252, K::Computed, 3, "SAP Rating"},
    // Tab 12, CO2 emissions
    {260, K::Computed, 3, "Space heating main energy 101"},
    {261, K::Held, 3, "Space heating main emission factor 101"},
    {262, K::Computed, 3, "Space heating main emissions 101"},
    {263, K::Computed, 3, "Space heating sec. energy 102"},
    {264, K::Held, 3, "Space heating sec. emission factor 102"},
    {265, K::Computed, 3, "Space heating sec. emissions 102"},
    {266, K::Computed, 3, "Energy for water heating 103"},
    {267, K::Held, 3, "Water heating emission factor 103"},
    {268, K::Computed, 3, "Water heating emissions 103"},
    {269, K::NotCalculated, 3, "Efficiency of community boilers % 104"},
    {270, K::NotCalculated, 3, "Community energy for space heating 105"},
    {271, K::NotCalculated, 3, "Community space heating emissions 105"},
    {272, K::NotCalculated, 3, "Community energy for water heating 106"},
    {273, K::NotCalculated, 3, "Community water heating emissions 106"},
    {276, K::Computed, 3, "Space and water heating 107"},
    {278, K::Held, 3, "Electricity pumps/fans emission factor 108"},
    {279, K::Computed, 3, "Electricity pumps/fans emissions 108"},
    {280, K::Held, 3, "Energy for lighting 109"},
    {281, K::Held, 3, "Lighting emission factor 109"},
    {282, K::Computed, 3, "Lighting emissions 109"},
    {284, K::Held, 3, "Energy produced or saved emission factor 110"},
    {285, K::Computed, 3, "Energy produced or saved emissions 110"},
    {287, K::Held, 3, "Energy technology emission factor 111"},
    {288, K::Computed, 3, "Energy technology emissions 111"},
    {289, K::Computed, 3, "Total CO2 kg/year 112"},
    {290, K::Computed, 3, "CO2 emission rate 113"},
    // Tab 13, solar water heating H1..H17
    {360, K::Input, 3, "Area m2 H1"},
    {361, K::Computed, 3, "Zero loss efficiency H2"},
    {362, K::Computed, 3, "Heat loss efficiency H3"},
    {363, K::Computed, 3, "Performance ratio H4"},
    {364, K::Input, 0, "Annual solar radiation kWh/m2 H5"},
    {365, K::Input, 3, "Shadow factor H6"},
    {366, K::Computed, 3, "Solar energy available H7"},
    {367, K::Computed, 3, "Solar to load ratio H8"},
    {368, K::Computed, 3, "Utilisation factor H9"},
    {369, K::Computed, 3, "Collector performance factor H10"},
    {370, K::Input, 3, "Dedicated solar storage volume Ltr H11"},
    {371, K::Input, 3, "Total Cylinder volume H12"},
    {372, K::Computed, 3, "Effective solar volume H13"},
    {373, K::Computed, 3, "Daily hot water demand H14"},
    {374, K::Computed, 3, "Volume ratio H15"},
    {375, K::Computed, 3, "Solar storage factor f H16"},
    {376, K::Computed, 3, "Solar Input Q H17"},
};

// Row names in solar row order: index 0 is north, each index after it turns clockwise to 7,
// north-west, and 8 is the rooflights. The number after each name is its worksheet line, 56 to 64.
constexpr std::string_view kOrientationRows[9] = {
    "North 56", "Northeast 57", "East 58",      "Southeast 59", "South 60",
    "Southwest 61", "West 62", "Northwest 63", "Rooflights 64"};

// Labels of the six boxes of one solar-gains row (one string per column and
// row, so they can be viewed and kept for the whole run).
struct OrientationLabels {
  // Indexed as text[row][column], with rows as in kOrientationRows and columns in solar::Column
  // order.
  std::array<std::array<std::string, 6>, 9> text;
  // Builds 54 labels by joining row name and column name with a blank; for example, row 4, column
  // 1 gives "South 60 area m2".
  OrientationLabels() {
    constexpr std::string_view columns[6] = {"access factor %", "area m2", "flux",
                                             "solar transmittance", "frame factor",
                                             "gains W"};
    // The fixed 9 and 6 match solar::kRows and solar::kBoxesPerRow, which Table's loop uses to
    // index into this array.
    for (int i = 0; i < 9; ++i)
      for (int c = 0; c < 6; ++c)
        text[i][c] = std::string(kOrientationRows[i]) + " " + std::string(columns[c]);
  }
};

// The box table itself. info is indexed by box number, hence kBoxCount + 1 slots; slot 0 is never
// filled and BoxInfoFor never returns it.
struct Table {
  std::array<BoxInfo, kBoxCount + 1> info{};
  // Owns the strings that the solar rows' labels in info point at. Because it is a member of the
  // same static object, those views last as long as info does.
  OrientationLabels orientation;
  // Order matters: hand-written entries first, then the loops. The listed entries leave out boxes
  // 120 to 173 and 300 to 341, so the loops overwrite nothing; a listed row inside those ranges
  // would be replaced by the loop.
  Table() {
    for (const Entry& e : kEntries) info[e.box] = {e.kind, e.decimals, e.label};
    // Tab 6: access factor (0 dec), area (2), flux (0), transmittance (3),
    // frame factor (3) and the computed gains (3) for each row.
    constexpr int kDecimals[solar::kBoxesPerRow] = {0, 2, 0, 3, 3, 3};
    // Row i, column c is box 120 + 6i + c. For example, row 4 (south), area, is 120 + 24 + 1 =
    // 145, and the last box, row 8 gains, is 120 + 48 + 5 = 173. Only the gains column is
    // Computed; the other five columns are typed Input.
    for (int i = 0; i < solar::kRows; ++i) {
      for (int c = 0; c < solar::kBoxesPerRow; ++c) {
        const int box = solar::FirstBoxOf(i) + c;
        // The label views orientation's string for that row and column rather than a copy.
        info[box] = {c == solar::kBoxesPerRow - 1 ? K::Computed : K::Input, kDecimals[c], orientation.text[i][c]};
      }
    }
    // Tab 7: the two heating systems, 7 rows of 3 values each, filled from
    // the heating tables.
    for (const int system : {0, 1}) {
      // System 0, rows 1 to 7, fills boxes 300 to 320. System 1 starts at 300 + 21 = 321 and ends
      // at 341. All 42 boxes are Held with 3 decimals, and their label names only the system, so
      // the rows share one label.
      for (const int row : heating::kAllRows) {
        for (int k = 0; k < heating::kBoxesPerRow; ++k)
          info[heating::FirstBoxOf(system, row) + k] = {
              K::Held, 3, system == 0 ? "Main heating system table value" : "Secondary heating system table value"};
      }
    }
  }
};

// A function-local static: it is built on the first call only, and concurrent first calls wait for
// that single construction. Every later call returns the same object.
const Table& TheTable() {
  static const Table table;
  return table;
}

}  // namespace

// Box 0, negative numbers and anything above kBoxCount get a shared value-initialized BoxInfo
// instead of an index into the array; numbers in range that nothing listed give the same kind of
// value from the table. Either way, the reference points into static storage and lives for the
// run.
const BoxInfo& BoxInfoFor(int box) {
  static const BoxInfo unused{};
  if (box < 1 || box > kBoxCount) return unused;
  return TheTable().info[box];
}

// Gives each kind a text name for display. The final return covers a value outside the six
// enumerators, which reads as "unused".
std::string_view BoxKindName(BoxKind kind) {
  switch (kind) {
    case K::Unused: return "unused";
    case K::Input: return "input";
    case K::Computed: return "computed";
    case K::ComputedOrInput: return "computed or input";
    case K::Held: return "held";
    case K::NotCalculated: return "not calculated";
  }
  return "unused";
}

}  // namespace wendrel
