#include "persistence/project_data.h"

#include <cstdio>
#include <limits>
#include <vector>

#include "persistence/file_system.h"
#include "persistence/text_lines.h"

namespace wendrel {

namespace {

// Only the first 22 lines matter, and of each line only as much as a row can
// hold plus the byte that tells whether the cut falls inside a character.
TextReadLimits ProjectReadLimits() {
  TextReadLimits limits;
  limits.max_lines = kProjectFileRows;
  limits.max_line_bytes = kProjTextMax + 1;
  limits.max_file_bytes = std::numeric_limits<std::size_t>::max();  // reading stops early
  return limits;
}

ProjectFileResult ReadProjectLines(const std::string& path, std::vector<std::string>& lines) {
  const TextReadResult read = ReadTextLines(path, lines, ProjectReadLimits());
  ProjectFileResult result;
  result.ok = read.ok;
  result.reason = read.reason;
  result.missing = read.missing;
  return result;
}

void SetRows(Worksheet& ws, const std::vector<std::string>& lines, int first_row) {
  for (int row = first_row; row <= kProjectFileRows; ++row) {
    const auto index = static_cast<std::size_t>(row - 1);
    ws.ProjData[row].SetText(index < lines.size() ? lines[index] : std::string());
  }
}

}  // namespace

ProjectFileResult LoadProjectRows(const std::string& path, Worksheet& ws) {
  std::vector<std::string> lines;
  const ProjectFileResult result = ReadProjectLines(path, lines);
  SetRows(ws, lines, 1);  // no lines on failure: rows 1..22 empty
  return result;
}

ProjectFileResult LoadProjectFields(const std::string& path, Worksheet& ws) {
  std::vector<std::string> lines;
  const ProjectFileResult result = ReadProjectLines(path, lines);
  if (result.ok) SetRows(ws, lines, kFirstProjectField);
  return result;
}

FileResult SaveProjectRows(const std::string& path, const Worksheet& ws) {
  std::vector<std::string> lines;
  lines.reserve(kProjectFileRows);
  for (int row = 1; row <= kProjectFileRows; ++row) lines.push_back(ws.ProjData[row].Text());
  return WriteTextLines(path, lines);
}

std::string BackupPath(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  const auto point = path.find_last_of('.');
  if (point == std::string::npos || point < name_start) return path + ".bak";
  return path.substr(0, point) + ".bak";
}

FileResult SaveProjectFileWithBackup(const std::string& path, const Worksheet& ws) {
  const std::string backup = BackupPath(path);
  if (backup != path && fs::IsRegularFile(path)) {
    // A second name for the old content never replaces an existing ".bak",
    // and the file itself stays in place until the new content replaces it,
    // so a failed write loses nothing.
    (void)fs::AddSecondName(path, backup);
  }
  return SaveProjectRows(path, ws);
}

std::uint32_t ProjectRowBit(int row) {
  if (row < kFirstProjectField || row > kLastProjectField) return 0;
  return std::uint32_t{1} << (kLastProjectField - row);
}

std::int32_t ProjectRowMask(const Worksheet& ws) { return ws.Opts[opt::kProjectRowMask]; }

void SetProjectRowMask(Worksheet& ws, std::int32_t mask) { ws.Opts[opt::kProjectRowMask] = mask; }

bool ProjectRowHidden(std::int32_t mask, int row) {
  return (static_cast<std::uint32_t>(mask) & ProjectRowBit(row)) != 0;
}

std::int32_t WithProjectRowHidden(std::int32_t mask, int row, bool hidden) {
  std::uint32_t bits = static_cast<std::uint32_t>(mask);
  bits = hidden ? (bits | ProjectRowBit(row)) : (bits & ~ProjectRowBit(row));
  return static_cast<std::int32_t>(bits);
}

std::string ProjectRowMaskHex(std::int32_t mask) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(static_cast<std::uint32_t>(mask)));
  return text;
}

}  // namespace wendrel
