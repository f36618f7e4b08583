// The whole Regulations Compliance Report of Approved Document L1A 2006 as
// building control reads it: a header (address, as designed or as built,
// date, dwelling type) and numbered sections, each ending OK, fail, "not
// assessed" or "not applicable": 1 TER and DER, 2 fabric U-values, 2a
// thermal bridging, 3 air permeability, 4 heating efficiency, 5 cylinder
// and primary pipework, 6 controls, 7 low-energy lights, 8 mechanical
// ventilation, 9 summertime temperature, 10 key features. One call makes
// the figures, one more the lines of text in English or Dutch.
#pragma once

#include "compliance/summer_overheating.h"

#include <string>
#include <vector>

#include "compliance/compliance_check.h"
#include "compliance/compliance_inputs.h"
#include "compliance/services_check.h"
#include "worksheet/environmental_impact.h"
#include "worksheet/selectors.h"

namespace wendrel::compliance {

enum class Section { TerDer, Fabric, Bridging, Air, Heating, Cylinder, Controls, Lighting, Ventilation, Overheating,
                     KeyFeatures };
inline constexpr Section kAllSections[] = {
    Section::TerDer,   Section::Fabric,   Section::Bridging,    Section::Air,         Section::Heating,
    Section::Cylinder, Section::Controls, Section::Lighting,    Section::Ventilation, Section::Overheating,
    Section::KeyFeatures};

// An input better than the notional dwelling's.
enum class Feature { WallsU, FloorsU, RoofsU, OpeningsU, AirPermeability, MainEfficiency, ThermalBridgingY,
                     LowEnergyShare };
struct KeyFeature {
  Feature feature = Feature::WallsU;
  double value = 0;     // the dwelling's (an average U, q50, %, y, a share in %)
  double notional = 0;  // the notional dwelling's
};

struct RegulationsReport {
  ComplianceResult compliance;  // section 1, and the checks of sections 2 and 3
  ServicesResult services;      // sections 4 to 8
  Stage stage = Stage::NotSaid;
  std::string address;          // project rows 4 to 7 (street, post code, town, county), ", "-joined
  std::string dwelling_type;    // project row 23
  ThermalBridging bridging = ThermalBridging::Default;  // section 2a, choice 39
  double bridging_value = 0;    // y, or the sum of length x psi (W/K)
  double air_permeability = 0;  // section 3: box 35, 0 for none
  bool air_measured = false;
  std::vector<KeyFeature> key_features;
  SummerResult summer;          // section 9; its working: SummerWorkingLines
  // The environmental impact (CO2) rating, a key figure of the header; its
  // band only when the worksheet is complete enough to be rated.
  EnvironmentalImpact impact;
  bool rated = false;

  Outcome OutcomeOf(Section s) const;
};

// The report's figures for a worksheet (calculated or not).
RegulationsReport MakeRegulationsReport(const Worksheet& ws, const PartLTable& table);
RegulationsReport MakeRegulationsReport(const Worksheet& ws);

// The report as lines of text; `date` as the caller prints dates.
std::vector<std::string> RegulationsReportLines(const RegulationsReport& r, bool dutch, char decimal,
                                                const std::string& date);

// "OK", "fail", "not assessed", "not applicable" in the language of the texts.
std::string OutcomeText(Outcome o);
// Language-free keys for the JSON: "ok", "fail", "not_assessed", "not_applicable".
const char* OutcomeKey(Outcome o);
const char* SectionKey(Section s);  // "1", "2", "2a", ... "10"

}  // namespace wendrel::compliance
