/*
 * RunCompare reads the first file as the base worksheet and each later file as a variant, with a
 * different flag passed to ReadInput for the two. It pairs each readable variant with the base
 * through variants::CompareWorksheets and writes all the comparisons at the end, as CSV or as
 * text. ComparisonText gives each variant a block with its differing inputs, then the SAP rating
 * with its band, the total energy cost and the CO2, each from base to variant with the signed
 * change. ComparisonCsv gives the same figures as rows under one header.
 */
#include "cli/compare_text.h"

#include <cstdio>
#include <sstream>

#include "cli/commands.h"
#include "cli/one_line_text.h"
#include "cli/text_fields.h"
#include "cli/worksheet_inputs.h"

namespace wendrel::cli {

std::string ComparisonText(const std::string& base_name, const std::vector<variants::Comparison>& comparisons) {
  std::ostringstream s;
  s << "Base: " << OneLineText(base_name) << "\n";
  for (const variants::Comparison& c : comparisons) {
    s << "\nVariant: " << OneLineText(c.variant_name) << "\n";
    // With no differing inputs this line stands in for them, and the result lines still follow.
    if (c.inputs.empty()) s << "  no inputs differ\n";
    for (const variants::InputDifference& d : c.inputs) {
      // The %-10s and %-45s fields pad to at least that width, so a longer item or caption pushes
      // the later columns to the right instead of being cut.
      char line[256];
      // A box's value with the box's decimals, as the window shows it; the
      // CSV keeps every digit.
      std::snprintf(line, sizeof line, "  %-10s %-45s %14s -> %s", d.what.c_str(), d.caption.c_str(),
                    variants::ShownValue(d, false).c_str(), variants::ShownValue(d, true).c_str());
      s << line << "\n";
    }
    char line[256];
    // Each change is the variant minus the base: a base rating of 60 and a variant rating of 65.5
    // give Signed(5.5).
    std::snprintf(line, sizeof line, "  SAP rating %s (%c) -> %s (%c), change %s\n", Fixed3(c.base.sap).c_str(),
                  c.base.band, Fixed3(c.variant.sap).c_str(), c.variant.band,
                  Signed(c.variant.sap - c.base.sap).c_str());
    s << line;
    std::snprintf(line, sizeof line, "  Total energy cost %s -> %s GBP/year, change %s\n",
                  Fixed3(c.base.cost).c_str(), Fixed3(c.variant.cost).c_str(),
                  Signed(c.variant.cost - c.base.cost).c_str());
    s << line;
    std::snprintf(line, sizeof line, "  CO2 emissions %s -> %s kg/year, change %s\n", Fixed3(c.base.co2).c_str(),
                  Fixed3(c.variant.co2).c_str(), Signed(c.variant.co2 - c.base.co2).c_str());
    s << line;
  }
  return s.str();
}

// Input rows leave the change column empty, since an input has values but no numeric change.
std::string ComparisonCsv(const std::string& base_name, const std::vector<variants::Comparison>& comparisons) {
  std::string csv = "base,variant,kind,item,caption,base_value,variant_value,change\n";
  const std::string base = CsvField(base_name);
  for (const variants::Comparison& c : comparisons) {
    const std::string variant = CsvField(c.variant_name);
    for (const variants::InputDifference& d : c.inputs)
      csv += base + "," + variant + ",input," + CsvField(d.what) + "," + CsvField(d.caption) + "," + d.base + "," +
             d.variant + ",\n";
    // Shared by the three numeric results; item and caption are fixed texts here, so they are not
    // passed through CsvField.
    auto result = [&](const char* item, const std::string& caption, double from, double to) {
      csv += base + "," + variant + ",result," + item + "," + caption + "," + Fixed3(from) + "," + Fixed3(to) + "," +
             Signed(to - from) + "\n";
    };
    result("sap_rating", "SAP rating", c.base.sap, c.variant.sap);
    // The band is one character with no numeric change, so its row is written directly, with an
    // empty change column, between the SAP rating row and the cost row.
    csv += base + "," + variant + ",result,band,Band," + c.base.band + "," + c.variant.band + ",\n";
    result("total_energy_cost_gbp", "Total energy cost", c.base.cost, c.variant.cost);
    result("co2_kg_per_year", "CO2 emissions", c.base.co2, c.variant.co2);
  }
  return csv;
}

// --compare BASE VARIANT...: the changes apply to the variants only, so
// "--compare house.dbl house.dbl --set 61=0.3" shows what better walls do.
int RunCompare(const Invocation& run) {
  const Options& o = run.options;
  std::ostream& out = run.out;
  std::ostream& err = run.err;
  // With fewer than two files the run stops with exit status 2 before anything is read.
  if (o.files.size() < 2) {
    err << "wendrel-calc: --compare needs a base file and at least one variant\n";
    return 2;
  }
  Worksheet base;
  // Without a readable base nothing can be compared, so the run ends with status 2 and writes
  // nothing to out.
  if (!ReadInput(o.files[0], o, false, base, err)) return 2;
  int status = 0;
  std::vector<variants::Comparison> comparisons;
  for (std::size_t i = 1; i < o.files.size(); ++i) {
    Worksheet variant;
    // An unreadable variant is reported and skipped and the exit status becomes 2, while the other
    // variants are still compared and written.
    if (!ReadInput(o.files[i], o, true, variant, err)) {
      status = 2;
      continue;
    }
    comparisons.push_back(variants::CompareWorksheets(base, variant, o.files[i]));
  }
  // The base is named by its file path, and each variant by the path stored in CompareWorksheets.
  out << (o.mode == OutputMode::Csv ? ComparisonCsv(o.files[0], comparisons)
                                    : ComparisonText(o.files[0], comparisons));
  return status;
}

}  // namespace wendrel::cli
