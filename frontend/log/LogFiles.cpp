/*
 * Names the saved log and writes log text with "\n" line ends, passing the outcome of the write
 * back to the caller.
 */
#include "log/LogFiles.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "log/LineEnds.h"
#include "log/LogLines.h"
#include "files/SafeFileWriter.h"

namespace gradwin {

std::string proposedLogPath(const std::string& projectPath) {
  if (projectPath.empty()) return "gradix.log";
  // Only the last extension is replaced: "valley.v2.con" becomes "valley.v2.log".
  return std::filesystem::path(projectPath).replace_extension(".log").string();
}

platform::Outcome writeLogLines(const std::string& path, std::string_view logText) {
  std::string bytes;
  bytes.reserve(logText.size());
  for (const auto line : logLines(logText)) {
    // Text "a\r\n" has an empty last line and is written as "a\n\n".
    bytes += line;
    bytes += '\n';
  }
  return platform::writeWholeFile(path, bytes);
}

platform::Outcome writeFullText(const std::string& path, std::string_view text) {
  return platform::writeWholeFile(path, withoutCarriageReturns(text));
}

}  // namespace gradwin
