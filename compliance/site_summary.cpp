/*
 * Builds the site summary. ScanFolder lists a folder's data files and turns each into a row with
 * SiteRowFor. SiteTests groups the readable rows by dwelling type to count the air pressure tests
 * each type needs, and SiteTestLines prints those groups. SiteCsvHeader and SiteCsvRow write the
 * rows as CSV.
 */
#include "compliance/site_summary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "compliance/compliance_inputs.h"
#include "compliance/compliance_text.h"
#include "persistence/data_file.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/rating_band.h"

namespace wendrel::compliance {

namespace {

// The extension is lower-cased before the comparison, so "plot.DBL" counts like "plot.dbl".
bool IsDataFile(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".dbl";
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string Field(const std::string& text) {
  // Text without a comma, quote or line break goes out unchanged; otherwise each quote is doubled
  // inside the surrounding quotes, so a"b,c becomes "a""b,c".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

SiteRow SiteRowFor(const std::string& path) {
  SiteRow row;
  row.path = path;
  row.name = std::filesystem::path(path).filename().string();
  Worksheet ws;
  const FileResult read = ReadDataFile(path, ws);
  // On a failed read the row keeps readable false and no outcomes, holding only its path, name and
  // the read's reason.
  if (!read.ok) {
    row.reason = read.reason;
    return row;
  }
  return SiteRowFor(path, ws);
}

SiteRow SiteRowFor(const std::string& path, const Worksheet& ws) {
  SiteRow row;
  row.path = path;
  row.name = std::filesystem::path(path).filename().string();
  row.readable = true;
  const RegulationsReport report = MakeRegulationsReport(ws);
  const ComplianceResult& r = report.compliance;
  for (const Section s : kSiteCriteria) row.outcomes.push_back(report.OutcomeOf(s));
  // The verdicts come from the worksheet as given, while the SAP rating and band are read from a
  // calculated copy, so the caller's worksheet is untouched.
  Worksheet calculated = ws;
  CalcWorksheet(calculated);
  row.sap = calculated.Vals[box::kSapRating];
  row.band = BandLetter(calculated.Opts[opt::kRatingBand]);
  row.der = r.der;
  row.ter = r.ter;
  row.pass = r.ok && r.pass;
  // When the compliance result is not usable, pass stays false and the failed text is the
  // no-floor-area message instead of the failed checks.
  row.failed = r.ok ? FailedChecks(r) : TextOf(Text::kNoFloorArea);
  row.dwelling_type = DwellingType(ws);
  row.approved_details = ApprovedDetails(ws);
  row.air_permeability = ws.Vals[box::kPressureTest];
  row.tested = AirPermeabilityMeasured(ws);
  const double limit = BuiltInPartLTable().Value("limit_air_permeability");
  // The reading is rounded to two decimals before the limit test, so against a limit of 10 a
  // reading of 10.004 passes and 10.006 (10.01) fails.
  row.test_passed = row.tested && std::round(row.air_permeability * 100) / 100 <= limit + 1e-9;
  return row;
}

std::vector<SiteRow> ScanFolder(const std::string& folder, std::string& error) {
  std::vector<std::string> paths;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  // A folder that cannot be opened gives no rows and sets error; an error while stepping through
  // the entries just ends the list with the files found so far.
  if (ec) {
    error = ec.message();
    return {};
  }
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code kind;
    if (IsDataFile(it->path()) && !it->is_directory(kind)) paths.push_back(it->path().string());
  }
  std::sort(paths.begin(), paths.end());
  std::vector<SiteRow> rows;
  for (const std::string& p : paths) rows.push_back(SiteRowFor(p));
  return rows;
}

// With the header's figures and no approved details, 50 plots need ceil(2.5) = 3 tests. 300 plots
// need 15, falling to max(5, 6) = 6 once five or more are tested and none failed. With two
// failures the fall-back is lost, giving 15 + 2 = 17.
int TestsNeeded(int plots, bool approved_details, int tested, int failed, const PartLTable& t) {
  if (plots <= 0) return 0;
  int needed = 0;
  if (approved_details) {
    needed = static_cast<int>(t.Value("tests_approved_details"));
  } else if (plots <= t.Value("tests_small_site_plots")) {
    needed = static_cast<int>(t.Value("tests_small_site"));
  } else if (plots <= t.Value("tests_medium_site_plots")) {
    needed = static_cast<int>(t.Value("tests_medium_site"));
  } else {
    const auto share = [&](const char* percent) {
      // The 1e-9 keeps an exact share such as 100 × 5 / 100 from rounding up a whole test through
      // floating error.
      return static_cast<int>(std::ceil(plots * t.Value(percent) / 100 - 1e-9));
    };
    needed = share("tests_large_site_percent");
    if (tested >= 5 && failed == 0) needed = std::min(needed, std::max(5, share("tests_after_five_percent")));
  }
  // A negative failed count adds nothing, and the total never exceeds the plots.
  return std::min(plots, needed + std::max(failed, 0));
}

std::vector<SiteTypeTests> SiteTests(const std::vector<SiteRow>& rows, const PartLTable& t) {
  std::vector<SiteTypeTests> types;
  std::vector<std::string> keys;
  for (const SiteRow& row : rows) {
    if (!row.readable) continue;
    std::string key = row.dwelling_type;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    // Types match on the lower-cased text. An empty key never matches, so each plot without a type
    // forms a group of its own.
    std::size_t i = 0;
    while (i < keys.size() && (key.empty() || keys[i] != key)) ++i;
    if (i == keys.size()) {
      keys.push_back(key);
      types.push_back({});
      types.back().type = row.dwelling_type;
      // Starts true and is ANDed with each plot, so one plot without approved details clears it
      // for the whole type.
      types.back().approved_details = true;
    }
    SiteTypeTests& type = types[i];
    type.plots.push_back(row.name);
    (row.tested ? type.tested : type.untested).push_back(row.name);
    type.approved_details = type.approved_details && row.approved_details;
    if (row.tested && !row.test_passed) ++type.failed;
  }
  for (SiteTypeTests& type : types) {
    const int tested = static_cast<int>(type.tested.size());
    type.needed = TestsNeeded(static_cast<int>(type.plots.size()), type.approved_details, tested, type.failed, t);
    // Clamped at 0 when more plots were tested than needed.
    type.still_needed = std::max(0, type.needed - tested);
  }
  return types;
}

std::vector<std::string> SiteTestLines(const std::vector<SiteTypeTests>& types, bool) {
  const auto join = [](const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
  };
  std::vector<std::string> lines{TextOf(Text::kSiteTests)};
  for (const SiteTypeTests& t : types) {
    lines.emplace_back();
    // A type without text shows as the dwelling-type label with "not stated"; the four figures
    // fill the line as plots, needed, tested, still needed.
    lines.push_back(ColumnRow(t.type.empty() ? TextOf(Text::kDwellingType) + ": " + TextOf(Text::kNotStated) : t.type,
                              Fill(TextOf(Text::kSiteTypeLine),
                                   {std::to_string(t.plots.size()), std::to_string(t.needed),
                                    std::to_string(t.tested.size()), std::to_string(t.still_needed)}),
                              kValueColumn));
    if (t.approved_details) lines.push_back("    " + TextOf(Text::kApprovedDetailsNote));
    if (!t.tested.empty()) lines.push_back("    " + TextOf(Text::kTestedPlots) + ": " + join(t.tested));
    if (!t.untested.empty()) lines.push_back("    " + TextOf(Text::kUntestedPlots) + ": " + join(t.untested));
  }
  return lines;
}

const char* CriterionColumn(Section s) {
  switch (s) {
    case Section::TerDer: return "ter_der";
    case Section::Fabric: return "fabric_u_values";
    case Section::Bridging: return "thermal_bridging";
    case Section::Air: return "air_permeability";
    case Section::Heating: return "heating_efficiency";
    case Section::Cylinder: return "cylinder_and_pipework";
    case Section::Controls: return "controls";
    case Section::Lighting: return "low_energy_lighting";
    case Section::Ventilation: return "mechanical_ventilation";
    case Section::Overheating: return "summer_overheating";
    case Section::KeyFeatures: return "key_features";
  }
  return "";
}

std::string SiteCsvHeader() {
  std::string header = "file,sap_rating,band,der,ter,pass,failed_checks";
  for (const Section s : kSiteCriteria) header += std::string(",") + CriterionColumn(s);
  return header + "\n";
}

std::string SiteCsvRow(const SiteRow& row) {
  std::string criteria;
  for (std::size_t i = 0; i < std::size(kSiteCriteria); ++i)
    criteria += std::string(",") + (i < row.outcomes.size() ? OutcomeKey(row.outcomes[i]) : "");
  if (!row.readable)
    return Field(row.path) + ",,,,,," + Field(TextOf(Text::kUnreadable) + row.reason) + criteria + "\n";
  return Field(row.path) + "," + Number(row.sap, 2, '.') + "," + std::string(1, row.band) + "," +
         Number(row.der, 2, '.') + "," + Number(row.ter, 2, '.') + "," + (row.pass ? "yes" : "no") + "," +
         Field(row.failed) + criteria + "\n";
}

}  // namespace wendrel::compliance
