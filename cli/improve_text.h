// wendrel-calc --improve: the recommended improvements of each data file, as
// text, CSV or JSON, in English or Dutch (the measures file and the headings of
// the language chosen).
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/cli_options.h"
#include "cli/report_output.h"
#include "input/measures_file.h"
#include "language/message_ids.h"
#include "variants/improve.h"

namespace wendrel::cli {

// A message's text in the language of the output.
using MessageOf = std::function<std::string(Msg)>;

// "FILE:LINE: why: text" for a line of the measures file that was left out.
std::string MeasureErrorText(const MeasureError& error, const MessageOf& message);

// "Left out, as they change nothing for this dwelling: NAME, NAME".
std::string LeftOutLine(const variants::Improvements& improvements, const MessageOf& message);

// The list under the file's name: the current rating, a row per measure
// (cumulative rating, band, change of cost and CO2), the potential rating,
// then the line of the measures left out, if any.
std::string ImprovementsText(const std::string& name, const variants::Improvements& improvements,
                             const MessageOf& message);
// The line under the list: the environmental impact (CO2) rating and band,
// current and potential ("-" for one that is not known).
std::string ImpactLine(const variants::Improvements& improvements, const MessageOf& message);
std::string ImprovementsCsvHeader();
// Rows "current", one per measure (numbered from 1) and "potential".
std::string ImprovementsCsv(const std::string& name, const variants::Improvements& improvements,
                            const MessageOf& message);

// One document of --improve --json (schema "wendrel-improvements/1", see the
// README): the current and potential figures, each with the environmental
// impact rating, and every step with its group, indicative cost, typical
// saving and both ratings after it; `language` "en" or "nl".
nlohmann::json ImprovementsJson(const std::string& name, const std::string& language,
                                const variants::Improvements& improvements);


}  // namespace wendrel::cli
