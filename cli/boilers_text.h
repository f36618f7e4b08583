// wendrel-calc --boilers TEXT [--db FILE]: the boilers of the boiler
// efficiency data file that match TEXT, as text, CSV or JSON, so that a
// script can find a boiler's index number and efficiency.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "boilers/boiler_record.h"
#include "cli/cli_options.h"
#include "cli/report_output.h"

namespace wendrel::cli {

// One line a boiler and a last line with the count, e.g.
//   016931  Main Combi Eco Elite 30 | GC No 47-467-09 | 2012-2015 | mains gas, combi, condensing | 30 kW | SEDBUK A 90.1 %
std::string BoilersText(const std::vector<const boilers::BoilerRecord*>& found, std::size_t total,
                        const std::string& file);
// A header row and one row a boiler.
std::string BoilersCsv(const std::vector<const boilers::BoilerRecord*>& found);
// {"schema": "wendrel-boilers/1", "file": ..., "query": ..., "boilers": [...]}
std::string BoilersJson(const std::vector<const boilers::BoilerRecord*>& found, const std::string& file,
                        const std::string& query);


}  // namespace wendrel::cli
