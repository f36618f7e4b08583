// Every box and option of a recalculation, to the last bit, as the engine gave
// them before it was made faster (commit 67e3572): a table of worksheets that
// between them take every branch of the calculation, and a sweep of
// worksheets with pseudo-random inputs and choices. Each worksheet is reduced
// to a digest of the bit patterns of its 400 boxes and 200 options; a digest
// that differs names the case, and `wendrel-calc --boxes` with the same
// --set/--opt changes on the example shows the boxes.
//
// Two later changes of the calculation are deliberate: row 4c of the main
// system adjusts lines 83 and 86, and a rating below 1 is quoted as 1. The
// digests of the engine before them are held by undoing exactly those two
// (AsBeforeTable4cAndRatingFloor), which shows that nothing else moved; the
// sweep also holds the digest of the engine as it is.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <iterator>
#include <utility>
#include <vector>

#include "persistence/data_file.h"
#include "worksheet/box_table.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/lighting_energy.h"
#include "worksheet/selectors.h"

namespace wendrel {
namespace {

// FNV-1a over 64-bit words, so the digest is the same on any byte order.
class Digest {
 public:
  void Add(std::uint64_t word) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (word >> (8 * i)) & 0xFF;
      hash_ *= 0x100000001b3ULL;
    }
  }
  void Add(const Worksheet& ws) {
    for (int box = 1; box <= kBoxCount; ++box) {
      std::uint64_t bits = 0;
      std::memcpy(&bits, &ws.Vals[box], sizeof bits);
      Add(bits);
    }
    for (int o = 1; o <= kOptCount; ++o) Add(static_cast<std::uint32_t>(ws.Opts[o]));
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

Worksheet Example() {
  Worksheet ws;
  EXPECT_TRUE(ReadDataFile(std::string(WENDREL_RESOURCE_DIR) + "/data/sapdata.dbl", ws).ok);
  return ws;
}

// The worksheet calculated as the engine did before row 4c was applied and
// before the rating's floor of 1: the same inputs with boxes 306 to 308
// emptied for the calculation (an empty row 4c leaves lines 83 and 86 as they
// were) and put back after it, and box 252 worked out again from the energy
// cost factor where it holds the floor (0 where a non-finite factor was
// cleared, as the rating then was). The band is G either way.
Worksheet AsBeforeTable4cAndRatingFloor(const Worksheet& input) {
  Worksheet ws = input;
  for (int box = 306; box <= 308; ++box) ws.Vals[box] = 0;
  CalcWorksheet(ws);
  for (int box = 306; box <= 308; ++box) ws.Vals[box] = input.Vals[box];
  if (ws.Vals[252] == 1) {
    const double ecf = ws.Vals[251];
    ws.Vals[252] = ecf == 0 ? 0 : ecf < 3.4 ? 100 - 13.96 * ecf : 111 - 110 * std::log10(ecf);
  }
  return ws;
}

std::string Hex(std::uint64_t v) {
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

struct Case {
  const char* name;
  std::initializer_list<std::pair<int, double>> boxes;
  std::initializer_list<std::pair<int, std::int32_t>> opts;
  std::uint64_t digest;
};

// The example with the changes of each row, as `--set` and `--opt` make them.
const Case kCases[] = {
    {"example", {}, {}, 0xcd8ea3f1dce40951ULL},
    {"upper floors", {{4, 40}, {5, 2.5}, {7, 30}, {8, 2.4}, {10, 12}, {11, 2.3}}, {}, 0x046869e62dce5be7ULL},
    {"structural and floor choices", {{35, 0}}, {{21, 1}, {22, 1}, {23, 0}, {33, 0}}, 0xe135dd5aa6cbb795ULL},
    {"masonry, sealed floor, lobby", {}, {{21, 2}, {22, 2}, {23, 1}, {33, 1}}, 0x346c16db8078eed3ULL},
    {"from outside, low infiltration", {{31, 100}, {16, 0}, {18, 0}, {20, 0}}, {{33, 2}}, 0x0a4d78ee0bf15b98ULL},
    {"from loft, high infiltration", {{16, 4}, {18, 3}}, {{33, 3}}, 0x8ce898040f2b63f1ULL},
    {"pressure test", {{35, 10}}, {}, 0x4e514acfcd5cb6c2ULL},
    {"thermal bridges accredited", {}, {{39, 1}}, 0x0fe46d5c6041893bULL},
    {"thermal bridges typed y", {{82, 0.11}}, {{39, 2}}, 0x64df1b3d3f4b4a1aULL},
    {"thermal bridges typed psi", {{82, 23.5}}, {{39, 3}}, 0x05044ad9a64743cfULL},
    {"instant and community water", {{91, 0}}, {{3, 1}, {4, 1}}, 0xb02b852e93384f4cULL},
    {"solar evacuated tube",
     {{360, 4}, {364, 1000}, {365, 0.8}, {370, 60}, {371, 180}},
     {{37, 1}, {5, 1}, {9, 1}, {11, 1}},
     0x037292fa8f9ea951ULL},
    {"solar glazed", {{360, 4}, {364, 1000}, {365, 0.8}, {370, 60}, {371, 180}}, {{37, 2}, {5, 1}},
     0x9fa0f78e8a907d88ULL},
    {"solar unglazed, tiny store", {{360, 6}, {364, 950}, {365, 0.7}, {370, 0.5}}, {{37, 3}}, 0x04f5b8966370be50ULL},
    {"declared loss with solar storage", {{88, 1.5}, {89, 0.6}, {370, 40}, {371, 200}}, {{5, 1}, {37, 2}},
     0x8f2b94a12d830242ULL},
    {"warm air, fans and pumps", {{112, 2}, {203, 1}, {205, 1}}, {{6, 1}, {8, 1}, {24, 1}, {34, 2}},
     0xdd448ad0f4518851ULL},
    {"extract fans, positive input", {{318, 1.5}}, {{24, 2}, {34, 4}, {35, 2}}, 0xd070d421c3517403ULL},
    {"keep hot with clock", {}, {{35, 1}, {34, 1}}, 0x4ce8c704be85717cULL},
    {"emitter row", {{309, 4}, {310, 0.5}}, {}, 0x083aba38939ab939ULL},
    {"heating type and control", {{301, 5}, {302, 0.75}, {311, 3}}, {}, 0x47752cf540d4c541ULL},
    {"secondary fixed ten per cent", {{219, 23}, {321, 100}, {222, 7.12}}, {}, 0x6cd706c6da2c7c9dULL},
    {"secondary table columns", {{219, 25}, {321, 65}, {222, 7.12}}, {}, 0xd85c95344c6d5b0dULL},
    {"secondary typed fraction", {{219, 0.2}, {321, 100}}, {}, 0xd0c82d6541528860ULL},
    {"water from secondary", {{321, 90}}, {{38, 1}}, 0x941581dfb7d31414ULL},
    {"water separate", {{212, 85}}, {{38, 2}}, 0x03c4e5f5e8b419faULL},
    {"on-peak table A", {}, {{36, 3}}, 0x395bf84cc2d3ed3aULL},
    {"on-peak table B large", {{1, 300}}, {{36, 15}}, 0xff3f90d29dfc1d8aULL},
    {"big dwelling", {{1, 450}, {2, 3}}, {}, 0xa0bb11da0d410070ULL},
    {"high HLP", {{46, 3}, {49, 6}, {16, 3}}, {}, 0xbb1002f0ce3666a8ULL},
    {"low base temperature", {{120, 100}, {121, 30}, {122, 200}}, {}, 0x2a0882455b02acabULL},
    {"rating below threshold", {{220, 0.5}, {231, 0.5}}, {}, 0xc621490165cfacf2ULL},
    {"produced and consumed energy", {{239, 500}, {240, 5}, {242, 100}, {243, 6}, {284, 0.5}, {287, 0.4}}, {},
     0xbcdf4f20a4a21c74ULL},
    {"negative inputs", {{1, -10}, {360, -2}, {91, -5}}, {{37, 1}}, 0xb1d8093a7db39cabULL},
    {"overflowing inputs", {{1, 1e300}, {2, 1e300}, {45, 1e200}, {46, 1e200}, {220, 1e308}}, {}, 0xff74bd200304849eULL},
    {"strange selectors", {}, {{21, 9}, {22, -1}, {33, 7}, {34, 99}, {36, 9}, {37, 5}, {38, 7}, {39, -3}},
     0xe97208372827e33cULL},
};

constexpr std::uint64_t kBlankDigest = 0x9fec4fd56d7cb3ccULL;

TEST(CalcBits, EveryBranchAsBefore) {
  const Worksheet example = Example();
  for (const Case& c : kCases) {
    Worksheet ws = example;
    for (const auto& [box, value] : c.boxes) ws.Vals[box] = value;
    for (const auto& [index, value] : c.opts) ws.Opts[index] = value;
    Digest digest;
    digest.Add(AsBeforeTable4cAndRatingFloor(ws));
    EXPECT_EQ(Hex(digest.value()), Hex(c.digest)) << c.name;
  }
  Digest digest;
  digest.Add(AsBeforeTable4cAndRatingFloor(Worksheet{}));
  EXPECT_EQ(Hex(digest.value()), Hex(kBlankDigest)) << "blank";
}

// splitmix64: the same numbers on every platform.
class Numbers {
 public:
  explicit Numbers(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

// A new value for a box: 0, a scaled copy of the example's, a small or a
// large positive number, a negative one, or (rarely) an overflowing one.
// Every value is exact in binary, so the inputs are the same everywhere.
double NewValue(Numbers& numbers, double old_value) {
  const int k = numbers.Below(1024);
  switch (numbers.Below(16)) {
    case 0: case 1: case 2: return 0;
    case 3: case 4: case 5: case 6: return old_value * (0.5 + k / 1024.0);
    case 7: case 8: case 9: return k / 64.0;
    case 10: case 11: case 12: return k * 0.75;
    case 13: case 14: return -k / 16.0;
    default: return k < 16 ? 1e300 : k / 128.0;
  }
}

constexpr int kSelectorOpts[] = {3, 4, 5, 6, 8, 9, 11, 21, 22, 23, 24, 33, 34, 35, 36, 37, 38, 39};

TEST(CalcBits, RandomWorksheetsAsBefore) {
  const Worksheet example = Example();
  std::vector<int> inputs;
  for (int box = 1; box <= kBoxCount; ++box) {
    const BoxKind kind = BoxInfoFor(box).kind;
    if (kind == BoxKind::Input || kind == BoxKind::Held) inputs.push_back(box);
  }
  ASSERT_FALSE(inputs.empty());
  Numbers numbers(25);
  Digest all;
  Digest as_before;
  int moved = 0;
  for (int n = 0; n < 4000; ++n) {
    Worksheet ws = example;
    const int changes = 1 + numbers.Below(24);
    for (int i = 0; i < changes; ++i) {
      const int box = inputs[static_cast<std::size_t>(numbers.Below(static_cast<int>(inputs.size())))];
      ws.Vals[box] = NewValue(numbers, ws.Vals[box]);
    }
    const int choices = numbers.Below(6);
    for (int i = 0; i < choices; ++i) {
      const int o = kSelectorOpts[numbers.Below(static_cast<int>(std::size(kSelectorOpts)))];
      ws.Opts[o] = numbers.Below(20) - 1;
    }
    // The lighting energy as the boxes hold it (typed), as every worksheet
    // had it when these figures were taken; the worked-out figure has tests
    // of its own (lighting_energy_test.cpp).
    SetLightingEnergyTyped(ws, true);
    Worksheet before = AsBeforeTable4cAndRatingFloor(ws);
    before.Opts[opt::kLightingEnergyMode] = example.Opts[opt::kLightingEnergyMode];
    as_before.Add(before);
    CalcWorksheet(ws);
    ws.Opts[opt::kLightingEnergyMode] = example.Opts[opt::kLightingEnergyMode];
    all.Add(ws);
    Digest one_before, one_now;
    one_before.Add(before);
    one_now.Add(ws);
    if (one_before.value() != one_now.value()) ++moved;
  }
  EXPECT_EQ(Hex(as_before.value()), Hex(0x36d1b4276ee02cc9ULL));
  EXPECT_EQ(Hex(all.value()), Hex(0x27d94e4bdb0b87b0ULL)) << "with row 4c applied and the rating never below 1";
  EXPECT_GT(moved, 0) << "the sweep reaches row 4c or a rating below 1";
}

}  // namespace
}  // namespace wendrel
