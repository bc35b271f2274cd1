#include "OutputPermission.h"

#include <filesystem>

#include "EngineStop.h"
#include "OpenFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The project's folder: that of the CON file being replayed or written, else the current one.
fs::path projectFolderOf(const Console& console) {
  const std::string& con = !console.replayName().empty() ? console.replayName() : console.logName();
  return fullName(fs::path(con).parent_path().string(), ".");
}

// A refusal: the terminal may give another name; a replayed answer cannot.
bool refuse(Console& console, const std::string& text) {
  if (console.automated() || !console.answersFromKeyboard()) console.stopMsg(text, kConsoleOnlyStatus);
  console.line(text);
  return false;
}

bool confirmedAtTerminal(Console& console, const std::string& concern) {
  console.line(" " + concern);
  console.line(" Type yes to write it all the same");
  std::string answer;
  KeyboardAnswers atTerminal(console, true);
  return console.readKeyboard(answer) && trimmed(answer) == "yes";
}

}  // namespace

std::string outputAnnouncement(const std::string& name, const OutputRequest& request) {
  std::string line = std::string(" The ") + outputKindName(request.kind) + " is " + fullName(name, ".");
  if (!request.iniName.empty()) line += " (named by the initialization file " + fullName(request.iniName, ".") + ")";
  return line;
}

bool permitOutput(Console& console, const std::string& name, const OutputRequest& request) {
  if (!console.library()) {
    const std::string full = fullName(name, ".");
    if (classifyTarget(full, request.kind) == TargetState::OtherFile)
      return refuse(console, " " + foreignFileText(full, request.kind) + ": it is not replaced");
    const fs::path folder = projectFolderOf(console);
    const std::string concern = request.typed ? std::string() : placementText(full, placementOf(name, ".", folder), folder);
    if (!concern.empty()) {
      if (console.automated()) console.stopMsg(" " + concern + ": it is not written", kConsoleOnlyStatus);
      if (!confirmedAtTerminal(console, concern)) return refuse(console, " " + full + " is not written");
    }
  }
  console.line(outputAnnouncement(name, request));
  return true;
}

}  // namespace engine
