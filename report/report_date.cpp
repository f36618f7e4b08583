#include "report/report_date.h"

#include <chrono>
#include <cstdio>

namespace wendrel::report {

std::string JoinDateAndTime(std::string_view date, std::string_view time, bool midnight) {
  std::string text(date);
  if (!midnight) {
    text += ' ';
    text += time;
  }
  return text;
}

std::string FormatReportDateTime(const std::tm& t, DateStyle style) {
  char date[32];
  char time[32];
  const char separator = style == DateStyle::English ? '/' : '-';
  std::snprintf(date, sizeof date, "%02d%c%02d%c%04d", t.tm_mday, separator, t.tm_mon + 1, separator,
                t.tm_year + 1900);
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
  const bool midnight = t.tm_hour == 0 && t.tm_min == 0 && t.tm_sec == 0;
  return JoinDateAndTime(date, time, midnight);
}

std::tm LocalTimeNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return local;
}

}  // namespace wendrel::report
