// The boiler search over the shipped made-up boilers: brand, model,
// qualifier and GC number in any case and spacing, the filters, no match.
#include "boilers/boiler_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boilers/boiler_file.h"

namespace wendrel::boilers {
namespace {

// Built once on the first call and shared by every test in the file, from the made-up boiler file
// in the resource folder, so no test should expect a fresh search of its own.
const BoilerSearch& MadeUp() {
  static const BoilerSearch search(ReadBoilerFile(std::string(WENDREL_RESOURCE_DIR) + "/data/boilers_made_up.dat").boilers);
  return search;
}

// Find answers with positions into boilers(), so this maps each position to that record's index
// number. The expected lists can then name boilers by index rather than by where they sit in the
// file.
std::vector<int> Indexes(const std::vector<std::size_t>& found) {
  std::vector<int> indexes;
  for (const std::size_t i : found) indexes.push_back(MadeUp().boilers()[i].index);
  return indexes;
}

TEST(BoilerSearch, FindsByBrandModelQualifierAndGcNumberAsTyped) {
  // Every expected list below is written against these 12 boilers, so a changed file fails here
  // first.
  ASSERT_EQ(MadeUp().boilers().size(), 12u);
  struct Case {
    const char* query;
    std::vector<int> found;
  };
  // Spacing, case and punctuation don't count: "47-900-03" finds a boiler whose number the file
  // stores as "47 900 03". Words can come in any order, and a part of a number such as "41900"
  // matches several boilers.
  const Case cases[] = {
      {"exemplar", {900001, 900002, 900003, 900010}},
      {"EXEMPLAR   Aurora", {900001, 900002, 900003, 900010}},
      {"aurora combi", {900001, 900003}},
      {"AuroraCombi28", {900001}},
      {"combi 28", {900001}},
      {"condensa 30", {900012}},
      {"47-900-01", {900001}},
      {"47 900 01", {900001}},
      {"4790001", {900001}},
      {"gc 47 900 12", {900012}},
      {"aurora system 9 30", {900010}},
      {"28 aurora", {900001}},  // in any order
      {"gc no. 47-900-07", {900007}},
      {"47-900-03", {900003}},  // written "47 900 03" in the file
      {"41900", {900002, 900005, 900010, 900011}},
      {"50/70", {900005}},
      {"møller", {900009}},
      {"stowaway cpsu", {900004}},
      {"Exemplar Heating Ltd", {}},  // the manufacturer is not searched
      {"nothing like this", {}},
      {"zzz", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    // Puts the query into any failure message, so a failing case can be told from the others in
    // the table.
    EXPECT_EQ(Indexes(MadeUp().Find(c.query)), c.found);
  }
  // A query with nothing left to match after spacing and punctuation are dropped restricts
  // nothing, so all 12 boilers come back.
  EXPECT_EQ(MadeUp().Find("").size(), 12u) << "an empty query lists every boiler";
  EXPECT_EQ(MadeUp().Find(" - / ").size(), 12u) << "so does one of punctuation only";
}

TEST(BoilerSearch, FiltersByFuelTypeAndCondensing) {
  struct Case {
    const char* what;
    const char* query;
    BoilerFilter filter;
    std::vector<int> found;
  };
  // The filter's three fields are fuel, type and condensing, and an empty one sets no limit. The
  // last case shows the query and the filter must both hold: every Condensa is condensing, so none
  // is left.
  const Case cases[] = {
      {"oil", "", {BoilerFuel::Oil, {}, {}}, {900005, 900008, 900011}},
      {"LPG combis", "", {BoilerFuel::Lpg, BoilerType::Combi, {}}, {900003}},
      {"combis", "", {{}, BoilerType::Combi, {}}, {900001, 900003, 900007, 900008, 900012}},
      {"CPSUs", "", {{}, BoilerType::Cpsu, {}}, {900004}},
      {"non-condensing", "", {{}, {}, false}, {900005, 900006, 900011}},
      {"gas regular Exemplar", "exemplar", {BoilerFuel::MainsGas, BoilerType::Regular, {}}, {900002, 900010}},
      {"no condensing Condensa", "condensa", {{}, {}, false}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Indexes(MadeUp().Find(c.query, c.filter)), c.found);
  }
  // "exemplar" alone matches four boilers, and the limit of 2 keeps the first two of them, 900001
  // and 900002.
  EXPECT_EQ(Indexes(MadeUp().Find("exemplar", {}, 2)), (std::vector<int>{900001, 900002})) << "at most the limit";
}

TEST(BoilerSearch, FindsABoilerByItsIndexNumber) {
  const BoilerRecord* found = MadeUp().ByIndex(900006);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->model, "Glowmaster");
  EXPECT_EQ(MadeUp().ByIndex(16931), nullptr) << "a boiler of another file";
  // A search built with no boilers finds nothing for any query, where an empty query on a loaded
  // one would list them all.
  EXPECT_TRUE(BoilerSearch().Find("x").empty());
  // The key keeps letters and digits in lower case, "Møller" included, and drops spaces and
  // punctuation: "GC No. 47-467-09" becomes "gcno4746709".
  EXPECT_EQ(SearchKey("GC No. 47-467-09"), "gcno4746709");
  EXPECT_EQ(SearchKey("Møller A/S"), "mølleras");
}

}  // namespace
}  // namespace wendrel::boilers
