// The numbers of the messages the program shows, with their English texts
// compiled in. The language file replaces a text by defining its number; a
// number the file leaves out (or a file that is missing or broken) shows the
// English text, so no question or message is ever blank. Plain C++, no Qt.
#pragma once

#include <string>
#include <string_view>

namespace wendrel {

enum class Msg : int {
  kCannotSaveOrShow = 4,     // before a path and the reason; also the tag-mode note
  kSaveDimensionsFirst = 5,  // the dimensions memo changed: save it first?
  kBadDimensionsLine = 7,    // before the line number of a bad dimensions line
  kCannotRead = 9,           // before the path of a file that can't be read
  kEraseValues = 10,         // clear a box, or start a new project?
  kQuitQuestion = 11,
  kSaveChanges = 12,
  kOpenDataFileTitle = 13,
  kSelectSettingsGroup = 14,
  kNotSelected = 15,
  kSaveGeneratedLanguageFile = 16,  // before the file name
  kNoTable = 24,
  kTableUnreadable = 29,      // after a Table 4 file name
  kSavedWhenYouQuit = 32,     // after "Save data"
  kLanguageFileUnreadable = 37,  // before the file name
  kMainSystem = 38,
  kSecondarySystem = 39,
  kClearDimensions = 41,
};

// The English text compiled in for a message; empty for a number the program
// does not use.
std::string_view DefaultMessage(int index);

// Message `id` as the language file gives it, or else its English text.
std::string MessageText(Msg id);

}  // namespace wendrel
