#include "input/dimensions_file.h"

namespace wendrel {

std::string SetDimSeparators(std::string_view block, char decimal) {
  std::string result(block);
  for (const std::size_t position : {4u, 12u, 20u}) {
    if (position <= result.size()) result[position - 1] = decimal;
  }
  return result;
}

DimsResult CalcDims(std::span<const std::string> lines, NumberSeparators separators) {
  DimsResult result;
  if (lines.empty()) return result;
  std::array<double, 4> area{};
  std::array<double, 4> volume{};
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    if (line.empty() || line[0] < '1' || line[0] > '4') continue;
    const auto floor = static_cast<std::size_t>(line[0] - '1');
    const int line_number = static_cast<int>(k + 1);
    if (line.size() < kDimsBlockWidth) {
      result.status = DimsResult::Status::BadLine;
      result.bad_line = line_number;
      result.bad_block = line;
      return result;
    }
    const std::string block =
        SetDimSeparators(std::string_view(line).substr(line.size() - kDimsBlockWidth), separators.decimal);
    const auto a = ParseBoxNumber(std::string_view(block).substr(0, 6), separators);
    const auto b = ParseBoxNumber(std::string_view(block).substr(8, 6), separators);
    const auto h = ParseBoxNumber(std::string_view(block).substr(16, 6), separators);
    if (!a || !b || !h) {
      result.status = DimsResult::Status::BadLine;
      result.bad_line = line_number;
      result.bad_block = block;
      return result;
    }
    area[floor] += *a * *b;
    volume[floor] += *a * *b * *h;
  }
  result.status = DimsResult::Status::Ok;
  for (std::size_t f = 0; f < 4; ++f) {
    const double height = area[f] != 0 ? volume[f] / area[f] : volume[f];
    result.boxes[3 * f] = area[f];
    result.boxes[3 * f + 1] = height;
    result.boxes[3 * f + 2] = height * area[f];
  }
  return result;
}

std::string DimsBadLineMessage(std::string_view message7, const DimsResult& result) {
  return std::string(message7) + std::to_string(result.bad_line) + ": " + result.bad_block;
}

void StoreFloorBoxes(Worksheet& ws, const DimsResult& result) {
  if (result.status != DimsResult::Status::Ok) return;
  for (int n = 1; n <= 12; ++n) ws.Vals[n] = result.boxes[static_cast<std::size_t>(n - 1)];
}

}  // namespace wendrel
