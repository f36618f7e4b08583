// Tables keyed by a value in steps of 0.5 from 1.0, read with linear
// interpolation in whole hundredths of a step.
#pragma once

#include <span>

namespace wendrel {

// A constant table: rows of `columns` values, the first row keyed 1.0 and
// each next row 0.5 higher. The row count is kept rather than found by a
// division at every lookup.
struct HalfStepTable {
  std::span<const double> values;  // row after row
  int columns;
  int rows;
  constexpr HalfStepTable(std::span<const double> v, int c)
      : values(v), columns(c), rows(static_cast<int>(v.size()) / c) {}
  int Rows() const { return rows; }
  double At(int row, int column) const { return values[row * columns + column - 1]; }
};

// Value of column 1..columns at x: p = trunc(200 x); the row keyed
// (p div 100) / 2, plus (p mod 100) / 100 of the way to the next row. Below
// the first key the first row, at or above the last key the last row.
double HalfStepLookup(const HalfStepTable& table, double x, int column = 1);

extern const HalfStepTable kLivingAreaTemperatureTable;     // HLP x heating type 1..5
extern const HalfStepTable kZoneTemperatureDifferenceTable;  // HLP x control 1..3
extern const HalfStepTable kDegreeDayTable;                  // base temperature
extern const HalfStepTable kSecondaryFractionTable;          // HLP x 1..3, per cent

}  // namespace wendrel
