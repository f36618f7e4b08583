// The machine-readable forms of wendrel-calc: an assessment (--json) and
// the description of every box and option (--describe --json), as JSON
// documents (nlohmann::json). The schema is in the README's command-line
// section; its name and version stand in each document's "schema" field.
//
// Numbers are written as their shortest text that reads back as the same
// double, so a reader gets every box bit for bit; a box holding infinity or
// not-a-number (only a damaged file does) is written as the string "inf",
// "-inf" or "nan", which JSON has no number for.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "compliance/summer_overheating.h"
#include "construction/construction.h"
#include "report/window_description.h"
#include "worksheet/environmental_impact.h"
#include "worksheet/worksheet.h"

namespace wendrel::report {

inline constexpr const char* kAssessmentSchema = "wendrel-assessment/1";
inline constexpr const char* kDescriptionSchema = "wendrel-description/1";

// A box value as JSON: a number, or one of the strings above.
nlohmann::json BoxValueJson(double value);

// The environmental impact (CO2) rating as results carries it: `value`,
// `rating`, `band`; null when it is not known (no floor area).
nlohmann::json EnvironmentalImpactJson(const EnvironmentalImpact& impact);

// One worksheet: its boxes (all 400, with caption, line and kind where the
// box has a meaning), its options (all 200, with caption and meaning where
// a list or check box sets it), its project rows with text, and the
// results. `language` is "en" or "nl"; `calculated` says whether the boxes
// are the calculation's (false for --no-calc).
nlohmann::json AssessmentJson(const std::string& name, const Worksheet& ws, const WindowDescription& description,
                              const std::string& language, bool calculated);

// The summer overheating check as the compliance object carries it under
// "summer_overheating": `assessed` and, when false, `missing` (keys
// "region", "window_opening", "thermal_mass", "volume", "heat_loss");
// otherwise the region, the ventilation and heat loss figures, the thermal
// mass, the windows with their shading factors, June, July and August with
// P5, P6, P7 and the likelihood, the overall likelihood and `pass`.
nlohmann::json SummerOverheatingJson(const compliance::SummerResult& r);

// The Regulations Compliance Report of a worksheet (calculated or not), with
// language-free keys: null when it has no floor area; otherwise the Part
// L1A check as before (fuel, fuel_recognised, fuel_factor, ter, der, pass,
// excess_kg_per_m2, excess_percent, checks) and every section of the
// report under "report" (README, the JSON of --json).
nlohmann::json ComplianceJson(const Worksheet& ws);

// Every box and option with its meaning, in `language`.
nlohmann::json DescriptionJson(const WindowDescription& description, const std::string& language);

// A dwelling's constructions: for each its name, element row ("walls1",
// "none"), kind ("layers" or "floor"), its input, and its U-value with
// R_upper and R_lower (null when the input has a fault, which "fault"
// then gives in words). The command line adds it to an assessment as
// "constructions" only when the dwelling has a constructions file.
nlohmann::json ConstructionsJson(const std::vector<construction::Construction>& constructions);

// The text of a document: two blanks of indent, a line feed at the end; a
// text that is not UTF-8 (a damaged project row) is written with U+FFFD in
// place of its bad bytes.
std::string JsonText(const nlohmann::json& document);

}  // namespace wendrel::report
