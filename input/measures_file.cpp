/*
 * Reads a measures file, one measure per line, in three or four columns separated by "|". The
 * columns are a name, the conditions ("always" or comparisons joined by " AND "), comma-separated
 * settings, and optional group and cost items. ParseMeasures builds each Measure through the small
 * Reader and the Read helpers, and drops any line that fails, recording its file, line number,
 * fault and text. Callers then use AppliesTo, which needs every condition to hold, and ApplyTo,
 * which writes the settings into boxes and options in order.
 */
#include "input/measures_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "input/table_language.h"
#include "persistence/text_lines.h"
#include "worksheet/box_names.h"
#include "worksheet/lighting_energy.h"

namespace wendrel {

namespace {

// Passed to ReadTextLines together with a 1 MiB file cap, these bound how much of a file is read.
constexpr std::size_t kMaxLineBytes = 4096;
constexpr std::size_t kMaxLines = 10000;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Splits at every `separator`, each part trimmed.
std::vector<std::string_view> Split(std::string_view s, std::string_view separator) {
  std::vector<std::string_view> parts;
  // A text without the separator yields one part, an empty text one empty part, and a separator at
  // the end a trailing empty part.
  for (;;) {
    const std::size_t at = s.find(separator);
    parts.push_back(Trim(s.substr(0, at)));
    if (at == std::string_view::npos) return parts;
    s.remove_prefix(at + separator.size());
  }
}

// A small reader of one comparison or setting.
class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text) {}

  bool AtEnd() {
    SkipBlanks();
    return s_.empty();
  }

  bool Word(std::string_view word) {
    SkipBlanks();
    // The word must be followed by a non-identifier character, so "boxes" is not read as "box".
    if (s_.substr(0, word.size()) != word) return false;
    const std::string_view rest = s_.substr(word.size());
    if (!rest.empty() && (std::isalnum(static_cast<unsigned char>(rest.front())) || rest.front() == '_')) return false;
    s_.remove_prefix(word.size());
    return true;
  }

  bool Symbol(std::string_view symbol) {
    SkipBlanks();
    if (s_.substr(0, symbol.size()) != symbol) return false;
    s_.remove_prefix(symbol.size());
    return true;
  }

  bool Number(double& value) {
    SkipBlanks();
    const char* first = s_.data();
    const char* last = s_.data() + s_.size();
    // from_chars takes a leading minus but not a plus, so a plus is skipped by hand; infinities
    // and NaN are refused.
    if (first != last && *first == '+') ++first;
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || !std::isfinite(value)) return false;
    s_.remove_prefix(static_cast<std::size_t>(result.ptr - s_.data()));
    return true;
  }

  // "box N" or "opt N", N inside the worksheet.
  bool Slot(WorksheetSlot& slot) {
    if (Word("box")) {
      slot.is_option = false;
    } else if (Word("opt")) {
      slot.is_option = true;
    } else {
      return false;
    }
    double n = 0;
    if (!Number(n) || n != std::floor(n)) return false;
    // Range-checked before the cast, so static_cast<int> never sees an out-of-range double;
    // anything outside 0..1000 becomes -1.
    const int index = n >= 0 && n <= 1000 ? static_cast<int>(n) : -1;
    if (slot.is_option ? !IsOptIndex(index) : !IsBox(index)) return false;
    slot.index = index;
    return true;
  }

  bool Value(MeasureValue& value) {
    SkipBlanks();
    // A value is a slot only when it starts with box or opt; otherwise it must be a number, so
    // both "box 12" and "3.5" are values.
    if (s_.starts_with("box") || s_.starts_with("opt")) {
      value.is_slot = true;
      return Slot(value.slot);
    }
    value.is_slot = false;
    return Number(value.number);
  }

 private:
  void SkipBlanks() {
    while (!s_.empty() && (s_.front() == ' ' || s_.front() == '\t')) s_.remove_prefix(1);
  }
  std::string_view s_;
};

// Order matters: trying "<" before "<=" would consume only "<" and leave "=" for the value, which
// would then fail.
bool ReadComparison(Reader& r, Comparison& compare) {
  // The two-character symbols first.
  if (r.Symbol("<=")) compare = Comparison::LessOrEqual;
  else if (r.Symbol(">=")) compare = Comparison::GreaterOrEqual;
  else if (r.Symbol("!=")) compare = Comparison::NotEqual;
  else if (r.Symbol("<")) compare = Comparison::Less;
  else if (r.Symbol(">")) compare = Comparison::Greater;
  else if (r.Symbol("=")) compare = Comparison::Equal;
  else return false;
  return true;
}

bool ReadCondition(std::string_view text, MeasureCondition& condition) {
  Reader r(text);
  // Example: "box 100 >= 0.5" reads slot box 100, GreaterOrEqual and the number 0.5; any trailing
  // text makes the condition fail.
  return r.Slot(condition.left) && ReadComparison(r, condition.compare) && r.Value(condition.right) && r.AtEnd();
}

// An option holds a whole number.
bool FitsOption(const MeasureSetting& s) {
  if (!s.target.is_option || s.value.is_slot) return true;
  // The bound keeps the static_cast<std::int32_t> in ApplyTo within range for a typed number.
  return s.value.number == std::floor(s.value.number) && std::fabs(s.value.number) <= 2147483647.0;
}

bool ReadSetting(std::string_view text, MeasureSetting& setting) {
  Reader r(text);
  if (r.Word("set")) {
    setting.target.is_option = false;
  } else if (r.Word("opt")) {
    setting.target.is_option = true;
  } else {
    return false;
  }
  double n = 0;
  // Example: "set 120 = box 121" copies box 121 into box 120 when applied, and "opt 7 = 1" sets
  // option 7 to 1.
  if (!r.Number(n) || n != std::floor(n) || n < 0 || n > 1000) return false;
  setting.target.index = static_cast<int>(n);
  if (setting.target.is_option ? !IsOptIndex(setting.target.index) : !IsBox(setting.target.index)) return false;
  return r.Symbol("=") && r.Value(setting.value) && r.AtEnd() && FitsOption(setting);
}

// One item of the fourth column: `group WORD` or `cost LOW-HIGH` / `cost
// AMOUNT`. False when it can't be read.
bool ReadDetail(std::string_view text, Measure& m) {
  Reader r(text);
  if (r.Word("group")) {
    if (r.Word("lower")) m.group = MeasureGroup::LowerCost;
    else if (r.Word("higher")) m.group = MeasureGroup::HigherCost;
    else if (r.Word("further")) m.group = MeasureGroup::Further;
    else return false;
    return r.AtEnd();
  }
  if (!r.Word("cost")) return false;
  CostRange cost;
  // Example: "cost 500-1500" gives 500 to 1500 and "cost 800" gives 800 to 800. A negative low or
  // a high below the low fails.
  if (!r.Number(cost.low) || cost.low < 0) return false;
  cost.high = cost.low;
  if (r.Symbol("-") && (!r.Number(cost.high) || cost.high < cost.low)) return false;
  if (!r.AtEnd()) return false;
  m.cost = cost;
  return true;
}

// Whether a fourth column reads as group and cost items at all (each item
// starts with `group` or `cost`); any other text makes a line of the wrong
// shape.
bool LooksLikeDetails(std::string_view column) {
  for (std::string_view item : Split(column, ",")) {
    Reader r(item);
    if (!r.Word("group") && !r.Word("cost")) return false;
  }
  return true;
}

// Equal within the last digits a typed figure can differ by.
bool SameNumber(double a, double b) {
  // Example: 0.1 + 0.2 and 0.3 count as equal. Below magnitude 1 the tolerance is a fixed 1e-9,
  // above it relative.
  return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

}  // namespace

double WorksheetSlot::Read(const Worksheet& ws) const {
  if (is_option) return IsOptIndex(index) ? ws.Opts[index] : 0;
  return IsBox(index) ? ws.Vals[index] : 0;
}

bool MeasureCondition::Holds(const Worksheet& ws) const {
  const double a = left.Read(ws);
  const double b = right.Read(ws);
  switch (compare) {
    // Strict comparisons exclude near-equal values, so a difference within SameNumber's tolerance
    // is neither less nor greater.
    case Comparison::Less: return a < b && !SameNumber(a, b);
    case Comparison::LessOrEqual: return a < b || SameNumber(a, b);
    case Comparison::Greater: return a > b && !SameNumber(a, b);
    case Comparison::GreaterOrEqual: return a > b || SameNumber(a, b);
    case Comparison::Equal: return SameNumber(a, b);
    case Comparison::NotEqual: return !SameNumber(a, b);
  }
  return false;
}

bool Measure::AppliesTo(const Worksheet& ws) const {
  // A measure with no conditions, as written with "always", applies to every worksheet.
  for (const MeasureCondition& c : conditions)
    if (!c.Holds(ws)) return false;
  return true;
}

void Measure::ApplyTo(Worksheet& ws) const {
  for (const MeasureSetting& s : settings) {
    // Each value is read as its setting is applied, so a setting that copies a slot sees what
    // earlier settings of the same measure wrote.
    const double value = s.value.Read(ws);
    if (s.target.is_option) {
      ws.Opts[s.target.index] = static_cast<std::int32_t>(value);
    } else {
      ws.Vals[s.target.index] = value;
      NoteTypedBox(ws, s.target.index);
    }
  }
}

MeasureList ParseMeasures(const std::vector<std::string>& lines, const std::string& file) {
  MeasureList list;
  int number = 0;
  for (const std::string& whole : lines) {
    ++number;
    const std::string_view line = Trim(whole);
    // number counts every line, comments and blank lines included, so errors point at the file
    // line.
    if (line.empty() || line.front() == '#') continue;
    auto fail = [&](MeasureFault fault, std::string_view text) {
      list.errors.push_back({file, number, fault, std::string(text)});
    };
    const std::vector<std::string_view> parts = Split(line, "|");
    // A trailing "|" with an empty fourth column counts like three columns.
    const bool has_details = parts.size() == 4 && !parts[3].empty();
    // Too few or too many columns, an empty name, or a fourth column whose items don't start with
    // group or cost make one Shape fault for the whole line.
    if (parts.size() < 3 || parts.size() > 4 || parts[0].empty() || (has_details && !LooksLikeDetails(parts[3]))) {
      fail(MeasureFault::Shape, line);
      continue;
    }
    Measure m;
    m.name = std::string(parts[0]);
    m.line = number;
    bool ok = true;
    if (has_details) {
      // A repeated group or cost item overwrites the earlier one; the first unreadable item is
      // reported and the line dropped.
      for (std::string_view text : Split(parts[3], ",")) {
        if (!ReadDetail(text, m)) {
          fail(MeasureFault::Details, text);
          ok = false;
          break;
        }
      }
    }
    if (!ok) continue;
    // The keyword must be exactly "always", and " AND " is matched case-sensitively with its
    // spaces.
    if (parts[1] != "always") {
      for (std::string_view text : Split(parts[1], " AND ")) {
        MeasureCondition c;
        if (!ReadCondition(text, c)) {
          fail(MeasureFault::Condition, text);
          ok = false;
          break;
        }
        m.conditions.push_back(c);
      }
    }
    if (!ok) continue;
    if (parts[2].empty()) {
      fail(MeasureFault::NoSettings, line);
      continue;
    }
    for (std::string_view text : Split(parts[2], ",")) {
      MeasureSetting s;
      // A bare "lighting" only sets a flag, so a settings column of "lighting" alone yields a
      // measure with no settings.
      if (text == "lighting") {
        m.scale_lighting = true;
      } else if (ReadSetting(text, s)) {
        m.settings.push_back(s);
      } else {
        fail(MeasureFault::Setting, text);
        ok = false;
        break;
      }
    }
    // Only a fully read line joins the list, and each failed line adds exactly one error.
    if (ok) list.measures.push_back(std::move(m));
  }
  return list;
}

MeasureList ReadMeasuresFile(const std::string& path) {
  std::vector<std::string> lines;
  TextReadLimits limits;
  limits.max_lines = kMaxLines;
  limits.max_line_bytes = kMaxLineBytes;
  limits.max_file_bytes = std::size_t{1} << 20;
  const TextReadResult read = ReadTextLines(path, lines, limits);
  // A read failure leaves measures and errors empty and marks the whole list unread, carrying the
  // reader's reason.
  if (!read.ok) {
    MeasureList list;
    list.read = false;
    list.read_error = read.reason;
    return list;
  }
  return ParseMeasures(lines, path);
}

std::string MeasuresFileFor(const std::string& folder, std::int32_t language) {
  // The folder is prefixed to the name TableForLanguage returns for the language.
  return folder + TableForLanguage(folder, "data/measures.txt", language);
}

}  // namespace wendrel
