// The layout text of the main window's pages.
#include <cstdint>
#include <string>

#include "layout/layout_data.h"
#include "fuzz/fuzz_support.h"

using namespace wendrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const layout::ParseResult result = layout::ParseLayout(std::string(fuzz::AsText(data, size)));
  for (const std::string& error : result.errors) {
    fuzz::Require(error.starts_with("line "), "an error names its line");
  }
  for (const layout::Control* control : layout::AllControls(result.layout)) {
    fuzz::Require(control != nullptr, "every control is there");
  }
  return 0;
}
