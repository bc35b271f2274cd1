#pragma once
// What a second start says on standard error when the program already runs on the display:
// "gradwin: already running on this display; handed /p/run.con over to it". The names and
// reasons it quotes may come from a received folder: a terminal shows them escaped.
#include <string>

namespace platform {

std::string alreadyRunningLine(const std::string& program, const std::string& what);
void tellAlreadyRunning(const std::string& program, const std::string& what);

}  // namespace platform
