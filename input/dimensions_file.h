// The room-by-room dimensions list of tab 1 and the floor boxes it fills.
//
// A line whose first character is 1, 2, 3 or 4 is a room on that floor
// (ground, first, second, third and other floors); every other line is a
// heading or remark and is skipped. The last 22 characters of a room line are
// its field block:
//   positions 1..6   length, m   decimal mark at position 4
//   positions 9..14  width, m    decimal mark at position 12
//   positions 17..22 height, m   decimal mark at position 20
// Whatever stands at positions 4, 12 and 20 is taken as the decimal mark, so
// a list written with points reads the same as one written with commas.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "input/number_input.h"
#include "worksheet/worksheet.h"

namespace wendrel {

inline constexpr std::size_t kDimsBlockWidth = 22;

// The field block with the regional decimal separator at positions 4, 12
// and 20 (those beyond the block's end are left out).
std::string SetDimSeparators(std::string_view block, char decimal);

struct DimsResult {
  enum class Status {
    Empty,    // no lines: nothing is changed
    Ok,       // boxes holds boxes 1..12
    BadLine,  // a room line is too short or has a field that is no number
  };
  Status status = Status::Empty;
  // boxes[0..11] are boxes 1..12: per floor area m², average height m, volume m³.
  std::array<double, 12> boxes{};
  int bad_line = 0;         // 1-based line number, counting skipped lines
  std::string bad_block;    // the field block as read (separators set), or the whole short line
};

// Sums each floor's rooms: area = sum of length × width, volume = sum of
// length × width × height; average height = volume / area (the volume sum
// when the area is 0); the floor's volume box = average height × area.
// Floors without rooms get 0 in all three boxes.
DimsResult CalcDims(std::span<const std::string> lines, NumberSeparators separators);

// The bad-line message: message 7, the line number and ": " and the block.
std::string DimsBadLineMessage(std::string_view message7, const DimsResult& result);

// Writes boxes 1..12 of an Ok result; any other result changes nothing.
void StoreFloorBoxes(Worksheet& ws, const DimsResult& result);

}  // namespace wendrel
