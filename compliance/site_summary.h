// A folder of plots at once: every data file (.dbl) of a folder with its SAP
// rating, band, DER, TER and the Part L1A 2006 verdict, for the window's
// site summary and the command line's CSV. A file that can't be read gets a
// row that says why; nothing stops the list.
#pragma once

#include <string>
#include <vector>

#include "compliance/compliance_check.h"
#include "compliance/regulations_report.h"

namespace wendrel::compliance {

struct SiteRow {
  std::string path;      // the data file
  std::string name;      // its file name
  bool readable = false;
  std::string reason;    // why not
  double sap = 0;
  char band = '?';
  double der = 0;
  double ter = 0;
  bool pass = false;     // DER <= TER
  std::string failed;    // the failed checks, "; "-separated
  // Air pressure testing (criterion 4).
  std::string dwelling_type;      // project row 23, trimmed; empty when not given
  bool approved_details = false;  // built with approved construction details
  bool tested = false;            // box 35 holds a measured air permeability
  double air_permeability = 0;    // box 35
  bool test_passed = false;       // tested and at most the limit (10 m³/(h·m²))
  // The outcome of each criterion of the Regulations Compliance Report, in
  // the order of kSiteCriteria.
  std::vector<Outcome> outcomes;
};

// The sections of the report with a verdict of their own (all but the key
// features), as the site summary's CSV gives them, and their columns.
inline constexpr Section kSiteCriteria[] = {
    Section::TerDer,  Section::Fabric,   Section::Bridging, Section::Air,         Section::Heating,
    Section::Cylinder, Section::Controls, Section::Lighting, Section::Ventilation, Section::Overheating};
// "ter_der", "fabric_u_values", ... "summer_overheating".
const char* CriterionColumn(Section s);

// The pressure tests one dwelling type of a site needs by Approved Document
// L1A 2006 Table 4: with approved construction details one; otherwise 1 for
// up to 4 plots, 2 for 5 to 40, and 5 % above 40 (rounded up), falling to
// 2 % (never under five) once five are tested and all pass; each failed
// test asks one more, never more than the plots.
int TestsNeeded(int plots, bool approved_details, int tested, int failed, const PartLTable& table);

struct SiteTypeTests {
  std::string type;                 // as the first plot of the type gives it; empty: no type given
  std::vector<std::string> plots;   // file names, in the site's order
  std::vector<std::string> tested;  // those with a measured value
  std::vector<std::string> untested;
  bool approved_details = false;    // every plot of the type
  int failed = 0;                   // tested plots that did not pass
  int needed = 0;
  int still_needed = 0;             // needed less tested, never below 0
};

// The readable rows grouped by dwelling type (the same text in any case,
// trimmed), in the order each type first appears; a plot without a type is
// a type of its own.
std::vector<SiteTypeTests> SiteTests(const std::vector<SiteRow>& rows, const PartLTable& table);
SiteRow SiteRowFor(const std::string& path, const Worksheet& ws);

// The tests of each dwelling type as lines of text: the type, its plots,
// the tests needed, tested and still to test, and the plots of each.
std::vector<std::string> SiteTestLines(const std::vector<SiteTypeTests>& types, bool dutch);

// One row for a data file.
SiteRow SiteRowFor(const std::string& path);

// The data files of `folder` (".dbl", any case), by file name; `error` says
// why the folder itself could not be listed.
std::vector<SiteRow> ScanFolder(const std::string& folder, std::string& error);

// "file,sap_rating,band,der,ter,pass,failed_checks", then one column per
// criterion (ok, fail, not_assessed or not_applicable), and one row per
// dwelling; an unreadable file has its reason in the failed_checks column
// and leaves the criteria empty.
std::string SiteCsvHeader();
std::string SiteCsvRow(const SiteRow& row);

}  // namespace wendrel::compliance
