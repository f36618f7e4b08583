// The energy certificate of a dwelling, as a new home's certificate shows it
// on two pages: page 1 the energy efficiency (SAP) rating and the
// environmental impact (CO2) rating, each current and potential with its
// band, the address, the dwelling type, the floor area, the date, the
// assessor, and the estimated yearly costs of space heating, water heating
// and lighting, current and potential, with the CO2 in tonnes; page 2 the
// recommendations in three groups (lower cost, higher cost, further
// measures), each with its indicative cost, typical yearly saving and both
// ratings after it, counting every measure above it.
//
// One function makes the whole content from the worksheet, the measures (of
// the language's measures file) and the assessor; the window's preview, the
// PDF painter and the command line only lay it out. Captions come from the
// messages in the language loaded (English compiled in), numbers carry the
// decimal mark passed in. Plain C++, no Qt.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "input/measures_file.h"
#include "worksheet/worksheet.h"

namespace wendrel::report {

// What the caller knows beyond the worksheet.
struct CertificateInputs {
  std::string assessor_name;         // from the program's settings
  std::string accreditation_number;  // likewise
  std::string date;                  // as the certificate prints it (the caller's date style)
  std::string dwelling_type;         // empty: the project name (project row 2) stands in
  std::string decimal_mark = ".";    // the window's decimal mark ("," in Dutch)
};

// One rating as the graphs and the tables show it.
struct CertificateRating {
  bool rated = false;  // false: no band (the worksheet is incomplete or has no floor area)
  double value = 0;    // as worked out
  long long whole = 0; // the whole rating the band goes by
  char band = '?';     // 'A'..'G'; '?' when not rated
  std::string text;    // "80 C", or empty when not rated
};

// The energy efficiency (SAP) rating and the environmental impact (CO2)
// rating of one state of the dwelling.
struct CertificateRatings {
  CertificateRating energy;
  CertificateRating environment;
};

// A row of the costs table: pounds a year, current and potential.
struct CertificateCostRow {
  std::string caption;
  double current = 0;
  double potential = 0;
  std::string current_text;    // "£291"
  std::string potential_text;
};

struct CertificateRecommendation {
  int number = 0;       // 1, 2, ... over all groups, in order
  std::string name;     // as the measures file gives it (the language's own file)
  MeasureGroup group = MeasureGroup::LowerCost;
  std::optional<CostRange> cost;
  std::string cost_text;     // "£100 - £350", or the "not given" caption
  double saving = 0;         // pounds a year: the cost before this measure less the cost after it
  std::string saving_text;   // "£31"
  CertificateRatings after;  // with this measure and every one above it
};

struct CertificateGroup {
  MeasureGroup group = MeasureGroup::LowerCost;
  std::string caption;
  std::vector<CertificateRecommendation> items;
};

// Every caption the two pages print, in the language loaded.
struct CertificateCaptions {
  std::string title, energy_rating, impact_rating, current, potential;
  std::string energy_top, energy_bottom, impact_top, impact_bottom;  // the words above and below each graph
  std::string address, dwelling_type, floor_area, date, assessor, accreditation;
  std::string costs_title, costs_head, co2;
  std::string recommendations, measure, indicative_cost, typical_saving, ratings_after, cumulative;
  std::string no_recommendations, not_rated, impact_edition, left_out;
  std::string page;  // "Page %1 of %2"
};

struct EnergyCertificate {
  bool rated = false;  // false: no bands anywhere; `captions.not_rated` says why
  CertificateRatings current;
  CertificateRatings potential;
  std::vector<std::string> address;  // the project page's street, postcode, city, county and country rows that hold text
  std::string dwelling_type;
  double floor_area = 0;
  std::string floor_area_text;  // "85 m²"
  std::string date, assessor_name, accreditation_number;
  std::array<CertificateCostRow, 3> costs;  // space heating, water heating, lighting
  CertificateCostRow total;                 // the three together
  double co2_tonnes_current = 0;
  double co2_tonnes_potential = 0;
  std::string co2_current_text, co2_potential_text;  // "1.9"
  std::array<CertificateGroup, kMeasureGroupCount> groups;  // lower cost, higher cost, further measures
  std::vector<std::string> left_out;  // measures that apply but change nothing for this dwelling
  CertificateCaptions captions;
};

// The certificate of `ws` (left as it is: a copy is calculated) with the
// recommendations of `measures`.
EnergyCertificate MakeEnergyCertificate(const Worksheet& ws, const std::vector<Measure>& measures,
                                        const CertificateInputs& inputs);

// Every recommendation in order (lower cost, higher cost, further).
std::vector<const CertificateRecommendation*> AllRecommendations(const EnergyCertificate& certificate);

// "£4,000" (or "£4.000" with a "," decimal mark) for whole pounds.
std::string FormatPounds(double pounds, const std::string& decimal_mark);

// The two pages as plain text lines, page 2 after a line of its own
// ("Page 2 of 2"): for tests and the command line.
std::vector<std::string> CertificateTextLines(const EnergyCertificate& certificate);

}  // namespace wendrel::report
