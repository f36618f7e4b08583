// Names of language-dependent files: the character just before the
// extension is a placeholder for the language letter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wendrel {

// "e" for English (language setting 0), "n" for Dutch (any other value).
char LanguageLetter(std::int32_t language);

// Replaces the character just before the file name's extension point (the
// last "." after the last "/" or "\") by the language letter:
// "data/comps.lng" gives "data/compe.lng" in English and "data/compn.lng" in
// Dutch. A name without an extension, or whose point is its first character,
// is returned unchanged; points in folder names do not count.
std::string LangFileName(std::string_view path, std::int32_t language);

}  // namespace wendrel
