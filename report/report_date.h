// The date and time of the report's header and footer lines.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace wendrel::report {

// The date, then, unless the time of day is exactly 00:00:00, one blank and
// the time: "23/05/2014 14:07:31"; at midnight "23/05/2014".
std::string JoinDateAndTime(std::string_view date, std::string_view time, bool midnight);

// Without a window there is no locale to ask, so the short date and long
// time of the language's usual locale stand in: English (United Kingdom)
// "dd/mm/yyyy hh:mm:ss", Dutch (Netherlands) "dd-mm-yyyy hh:mm:ss".
enum class DateStyle { English, Dutch };
std::string FormatReportDateTime(const std::tm& local_time, DateStyle style);

// The current local time.
std::tm LocalTimeNow();

}  // namespace wendrel::report
