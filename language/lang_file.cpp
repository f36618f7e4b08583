/*
 * Splits language-file lines into parts, holds the message table, and builds the lines a generated
 * language file is written from. SplitLangLine is the reading side, which ApplyLanguage uses.
 * FormatMessageLine, WriteMessageLines and AppendComponentLines are the writing side, and each of
 * them passes every text through OneLine so that an entry stays on one line. MessageTable copies
 * the program-wide messages in and out through FromProgram and StoreToProgram. Reading and writing
 * the files is left to the generic text-line functions.
 */
#include "language/lang_file.h"

#include <algorithm>
#include <cstdio>

#include "layout/component_kind.h"
#include "persistence/text_lines.h"
#include "worksheet/worksheet.h"

namespace wendrel {

namespace {

// The text between two positions; empty when the end is missing or lies
// before the start.
std::string Between(std::string_view line, std::size_t start, std::size_t end) {
  if (end == std::string_view::npos || end < start) return {};
  return std::string(line.substr(start, end - start));
}

// A text on one line of the file: a line break inside it (a hint of two
// lines) would start a new, meaningless line, so each break becomes a blank.
std::string OneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A CR LF pair gives one blank, not two: the CR is skipped and the LF becomes the blank, so
    // "a\r\nb" gives "a b".
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(c == '\r' || c == '\n' ? ' ' : c);
  }
  return out;
}

}  // namespace

LangLine SplitLangLine(std::string_view line) {
  constexpr auto npos = std::string_view::npos;
  LangLine parts;
  // Each separator is searched for in the whole line, independently of the others. In
  // "X:TLabel;a.b" the "." at 9 lies after the ":" at 1, so the window part is "X:TLabel;a" and
  // the component part, from 10 to 1, is empty.
  const std::size_t point = line.find('.');
  const std::size_t colon = line.find(':');
  const std::size_t semicolon = line.find(';');
  const std::size_t equals = line.find('=');

  parts.window = Between(line, 0, point);
  parts.component = Between(line, point == npos ? 0 : point + 1, colon);
  parts.class_name = Between(line, colon == npos ? 0 : colon + 1, semicolon);
  parts.kind = layout::KindOfClassOrNone(parts.class_name);
  // Without a ";" the payload starts at the end of the line and is empty.
  const std::size_t payload_start = semicolon == npos ? line.size() : semicolon + 1;
  parts.payload = std::string(line.substr(payload_start));

  parts.has_equals = equals != npos;
  if (parts.has_equals) {
    // If the "=" comes before the payload, Between returns an empty key, while the value still
    // takes everything after that "=".
    parts.key = Between(line, payload_start, equals);
    parts.value = std::string(line.substr(equals + 1));
  } else {
    parts.key = parts.payload;
  }
  return parts;
}

const std::string& MessageTable::Get(int index) const {
  static const std::string empty;
  // An index out of range returns a reference to a static empty string, so the reference stays
  // valid for the caller.
  if (index < 1 || static_cast<std::size_t>(index) > texts_.size()) return empty;
  return texts_[static_cast<std::size_t>(index - 1)];
}

void MessageTable::Set(int index, std::string_view text) {
  if (index < 1 || index > kMessageIndexMax) return;
  if (static_cast<std::size_t>(index) > texts_.size()) {
    // The vector grows only for a non-empty text, so setting an empty message past the end does
    // not add trailing empty entries.
    if (text.empty()) return;
    texts_.resize(static_cast<std::size_t>(index));
  }
  texts_[static_cast<std::size_t>(index - 1)] = CutUtf8(text, kMessageMax);
}

int MessageTable::CountInUse() const {
  // Trailing empty entries beyond kMessageCount are not counted; a table grown to 120 whose last
  // text was later emptied counts only up to its highest non-empty index.
  int count = static_cast<int>(texts_.size());
  while (count > kMessageCount && texts_[static_cast<std::size_t>(count - 1)].empty()) --count;
  return std::max(count, kMessageCount);
}

bool MessageTable::operator==(const MessageTable& other) const {
  // The comparison runs up to the larger count. Get gives empty past a table's end, so an empty
  // text and an absent one compare equal.
  const int count = std::max(CountInUse(), other.CountInUse());
  for (int i = 1; i <= count; ++i)
    if (Get(i) != other.Get(i)) return false;
  return true;
}

MessageTable MessageTable::FromProgram() {
  MessageTable table;
  // The copy goes through Set, so each text is cut again, and empty program messages past
  // kMessageCount do not grow the table.
  for (int i = 1; i <= MessageCountInUse(); ++i) table.Set(i, LanguageMessage(i));
  return table;
}

void MessageTable::StoreToProgram() const {
  // Clearing first ensures that program messages above this table's count do not keep their old
  // texts.
  ClearMessages();
  for (int i = 1; i <= CountInUse(); ++i) SetLanguageMessage(i, Get(i));
}

std::string_view MessagePlaceholder(std::int32_t language) {
  return language == 0 ? "For future use" : "Gereserveerd";
}

std::string FormatMessageLine(int index, std::string_view text, std::int32_t language) {
  char number[16];
  // %04d pads to four digits, so index 12 gives "0012".
  std::snprintf(number, sizeof number, "%04d", index);
  std::string line = "WnD.";
  line += number;
  line += ':';
  line += layout::ClassNameOf(layout::ComponentKind::kMessageArray);
  line += ';';
  // An empty text is written as the placeholder, so reading that file back sets the message to the
  // placeholder text rather than leaving it empty.
  line += text.empty() ? std::string(MessagePlaceholder(language)) : OneLine(text);
  return line;
}

std::vector<std::string> WriteMessageLines(const MessageTable& messages, std::int32_t language) {
  std::vector<std::string> lines;
  const int count = messages.CountInUse();
  lines.reserve(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i) {
    lines.push_back(FormatMessageLine(i, messages.Get(i), language));
  }
  return lines;
}

void AppendComponentLines(std::string_view window, const ComponentTexts& component,
                          std::vector<std::string>& lines) {
  const std::string prefix = std::string(window) + "." + component.name + ":" +
                             component.class_name + ";";
  using layout::ComponentKind;
  const ComponentKind kind = layout::KindOfClassOrNone(component.class_name);
  auto hint_line = [&] { lines.push_back(prefix + "Hint=" + OneLine(component.hint)); };
  auto caption_line = [&] { lines.push_back(prefix + OneLine(component.caption)); };
  auto item_lines = [&] {
    for (std::size_t i = 0; i < component.items.size(); ++i) {
      lines.push_back(prefix + "Items[" + std::to_string(i) + "]=" + OneLine(component.items[i]));
    }
  };

  // A tab sheet's caption is the text on its page tab, translated like a label's.
  switch (kind) {
    case ComponentKind::kLabel:
    case ComponentKind::kStaticText:
    case ComponentKind::kCheckBox:
    case ComponentKind::kButton:
    case ComponentKind::kTabSheet:
      caption_line();
      if (!component.hint.empty()) hint_line();
      break;
    case ComponentKind::kEdit:
      if (!component.hint.empty()) hint_line();
      break;
    case ComponentKind::kGroupBox:
    case ComponentKind::kMenuItem: caption_line(); break;
    // A memo's Hint line is written even when its hint is empty.
    case ComponentKind::kMemo: hint_line(); break;
    case ComponentKind::kComboBox:
      if (!component.hint.empty()) hint_line();
      item_lines();
      break;
    case ComponentKind::kRadioGroup:
    case ComponentKind::kChart:
      caption_line();
      item_lines();
      break;
    default: break;
  }
}

// Both file functions only forward to the text-line functions, which handle line ends and
// refusals.
FileResult ReadLanguageFile(const std::string& path, std::vector<std::string>& lines) {
  return ReadTextLines(path, lines);
}

FileResult WriteLanguageFile(const std::string& path, const std::vector<std::string>& lines) {
  return WriteTextLines(path, lines);
}

}  // namespace wendrel
