#pragma once
// The files the log writes. Both go through a temporary file renamed over the target, so a
// failed save leaves the previous file as it was.
#include <string>
#include <string_view>

#include "files/Outcome.h"

namespace gradwin {

// The proposed name of a project's saved log: the project's folder and name with ".log";
// "gradix.log" for a project without a path.
std::string proposedLogPath(const std::string& projectPath);

// Every line of the log in full, each ended by "\n".
platform::Outcome writeLogLines(const std::string& path, std::string_view logText);

// The text as it is, with "\n" line ends.
platform::Outcome writeFullText(const std::string& path, std::string_view text);

}  // namespace gradwin
