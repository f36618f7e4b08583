// The measures file: the improvements an assessor recommends, as readable
// text beside the lookup tables (data/measures.txt, its Dutch twin
// data/measuresn.txt). One measure a line, in the order they are tried:
//
//   NAME | CONDITION | SETTINGS
//
//   Loft insulation, 250 mm | box 66 > 0 AND box 67 > 0.35 | set 67=0.16
//
// CONDITION is `always` or one or more comparisons joined by AND; a
// comparison is `box N OP VALUE` or `opt N OP VALUE` with OP one of
// < <= > >= = !=, and VALUE a number or another `box N` / `opt N`.
// SETTINGS are separated by commas: `set N=VALUE` sets box N, `opt N=VALUE`
// option N (a whole number), as wendrel-calc's --set and --opt do, VALUE a
// number or `box N` / `opt N` as the worksheet holds it at that moment; and
// `lighting` scales the energy for lighting (boxes 235 and 280) by the
// change of the low-energy factor of SAP Appendix L that the settings make.
// An optional fourth column says what the energy certificate needs, items
// separated by commas: `group lower`, `group higher` or `group further`
// (lower-cost measures, higher-cost measures, further measures) and
// `cost LOW-HIGH` (or `cost AMOUNT`), the indicative cost in pounds:
//
//   Loft insulation to 250 mm | box 67 > 0.35 | set 67=0.16 | group lower, cost 100-350
//
// A line without it is a lower-cost measure with no cost given, so every
// older measures file still loads.
// A line starting with # is a comment; blank lines are skipped. A line that
// can't be read is reported with its number and left out; the others count.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "worksheet/worksheet.h"

namespace wendrel {

// A box or an option of the worksheet.
struct WorksheetSlot {
  bool is_option = false;
  int index = 0;
  double Read(const Worksheet& ws) const;
  bool operator==(const WorksheetSlot&) const = default;
};

// A number, or the value a slot holds.
struct MeasureValue {
  bool is_slot = false;
  WorksheetSlot slot;
  double number = 0;
  double Read(const Worksheet& ws) const { return is_slot ? slot.Read(ws) : number; }
  bool operator==(const MeasureValue&) const = default;
};

enum class Comparison { Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual };

struct MeasureCondition {
  WorksheetSlot left;
  Comparison compare = Comparison::Equal;
  MeasureValue right;
  bool Holds(const Worksheet& ws) const;
  bool operator==(const MeasureCondition&) const = default;
};

struct MeasureSetting {
  WorksheetSlot target;
  MeasureValue value;
  bool operator==(const MeasureSetting&) const = default;
};

// The groups of the certificate's recommendations, in the order it lists
// them (and the improvements try them).
enum class MeasureGroup { LowerCost = 0, HigherCost = 1, Further = 2 };
inline constexpr int kMeasureGroupCount = 3;

// An indicative cost in pounds, from `low` to `high` (equal for one amount).
struct CostRange {
  double low = 0;
  double high = 0;
  bool operator==(const CostRange&) const = default;
};

struct Measure {
  std::string name;
  int line = 0;                               // in its file, from 1
  std::vector<MeasureCondition> conditions;   // all must hold; none: always
  std::vector<MeasureSetting> settings;       // in order
  bool scale_lighting = false;                // the `lighting` setting
  MeasureGroup group = MeasureGroup::LowerCost;
  std::optional<CostRange> cost;              // none: not given

  bool AppliesTo(const Worksheet& ws) const;
  // Makes the settings on `ws` (not recalculated).
  void ApplyTo(Worksheet& ws) const;
};

// Why a line was left out.
enum class MeasureFault {
  Shape,       // not NAME | CONDITION | SETTINGS [| GROUP, COST], or no name
  Condition,   // a comparison that can't be read
  Setting,     // a setting that can't be read
  NoSettings,  // nothing to set
  Details,     // a group or a cost that can't be read
};

struct MeasureError {
  std::string file;
  int line = 0;
  MeasureFault fault = MeasureFault::Shape;
  std::string text;  // the part that could not be read
};

struct MeasureList {
  std::vector<Measure> measures;
  std::vector<MeasureError> errors;
  bool read = true;        // false: the file itself could not be read
  std::string read_error;  // why, when not read
};

// The measures of the lines of a file named `file` (for the errors).
MeasureList ParseMeasures(const std::vector<std::string>& lines, const std::string& file);

// Reads and parses the file at `path`.
MeasureList ReadMeasuresFile(const std::string& path);

// The measures file of the program folder `folder` (ending in "/", or
// empty) for `language` (0 English, else Dutch, where its twin exists).
std::string MeasuresFileFor(const std::string& folder, std::int32_t language);

}  // namespace wendrel
