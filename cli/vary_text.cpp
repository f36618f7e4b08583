#include "cli/vary_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "cli/commands.h"
#include "cli/one_line_text.h"
#include "cli/text_fields.h"
#include "cli/worksheet_inputs.h"
#include "input/number_input.h"
#include "worksheet/box_format.h"
#include "worksheet/box_table.h"

namespace wendrel::cli {

namespace {

constexpr NumberSeparators kPoint{'.', '.'};

std::optional<int> ParseBox(std::string_view text) {
  int box = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), box);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return box;
}

// The decimals a typed number needs (at most 9): 0.3 one, 2 none.
int DecimalsOf(double x) {
  for (int d = 0; d < 9; ++d) {
    const double scale = std::pow(10.0, d);
    if (std::fabs(std::round(x * scale) / scale - x) <= 1e-9 * std::max(1.0, std::fabs(x))) return d;
  }
  return 9;
}

}  // namespace

int VaryValueDecimals(const variants::VaryRange& range) {
  return std::max({BoxInfoFor(range.box).decimals, DecimalsOf(range.from), DecimalsOf(range.step)});
}

std::string VaryValueText(const variants::VaryRange& range, double value) {
  std::string text = FormatBoxValue(VaryValueDecimals(range), value);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

std::optional<variants::VaryRange> ParseVaryRange(std::string_view text, std::string& error) {
  const auto fail = [&](const char* why) {
    error = "bad --vary '" + OneLineText(text) + "' (" + why + ")";
    return std::nullopt;
  };
  const auto eq = text.find('=');
  if (eq == std::string_view::npos) return fail("expected N=FROM:TO:STEP");
  const auto box = ParseBox(text.substr(0, eq));
  if (!box || *box < 1 || *box > kBoxCount) return fail("N must be a box from 1 to 400");
  if (!variants::IsInputBox(*box)) return fail("box N is computed; choose a box you type or pick");

  std::string_view rest = text.substr(eq + 1);
  double parts[3];
  for (int i = 0; i < 3; ++i) {
    const auto colon = rest.find(':');
    if ((i < 2) == (colon == std::string_view::npos)) return fail("expected N=FROM:TO:STEP");
    const auto number = ParseBoxNumber(i < 2 ? rest.substr(0, colon) : rest, kPoint);
    if (!number) return fail("FROM, TO and STEP must be numbers with a point");
    parts[i] = *number;
    if (i < 2) rest = rest.substr(colon + 1);
  }
  variants::VaryRange range{*box, parts[0], parts[1], parts[2], 0};
  if (range.step == 0) return fail("STEP must not be 0");
  const double steps = (range.to - range.from) / range.step;
  if (steps < 0) return fail("STEP leads away from TO");
  // A hair of tolerance, so 0:1:0.1 ends at 1 despite binary fractions.
  const double whole = std::floor(steps + 1e-9);
  if (!std::isfinite(whole) || whole + 1 > static_cast<double>(kMaxVaryRows))
    return fail("more than 1000000 values");
  range.count = static_cast<long long>(whole) + 1;
  return range;
}

std::string VaryText(const std::string& name, const variants::VaryRange& range,
                     const std::vector<variants::VaryRow>& rows) {
  std::ostringstream s;
  s << OneLineText(name) << ": box " << range.box << " " << BoxInfoFor(range.box).label << "\n";
  char line[200];
  std::snprintf(line, sizeof line, "  %14s %10s %5s %14s %14s\n", "value", "SAP", "band", "cost GBP/yr",
                "CO2 kg/yr");
  s << line;
  for (const variants::VaryRow& r : rows) {
    std::snprintf(line, sizeof line, "  %14s %10s %5c %14s %14s\n", VaryValueText(range, r.value).c_str(),
                  Fixed3(r.outcome.sap).c_str(), r.outcome.band, Fixed3(r.outcome.cost).c_str(),
                  Fixed3(r.outcome.co2).c_str());
    s << line;
  }
  return s.str();
}

std::string VaryCsv(const variants::VaryRange& range, const std::vector<variants::VaryRow>& rows) {
  std::string csv = "box_" + std::to_string(range.box) + ",sap_rating,band,total_energy_cost_gbp,co2_kg_per_year\n";
  for (const variants::VaryRow& r : rows)
    csv += VaryValueText(range, r.value) + "," + Fixed3(r.outcome.sap) + "," + r.outcome.band + "," +
           Fixed3(r.outcome.cost) + "," + Fixed3(r.outcome.co2) + "\n";
  return csv;
}

// --vary N=FROM:TO:STEP FILE...: a sensitivity table per file.
int RunVary(const Invocation& run) {
  const Options& o = run.options;
  std::ostream& out = run.out;
  std::ostream& err = run.err;
  if (o.files.empty()) {
    err << "wendrel-calc: --vary needs a data file\n";
    return 2;
  }
  int status = 0;
  for (const std::string& file : o.files) {
    Worksheet ws;
    if (!ReadInput(file, o, true, ws, err)) {
      status = 2;
      continue;
    }
    const std::vector<variants::VaryRow> rows = variants::VaryBox(ws, o.vary_range);
    out << (o.mode == OutputMode::Csv ? VaryCsv(o.vary_range, rows) : VaryText(file, o.vary_range, rows));
  }
  return status;
}

}  // namespace wendrel::cli
