// The boiler efficiency data file as any bytes: the reader names lines of
// the file, keeps only sound records with index numbers of their own and
// gives UTF-8 names; the search over what it read finds only boilers that
// pass its filter.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "boilers/boiler_file.h"
#include "boilers/boiler_search.h"
#include "fuzz/fuzz_support.h"
#include "persistence/text_lines.h"

using namespace wendrel;
using namespace wendrel::boilers;

namespace {

// Checks each lead byte's range and that the right count of continuation bytes (top bits 10)
// follows. For example, 0xC3 0xA9 passes as one two-byte character, while a lone 0xC3 at the end
// fails the length check.
bool IsUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3
                               : c >= 0xF0 && c <= 0xF4                ? 4
                                                                        : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const std::vector<std::string> lines = SplitTextLines(text);
  const BoilerFile file = ParseBoilerLines(lines, "boilers.dat");
  const int line_count = static_cast<int>(lines.size());
  for (const BoilerProblem& p : file.problems) {
    fuzz::Require(p.line >= 0 && p.line <= line_count, "a problem names a line of the file, or none");
    const std::string message = ProblemText(file.path, p);
    fuzz::Require(message.find('\n') == std::string::npos, "a problem is one line");
  }
  fuzz::Require(file.usable() || !file.problems.empty(), "a file without boilers says why");
  std::set<int> indexes;
  for (const BoilerRecord& b : file.boilers) {
    fuzz::Require(b.line >= 1 && b.line <= line_count, "a boiler has its line");
    // insert's second is false when the index was already seen.
    fuzz::Require(indexes.insert(b.index).second, "each index once");
    fuzz::Require(b.sedbuk_efficiency > 0 && b.sedbuk_efficiency <= 100, "an efficiency in (0, 100]");
    fuzz::Require(b.sedbuk_band.empty() || (b.sedbuk_band.size() == 1 && b.sedbuk_band[0] >= 'A' &&
                                            b.sedbuk_band[0] <= 'G'),
                  "a band letter A to G or none");
    for (const std::string* name : {&b.manufacturer, &b.brand, &b.model, &b.qualifier, &b.gc_number})
      fuzz::Require(IsUtf8(*name), "names are UTF-8");
  }

  const BoilerSearch search(file.boilers);
  // The query comes from the input itself: its first line, capped at 64 bytes. Empty input gives
  // an empty query.
  const std::string query = lines.empty() ? std::string() : lines.front().substr(0, 64);
  const BoilerFilter filter{BoilerFuel::MainsGas, BoilerType::Combi, {}};
  const std::vector<std::size_t> all = search.Find(query);
  const std::vector<std::size_t> some = search.Find(query, filter, 3);
  // The filtered, limited search uses the same query as the unfiltered one, so it can return at
  // most 3 results and never more than the unfiltered one.
  fuzz::Require(some.size() <= 3 && some.size() <= all.size(), "a filter and a limit never find more");
  for (const std::size_t i : some) {
    fuzz::Require(i < search.boilers().size() && filter.Passes(search.boilers()[i]), "a match passes the filter");
  }
  // An empty query is checked against every boiler the reader kept.
  fuzz::Require(search.Find("").size() == file.boilers.size(), "an empty query finds every boiler");
  return 0;
}
