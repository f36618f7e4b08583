// The letter of a rating band, as page 11, the rating badge, the command
// line and a comparison of variants show it beside the SAP rating.
#pragma once

namespace wendrel {

// The SAP bands A to G by the whole part of the rating: band b (1 for A)
// holds the ratings from kBandLowest[b - 1] up to the next band's limit;
// G holds everything below 21 as well.
inline constexpr int kBandCount = 7;
inline constexpr int kBandLowest[kBandCount] = {92, 81, 69, 55, 39, 21, 1};

// The band 1..7 of a whole rating.
constexpr int BandOfWholeRating(long long whole_rating) {
  for (int b = 1; b < kBandCount; ++b)
    if (whole_rating >= kBandLowest[b - 1]) return b;
  return kBandCount;
}

// "A" to "G" for bands 1 to 7 (Opts[10], set by the rating step), and
// `outside` for any other number: a worksheet never calculated, or a
// damaged data file.
constexpr char BandLetter(long long band, char outside = '?') {
  return band >= 1 && band <= 7 ? static_cast<char>('A' + band - 1) : outside;
}

}  // namespace wendrel
