#include "input/table_language.h"

#include <filesystem>
#include <system_error>

namespace wendrel {

std::string DutchTableName(std::string_view path) {
  const size_t folder_end = path.find_last_of("/\\");
  const size_t name_start = folder_end == std::string_view::npos ? 0 : folder_end + 1;
  size_t point = path.rfind('.');
  if (point == std::string_view::npos || point <= name_start) point = path.size();
  std::string dutch(path.substr(0, point));
  if (point > name_start && dutch.back() == 'e') {
    dutch.back() = 'n';
  } else {
    dutch += 'n';
  }
  dutch += path.substr(point);
  return dutch;
}

std::string TableForLanguage(const std::string& folder, std::string_view path, std::int32_t language) {
  if (language == 0 || path.empty()) return std::string(path);
  std::string dutch = DutchTableName(path);
  std::error_code error;
  if (std::filesystem::is_regular_file(std::filesystem::path(folder + dutch), error)) return dutch;
  return std::string(path);
}

}  // namespace wendrel
