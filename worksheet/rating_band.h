// The letter of a rating band, as page 11, the rating badge, the command
// line and a comparison of variants show it beside the SAP rating.
#pragma once

namespace wendrel {

// "A" to "G" for bands 1 to 7 (Opts[10], set by the rating step), and
// `outside` for any other number: a worksheet never calculated, or a
// damaged data file.
constexpr char BandLetter(long long band, char outside = '?') {
  return band >= 1 && band <= 7 ? static_cast<char>('A' + band - 1) : outside;
}

}  // namespace wendrel
