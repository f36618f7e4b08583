#include "language/messages.h"

#include <array>

#include "worksheet/worksheet.h"

namespace wendrel {
namespace {

std::array<std::string, kMessageCount>& Table() {
  static std::array<std::string, kMessageCount> table;
  return table;
}

bool InRange(int index) { return index >= 1 && index <= kMessageCount; }

}  // namespace

const std::string& Mes(int index) {
  static const std::string empty;
  return InRange(index) ? Table()[static_cast<std::size_t>(index - 1)] : empty;
}

void SetMes(int index, std::string_view text) {
  if (InRange(index)) Table()[static_cast<std::size_t>(index - 1)] = CutUtf8(text, kMessageMax);
}

void ClearMessages() {
  for (auto& text : Table()) text.clear();
}

}  // namespace wendrel
