/*
 * Stamps log messages with the local time, taking day and month names from its own tables.
 */
#include "log/LogTime.h"

#include <cstdio>

namespace gradwin {

LogClock systemClock() {
  return [] { return std::time(nullptr); };
}

std::string ctimeText(std::time_t when) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm local{};
  // A time with no local form still gives a stamp, so the message is not lost.
  if (!localtime_r(&when, &local)) return "???";
  char text[64];
  // The day's width of 3 includes the blank before it: 5 gives "Mar  5", 11 gives "Mar 11". Years
  // count from 1900, so 102 prints 2002.
  std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %d", kDays[local.tm_wday % 7],
                kMonths[local.tm_mon % 12], local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                local.tm_year + 1900);
  return text;
}

std::string logMessageText(std::string_view text, std::time_t when) {
  return "[" + ctimeText(when) + "] " + std::string(text);
}

}  // namespace gradwin
