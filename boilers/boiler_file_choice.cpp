/*
 * Picks the boiler data file to read and stores or clears that choice in the preferences. A name
 * the caller gives wins, then the stored path, then the shipped made-up file under `app_dir`; the
 * two flags tell the caller which case it got.
 */
#include "boilers/boiler_file_choice.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "settings/preferences.h"

namespace wendrel::boilers {

std::string RememberedBoilerFile(const std::string& app_dir) {
  return settings::ReadPreference(app_dir, kBoilerFileKey).value_or(std::string());
}

BoilerFileChoice ChooseBoilerFile(const std::string& app_dir, const std::string& named) {
  if (!named.empty()) return {named, false, false};
  std::string remembered = RememberedBoilerFile(app_dir);
  if (!remembered.empty()) return {std::move(remembered), false, true};
  return {app_dir + std::string(kMadeUpBoilerFile), true, false};
}

FileResult RememberBoilerFile(const std::string& app_dir, const std::string& path) {
  if (path.empty()) return settings::WritePreference(app_dir, kBoilerFileKey, std::nullopt);
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // When the path can't be made absolute it is stored as given. Otherwise it is stored normalized,
  // so "data/../b.dat" run from /home/u becomes "/home/u/b.dat".
  return settings::WritePreference(app_dir, kBoilerFileKey, error ? path : absolute.lexically_normal().string());
}

}  // namespace wendrel::boilers
