// wendrel-pages: the build step that writes the guide pages and help pages
// as RTF from their readable sources.
//
//   wendrel-pages [--texts DATA_FOLDER] SOURCE_FOLDER OUTPUT_FOLDER [SOURCE_FOLDER OUTPUT_FOLDER ...]
//
// Each SOURCE_FOLDER/<name>.txt becomes OUTPUT_FOLDER/<name>.rtf. With
// --texts, window text references such as {Lb0226} are filled in from
// DATA_FOLDER/compe.lng or compn.lng by the page's language. Markup errors
// and unknown references are printed as "file:line: message" and the exit
// status is 1, which stops the build; a wrong call gives status 2.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "rtf/tools/page_folder.h"

int main(int argc, char** argv) {
  int first = 1;
  std::optional<wendrel::PageWindowTexts> texts;
  if (argc > 2 && std::string_view(argv[1]) == "--texts") {
    texts.emplace();
    std::string reason;
    if (!wendrel::ReadPageWindowTexts(argv[2], *texts, reason)) {
      std::cerr << reason << '\n';
      return 1;
    }
    first = 3;
  }
  if (argc - first < 2 || (argc - first) % 2 != 0) {
    std::cerr << "usage: wendrel-pages [--texts DATA_FOLDER] SOURCE_FOLDER OUTPUT_FOLDER "
                 "[SOURCE_FOLDER OUTPUT_FOLDER ...]\n";
    return 2;
  }
  bool all_converted = true;
  for (int i = first; i + 1 < argc; i += 2) {
    all_converted =
        wendrel::ConvertPageFolder(argv[i], argv[i + 1], std::cerr, texts ? &*texts : nullptr) && all_converted;
  }
  return all_converted ? 0 : 1;
}
