#include "OutputPermission.h"

#include <filesystem>
#include <string>
#include <system_error>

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

// A refusal: the user at the terminal may give another name; a replayed or piped answer cannot.
bool refuse(Console& console, const std::string& text) {
  if (console.automated() || !console.answersTyped()) console.stopMsg(text, kConsoleOnlyStatus);
  console.line(text);
  return false;
}

// The consent is read only from a user at the terminal: a script piped in cannot give it.
bool confirmedAtTerminal(Console& console, const std::string& concern) {
  if (console.automated() || !console.keyboardIsTerminal())
    console.stopMsg(" " + concern + ": it is not written", kConsoleOnlyStatus);
  console.line(" " + concern);
  console.line(" Type yes to write it all the same");
  std::string answer;
  KeyboardAnswers atTerminal(console, true);
  return console.readKeyboard(answer) && trimmed(answer) == "yes";
}

// A link is named with the file it leads to, which is the one the run would write.
std::string withLinkTarget(const std::string& full) {
  std::error_code error;
  if (!fs::is_symlink(full, error)) return full;
  const fs::path target = fs::weakly_canonical(full, error);
  return error ? full : full + " (a link to " + target.string() + ")";
}

}  // namespace

std::string outputAnnouncement(const std::string& name, const OutputRequest& request) {
  std::string line = std::string(" The ") + outputKindName(request.kind) + " is " + fullName(name, ".");
  if (!request.iniName.empty()) line += " (named by the initialization file " + fullName(request.iniName, ".") + ")";
  return line;
}

bool permitOutput(Console& console, const std::string& name, const OutputRequest& request) {
  if (!console.library()) {
    const std::string full = fullName(name, "."), shown = withLinkTarget(full);
    if (classifyTarget(full, request.kind) == TargetState::OtherFile)
      return refuse(console, " " + foreignFileText(shown, request.kind) + ": it is not replaced");
    const fs::path folder = projectFolderOf(console);
    const std::string concern = request.typed ? std::string() : placementText(shown, placementOf(name, ".", folder), folder);
    if (!concern.empty() && !confirmedAtTerminal(console, concern))
      return refuse(console, " " + shown + " is not written");
  }
  console.line(outputAnnouncement(name, request));
  return true;
}

}  // namespace engine
