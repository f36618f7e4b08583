// The program's message table: texts by index from 1, each at most 127
// bytes, as many as the language file holds (up to the four digits of its
// "WnD.NNNN" lines). Empty until a language file fills it; a message the file
// does not define stays empty. Plain C++, no Qt.
#pragma once

#include <string>
#include <string_view>

namespace wendrel {

// The messages the program itself uses, 1 to 143; a language file written
// by the program (Generate Lang) has at least these lines.
constexpr int kMessageCount = 143;
// The highest index a language file can give a message.
constexpr int kMessageIndexMax = 9999;
constexpr std::size_t kMessageMax = 127;

// The text the language file gave message `index`; empty for a message it
// left out and an index the table does not hold. The window shows
// MessageText (language/message_ids.h), which falls back on the English text
// compiled in.
const std::string& LanguageMessage(int index);

// Sets the language's text of message `index` (cut to 127 bytes, never
// inside a UTF-8 character); an index outside 1..9999 changes nothing.
void SetLanguageMessage(int index, std::string_view text);

// The highest index the table holds a text for, at least kMessageCount.
int MessageCountInUse();

// Empties every message.
void ClearMessages();

}  // namespace wendrel
