/*
 * Reads a line-based text table into a SummerTable. An unindented line starts a figure, an
 * overhang row, a region or a label. The indented lines below it add provenance (sure, edition,
 * source, rule) to the item last started, and for a region also its names and monthly flux. A bad
 * line is not fatal: it is reported with its file and line number and skipped. A final pass then
 * reports required figures and labels that are absent, overhang tables not starting at ratio 0,
 * regions without all three months of flux, and items whose provenance is incomplete.
 */
#include "compliance/summer_table.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace wendrel::compliance {

namespace {

// Strips spaces and tabs from both ends, and also a trailing carriage return, so a file with CRLF
// line endings parses the same as one with LF.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first space- or tab-separated word and leaves `s` as the trimmed remainder. For
// example, "  figure vent_factor 1.5" returns "figure" and leaves "vent_factor 1.5". With no
// separator, the whole text is the word and `s` becomes empty.
std::string_view TakeWord(std::string_view& s) {
  s = Trim(s);
  const std::size_t end = s.find_first_of(" \t");
  const std::string_view word = s.substr(0, end);
  s = end == std::string_view::npos ? std::string_view{} : Trim(s.substr(end));
  return word;
}

// Accepts only text that parses completely as a finite number. "1.5x" fails because from_chars
// stops before the end, and "inf" or "nan" fail the isfinite test.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  if (text.empty()) return std::nullopt;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Exactly `n` numbers from `rest`, or nothing.
template <std::size_t N>
std::optional<std::array<double, N>> Numbers(std::string_view rest) {
  // Reads exactly N words as numbers. Too few fails, because an exhausted `rest` gives an empty
  // word that Number rejects. A non-number fails, and so do words left over after N.
  std::array<double, N> out{};
  for (double& v : out) {
    const auto x = Number(TakeWord(rest));
    if (!x) return std::nullopt;
    v = *x;
  }
  if (!rest.empty()) return std::nullopt;
  return out;
}

// Gets the whole rest of the line, so "high medium" or any other extra word is rejected. An item
// with no accepted sure line keeps Sureness::Unknown.
std::optional<Sureness> SurenessOf(std::string_view word) {
  if (word == "high") return Sureness::High;
  if (word == "medium") return Sureness::Medium;
  if (word == "low") return Sureness::Low;
  return std::nullopt;
}

// An item counts as documented only with a sureness set and a non-empty edition and source; the
// rule line is optional.
bool Complete(const Provenance& p) { return p.sure != Sureness::Unknown && !p.edition.empty() && !p.source.empty(); }

}  // namespace

// Linear scan returning the first match. The parser refuses duplicate names, so for a parsed table
// that match is the only one.
const Figure* SummerTable::Find(std::string_view name) const {
  for (const Figure& f : figures)
    if (f.name == name) return &f;
  return nullptr;
}

// A missing figure and a figure whose value is 0 give the same result here; use Find to tell them
// apart.
double SummerTable::Value(std::string_view name) const {
  const Figure* f = Find(name);
  return f != nullptr ? f->value : 0;
}

const ClimateRegion* SummerTable::FindRegion(int code) const {
  for (const ClimateRegion& r : regions)
    if (r.code == code) return &r;
  return nullptr;
}

std::string SummerTable::Label(std::string_view key, bool dutch) const {
  for (const SummerLabel& l : labels)
    if (l.key == key) return l.In(dutch);
  return std::string(key);
}

// Built once on first call. Each key is a prefix followed by every integer from `from` to `to`
// inclusive, so ("orientation_", 0, 8) yields nine keys, "orientation_0" through "orientation_8".
// That makes 39 keys in all.
const std::vector<std::string>& RequiredSummerLabels() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    const auto add = [&](const char* prefix, int from, int to) {
      for (int i = from; i <= to; ++i) k.push_back(prefix + std::to_string(i));
    };
    add("orientation_", 0, 8);
    add("opening_", 1, 5);
    add("storeys_", 1, 2);
    add("cross_", 1, 2);
    add("blinds_", 0, 10);
    add("overshading_", 1, 4);
    add("width_", 1, 2);
    add("mass_", 1, 4);
    return k;
  }();
  return keys;
}

const std::vector<std::string_view>& RequiredSummerFigures() {
  // The views point at string literals, which live for the whole program, so the static vector
  // never dangles.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> n = {"vent_factor", "solar_factor", "blinds_net_whole", "blinds_net_half",
                                       "blinds_dark_curtain", "blinds_light_curtain", "blinds_dark_venetian",
                                       "blinds_light_venetian", "blinds_shutter_closed_dark",
                                       "blinds_shutter_closed_white", "blinds_shutter_open_dark",
                                       "blinds_shutter_open_white", "access_heavy", "access_more", "access_average",
                                       "access_little", "access_roof", "tmp_low", "tmp_medium", "tmp_high",
                                       "mass_limit", "mass_base", "mass_slope", "band_slight", "band_medium",
                                       "band_high", "pass_worst_allowed"};
    // Air change rates for four opening levels, one or two storeys, and with or without cross
    // ventilation: 4 × 2 × 2 = 16 names.
    static const char* const kAch[] = {
        "ach_trickle_1_cross",  "ach_trickle_1_none",  "ach_trickle_2_cross",  "ach_trickle_2_none",
        "ach_slightly_1_cross", "ach_slightly_1_none", "ach_slightly_2_cross", "ach_slightly_2_none",
        "ach_half_1_cross",     "ach_half_1_none",     "ach_half_2_cross",     "ach_half_2_none",
        "ach_full_1_cross",     "ach_full_1_none",     "ach_full_2_cross",     "ach_full_2_none"};
    for (const char* a : kAch) n.emplace_back(a);
    return n;
  }();
  return names;
}

SummerTableParse ParseSummerTable(std::string_view text, std::string_view file) {
  SummerTableParse out;
  const std::string where(file);
  Provenance* about = nullptr;     // of the item the indented lines belong to
  // Set only while the indented lines belong to a region, which is what allows name and flux
  // lines.
  ClimateRegion* region = nullptr;
  // Counts every physical line, blank and comment lines included, so the numbers in errors match
  // the file's own line numbers, starting at 1.
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline is still read. A text ending in '\n' stops here without
    // producing an extra empty line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Indentation must be tested before Trim, which would erase it.
    const bool indented = !line.empty() && (line.front() == ' ' || line.front() == '\t');
    line = Trim(line);
    // Only a whole line starting with '#' is a comment; a '#' later in a line stays part of it.
    if (line.empty() || line.front() == '#') continue;
    const auto error = [&](const std::string& what) {
      out.errors.push_back(where + " line " + std::to_string(number) + ": " + what);
    };
    std::string_view rest = line;
    const std::string_view word = TakeWord(rest);
    if (!indented) {
      // Every unindented line closes the previous item's block, even one that fails to parse.
      // Indented lines after a bad header are therefore reported as having no item.
      about = nullptr;
      region = nullptr;
      if (word == "figure") {
        const std::string_view name = TakeWord(rest);
        const auto value = Number(TakeWord(rest));
        if (name.empty() || !value || !rest.empty()) {
          error("expected 'figure NAME NUMBER'");
        } else if (out.table.Find(name) != nullptr) {
          error("figure " + std::string(name) + " twice");
        } else {
          out.table.figures.push_back({std::string(name), *value, {}});
          about = &out.table.figures.back().about;
        }
      } else if (word == "overhang") {
        const std::string_view kind = TakeWord(rest);
        // One ratio followed by kOverhangColumns factors, in the column order of OverhangColumn.
        const auto values = Numbers<1 + kOverhangColumns>(rest);
        if ((kind != "wide" && kind != "narrow") || !values) {
          error("expected 'overhang wide|narrow RATIO' and five factors");
        } else if ((*values)[0] < 0) {
          error("an overhang ratio below 0");
        } else {
          OverhangRow row;
          row.wide = kind == "wide";
          row.ratio = (*values)[0];
          for (int c = 0; c < kOverhangColumns; ++c) row.factor[c] = (*values)[c + 1];
          // Checked per table: a row's ratio must exceed every earlier ratio of the same kind. For
          // example, wide rows 0 and 0.3 followed by wide 0.2 are rejected, as is a second wide
          // 0.3, while narrow rows are checked on their own.
          bool rising = true;
          for (const OverhangRow& r : out.table.overhangs)
            if (r.wide == row.wide && r.ratio >= row.ratio) rising = false;
          if (!rising) {
            error("overhang ratios of a table must rise");
          } else {
            out.table.overhangs.push_back(row);
            about = &out.table.overhangs.back().about;
          }
        }
      } else if (word == "region") {
        const auto code = Number(TakeWord(rest));
        const auto values = Numbers<4>(rest);
        // The code is read as a double, so it must be whole and within 1 to 99 before the cast:
        // "3.5" and "0" are rejected.
        if (!code || !values || *code != std::floor(*code) || *code < 1 || *code > 99) {
          error("expected 'region CODE LATITUDE T6 T7 T8' with a code of 1 to 99");
        } else if (out.table.FindRegion(static_cast<int>(*code)) != nullptr) {
          error("region " + std::to_string(static_cast<int>(*code)) + " twice");
        } else {
          ClimateRegion r;
          r.code = static_cast<int>(*code);
          r.latitude = (*values)[0];
          // Mean external temperatures in month order June, July, August, matching kSummerMonths.
          r.temperature = {(*values)[1], (*values)[2], (*values)[3]};
          out.table.regions.push_back(r);
          region = &out.table.regions.back();
          about = &region->about;
        }
      } else if (word == "label") {
        const std::string_view key = TakeWord(rest);
        // Everything before the first '|' is the English text and may contain spaces; everything
        // after it is the Dutch text. A label sets no `about`, so indented lines after it are
        // errors.
        const std::size_t bar = rest.find('|');
        bool twice = false;
        for (const SummerLabel& l : out.table.labels) twice = twice || l.key == key;
        if (key.empty() || bar == std::string_view::npos || Trim(rest.substr(0, bar)).empty() ||
            Trim(rest.substr(bar + 1)).empty()) {
          error("expected 'label KEY ENGLISH | DUTCH'");
        } else if (twice) {
          error("label " + std::string(key) + " twice");
        } else {
          out.table.labels.push_back(
              {std::string(key), std::string(Trim(rest.substr(0, bar))), std::string(Trim(rest.substr(bar + 1)))});
        }
      } else {
        error("expected 'figure', 'overhang', 'region' or 'label', not '" + std::string(word) + "'");
      }
    } else if (about == nullptr) {
      error("an indented line without its figure, overhang or region");
    } else if (word == "sure") {
      const auto sure = SurenessOf(rest);
      if (sure) about->sure = *sure; else error("sure is high, medium or low");
    } else if (word == "edition") {
      // Stores the already trimmed rest as is. An empty edition or source is accepted here but
      // fails the completeness check at the end.
      about->edition = std::string(rest);
    } else if (word == "source") {
      about->source = std::string(rest);
    } else if (word == "rule") {
      about->rule = std::string(rest);
    } else if (word == "name" && region != nullptr) {
      const std::size_t bar = rest.find('|');
      // Unlike a label, empty halves are accepted here; empty names are reported by the final
      // region check.
      if (bar == std::string_view::npos) {
        error("expected 'name ENGLISH | DUTCH'");
      } else {
        region->name_en = std::string(Trim(rest.substr(0, bar)));
        region->name_nl = std::string(Trim(rest.substr(bar + 1)));
      }
    } else if (word == "flux" && region != nullptr) {
      const auto month = Number(TakeWord(rest));
      const auto values = Numbers<kFluxColumns>(rest);
      // Maps the month number to its index: 6 to 0, 7 to 1, 8 to 2. "flux 7" followed by nine
      // values fills flux[1].
      int index = -1;
      for (int m = 0; m < 3; ++m)
        if (month && *month == kSummerMonths[m]) index = m;
      if (index < 0 || !values) {
        error("expected 'flux 6|7|8' and nine fluxes");
      } else if (region->has_flux[index]) {
        error("flux of month " + std::to_string(kSummerMonths[index]) + " twice");
      } else {
        region->flux[index] = *values;
        region->has_flux[index] = true;
      }
    } else {
      error("unknown line '" + std::string(word) + "'");
    }
    // Pointers into the vectors stay valid only until the next push_back,
    // which happens only on an unindented line, after they are reset.
  }
  // Errors from the final checks have no line number, only the file.
  const auto missing = [&](const std::string& what) { out.errors.push_back(where + ": missing " + what); };
  for (const std::string_view name : RequiredSummerFigures())
    if (out.table.Find(name) == nullptr) missing("figure " + std::string(name));
  for (const std::string& key : RequiredSummerLabels()) {
    bool found = false;
    for (const SummerLabel& l : out.table.labels) found = found || l.key == key;
    if (!found) missing("label " + key);
  }
  // Both the wide and the narrow table need a row whose ratio is exactly 0.
  for (const bool wide : {true, false}) {
    bool from_zero = false;
    for (const OverhangRow& r : out.table.overhangs)
      if (r.wide == wide && r.ratio == 0) from_zero = true;
    if (!from_zero) missing(std::string(wide ? "wide" : "narrow") + " overhang row at ratio 0");
  }
  if (out.table.regions.empty()) missing("regions");
  for (const Figure& f : out.table.figures)
    if (!Complete(f.about)) out.errors.push_back(where + ": figure " + f.name + " lacks its sure, edition or source line");
  for (const OverhangRow& r : out.table.overhangs)
    if (!Complete(r.about))
      out.errors.push_back(where + ": overhang " + (r.wide ? "wide " : "narrow ") + std::to_string(r.ratio) +
                           " lacks its sure, edition or source line");
  for (const ClimateRegion& r : out.table.regions) {
    const std::string name = "region " + std::to_string(r.code);
    if (!Complete(r.about) || r.name_en.empty() || r.name_nl.empty())
      out.errors.push_back(where + ": " + name + " lacks its names, sure, edition or source line");
    // Every region needs June, July and August flux; each absent month is reported separately.
    for (int m = 0; m < 3; ++m)
      if (!r.has_flux[m]) missing("flux of month " + std::to_string(kSummerMonths[m]) + " of " + name);
  }
  return out;
}

const SummerTable& BuiltInSummerTable() {
  // Initialised once, on the first call. Only the table is kept; the parse errors are not looked
  // at here.
  static const SummerTable table = ParseSummerTable(BuiltInSummerText()).table;
  return table;
}

}  // namespace wendrel::compliance
