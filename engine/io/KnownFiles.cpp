/*
 * Turns the recognized kind of an existing file into a phrase for a question, and builds the
 * refusal for a save that would land on the initialization file. In both, an empty string means
 * there is nothing to say.
 */
#include "io/KnownFiles.h"

#include <optional>

#include "files/WriteTarget.h"
#include "io/OutputTarget.h"

namespace engine {

std::string knownFileText(const std::filesystem::path& file) {
  const std::optional<OutputKind> kind = recognizedKind(file);
  if (!kind) return {};
  switch (*kind) {
    case OutputKind::Solution:
      return "a SOL file, the ordination scores of an analysis";
    case OutputKind::PrintFile:
      return "a print file, the report of an analysis";
    case OutputKind::SpecEnvTable:
      return "an environment-by-species table of an analysis";
    case OutputKind::ScreenLog:
      return "a screen log, the screen of an analysis run unattended";
    case OutputKind::AnswerLog:
      return "a CON file, the answers of an analysis project";
  }
  return {};
}

// Both ends of a link count: a link called settings.txt that leads to GRADIX.INI matches by its
// target, and a GRADIX.INI that leads elsewhere matches by its own name.
bool namesInitializationFile(const std::filesystem::path& path) {
  return path.filename() == kIniFileName || platform::leadsTo(path).filename() == kIniFileName;
}

std::string initializationFileRefusal(const std::string& path) {
  if (!namesInitializationFile(path)) return {};
  return "Cannot save as\r\n" + path + "\r\nwhich is the initialization file " + kIniFileName +
         ", whose settings every analysis in its folder reads.\r\nChoose another name.";
}

}  // namespace engine
