#include "settings/preferences.h"

#include <vector>

#include "persistence/text_lines.h"

namespace wendrel::settings {

namespace {

std::string PathOf(const std::string& app_dir) { return app_dir + std::string(kPreferencesFile); }

// The key of a "key=value" line; empty for a comment or another line.
std::string_view KeyOf(std::string_view line) {
  if (line.empty() || line.front() == '#') return {};
  const std::size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view() : line.substr(0, eq);
}

bool GoodKey(std::string_view key) {
  if (key.empty()) return false;
  for (const char c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.'))
      return false;
  return true;
}

constexpr TextReadLimits kLimits{1000, 4096, std::size_t{1} << 20};

}  // namespace

std::optional<std::string> ReadPreference(const std::string& app_dir, std::string_view key) {
  std::vector<std::string> lines;
  if (!GoodKey(key) || !ReadTextLines(PathOf(app_dir), lines, kLimits).ok) return std::nullopt;
  std::optional<std::string> value;
  for (const std::string& line : lines)
    if (KeyOf(line) == key) value = line.substr(key.size() + 1);  // the last one counts
  return value;
}

FileResult WritePreference(const std::string& app_dir, std::string_view key,
                           const std::optional<std::string>& value) {
  if (!GoodKey(key)) return {false, "bad preference key"};
  if (value && value->find_first_of("\r\n") != std::string::npos) return {false, "a preference is one line"};
  std::vector<std::string> lines;
  const TextReadResult read = ReadTextLines(PathOf(app_dir), lines, kLimits);
  if (!read.ok && !read.missing) return read;
  std::vector<std::string> kept;
  for (std::string& line : lines)
    if (KeyOf(line) != key) kept.push_back(std::move(line));
  if (value) kept.push_back(std::string(key) + "=" + *value);
  return WriteTextLines(PathOf(app_dir), kept);
}

}  // namespace wendrel::settings
