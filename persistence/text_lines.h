// Plain text files as lines: read with CR LF, LF or CR line ends, written
// with CR LF after every line. The bytes of a line are kept as they are
// (UTF-8 is neither checked nor converted).
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/data_file.h"

namespace wendrel {

// Splits text into lines. A line break is CR LF, a lone LF or a lone CR; a
// break at the very end adds no empty line, so "a\r\nb\r\n" and "a\nb" both
// give the lines "a" and "b", and "" gives none. A UTF-8 byte order mark at
// the start is dropped.
std::vector<std::string> SplitTextLines(std::string_view text);

// The lines joined with CR LF after each one (the last included). When the
// first line itself starts with a UTF-8 byte order mark, one more is put in
// front, so that SplitTextLines gives the same lines back.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

struct TextReadLimits {
  // Lines beyond this count are not read at all.
  std::size_t max_lines = std::numeric_limits<std::size_t>::max();
  // Only the first max_line_bytes bytes of each line are kept; the rest of a
  // long line is read past and dropped.
  std::size_t max_line_bytes = std::numeric_limits<std::size_t>::max();
  // A file holding more bytes than this (before max_lines is reached) is
  // refused, so a damaged or wrong file can't exhaust the memory.
  std::size_t max_file_bytes = std::size_t{64} << 20;
};

// Reads the lines of a regular file. On failure `lines` is left empty and the
// result says why; `missing` is set when the file does not exist.
struct TextReadResult : FileResult {
  bool missing = false;
};
TextReadResult ReadTextLines(const std::string& path, std::vector<std::string>& lines,
                             const TextReadLimits& limits = {});

// Writes the lines with CR LF, replacing the file in one step: the new
// content goes to a file beside it that then takes its place, so a failed
// write leaves the old file as it was. An existing file keeps its
// permissions; a read-only one is refused (see fs::CheckReplaceable).
FileResult WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace wendrel
