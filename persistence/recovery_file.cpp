#include "persistence/recovery_file.h"

#include <cstdio>
#include <vector>

#include "persistence/file_system.h"
#include "persistence/text_lines.h"

namespace wendrel {

namespace {
constexpr std::size_t kNoteLines = 2;  // the data file, the time
}  // namespace

FileResult WriteRecoveryCopy(const std::string& app_dir, const std::string& data_file, const std::string& saved_at,
                             const Worksheet& ws) {
  // The worksheet goes first: a note is never newer than the copy it names.
  const FileResult data = WriteDataFile(app_dir + kRecoveryData, ws);
  if (!data.ok) return data;
  return WriteTextLines(app_dir + kRecoveryNote, {data_file, saved_at});
}

std::optional<RecoveryCopy> ReadRecoveryCopy(const std::string& app_dir) {
  const std::string note_path = app_dir + kRecoveryNote;
  const std::string data_path = app_dir + kRecoveryData;
  if (!fs::IsRegularFile(note_path) || !fs::IsRegularFile(data_path)) return std::nullopt;
  std::vector<std::string> lines;
  TextReadLimits limits;
  limits.max_lines = kNoteLines;
  limits.max_file_bytes = 64 * 1024;
  if (!ReadTextLines(note_path, lines, limits).ok || lines.empty() || lines[0].empty()) return std::nullopt;
  RecoveryCopy copy;
  copy.data_file = lines[0];
  copy.saved_at = lines.size() > 1 ? lines[1] : std::string();
  if (!ReadDataFile(data_path, copy.worksheet).ok) return std::nullopt;
  return copy;
}

bool RemoveRecoveryCopy(const std::string& app_dir) {
  // The note first: without it a copy left behind is never offered.
  for (const char* name : {kRecoveryNote, kRecoveryData}) {
    const std::string path = app_dir + name;
    if (fs::Exists(path)) std::remove(path.c_str());
  }
  return !fs::Exists(app_dir + kRecoveryNote) && !fs::Exists(app_dir + kRecoveryData);
}

}  // namespace wendrel
