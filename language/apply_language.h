// Applying the lines of a language file to the main window and the message
// table. The window is reached through a small interface so that this part
// needs no GUI library: the window implements ComponentSink and, for each
// of its components, a LanguageComponent.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "language/lang_file.h"

namespace wendrel {

// One component of the window as the language lines change it. What a
// caption, hint or item means is the component's own business; a component
// without one ignores the call.
class LanguageComponent {
 public:
  virtual ~LanguageComponent() = default;
  virtual void SetCaption(const std::string& text) = 0;
  virtual void SetHint(const std::string& text) = 0;
  // Combo box items.
  virtual void ClearItems() = 0;
  virtual void AppendItem(const std::string& text) = 0;
  // Radio group item `index` (from 0) := text; false when there is no such
  // item (nothing is changed then).
  virtual bool ReplaceItem(int index, const std::string& text) = 0;
  // The combo box's items may have changed: show them again.
  virtual void ItemsChanged() {}
};

class ComponentSink {
 public:
  virtual ~ComponentSink() = default;
  // The main window's component of that name (names compare without regard
  // to case, as the window's component names do), or null. The window part
  // of a line is not passed: lines of any window apply wherever the main
  // window has a component of the same name.
  virtual LanguageComponent* FindComponent(std::string_view name) = 0;
};

struct ApplyResult {
  bool ok = true;
  std::size_t failed_line = 0;  // 1-based line that ended the applying
  std::string reason;
};

// Applies the lines in order:
//  - class "TArray": the component part is the message index; 1..100 sets
//    that message to the key (cut to 127 bytes on a character boundary),
//    other indexes are ignored, and a part that is not a whole number ends
//    the applying with a failure;
//  - otherwise the component is looked up by name (unknown: line ignored)
//    and changed by the class named in the line:
//      TLabel, TStaticText, TCheckBox, TButton, TSpeedButton, TTabSheet: key
//        "Hint" sets the hint to the value, any other key is the caption (a
//        tab sheet's caption is the text on its tab);
//      TGroupBox, TMenuItem: caption := key;
//      TMemo: key "Hint" sets the hint to the value, otherwise nothing;
//      TEdit: hint := value (a line without "=" clears the hint);
//      TComboBox: key "Hint" sets the hint; key "Items[0]" removes every
//        item; a key beginning with "Items" appends the value as an item;
//      TRadioGroup, TChart (the items are its bars, the caption its value
//        axis): a key beginning with "Items" replaces item i, i being the
//        number between the key's sixth character and its first "]" (not a
//        whole number, or no such item, ends the applying with a failure);
//        any other key is the caption;
//      any other class: nothing.
// Everything applied before a failure stays applied.
ApplyResult ApplyLanguage(const std::vector<std::string>& lines, ComponentSink& sink,
                          MessageTable& messages);
// The same on the program-wide message table.
ApplyResult ApplyLanguage(const std::vector<std::string>& lines, ComponentSink& sink);

}  // namespace wendrel
