// A folder of plots at once: every data file (.dbl) of a folder with its SAP
// rating, band, DER, TER and the Part L1A 2006 verdict, for the window's
// site summary and the command line's CSV. A file that can't be read gets a
// row that says why; nothing stops the list.
#pragma once

#include <string>
#include <vector>

#include "compliance/compliance_check.h"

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
};

// One row for a data file.
SiteRow SiteRowFor(const std::string& path);

// The data files of `folder` (".dbl", any case), by file name; `error` says
// why the folder itself could not be listed.
std::vector<SiteRow> ScanFolder(const std::string& folder, std::string& error);

// "file,sap_rating,band,der,ter,pass,failed_checks" and one row per
// dwelling; an unreadable file has its reason in the failed_checks column.
std::string SiteCsvHeader();
std::string SiteCsvRow(const SiteRow& row);

}  // namespace wendrel::compliance
