// The words and lines of the summer overheating check for the compliance
// report: its section ("based on" the overshading, the windows per
// orientation with their overhangs, the ventilation rate, the blinds) and
// its working on a page of its own. The texts are messages 450..493 of the
// language files (English compiled in, language/message_ids.h); the names of
// the choices and page 6 rows come from the summer table in both languages.
#pragma once

#include <string>
#include <vector>

#include "compliance/summer_overheating.h"

namespace wendrel::compliance {

// "not significant", "slight", "medium", "high".
std::string LikelihoodText(Likelihood l);
// A stable key for machine output: "not_significant", "slight", ...
const char* LikelihoodKey(Likelihood l);
const char* MissingKey(SummerMissing m);

// The report's section: the title, the region, the likelihood per month and
// overall with OK or fails, then what it was based on; or "not assessed"
// and what is missing. `dutch` picks the table's names of regions and
// choices, the messages speak the language file's language.
std::vector<std::string> SummerReportLines(const SummerResult& r, const SummerTable& t, bool dutch, char decimal);
std::vector<std::string> SummerReportLines(const SummerResult& r, bool dutch, char decimal);  // built-in table

// The working page: each window row with its factors and gains, then P1 to
// P7 for June, July and August, and the verdicts with the notes on the
// editions and the pass rule. Not assessed: the report's lines.
std::vector<std::string> SummerWorkingLines(const SummerResult& r, const SummerTable& t, bool dutch, char decimal);
std::vector<std::string> SummerWorkingLines(const SummerResult& r, bool dutch, char decimal);

}  // namespace wendrel::compliance
