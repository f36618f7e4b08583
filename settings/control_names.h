// Texts made from control names. A name is two letters of kind, two digits
// of page and two of item ("Lb1624": label 24 of page 16).
#pragma once

#include <string>
#include <string_view>

namespace wendrel::settings {

// The control of another kind beside a label: `kind` followed by characters
// 3 to 6 of the label's name, so "Sh" and "Lb1624" give "Sh1624", "St" and
// "Lb1637" give "St1637".
std::string PartnerName(std::string_view kind, std::string_view name);

// What "Set Tags" writes into an edit: characters 3 to 6 of its name, ": "
// and its Tag, so "Ed0101" with Tag 1 shows "0101: 1".
std::string TagText(std::string_view name, int tag);

}  // namespace wendrel::settings
