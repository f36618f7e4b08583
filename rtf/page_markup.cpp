#include "rtf/page_markup.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "rtf/rtf_text_encoding.h"

namespace wendrel {

namespace {

using rtf::CharFormat;
using rtf::Paragraph;
using rtf::Run;

// The look of each kind of paragraph; sizes in half points, spacing and
// indents in twips (20 to the point).
constexpr std::string_view kTextFont = "Arial";
constexpr std::string_view kCodeFont = "Courier New";
constexpr int kTitleSize = 28;    // 14 pt
constexpr int kHeadingSize = 22;  // 11 pt
constexpr int kBodySize = 20;     // 10 pt
constexpr int kCodeSize = 20;     // 10 pt
constexpr int kTitleSpaceAfter = 120;
constexpr int kHeadingSpaceBefore = 180;
constexpr int kHeadingSpaceAfter = 60;
constexpr int kBodySpaceAfter = 120;
constexpr int kItemSpaceAfter = 60;
constexpr int kItemIndentPerLevel = 360;
constexpr int kItemHangingIndent = -200;  // the bullet stands out to the left of the text
constexpr int kCodeIndentBlanks = 4;
constexpr int kMaxItemLevel = 2;

constexpr std::string_view kBullet = "\xE2\x80\xA2 ";  // "• "

CharFormat Format(std::string_view font, int size, bool bold) {
  CharFormat format;
  format.font_name = std::string(font);
  format.size = size;
  format.bold = bold;
  return format;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

// The text of one paragraph as its source lines gave it, joined with blanks,
// with the line each stretch came from (for error messages).
struct SourceText {
  std::string text;
  std::vector<std::pair<std::size_t, int>> line_starts;  // offset in text, source line

  void AddLine(std::string_view line, int number) {
    if (!text.empty()) text += ' ';
    line_starts.emplace_back(text.size(), number);
    text += line;
  }
  int LineAt(std::size_t offset) const {
    int line = line_starts.empty() ? 0 : line_starts.front().second;
    for (const auto& [start, number] : line_starts) {
      if (start > offset) break;
      line = number;
    }
    return line;
  }
};

// **bold**, *italic* and the escapes \* and \\ within one paragraph.
class InlineParser {
 public:
  InlineParser(const SourceText& source, const CharFormat& base, std::vector<PageMarkupError>& errors)
      : source_(source), text_(source.text), base_(base), errors_(errors) {}

  std::vector<Run> Parse() {
    std::size_t i = 0;
    while (i < text_.size()) {
      const char c = text_[i];
      if (c == '\\' && i + 1 < text_.size() && (text_[i + 1] == '*' || text_[i + 1] == '\\')) {
        pending_ += text_[i + 1];
        i += 2;
      } else if (c == '*' && i + 1 < text_.size() && text_[i + 1] == '*') {
        Toggle(bold_, bold_opened_at_, i, 2);
        i += 2;
      } else if (c == '*') {
        Toggle(italic_, italic_opened_at_, i, 1);
        i += 1;
      } else {
        pending_ += c;
        ++i;
      }
    }
    Flush();
    if (bold_) Error(bold_opened_at_, "** opens bold text that is never closed (write \\* for an asterisk)");
    if (italic_) Error(italic_opened_at_, "* opens italic text that is never closed (write \\* for an asterisk)");
    return std::move(runs_);
  }

 private:
  // A marker closes what it opened; it opens only before a non-blank (and a
  // single "*" not between two digits), otherwise it is an asterisk.
  void Toggle(bool& on, std::size_t& opened_at, std::size_t at, std::size_t length) {
    const std::size_t after = at + length;
    const bool before_text = after < text_.size() && !IsBlank(text_[after]);
    const bool between_digits =
        length == 1 && at > 0 && IsDigit(text_[at - 1]) && after < text_.size() && IsDigit(text_[after]);
    if (on) {
      Flush();
      on = false;
    } else if (before_text && !between_digits) {
      Flush();
      on = true;
      opened_at = at;
    } else {
      pending_.append(length, '*');
    }
  }

  void Flush() {
    if (pending_.empty()) return;
    CharFormat format = base_;
    format.bold = format.bold || bold_;
    format.italic = format.italic || italic_;
    runs_.push_back(Run{std::move(format), std::move(pending_)});
    pending_.clear();
  }

  void Error(std::size_t offset, std::string message) {
    errors_.push_back({source_.LineAt(offset), std::move(message)});
  }

  const SourceText& source_;
  const std::string& text_;
  const CharFormat& base_;
  std::vector<PageMarkupError>& errors_;
  std::vector<Run> runs_;
  std::string pending_;
  bool bold_ = false;
  bool italic_ = false;
  std::size_t bold_opened_at_ = 0;
  std::size_t italic_opened_at_ = 0;
};

enum class Block { kNone, kBody, kItem, kCode };

class PageBuilder {
 public:
  PageMarkupResult Build(std::string_view source) {
    if (source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);
    int number = 0;
    std::size_t start = 0;
    while (start < source.size()) {
      std::size_t end = source.find('\n', start);
      if (end == std::string_view::npos) end = source.size();
      Line(source.substr(start, end - start), ++number);
      start = end + 1;
    }
    EndBlock();
    return std::move(result_);
  }

 private:
  void Line(std::string_view raw, int number) {
    const std::string line = CheckedUtf8(raw, number);
    const std::string_view text = TrimRight(line);
    if (TrimLeft(text).empty()) {
      EndBlock();
      return;
    }
    std::size_t blanks = 0;
    while (blanks < text.size() && text[blanks] == ' ') ++blanks;
    if (text[blanks] == '\t' || blanks >= kCodeIndentBlanks) {
      std::string_view code = line;
      if (!code.empty() && code.back() == '\r') code.remove_suffix(1);
      code.remove_prefix(text[blanks] == '\t' && blanks < kCodeIndentBlanks ? blanks + 1 : kCodeIndentBlanks);
      CodeLine(code);
      return;
    }
    const std::string_view content = text.substr(blanks);
    if (content.front() == '#') {
      std::size_t hashes = 0;
      while (hashes < content.size() && content[hashes] == '#') ++hashes;
      if (hashes == content.size() || content[hashes] == ' ') {
        Heading(hashes == 1, TrimLeft(content.substr(hashes)), number);
        return;
      }
    }
    if (content.size() >= 2 && content[0] == '-' && content[1] == ' ') {
      const int level = blanks >= 2 ? kMaxItemLevel : 1;
      StartItem(std::string(kBullet), TrimLeft(content.substr(2)), level, number);
      return;
    }
    if (const auto numbered = NumberedItem(content)) {
      const bool starts_list = block_ != Block::kBody || numbered->first == "1. ";
      if (starts_list) {
        StartItem(numbered->first, numbered->second, blanks >= 2 ? kMaxItemLevel : 1, number);
        return;
      }
    }
    if (block_ == Block::kCode || block_ == Block::kNone) {
      EndBlock();
      block_ = Block::kBody;
    }
    text_.AddLine(content, number);
  }

  // "12. text" as the prefix "12. " and the text.
  static std::optional<std::pair<std::string, std::string_view>> NumberedItem(std::string_view content) {
    std::size_t digits = 0;
    while (digits < content.size() && IsDigit(content[digits])) ++digits;
    if (digits == 0 || digits + 1 >= content.size()) return std::nullopt;
    if (content[digits] != '.' || content[digits + 1] != ' ') return std::nullopt;
    return std::make_pair(std::string(content.substr(0, digits + 2)), TrimLeft(content.substr(digits + 2)));
  }

  std::string CheckedUtf8(std::string_view raw, int number) {
    std::string line;
    line.reserve(raw.size());
    bool reported = false;
    std::size_t pos = 0;
    while (pos < raw.size()) {
      const std::size_t length = rtf::ValidUtf8Length(raw, pos);
      if (length == 0) {
        if (!reported) result_.errors.push_back({number, "the line is not valid UTF-8"});
        reported = true;
        rtf::AppendUtf8(line, rtf::kReplacementCharacter);
        ++pos;
      } else {
        line.append(raw.substr(pos, length));
        pos += length;
      }
    }
    return line;
  }

  void Heading(bool title, std::string_view text, int number) {
    EndBlock();
    if (text.empty()) return;
    Paragraph paragraph;
    if (title) {
      paragraph.space_after = kTitleSpaceAfter;
    } else {
      paragraph.space_before = kHeadingSpaceBefore;
      paragraph.space_after = kHeadingSpaceAfter;
    }
    SourceText source;
    source.AddLine(text, number);
    AddParagraph(std::move(paragraph), source, Format(kTextFont, title ? kTitleSize : kHeadingSize, true));
  }

  void StartItem(std::string prefix, std::string_view text, int level, int number) {
    EndBlock();
    block_ = Block::kItem;
    item_prefix_ = std::move(prefix);
    item_level_ = level;
    text_.AddLine(text, number);
  }

  void CodeLine(std::string_view code) {
    if (block_ != Block::kCode) {
      EndBlock();
      block_ = Block::kCode;
    }
    Paragraph paragraph;
    paragraph.runs.push_back(Run{Format(kCodeFont, kCodeSize, false), std::string(code)});
    rtf::Normalise(paragraph);
    result_.document.paragraphs.push_back(std::move(paragraph));
  }

  void EndBlock() {
    switch (block_) {
      case Block::kNone:
        break;
      case Block::kBody: {
        Paragraph paragraph;
        paragraph.space_after = kBodySpaceAfter;
        AddParagraph(std::move(paragraph), text_, Format(kTextFont, kBodySize, false));
        break;
      }
      case Block::kItem: {
        Paragraph paragraph;
        paragraph.left_indent = kItemIndentPerLevel * item_level_;
        paragraph.first_line_indent = kItemHangingIndent;
        paragraph.space_after = kItemSpaceAfter;
        const CharFormat format = Format(kTextFont, kBodySize, false);
        paragraph.runs.push_back(Run{format, item_prefix_});
        AddParagraph(std::move(paragraph), text_, format);
        break;
      }
      case Block::kCode:
        // The code block keeps its lines together and is set off from what follows.
        result_.document.paragraphs.back().space_after = kBodySpaceAfter;
        break;
    }
    block_ = Block::kNone;
    text_ = SourceText{};
  }

  void AddParagraph(Paragraph paragraph, const SourceText& source, const CharFormat& format) {
    std::vector<Run> runs = InlineParser(source, format, result_.errors).Parse();
    for (Run& run : runs) paragraph.runs.push_back(std::move(run));
    rtf::Normalise(paragraph);
    result_.document.paragraphs.push_back(std::move(paragraph));
  }

  PageMarkupResult result_;
  Block block_ = Block::kNone;
  SourceText text_;
  std::string item_prefix_;
  int item_level_ = 1;
};

}  // namespace

PageMarkupResult ParsePageMarkup(std::string_view source) { return PageBuilder().Build(source); }

}  // namespace wendrel
