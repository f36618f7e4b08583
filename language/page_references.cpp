/*
 * Turns a language file's lines into a map from reference names to window texts, and substitutes
 * those texts for the {name} references in a page source, line by line. WindowTexts names each
 * usable language line as mes65, Lb0406.Hint, Cb0201[2] or a bare component. ResolvePageReferences
 * finds each brace, checks the name's shape with ReferenceLength and looks it up, collecting
 * numbered errors while still producing text. PageLanguageLetter lets PageWindowTexts::ForPage
 * pick the English or Dutch texts by file name, and ReadPageWindowTexts must fill both before a
 * lookup can find anything.
 */
#include "language/page_references.h"

#include <charconv>

#include "language/lang_file.h"

namespace wendrel {

namespace {

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The length of a well-formed reference name at the start of `text` (up to,
// not including, the closing "}"), or 0.
size_t ReferenceLength(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && IsNameChar(text[n])) ++n;
  if (n == 0) return 0;
  // ".Hint" must follow the name directly, and a bracketed index needs at least one digit and its
  // "]"; whatever comes next must be the closing brace. For example, "Cb0201[2]}" gives 9 and
  // "Cb0201[]}" gives 0.
  if (text.substr(n).starts_with(".Hint")) {
    n += 5;
  } else if (n < text.size() && text[n] == '[') {
    size_t digits = n + 1;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits == n + 1 || digits >= text.size() || text[digits] != ']') return 0;
    n = digits + 1;
  }
  return n < text.size() && text[n] == '}' ? n : 0;
}

// A code line of the page markup (four blanks or a tab) is kept exactly, so
// a text filled in there needs no escapes.
bool IsCodeLine(std::string_view line) { return line.starts_with('\t') || line.starts_with("    "); }

void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    // Only the emphasis mark and the escape character are escaped, so a caption such as "a*b"
    // stays literal even inside bold or italic text.
    if (c == '*' || c == '\\') out += '\\';
    out += c;
  }
}

}  // namespace

WindowTexts::WindowTexts(const std::vector<std::string>& language_lines) {
  for (const std::string& line : language_lines) {
    const LangLine parts = SplitLangLine(line);
    if (parts.component.empty()) continue;
    std::string reference;
    std::string text;
    if (parts.kind == layout::ComponentKind::kMessageArray) {
      int index = 0;
      const char* end = parts.component.data() + parts.component.size();
      // The whole component must parse as an integer, so "65" becomes mes65; a message line's text
      // sits in its key field.
      if (std::from_chars(parts.component.data(), end, index).ptr != end) continue;
      reference = "mes" + std::to_string(index);
      text = parts.key;
    } else if (parts.has_equals && parts.key == "Hint") {
      reference = parts.component + ".Hint";
      text = parts.value;
    } else if (parts.has_equals && parts.key.starts_with("Items[")) {
      // substr(5) keeps the "[2]" of "Items[2]", giving a name such as Cb0201[2].
      reference = parts.component + parts.key.substr(5);
      text = parts.value;
    } else if (!parts.has_equals) {
      reference = parts.component;
      text = parts.key;
    } else {
      continue;
    }
    by_reference_.emplace(std::move(reference), std::move(text));  // the first line of a name holds
  }
}

std::optional<std::string> WindowTexts::Find(std::string_view reference) const {
  const auto found = by_reference_.find(reference);
  if (found == by_reference_.end()) return std::nullopt;
  return found->second;
}

bool WindowTexts::HasText(std::string_view text) const {
  // A linear scan over every entry of the file.
  for (const auto& [reference, known] : by_reference_)
    if (known == text) return true;
  return false;
}

ResolvedPageSource ResolvePageReferences(std::string_view source, const WindowTexts& texts) {
  ResolvedPageSource result;
  result.text.reserve(source.size());
  int line_number = 1;
  size_t line_start = 0;
  // The "<=" lets a source that ends in a newline yield a final empty line, so the output keeps
  // that newline; an empty source gives one empty line.
  while (line_start <= source.size()) {
    size_t line_end = source.find('\n', line_start);
    if (line_end == std::string_view::npos) line_end = source.size();
    const std::string_view line = source.substr(line_start, line_end - line_start);
    const bool code = IsCodeLine(line);
    for (size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      // The escape is checked before the brace itself, so an escaped brace never starts a
      // reference.
      if (c == '\\' && i + 1 < line.size() && line[i + 1] == '{') {
        result.text += '{';
        ++i;
        continue;
      }
      if (c != '{') {
        result.text += c;
        continue;
      }
      const std::string_view rest = line.substr(i + 1);
      const size_t length = ReferenceLength(rest);
      // The brace is copied as it is, and the characters after it are then copied as ordinary
      // text.
      if (length == 0) {
        result.errors.push_back({line_number, "\"{\" opens no window text reference such as {Lb0226}, "
                                              "{Cb0201[2]}, {Lb0406.Hint} or {mes65}; write \\{ for a brace"});
        result.text += c;
        continue;
      }
      const std::string_view name = rest.substr(0, length);
      if (const std::optional<std::string> text = texts.Find(name)) {
        if (code) {
          result.text += *text;
        } else {
          AppendEscaped(result.text, *text);
        }
      } else {
        // An unknown name is reported and left out of the output.
        result.errors.push_back({line_number, "the language file has no window text {" + std::string(name) + "}"});
      }
      // Moves i onto the closing brace, which the loop's ++i then passes.
      i += length + 1;
    }
    if (line_end == source.size()) break;
    result.text += '\n';
    line_start = line_end + 1;
    ++line_number;
  }
  return result;
}

// The folder part is dropped with either kind of slash. The help-page prefixes are checked first;
// otherwise the character before the last dot decides, so sh12n.txt gives 'n', and a name with no
// dot, or one that begins with its only dot, gives 0.
char PageLanguageLetter(std::string_view file_name) {
  const size_t slash = file_name.find_last_of("/\\");
  if (slash != std::string_view::npos) file_name.remove_prefix(slash + 1);
  if (file_name.starts_with("E_")) return 'e';
  if (file_name.starts_with("N_")) return 'n';
  const size_t point = file_name.rfind('.');
  if (point == std::string_view::npos || point == 0) return 0;
  const char letter = file_name[point - 1];
  return letter == 'e' || letter == 'n' ? letter : 0;
}

const WindowTexts* PageWindowTexts::ForPage(std::string_view file_name) const {
  switch (PageLanguageLetter(file_name)) {
    case 'e':
      return &english;
    case 'n':
      return &dutch;
    default:
      return nullptr;
  }
}

bool ReadPageWindowTexts(const std::string& folder, PageWindowTexts& texts, std::string& reason) {
  // Reads the English file, then the Dutch one. A failure returns at once, so the English texts
  // may already have been replaced when the Dutch file fails.
  for (const auto& [name, target] : {std::pair{"compe.lng", &texts.english}, std::pair{"compn.lng", &texts.dutch}}) {
    const std::string path = folder + "/" + name;
    std::vector<std::string> lines;
    const FileResult read = ReadLanguageFile(path, lines);
    if (!read.ok) {
      reason = path + ": " + read.reason;
      return false;
    }
    *target = WindowTexts(lines);
  }
  return true;
}

}  // namespace wendrel
