/*
 * Holds the language's message texts in one program-wide vector, message index at slot index-1.
 * SetLanguageMessage grows it past kMessageCount only for a non-empty text, LanguageMessage reads
 * without growing, and ClearMessages shrinks it back to kMessageCount empty slots.
 */
#include "language/messages.h"

#include <algorithm>
#include <vector>

#include "worksheet/worksheet.h"

namespace wendrel {
namespace {

std::vector<std::string>& Table() {
  static std::vector<std::string> table(kMessageCount);
  return table;
}

bool InRange(int index) { return index >= 1 && index <= kMessageIndexMax; }

}  // namespace

const std::string& LanguageMessage(int index) {
  static const std::string empty;
  const std::vector<std::string>& table = Table();
  return index >= 1 && static_cast<std::size_t>(index) <= table.size() ? table[static_cast<std::size_t>(index - 1)]
                                                                         : empty;
}

void SetLanguageMessage(int index, std::string_view text) {
  if (!InRange(index)) return;
  std::vector<std::string>& table = Table();
  if (static_cast<std::size_t>(index) > table.size()) {
    // An index past the table already reads as empty, so an empty text needs no growth.
    if (text.empty()) return;
    table.resize(static_cast<std::size_t>(index));
  }
  table[static_cast<std::size_t>(index - 1)] = CutUtf8(text, kMessageMax);
}

int MessageCountInUse() {
  const std::vector<std::string>& table = Table();
  int count = static_cast<int>(table.size());
  while (count > kMessageCount && table[static_cast<std::size_t>(count - 1)].empty()) --count;
  return std::max(count, kMessageCount);
}

void ClearMessages() {
  std::vector<std::string>& table = Table();
  table.assign(kMessageCount, std::string());
}

}  // namespace wendrel
