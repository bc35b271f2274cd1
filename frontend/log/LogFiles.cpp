#include "LogFiles.h"

#include <filesystem>

#include "LineEnds.h"
#include "LogLines.h"
#include "SafeFileWriter.h"

namespace gradwin {
namespace {

// Saved as every file of the suite is, so a link, a device and the old file's mode are kept.
platform::Outcome writeWhole(const std::string& path, const std::string& bytes) {
  platform::SafeFileWriter file(path);
  file.write(bytes);
  if (!file.commit()) return platform::Outcome::failure(file.error());
  return platform::Outcome::success();
}

}  // namespace

std::string proposedLogPath(const std::string& projectPath) {
  if (projectPath.empty()) return "gradix.log";
  return std::filesystem::path(projectPath).replace_extension(".log").string();
}

platform::Outcome writeLogLines(const std::string& path, std::string_view logText) {
  std::string bytes;
  bytes.reserve(logText.size());
  for (const auto line : logLines(logText)) {
    bytes += line;
    bytes += '\n';
  }
  return writeWhole(path, bytes);
}

platform::Outcome writeFullText(const std::string& path, std::string_view text) {
  return writeWhole(path, withoutCarriageReturns(text));
}

}  // namespace gradwin
