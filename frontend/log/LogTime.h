#pragma once
// The time stamps of the log: the run-time's ctime form ("Mon Mar 11 10:22:17 2002") in
// English whatever the user's locale, so a log reads the same everywhere.
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace gradwin {

// Where the log's time comes from; tests inject a fixed one.
using LogClock = std::function<std::time_t()>;
LogClock systemClock();

// The local time in ctime form without its newline.
std::string ctimeText(std::time_t when);

// One log message: "[" + time + "] " + text.
std::string logMessageText(std::string_view text, std::time_t when);

}  // namespace gradwin
