// Finding boilers as the user types: a search over brand, model, qualifier
// and GC number that ignores case, spaces and punctuation, with filters by
// fuel, type and condensing. Each word of the query must occur somewhere in
// the boiler's brand, model, qualifier and GC number run together, in any
// order; numbers typed one after another count as one ("47 467 09"). So
// "combi eco", "CombiEco", "eco 30" and "47-467-09" (or "47 467 09") all
// find "Main Combi Eco Elite 30, GC No 47-467-09". Plain C++, no Qt.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boilers/boiler_record.h"

namespace wendrel::boilers {

struct BoilerFilter {
  std::optional<BoilerFuel> fuel;       // none: any fuel
  std::optional<BoilerType> type;       // none: any type
  std::optional<bool> condensing;       // none: either (a boiler of unknown condensing passes only "none")
  bool Passes(const BoilerRecord& boiler) const;
};

// The text a search compares: ASCII letters in lower case and digits, with
// spaces and ASCII punctuation left out; other bytes (accented letters in
// UTF-8) kept as they are.
std::string SearchKey(std::string_view text);

class BoilerSearch {
 public:
  BoilerSearch() = default;
  explicit BoilerSearch(std::vector<BoilerRecord> boilers);

  const std::vector<BoilerRecord>& boilers() const { return boilers_; }

  // The positions in boilers() of the boilers that match `query` and pass
  // `filter`, in the file's order, at most `limit` of them. An empty query (or
  // one of spaces and punctuation only) matches every boiler.
  std::vector<std::size_t> Find(std::string_view query, const BoilerFilter& filter = {},
                                std::size_t limit = std::numeric_limits<std::size_t>::max()) const;

  // The boiler with index number `index`; none when the file has no such
  // boiler (a boiler picked from another revision of the file).
  const BoilerRecord* ByIndex(int index) const;

 private:
  std::vector<BoilerRecord> boilers_;
  std::vector<std::string> keys_;  // SearchKey of each boiler's brand, model, qualifier and GC number
};

}  // namespace wendrel::boilers
