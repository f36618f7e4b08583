// Window texts named by reference in the sources of the guide and help pages
// (resources/pages/), so that a page says what the window shows in the
// page's own language and can't drift when a caption is reworded:
//
//   {Lb0226}        the caption of a control: a label, group, check box,
//                   button, menu item or page tab
//   {Cb0201[2]}     item 2 (counted from 0) of a combo box or radio group
//   {Lb0406.Hint}   the hint of a control
//   {mes65}         message 65
//   \{              a literal "{"
//
// The page tool fills each reference in from the language file of the
// page's language (data/compe.lng for an English page, data/compn.lng for a
// Dutch one) before the page markup is read, so a reference may stand inside
// bold or italic text ("**{Lb0225}**"). A "*" or "\" in the filled-in text
// is kept literally. A name the language file does not have, or a "{" that
// does not open a well-formed reference, is an error with its line.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendrel {

// The texts of one language file, by reference name ("Lb0226",
// "Cb0201[2]", "Lb0406.Hint", "mes65").
class WindowTexts {
 public:
  WindowTexts() = default;
  explicit WindowTexts(const std::vector<std::string>& language_lines);

  std::optional<std::string> Find(std::string_view reference) const;
  // Whether some caption, item, hint or message of the file is exactly `text`.
  bool HasText(std::string_view text) const;
  bool empty() const { return by_reference_.empty(); }

 private:
  std::map<std::string, std::string, std::less<>> by_reference_;
};

struct PageReferenceError {
  int line = 0;  // 1 for the first line of the source
  std::string message;
};

struct ResolvedPageSource {
  std::string text;  // the source with every reference filled in
  std::vector<PageReferenceError> errors;
};

ResolvedPageSource ResolvePageReferences(std::string_view source, const WindowTexts& texts);

// The language letter of a page source by its file name: "E_..." and
// "N_..." for the help pages, the letter before the extension for the guide
// pages ("sh12n.txt"). Returns 'e' or 'n', or 0 when the name says neither.
char PageLanguageLetter(std::string_view file_name);

// The window texts of both languages, read from a folder holding compe.lng
// and compn.lng.
struct PageWindowTexts {
  WindowTexts english;
  WindowTexts dutch;
  // The texts for a page file, or nullptr when its name gives no language.
  const WindowTexts* ForPage(std::string_view file_name) const;
};
// Reads <folder>/compe.lng and <folder>/compn.lng; false with `reason` set
// when one can't be read.
bool ReadPageWindowTexts(const std::string& folder, PageWindowTexts& texts, std::string& reason);

}  // namespace wendrel
