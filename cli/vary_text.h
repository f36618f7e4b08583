// The command line's sensitivity table (--vary N=FROM:TO:STEP): the range
// as typed, and the table as text or CSV.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "variants/vary.h"

namespace wendrel::cli {

// At most this many rows, so a typing slip (a step of 0.0001 over a price
// range) can't print for minutes.
constexpr long long kMaxVaryRows = 1000000;

// "N=FROM:TO:STEP" with points as decimal marks. The box must be one the user
// types or picks; STEP must lead from FROM to TO. On failure, `error` says why.
std::optional<variants::VaryRange> ParseVaryRange(std::string_view text, std::string& error);

// A value of the range as the table shows it: with the box's decimals, or
// more when FROM or STEP was typed with more ("0.900" for box 61, never
// "0.8999999999999999").
int VaryValueDecimals(const variants::VaryRange& range);
std::string VaryValueText(const variants::VaryRange& range, double value);

std::string VaryText(const std::string& name, const variants::VaryRange& range,
                     const std::vector<variants::VaryRow>& rows);
std::string VaryCsv(const variants::VaryRange& range, const std::vector<variants::VaryRow>& rows);

}  // namespace wendrel::cli
