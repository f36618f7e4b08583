// The font file data/cuFont.txt, read from a file as the program reads it;
// every font read is written and read again unchanged.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "persistence/font_file.h"

using namespace wendrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder;
  const std::string path = folder.File("cuFont.txt");
  fuzz::WriteWholeFile(path, fuzz::AsText(data, size));

  FontSet fonts;
  (void)ReadFontFile(path, fonts);
  for (const auto& font : fonts) {
    if (!font) continue;
    const std::string line = FormatFontLine(*font);
    const auto again = ParseFontLine(line);
    fuzz::Require(again.has_value() && *again == *font, "a font written reads back the same");
  }
  return 0;
}
