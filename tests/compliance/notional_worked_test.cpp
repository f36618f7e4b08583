// The notional dwelling of each worked example against the figures
// worked_sap.py works out without the engine (NN_name.notional beside the
// .worked files): every box of its worksheet, C_H, C_L, the fuel factor, TER
// and DER. Regenerate them with `python3 tests/worked_examples/worked_sap.py`.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "compliance/compliance_check.h"
#include "worksheet/box_table.h"

namespace wendrel::compliance {
namespace {

// One .notional file: inputs go into actual, expected notional boxes into boxes, named results
// into figures, and unreadable lines into errors so that a bad line fails that test instead of
// stopping the load.
struct Worked {
  std::string name;
  Worksheet actual;
  std::map<int, double> boxes;
  std::map<std::string, double> figures;
  std::vector<std::string> errors;
};

// Lets gtest print a parameter by its name rather than dumping its bytes.
void PrintTo(const Worked& w, std::ostream* os) { *os << w.name; }

Worked Read(const std::filesystem::path& path) {
  Worked w;
  w.name = path.stem().string();
  std::ifstream in(path);
  std::string raw;
  for (int no = 1; std::getline(in, raw); ++no) {
    // Anything after '#' is a comment and is dropped before the words are split.
    std::istringstream words(raw.substr(0, raw.find('#')));
    std::string kind, what, eq;
    // Blank lines and "dwelling" lines carry nothing to check and are skipped.
    if (!(words >> kind) || kind == "dwelling") continue;
    const auto bad = [&] { w.errors.push_back(path.string() + ":" + std::to_string(no) + ": " + raw); };
    if (!(words >> what)) { bad(); continue; }
    if (what == "box" || what == "opt") {
      int n = 0;
      double value = 0;
      if (!(words >> n >> eq >> value) || eq != "=") { bad(); continue; }
      // Box or option numbers outside the one-based range are reported as bad lines, as is any
      // "opt" line whose kind is not input.
      if (what == "box" && OneBased<double, kBoxCount>::Contains(n)) {
        // An "input" box fills the actual worksheet; any other kind, such as expect, is taken as a
        // box the notional worksheet must reach.
        if (kind == "input") w.actual.Vals[n] = value; else w.boxes[n] = value;
      } else if (what == "opt" && kind == "input" && OneBased<std::int32_t, kOptCount>::Contains(n)) {
        w.actual.Opts[n] = static_cast<std::int32_t>(value);
      } else {
        bad();
      }
    } else {
      double value = 0;
      // Any word other than box or opt must come from an "expect NAME = VALUE" line.
      if (kind != "expect" || !(words >> eq >> value) || eq != "=") { bad(); continue; }
      w.figures[what] = value;
    }
  }
  return w;
}

std::vector<Worked> AllWorked() {
  std::vector<std::filesystem::path> paths;
  for (const auto& e : std::filesystem::directory_iterator(WENDREL_WORKED_EXAMPLES_DIR))
    if (e.path().extension() == ".notional") paths.push_back(e.path());
  // Directory order is unspecified, so sorting keeps the parameters, and their test names, in a
  // fixed order.
  std::sort(paths.begin(), paths.end());
  std::vector<Worked> out;
  for (const auto& p : paths) out.push_back(Read(p));
  return out;
}

// Relative tolerance that never drops below 1e-9: want 250 allows 2.5e-7, while want 0.5 allows
// 1e-9.
bool Near(double got, double want) { return std::fabs(got - want) <= 1e-9 * std::max(1.0, std::fabs(want)); }

class NotionalWorked : public testing::TestWithParam<Worked> {};

TEST_P(NotionalWorked, EveryBoxAndTheTargetAsWorkedOutByHand) {
  const Worked& w = GetParam();
  for (const std::string& e : w.errors) ADD_FAILURE() << e;
  const ComplianceResult r = CheckCompliance(w.actual);
  // Boxes that the file leaves out are expected to be 0, so every box of the notional worksheet is
  // checked.
  for (int n = 1; n <= kBoxCount; ++n) {
    const auto it = w.boxes.find(n);
    const double want = it == w.boxes.end() ? 0 : it->second;
    EXPECT_PRED2(Near, r.notional.Vals[n], want) << "box " << n << " " << BoxInfoFor(n).label;
  }
  // at() throws when a figure is missing from the file, and gtest reports that as a failure of
  // this dwelling.
  EXPECT_PRED2(Near, r.fuel_factor, w.figures.at("fuel_factor"));
  EXPECT_PRED2(Near, r.c_h, w.figures.at("c_h"));
  EXPECT_PRED2(Near, r.c_l, w.figures.at("c_l"));
  EXPECT_PRED2(Near, r.ter, w.figures.at("ter"));
  EXPECT_PRED2(Near, r.der, w.figures.at("der"));
}

// Each test is named after the file's stem, such as 01_shipped_example.
INSTANTIATE_TEST_SUITE_P(Dwellings, NotionalWorked, testing::ValuesIn(AllWorked()),
                         [](const testing::TestParamInfo<Worked>& p) { return p.param.name; });

TEST(NotionalWorked, TheShippedExampleIsAmongThem) {
  const std::vector<Worked> all = AllWorked();
  EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const Worked& w) { return w.name == "01_shipped_example"; }));
}

}  // namespace
}  // namespace wendrel::compliance
