// The help page of each worksheet page ("1" to "13"): opened by Help > Help
// while that page shows, and by F1 in a box that has no help page of its own
// (a solar flux, a fuel price). English keywords; the help window puts in the
// language letter.
#pragma once

#include <string_view>

namespace wendrel {

// The keyword of page `page` (1..13); empty for any other number.
std::string_view PageHelpKeyword(int page);

}  // namespace wendrel
