#include "compliance/site_summary.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "compliance/compliance_text.h"
#include "persistence/data_file.h"
#include "worksheet/box_names.h"
#include "worksheet/calc_worksheet.h"
#include "worksheet/rating_band.h"

namespace wendrel::compliance {

namespace {

bool IsDataFile(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".dbl";
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string Field(const std::string& text) {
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
  if (!read.ok) {
    row.reason = read.reason;
    return row;
  }
  row.readable = true;
  const ComplianceResult r = CheckCompliance(ws);
  Worksheet calculated = ws;
  CalcWorksheet(calculated);
  row.sap = calculated.Vals[box::kSapRating];
  row.band = BandLetter(calculated.Opts[opt::kRatingBand]);
  row.der = r.der;
  row.ter = r.ter;
  row.pass = r.ok && r.pass;
  row.failed = r.ok ? FailedChecks(r) : TextOf(Text::kNoFloorArea);
  return row;
}

std::vector<SiteRow> ScanFolder(const std::string& folder, std::string& error) {
  std::vector<std::string> paths;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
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

std::string SiteCsvHeader() { return "file,sap_rating,band,der,ter,pass,failed_checks\n"; }

std::string SiteCsvRow(const SiteRow& row) {
  if (!row.readable) return Field(row.path) + ",,,,,," + Field(TextOf(Text::kUnreadable) + row.reason) + "\n";
  return Field(row.path) + "," + Number(row.sap, 2, '.') + "," + std::string(1, row.band) + "," +
         Number(row.der, 2, '.') + "," + Number(row.ter, 2, '.') + "," + (row.pass ? "yes" : "no") + "," +
         Field(row.failed) + "\n";
}

}  // namespace wendrel::compliance
