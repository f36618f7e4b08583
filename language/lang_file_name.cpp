/*
 * Derives a language-specific file name by overwriting the character just before the extension
 * point with the language letter.
 */
#include "language/lang_file_name.h"

namespace wendrel {

char LanguageLetter(std::int32_t language) { return language == 0 ? 'e' : 'n'; }

std::string LangFileName(std::string_view path, std::int32_t language) {
  std::string result(path);
  const auto separator = result.find_last_of("/\\");
  const std::size_t name_start = separator == std::string::npos ? 0 : separator + 1;
  const auto point = result.rfind('.');
  // This check also leaves ".lng" and "dir.x/name" unchanged.
  if (point == std::string::npos || point <= name_start) return result;
  result[point - 1] = LanguageLetter(language);
  return result;
}

}  // namespace wendrel
