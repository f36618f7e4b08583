// A typed number, as the window and wendrel-calc's --set read it.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "input/number_input.h"

using namespace wendrel;

namespace {

bool IsPlainNumberText(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E')) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  for (const NumberSeparators separators : {NumberSeparators{'.', ','}, NumberSeparators{',', '.'}}) {
    const auto value = ParseBoxNumber(text, separators);
    if (value) fuzz::Require(std::isfinite(*value), "a read number is finite");
  }

  // Against the C library on texts both read in full: the same value, and a
  // number is refused exactly when it is too large for a double (one too
  // small reads as 0), whatever its spelling.
  if (!IsPlainNumberText(text)) return 0;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double reference = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return 0;
  const auto value = ParseBoxNumber(text, {'.', ','});
  if (!value) {
    fuzz::Require(std::isinf(reference), "only a number beyond the double range is refused");
  } else {
    fuzz::Require(*value == reference || (std::fabs(reference) < 1e-300 && *value == 0),
                  "the value is the nearest double");
  }
  return 0;
}
