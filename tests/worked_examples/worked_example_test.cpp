// Whole dwellings against figures worked out without the engine: every box of
// every worksheet line of each dwelling in this folder, as worked_sap.py
// computes it from the dwelling's inputs (NN_name.worked; regenerate them with
// `python3 tests/worked_examples/worked_sap.py`).
//
// A dwelling whose figures depend on the mends of the calculation (the
// on-peak row by floor area, the emitter's heating type and responsiveness,
// the water heater's own efficiency, the cylinder volume of line 47, the
// thermal bridging by construction details, the Table 4c adjustment of lines
// 83 and 86, the rating never below 1) says `needs_mends yes` and stays
// disabled (suite DISABLED_AwaitingMends) until kEngineHasMends is true; run
// it anyway with --gtest_also_run_disabled_tests.
//
// WENDREL_WORKED_EXAMPLES=DIR reads the .worked files of another folder, for
// instance those `worked_sap.py --unmended --out DIR` writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/data_file.h"
#include "worksheet/box_table.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/worksheet.h"

namespace wendrel {
namespace {

// True once the engine computes the mends; until then the dwellings that
// need them are disabled.
constexpr bool kEngineHasMends = true;

// Relative tolerance (with a floor of 1, so an absolute one for small values).
// The script evaluates every formula in the worksheet's order with IEEE
// doubles and agrees with the engine to the last bit today; the margin only
// lets a compiler that fuses multiply-adds, another C library's exp, log or
// pow, or a reordered sum change the last digits, never a worksheet line.
constexpr double kTolerance = 1e-9;

// Where the program keeps one of the named inputs: an Opts element with the
// item index of each answer, or a box. slot 0: the program keeps it nowhere.
struct Slot {
  bool is_opt = false;
  int slot = 0;
  std::map<std::string, int> items;
};

struct Dwelling {
  std::string name;
  std::string file;
  bool needs_mends = false;
  std::map<std::string, Slot> slots;
  std::map<int, double> input_boxes;
  std::map<int, int> input_opts;
  std::map<std::string, std::string> named;  // water_heater = separate, ...
  std::map<int, double> expected_boxes;
  std::map<int, int> expected_opts;
  std::vector<std::string> errors;  // lines that could not be read
};

// Test names show the dwelling's name rather than the bytes of the record.
void PrintTo(const Dwelling& d, std::ostream* os) { *os << d.name; }

std::string WorkedFolder() {
  const char* other = std::getenv("WENDREL_WORKED_EXAMPLES");
  return other && *other ? other : WENDREL_WORKED_EXAMPLES_DIR;
}

// One .worked file: `key words = value  # comment` lines.
Dwelling ReadWorked(const std::filesystem::path& path) {
  Dwelling d;
  d.file = path.string();
  d.name = path.stem().string();
  std::ifstream in(path);
  std::string raw;
  for (int line_no = 1; std::getline(in, raw); ++line_no) {
    const std::string line = raw.substr(0, raw.find('#'));
    std::istringstream words(line);
    std::string kind;
    if (!(words >> kind)) continue;
    const auto bad = [&] { d.errors.push_back(d.file + ":" + std::to_string(line_no) + ": " + raw); };
    if (kind == "dwelling" || kind == "method") continue;
    if (kind == "needs_mends") {
      std::string yes;
      words >> yes;
      d.needs_mends = yes == "yes";
    } else if (kind == "slot") {
      std::string name, where, item;
      Slot s;
      if (!(words >> name >> where >> s.slot)) { bad(); continue; }
      s.is_opt = where == "opt";
      while (words >> item) {
        const auto eq = item.find('=');
        if (eq == std::string::npos) { bad(); break; }
        s.items[item.substr(0, eq)] = std::stoi(item.substr(eq + 1));
      }
      d.slots[name] = s;
    } else if (kind == "input" || kind == "expect") {
      std::string what, eq;
      if (!(words >> what)) { bad(); continue; }
      if (what == "box" || what == "opt") {
        int n = 0;
        double value = 0;
        if (!(words >> n >> eq >> value) || eq != "=") { bad(); continue; }
        const bool box = what == "box";
        if ((box && !OneBased<double, kBoxCount>::Contains(n)) ||
            (!box && !OneBased<std::int32_t, kOptCount>::Contains(n))) {
          bad();
          continue;
        }
        if (kind == "input") {
          if (box) d.input_boxes[n] = value; else d.input_opts[n] = static_cast<int>(value);
        } else {
          if (box) d.expected_boxes[n] = value; else d.expected_opts[n] = static_cast<int>(value);
        }
      } else if (kind == "input") {
        std::string value;
        if (!(words >> eq >> value) || eq != "=") { bad(); continue; }
        d.named[what] = value;
      } else {
        bad();
      }
    } else {
      bad();
    }
  }
  return d;
}

std::vector<Dwelling> AllDwellings() {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(WorkedFolder(), ec))
    if (entry.path().extension() == ".worked") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<Dwelling> dwellings;
  for (const auto& f : files) dwellings.push_back(ReadWorked(f));
  return dwellings;
}

// Puts the dwelling's inputs into a fresh worksheet; false (with a failure)
// when a named input has nowhere to go.
bool LoadInputs(const Dwelling& d, Worksheet& ws) {
  for (const auto& [n, v] : d.input_boxes) ws.Vals[n] = v;
  for (const auto& [n, v] : d.input_opts) ws.Opts[n] = v;
  bool ok = true;
  for (const auto& [name, value] : d.named) {
    const auto slot = d.slots.find(name);
    if (slot == d.slots.end()) {
      ADD_FAILURE() << d.file << ": no slot line for the input " << name;
      ok = false;
      continue;
    }
    const Slot& s = slot->second;
    double number = 0;
    if (s.is_opt) {
      const auto item = s.items.find(value);
      if (item == s.items.end()) {
        ADD_FAILURE() << d.file << ": " << name << " has no answer " << value;
        ok = false;
        continue;
      }
      number = item->second;
    } else {
      number = std::stod(value);
    }
    if (s.slot == 0) {
      // The program has no place for it yet: only the meaning of every
      // older file (item 0, or no typed value) can be given.
      if (number != 0) {
        ADD_FAILURE() << d.file << ": the program keeps no " << name << " yet (" << value << ")";
        ok = false;
      }
      continue;
    }
    if (s.is_opt) ws.Opts[s.slot] = static_cast<std::int32_t>(number); else ws.Vals[s.slot] = number;
  }
  return ok;
}

// "box 98, line 47 (Dedicated solar storage if any 47)": the box with the
// worksheet line its label ends with.
std::string BoxAndLine(int box) {
  const std::string label(BoxInfoFor(box).label);
  std::string text = "box " + std::to_string(box);
  const auto space = label.rfind(' ');
  const std::string last = space == std::string::npos ? label : label.substr(space + 1);
  const bool is_line = !last.empty() && (std::isdigit(static_cast<unsigned char>(last[0])) ||
                                         (last[0] == 'H' && last.size() > 1 && std::isdigit(static_cast<unsigned char>(last[1]))));
  if (is_line) text += ", line " + last;
  return label.empty() ? text : text + " (" + label + ")";
}

std::string Exact(double value) {
  std::ostringstream out;
  out << std::setprecision(17) << value;
  return out.str();
}

bool Close(double got, double want) {
  return std::fabs(got - want) <= kTolerance * std::max(1.0, std::fabs(want));
}

class WorkedExample : public ::testing::TestWithParam<Dwelling> {};

TEST_P(WorkedExample, EngineGivesEveryBoxOfTheWorkedExample) {
  const Dwelling& d = GetParam();
  ASSERT_FALSE(d.expected_boxes.empty()) << d.file << " expects no box";
  Worksheet ws;
  ASSERT_TRUE(LoadInputs(d, ws));
  const Worksheet before = ws;
  CalcWorksheet(ws);

  int exact = 0;
  for (const auto& [box, want] : d.expected_boxes) {
    const double got = ws.Vals[box];
    if (got == want) ++exact;
    EXPECT_TRUE(Close(got, want)) << d.name << ": " << BoxAndLine(box) << " is " << Exact(got)
                                  << ", worked out " << Exact(want);
  }
  for (const auto& [opt, want] : d.expected_opts)
    EXPECT_EQ(ws.Opts[opt], want) << d.name << ": Opts[" << opt << "]";
  // Every box the worked method leaves alone keeps what it held.
  for (int box = 1; box <= kBoxCount; ++box) {
    if (d.expected_boxes.count(box) == 0) {
      EXPECT_EQ(ws.Vals[box], before.Vals[box])
          << d.name << ": " << BoxAndLine(box) << " is written by the engine but not by the worked method";
    }
  }
  RecordProperty("bit_identical_boxes", exact);
}

// The files themselves, whatever the engine computes: readable, and a worked
// figure for every computed box.
class WorkedFile : public ::testing::TestWithParam<Dwelling> {};

TEST_P(WorkedFile, CoversEveryComputedBox) {
  const Dwelling& d = GetParam();
  for (const std::string& e : d.errors) ADD_FAILURE() << "unreadable line " << e;
  for (int box = 1; box <= kBoxCount; ++box) {
    if (BoxInfoFor(box).kind == BoxKind::Computed) {
      EXPECT_EQ(d.expected_boxes.count(box), 1u)
          << d.name << ": no worked figure for " << BoxAndLine(box);
    }
  }
}

std::string FileName(const ::testing::TestParamInfo<Dwelling>& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// The dwellings the engine can compute today, and those that wait for the
// mends (a suite prefixed DISABLED_, which CTest lists as not run).
std::vector<Dwelling> Dwellings(bool awaiting_mends) {
  std::vector<Dwelling> chosen;
  for (Dwelling& d : AllDwellings()) {
    if ((d.needs_mends && !kEngineHasMends) == awaiting_mends) chosen.push_back(std::move(d));
  }
  return chosen;
}

INSTANTIATE_TEST_SUITE_P(Dwellings, WorkedExample, ::testing::ValuesIn(Dwellings(false)), FileName);
INSTANTIATE_TEST_SUITE_P(DISABLED_AwaitingMends, WorkedExample, ::testing::ValuesIn(Dwellings(true)), FileName);
INSTANTIATE_TEST_SUITE_P(Dwellings, WorkedFile, ::testing::ValuesIn(AllDwellings()), FileName);

// The first dwelling is the example data file the program ships: its boxes,
// read from the file and recalculated, are the worked figures.
TEST(WorkedExamples, ShippedExampleFileIsTheFirstDwelling) {
  const std::vector<Dwelling> all = AllDwellings();
  const auto example = std::find_if(all.begin(), all.end(),
                                    [](const Dwelling& d) { return d.name == "01_shipped_example"; });
  ASSERT_NE(example, all.end()) << "01_shipped_example.worked is missing in " << WorkedFolder();
  Worksheet ws;
  ASSERT_TRUE(ReadDataFile(std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl", ws).ok);
  for (const auto& [box, value] : example->input_boxes)
    EXPECT_EQ(ws.Vals[box], value) << "input " << BoxAndLine(box);
  for (const auto& [opt, value] : example->input_opts) EXPECT_EQ(ws.Opts[opt], value) << "input Opts[" << opt << "]";
  CalcWorksheet(ws);
  for (const auto& [box, want] : example->expected_boxes)
    EXPECT_TRUE(Close(ws.Vals[box], want)) << BoxAndLine(box) << " is " << Exact(ws.Vals[box]) << ", worked out "
                                           << Exact(want);
}

}  // namespace
}  // namespace wendrel
