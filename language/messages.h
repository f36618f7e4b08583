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

// Text of message `index`; empty for an index the table does not hold.
const std::string& Mes(int index);

// Sets message `index` (cut to 127 bytes, never inside a UTF-8 character);
// an index outside 1..9999 changes nothing.
void SetMes(int index, std::string_view text);

// The highest index the table holds a text for, at least kMessageCount.
int MessageCountInUse();

// Empties every message.
void ClearMessages();

}  // namespace wendrel
