#include "worksheet/worksheet.h"

#include <algorithm>

namespace wendrel {

std::string CutUtf8(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return std::string(text);
  std::size_t cut = max_bytes;
  // Step back while the byte at the cut is a continuation byte (10xxxxxx):
  // the character it belongs to would be split.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut));
}

std::string ProjRecord::Text() const {
  const std::size_t n = std::min<std::size_t>(raw[0], kProjTextMax);
  return std::string(reinterpret_cast<const char*>(raw.data() + 1), n);
}

void ProjRecord::SetText(std::string_view text) {
  const std::string cut = CutUtf8(text, kProjTextMax);
  raw[0] = static_cast<std::uint8_t>(cut.size());
  std::copy(cut.begin(), cut.end(), raw.begin() + 1);
}

}  // namespace wendrel
