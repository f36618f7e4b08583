// Language files (data/compe.lng, data/compn.lng): one entry per line,
//
//   window.component:class;payload
//
// for example "Form1.Lb0101:TLabel;1. Overall dwelling dimensions",
// "Form1.Ed0601:TEdit;Hint=Rightclick to select shade factor",
// "Form1.Cb0203:TComboBox;Items[1]=Yes" and, for message 12,
// "WnD.0012:TArray;<text of message 12>". Lines are UTF-8, read with CR LF,
// LF or CR ends and written with CR LF.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "language/messages.h"
#include "layout/component_kind.h"
#include "persistence/data_file.h"

namespace wendrel {

// The parts of one line. Each separator is the first of its kind in the
// whole line:
//  - window: up to the first ".";
//  - component: from that point (or the start of the line when there is no
//    ".") up to the first ":";
//  - class_name: from that colon (or the start) up to the first ";";
//  - payload: everything after that semicolon.
// A part whose closing separator is missing, or comes before the part's
// start, is empty; a line without ";" has an empty payload.
// If the line holds "=", the payload is split at the first "=" of the line
// into key (before) and value (after); otherwise the key is the whole
// payload and the value is empty. So a caption or message read from a file
// ends before its first "=". (An "=" before the payload gives an empty key
// and everything after it as the value.)
struct LangLine {
  std::string window;
  std::string component;
  std::string class_name;
  layout::ComponentKind kind = layout::ComponentKind::kNone;  // of class_name; kNone for an unknown class
  std::string payload;
  std::string key;
  std::string value;
  bool has_equals = false;
};
LangLine SplitLangLine(std::string_view line);

// A message table of texts from index 1 (up to 9999), each cut to 127 bytes
// on a UTF-8 character boundary, as the program-wide table of messages.h
// keeps them.
// The language functions work on a table of this kind so that tests can use
// their own; the program-wide table is copied in and out.
class MessageTable {
 public:
  const std::string& Get(int index) const;  // empty for an index it does not hold
  void Set(int index, std::string_view text);  // an index outside 1..9999 changes nothing
  // The highest index with a text, at least kMessageCount.
  int CountInUse() const;
  // Equal when every index has the same text.
  bool operator==(const MessageTable& other) const;

  static MessageTable FromProgram();  // a copy of the program-wide table
  void StoreToProgram() const;        // replaces every program-wide message

 private:
  std::vector<std::string> texts_ = std::vector<std::string>(kMessageCount);
};

// The placeholder written for an empty message: "For future use" in English
// (language 0), "Gereserveerd" in Dutch (any other value).
std::string_view MessagePlaceholder(std::int32_t language);

// The line of message `index`: "WnD." + index as four digits + ":TArray;" +
// text, or the placeholder of the language when the text is empty.
std::string FormatMessageLine(int index, std::string_view text, std::int32_t language);
// The message lines, index 1 first: kMessageCount lines, or up to the
// highest message the table holds.
std::vector<std::string> WriteMessageLines(const MessageTable& messages, std::int32_t language);

// What the generator needs of one component of a window.
struct ComponentTexts {
  std::string name;
  std::string class_name;  // the exact class, such as "TLabel" or "TComboBox"
  std::string caption;
  std::string hint;
  std::vector<std::string> items;  // combo box and radio group items
};

// Appends the lines of one component, by its exact class (prefix is
// window + "." + name + ":" + class + ";"):
//  - TLabel, TStaticText, TCheckBox, TButton, TTabSheet: prefix + caption,
//    then prefix + "Hint=" + hint when the hint is not empty (a tab sheet's
//    caption is the text on its page tab);
//  - TEdit: prefix + "Hint=" + hint when the hint is not empty;
//  - TGroupBox, TMenuItem: prefix + caption;
//  - TMemo: prefix + "Hint=" + hint, also when the hint is empty;
//  - TComboBox: prefix + "Hint=" + hint when the hint is not empty, then
//    prefix + "Items[i]=" + item for each item from 0;
//  - TRadioGroup, TChart: prefix + caption, then the items as for a combo box;
//  - any other class: nothing.
void AppendComponentLines(std::string_view window, const ComponentTexts& component,
                          std::vector<std::string>& lines);

// Reads the lines of a language file; a missing or unreadable file gives no
// lines and says why. Files above 64 MiB are refused.
FileResult ReadLanguageFile(const std::string& path, std::vector<std::string>& lines);
// Writes the lines with CR LF, replacing the file in one step.
FileResult WriteLanguageFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace wendrel
