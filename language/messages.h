// The program's message table: 100 texts, indexes 1 to 100, each at most 127
// characters. Empty until a language file fills it; a message the file does
// not define stays empty. Plain C++, no Qt.
#pragma once

#include <string>
#include <string_view>

namespace wendrel {

constexpr int kMessageCount = 100;
constexpr std::size_t kMessageMax = 127;

// Text of message `index`; empty for an index outside 1..100.
const std::string& Mes(int index);

// Sets message `index` (cut to 127 bytes, never inside a UTF-8 character);
// an index outside 1..100 changes nothing.
void SetMes(int index, std::string_view text);

// Empties every message.
void ClearMessages();

}  // namespace wendrel
