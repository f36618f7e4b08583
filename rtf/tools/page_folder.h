// Turns a folder of page sources (*.txt, see rtf/page_markup.h) into
// RTF files of the same names in another folder, as the build does for the
// guide pages (text/) and the help pages (docs/).
#pragma once

#include <filesystem>
#include <ostream>

#include "language/page_references.h"

namespace wendrel {

// Converts every source/<name>.txt to output/<name>.rtf (names may hold
// blanks), creating the output folder when needed. A missing source folder
// holds no pages yet and is not an error. Every markup error is written to
// `messages` as "file:line: message", and that page's RTF is not written (an
// old one is removed), so a fault can't slip by; the other pages are still
// converted. Returns whether every page was converted.
bool ConvertPageFolder(const std::filesystem::path& source, const std::filesystem::path& output,
                       std::ostream& messages);
// The same, with the window text references of each page (see
// language/page_references.h) filled in from the texts of its language; an
// unknown reference is reported like a markup error. Without `texts` a
// reference is reported as one a page can't use here.
bool ConvertPageFolder(const std::filesystem::path& source, const std::filesystem::path& output,
                       std::ostream& messages, const PageWindowTexts* texts);

}  // namespace wendrel
