/*
 * Builds the notice of a second start and writes it to standard error.
 */
#include "instance/AlreadyRunning.h"

#include <cstdio>
#include <string>

#include "format/TerminalText.h"

namespace platform {

std::string alreadyRunningLine(const std::string& program, const std::string& what) {
  // The line end is added after the escaping, which would turn it into \x0a.
  return program + ": already running on this display; " + fmtio::terminalSafeName(what) + "\n";
}

void tellAlreadyRunning(const std::string& program, const std::string& what) {
  std::fputs(alreadyRunningLine(program, what).c_str(), stderr);
}

}  // namespace platform
