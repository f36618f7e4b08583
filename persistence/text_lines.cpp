#include "persistence/text_lines.h"

#include <algorithm>

#include "persistence/file_system.h"

namespace wendrel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Cuts a byte stream into lines as it arrives, keeping at most
// max_line_bytes of each line and stopping after max_lines lines.
class LineSplitter {
 public:
  LineSplitter(std::vector<std::string>& lines, const TextReadLimits& limits)
      : lines_(lines), limits_(limits) {}

  // Feeds bytes; returns false once enough lines have been taken.
  bool Feed(std::string_view bytes) {
    for (const char c : bytes) {
      if (Full()) return false;
      if (after_cr_) {
        after_cr_ = false;
        if (c == '\n') continue;  // the LF of a CR LF pair
      }
      if (c == '\r' || c == '\n') {
        EndLine();
        after_cr_ = c == '\r';
        continue;
      }
      in_line_ = true;
      if (current_.size() < limits_.max_line_bytes) current_.push_back(c);
    }
    return !Full();
  }

  // The text ended: a line without a break at the end still counts.
  void Finish() {
    if (in_line_ && !Full()) EndLine();
  }

  bool Full() const { return lines_.size() >= limits_.max_lines; }

 private:
  void EndLine() {
    lines_.push_back(std::move(current_));
    current_.clear();
    in_line_ = false;
  }

  std::vector<std::string>& lines_;
  const TextReadLimits& limits_;
  std::string current_;
  bool in_line_ = false;
  bool after_cr_ = false;
};

}  // namespace

std::vector<std::string> SplitTextLines(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string> lines;
  const TextReadLimits no_limits;
  LineSplitter splitter(lines, no_limits);
  splitter.Feed(text);
  splitter.Finish();
  return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::string text;
  // The reader drops one byte order mark at the start; a first line that
  // begins with one of its own (an invisible U+FEFF typed into the heading)
  // gets one more in front, so it reads back whole.
  if (!lines.empty() && std::string_view(lines.front()).starts_with(kByteOrderMark)) {
    text += kByteOrderMark;
  }
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

TextReadResult ReadTextLines(const std::string& path, std::vector<std::string>& lines,
                             const TextReadLimits& limits) {
  lines.clear();
  TextReadResult result;
  auto fail = [&](std::string reason) {
    lines.clear();
    result.ok = false;
    result.reason = std::move(reason);
    return result;
  };

  fs::OpenFile file;
  if (fs::Status s = fs::OpenForReading(path, fs::Lock::None, file); !s.ok) {
    result.missing = s.missing;
    return fail(s.reason);
  }

  LineSplitter splitter(lines, limits);
  char buffer[65536];
  std::size_t total = 0;
  bool first = true;
  while (!splitter.Full()) {
    std::size_t n = 0;
    if (fs::Status s = file.Read(buffer, sizeof buffer, n); !s.ok) return fail(s.reason);
    if (n == 0) break;
    total += n;
    if (total > limits.max_file_bytes) return fail("the file is too large");
    std::string_view chunk(buffer, n);
    if (first && chunk.starts_with(kByteOrderMark)) chunk.remove_prefix(kByteOrderMark.size());
    first = false;
    if (!splitter.Feed(chunk)) break;
  }
  splitter.Finish();
  return result;
}

FileResult WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  FileResult result;
  auto fail = [&result](std::string reason) {
    result.ok = false;
    result.reason = std::move(reason);
    return result;
  };

  fs::Replacement target;
  if (fs::Status s = fs::CheckReplaceable(path, target); !s.ok) return fail(s.reason);
  const std::string text = JoinLinesCrLf(lines);
  if (fs::Status s = fs::ReplaceFile(path, {text}, target); !s.ok) return fail(s.reason);
  return result;
}

}  // namespace wendrel
