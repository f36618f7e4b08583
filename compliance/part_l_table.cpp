/*
 * Parses the compliance table's text into figures and fuels, each followed by the indented
 * provenance lines that describe it, and answers lookups by name. ParsePartLTable reads one line
 * at a time and keeps a pointer to the entry its indented lines fill. When the text is done, it
 * checks that every required figure, the mains_gas fuel and each entry's provenance are present.
 * Each problem becomes an error string instead of an exception. Lookups are linear scans, and
 * Value reads a missing figure as 0.
 */
#include "compliance/part_l_table.h"

#include <charconv>
#include <cmath>

namespace wendrel::compliance {

namespace {

// Strips blanks and tabs from both ends but a carriage return only from the end, so a line with a
// CRLF ending loses its '\r'.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The first word of `s` and the rest after it, trimmed.
std::string_view TakeWord(std::string_view& s) {
  s = Trim(s);
  const std::size_t end = s.find_first_of(" \t");
  const std::string_view word = s.substr(0, end);
  // With no blank left, the whole remainder is the word and `s` becomes empty. An empty or
  // all-blank `s` gives an empty word, which the callers treat as missing.
  s = end == std::string_view::npos ? std::string_view{} : Trim(s.substr(end));
  return word;
}

// The number must fill the text exactly, so "1.5x", an empty text or a leading '+' fails. The
// decimal mark is always '.' whatever the locale, and overflow, infinities and NaN are refused.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Only the lower-case words count. "High" or any other word gives no sureness, which the caller
// reports.
std::optional<Sureness> SurenessOf(std::string_view word) {
  if (word == "high") return Sureness::High;
  if (word == "medium") return Sureness::Medium;
  if (word == "low") return Sureness::Low;
  return std::nullopt;
}

}  // namespace

// Returns the first match. The parser admits no duplicate names, so that is the only one.
const Figure* PartLTable::Find(std::string_view name) const {
  for (const Figure& f : figures)
    if (f.name == name) return &f;
  return nullptr;
}

double PartLTable::Value(std::string_view name) const {
  const Figure* f = Find(name);
  return f != nullptr ? f->value : 0;
}

const Fuel* PartLTable::FindFuel(std::string_view key) const {
  for (const Fuel& f : fuels)
    if (f.key == key) return &f;
  return nullptr;
}

// A function-local static built on the first call; the views point at string literals, so they
// stay valid for the whole run.
const std::vector<std::string_view>& RequiredFigures() {
  static const std::vector<std::string_view> names = {
      "openings_fraction", "door_area", "door_u", "window_u", "window_g", "window_frame_factor",
      "window_access_percent", "window_flux_east_west", "window_light_transmittance", "window_light_access",
      "wall_u", "floor_u", "roof_u", "thermal_bridging_y", "fans_floor_area_limit", "fans_small", "fans_large",
      "air_permeability", "sheltered_sides", "ventilation_choice", "boiler_efficiency", "heating_type",
      "responsiveness", "control_type", "temperature_adjustment", "heating_pumps", "flue_fans",
      "cylinder_volume", "cylinder_loss_factor", "cylinder_temperature_factor", "primary_circuit_loss",
      "secondary_fraction", "secondary_efficiency", "low_energy_fraction", "lighting_outlets", "co2_mains_gas",
      "co2_electricity", "improvement", "limit_wall_average", "limit_wall_worst", "limit_floor_average",
      "limit_floor_worst", "limit_roof_average", "limit_roof_worst", "limit_openings_average",
      "limit_openings_worst", "limit_air_permeability", "fuel_match_tolerance", "min_efficiency_gas_boiler",
      "min_efficiency_oil_boiler", "min_secondary_efficiency_gas", "min_secondary_efficiency_solid",
      "max_cylinder_loss_factor", "cylinder_permitted_loss_factor", "cylinder_permitted_loss_base",
      "cylinder_permitted_loss_per_volume", "low_energy_floor_area_per_fitting", "low_energy_outlets_per_fitting",
      "max_sfp_extract", "max_sfp_balanced", "tests_approved_details", "tests_small_site_plots",
      "tests_small_site", "tests_medium_site_plots", "tests_medium_site", "tests_large_site_percent",
      "tests_after_five_percent"};
  return names;
}

PartLParse ParsePartLTable(std::string_view text) {
  PartLParse out;
  Provenance* about = nullptr;  // of the figure or fuel the indented lines belong to
  Fuel* fuel = nullptr;
  int number = 0;
  // The `number == 0` term makes an empty text still run one pass. Numbering then starts at 1, and
  // the checks after the loop report every required figure as missing.
  while (!text.empty() || number == 0) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Indentation is judged before trimming. An indented line belongs to the last figure or fuel;
    // an unindented one starts a new entry.
    const bool indented = !line.empty() && (line.front() == ' ' || line.front() == '\t');
    line = Trim(line);
    if (line.empty() || line.front() == '#') {
      if (text.empty()) break;
      continue;
    }
    const auto error = [&](const std::string& what) {
      out.errors.push_back("line " + std::to_string(number) + ": " + what);
    };
    std::string_view rest = line;
    const std::string_view word = TakeWord(rest);
    // Every unindented line clears both targets first. After a bad 'figure' or 'fuel' line, its
    // indented lines are therefore reported as orphans and do not fill the previous entry.
    if (!indented) {
      about = nullptr;
      fuel = nullptr;
      if (word == "figure") {
        const std::string_view name = TakeWord(rest);
        const auto value = Number(TakeWord(rest));
        // Exactly three words are allowed: 'figure door_area 1.5 m2' fails on the leftover word. A
        // second figure of the same name is reported and the first one kept.
        if (name.empty() || !value || !rest.empty()) {
          error("expected 'figure NAME NUMBER'");
        } else if (out.table.Find(name) != nullptr) {
          error("figure " + std::string(name) + " twice");
        } else {
          out.table.figures.push_back({std::string(name), *value, {}});
          about = &out.table.figures.back().about;
        }
      } else if (word == "fuel") {
        const std::string_view key = TakeWord(rest);
        const auto co2 = Number(TakeWord(rest));
        const auto factor = Number(TakeWord(rest));
        if (key.empty() || !co2 || !factor || !rest.empty()) {
          error("expected 'fuel NAME CO2 FACTOR'");
        } else if (out.table.FindFuel(key) != nullptr) {
          error("fuel " + std::string(key) + " twice");
        } else {
          out.table.fuels.push_back({std::string(key), *co2, *factor, {}, {}, {}});
          fuel = &out.table.fuels.back();
          about = &fuel->about;
        }
      } else {
        error("expected 'figure' or 'fuel', not '" + std::string(word) + "'");
      }
    } else if (about == nullptr) {
      error("an indented line without its figure or fuel");
    } else if (word == "sure") {
      // The whole rest must be one of the three words, so 'sure high (estimated)' is an error.
      const auto sure = SurenessOf(rest);
      if (sure) about->sure = *sure; else error("sure is high, medium or low");
    } else if (word == "edition") {
      about->edition = std::string(rest);
    } else if (word == "source") {
      about->source = std::string(rest);
    } else if (word == "rule") {
      about->rule = std::string(rest);
    } else if (word == "name" && fuel != nullptr) {
      const std::size_t bar = rest.find('|');
      if (bar == std::string_view::npos) {
        error("expected 'name ENGLISH | DUTCH'");
      } else {
        fuel->name_en = std::string(Trim(rest.substr(0, bar)));
        fuel->name_nl = std::string(Trim(rest.substr(bar + 1)));
      }
    } else {
      error("unknown line '" + std::string(word) + "'");
    }
    // Pointers into the vectors stay valid only until the next push_back,
    // which happens only on an unindented line, after they are reset.
    if (text.empty()) break;
  }
  // These checks run over whatever parsed. Figures need sure, edition and source; fuels need sure,
  // source and both names. The rule line is never required.
  for (const std::string_view name : RequiredFigures())
    if (out.table.Find(name) == nullptr) out.errors.push_back("missing figure " + std::string(name));
  if (out.table.FindFuel("mains_gas") == nullptr) out.errors.push_back("missing fuel mains_gas");
  for (const Figure& f : out.table.figures)
    if (f.about.sure == Sureness::Unknown || f.about.source.empty() || f.about.edition.empty())
      out.errors.push_back("figure " + f.name + " lacks its sure, edition or source line");
  for (const Fuel& f : out.table.fuels)
    if (f.about.sure == Sureness::Unknown || f.about.source.empty() || f.name_en.empty() || f.name_nl.empty())
      out.errors.push_back("fuel " + f.key + " lacks its names, sure or source line");
  return out;
}

// Parsed on the first call and kept for the rest of the run. Only the table is kept, so its errors
// don't reach callers here, and a figure it lacks reads as 0 through Value.
const PartLTable& BuiltInPartLTable() {
  static const PartLTable table = ParsePartLTable(BuiltInPartLText()).table;
  return table;
}

std::string_view SurenessWord(Sureness s) {
  switch (s) {
    case Sureness::High: return "high";
    case Sureness::Medium: return "medium";
    case Sureness::Low: return "low";
    case Sureness::Unknown: break;
  }
  return "unknown";
}

}  // namespace wendrel::compliance
