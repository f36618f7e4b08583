// The whole numeric and textual state of one assessment: the worksheet boxes
// (Vals), the choices and settings (Opts) and the project text rows (ProjData).
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace wendrel {

constexpr int kBoxCount = 400;      // Vals[1..400]
constexpr int kOptCount = 200;      // Opts[1..200]
constexpr int kProjRowCount = 100;  // ProjData[1..100]
constexpr int kProjTextMax = 127;   // bytes of text a project row can hold

// A fixed array addressed from 1 to N, as the worksheet numbers its boxes.
template <typename T, int N>
class OneBased {
 public:
  T& operator[](int n) { return items_[Index(n)]; }
  const T& operator[](int n) const { return items_[Index(n)]; }
  static constexpr int size() { return N; }
  static constexpr bool Contains(int n) { return n >= 1 && n <= N; }
  T* data() { return items_.data(); }
  const T* data() const { return items_.data(); }
  void Fill(const T& value) { items_.fill(value); }
  bool operator==(const OneBased&) const = default;

 private:
  static std::size_t Index(int n) {
    // An index outside 1..N is a programming error: a debug build stops at
    // it; a release build reads and writes element 1 rather than memory
    // beyond the array. Callers check untrusted numbers with Contains.
    assert(Contains(n) && "index outside the 1-based array");
    return Contains(n) ? static_cast<std::size_t>(n - 1) : 0;
  }
  std::array<T, N> items_{};
};

// One project text row as the data file keeps it: a length byte and 127
// bytes of UTF-8 text. Bytes past the length are kept as they are, so a
// record read from a file is written back unchanged.
struct ProjRecord {
  std::array<std::uint8_t, 1 + kProjTextMax> raw{};

  std::string Text() const;
  // Stores the text, cut to at most 127 bytes and never inside a UTF-8
  // character (a cut character would corrupt the row).
  void SetText(std::string_view text);
  bool operator==(const ProjRecord&) const = default;
};

// Cuts a UTF-8 text to at most max_bytes, stepping back over a partial
// character at the end.
std::string CutUtf8(std::string_view text, std::size_t max_bytes);

struct Worksheet {
  OneBased<double, kBoxCount> Vals;
  OneBased<std::int32_t, kOptCount> Opts;
  OneBased<ProjRecord, kProjRowCount> ProjData;

  void Clear() { *this = Worksheet{}; }
  bool operator==(const Worksheet&) const = default;
};

// Opts elements with a fixed meaning.
namespace opt {
constexpr int kInstantWaterHeating = 3;
constexpr int kCommunityHeating = 4;
constexpr int kCylinderHasSolar = 5;
constexpr int kWarmAirGains = 6;
constexpr int kHeatingSystemShown = 7;  // 0 main, 1 secondary
constexpr int kWarmAirFans = 8;
constexpr int kSolarPump = 9;
constexpr int kRatingBand = 10;  // 1..7 for "A".."G"
constexpr int kGrossArea = 11;
constexpr int kLanguage = 12;  // 0 English, otherwise Dutch
constexpr int kReportYesNo = 20;
constexpr int kStructuralInfiltration = 21;
constexpr int kFloorSealing = 22;
constexpr int kDraughtLobby = 23;
constexpr int kVentilationFans = 24;
constexpr int kVentilationType = 33;
constexpr int kMechanicalVentilation = 34;
constexpr int kKeepHot = 35;
constexpr int kOnPeakColumn = 36;
constexpr int kCollectorType = 37;
// The category colours of the "Configuration" page (forms, labels, edits,
// results, memos, group boxes, check boxes, combo boxes, trees): category k
// in Opts[kFirstColour + k - 1], 80..88.
constexpr int kColourCount = 9;
constexpr int kFirstColour = 80;
constexpr int kProjectRowMask = 100;  // project rows left out of the report: bit 22 - row
constexpr int kNoExposedWalls = 106;  // 1: the assessor states the dwelling has no exposed walls (walls rows 1 and 2 empty)
}  // namespace opt

}  // namespace wendrel
