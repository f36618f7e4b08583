// wendrel-pages: the build step that writes the guide pages and help pages
// as RTF from their readable sources.
//
//   wendrel-pages SOURCE_FOLDER OUTPUT_FOLDER [SOURCE_FOLDER OUTPUT_FOLDER ...]
//
// Each SOURCE_FOLDER/<name>.txt becomes OUTPUT_FOLDER/<name>.rtf. Markup
// errors are printed as "file:line: message" and the exit status is 1, which
// stops the build; a wrong call gives status 2.
#include <iostream>

#include "rtf/tools/page_folder.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 != 1) {
    std::cerr << "usage: wendrel-pages SOURCE_FOLDER OUTPUT_FOLDER [SOURCE_FOLDER OUTPUT_FOLDER ...]\n";
    return 2;
  }
  bool all_converted = true;
  for (int i = 1; i + 1 < argc; i += 2) {
    all_converted = wendrel::ConvertPageFolder(argv[i], argv[i + 1], std::cerr) && all_converted;
  }
  return all_converted ? 0 : 1;
}
