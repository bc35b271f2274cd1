#include "io/OutputPermission.h"

#include <filesystem>
#include <optional>
#include <string>

#include "core/EngineStop.h"
#include "io/OpenFile.h"
#include "files/WritePlace.h"
#include "files/WriteTarget.h"
#include "format/TerminalText.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The project's folder: that of the CON file being replayed or written, else the current one.
fs::path projectFolderOf(const Console& console) {
  const std::string& con = !console.replayName().empty() ? console.replayName() : console.logName();
  return fullName(fs::path(con).parent_path().string(), ".");
}

// Why a name that the user did not type, seen from the project's folder, needs consent:
// outside that folder, or hidden. The answer log is the run's at the terminal, whose folder is
// the current one as well, wherever the answers replayed before came from.
std::string placementConcern(const std::string& name, const platform::WriteTarget& seen, const std::string& shown,
                             OutputKind kind) {
  std::string concern = placementText(shown, placementOf(name, seen), seen.folder);
  if (!concern.empty() && kind == OutputKind::AnswerLog) {
    const fs::path current = fullName(".", ".");
    if (placementText(shown, placementOf(name, ".", current), current).empty()) concern.clear();
  }
  return concern;
}

// A refusal: the user at the terminal may give another name; a replayed or piped answer cannot.
// It is one line, whatever the names in it hold.
std::optional<platform::WritePlace> refuse(Console& console, const std::string& refusal) {
  const std::string text = fmtio::terminalSafeName(refusal);
  if (console.automated() || !console.answersTyped()) console.stopMsg(text, kConsoleOnlyStatus);
  console.line(text);
  return std::nullopt;
}

// The consent is read only from a user at the terminal: a script piped in cannot give it.
bool confirmedAtTerminal(Console& console, const std::string& concern) {
  if (console.automated() || !console.keyboardIsTerminal())
    console.stopMsg(" " + fmtio::terminalSafeName(concern) + ": it is not written", kConsoleOnlyStatus);
  console.line(" " + fmtio::terminalSafeName(concern));
  console.line(" Type yes to write it all the same");
  std::string answer;
  KeyboardAnswers atTerminal(console, true);
  return console.readKeyboard(answer) && trimmed(answer) == "yes";
}

// " The SOL file is /p/run.sol", the file named with where its link leads (`shown`).
std::string announcement(const std::string& shown, const OutputRequest& request) {
  std::string line = std::string(" The ") + outputKindName(request.kind) + " is " + fmtio::terminalSafeName(shown);
  if (!request.iniName.empty())
    line += " (named by the initialization file " + fmtio::terminalSafeName(fullName(request.iniName, ".")) + ")";
  return line;
}

// A typed name is the user's choice, where its links lead is not: a name that leads out of
// the folder it names (the project's when it lies there) is asked about. Empty when it does not.
std::string typedLinkConcern(const std::string& full, const std::string& shown, const fs::path& projectFolder) {
  const fs::path project = fs::path(fullName(".", projectFolder)).parent_path();
  const bool inProject = platform::namedWithin(project, full);
  const fs::path folder = inProject ? project : fs::path(full).parent_path();
  if (platform::liesWithin(folder, full)) return {};
  if (inProject) return placementText(shown, Placement{true, false}, folder);
  return shown + " lies outside the folder " + folder.string();
}

}  // namespace

std::string outputAnnouncement(const std::string& name, const OutputRequest& request) {
  return announcement(platform::nameWithLink(platform::writeTargetOf(fullName(name, "."))), request);
}

std::optional<platform::WritePlace> permitOutput(Console& console, const std::string& name, const OutputRequest& request) {
  const std::string full = fullName(name, ".");
  // Where the write lands as the question is asked: the file is made only there. The library
  // asks nothing: where its caller's user agreed to it (gradix_agree_output), else where it
  // leads now.
  const platform::WritePlace place =
      console.library() ? platform::agreedPlaceOf(full).value_or(platform::writePlaceOf(full)) : platform::writePlaceOf(full);
  const platform::WriteTarget seen = platform::writeTargetOf(full, projectFolderOf(console));
  // A link is named with the file it leads to, which is the one the run would write.
  const std::string shown = platform::nameWithLink(seen);
  if (!console.library()) {
    // A link to no file, a loop, a folder or a file of another kind is never written, whoever
    // gave the name.
    if (const std::string refusal = outputRefusal(seen, request.kind); !refusal.empty())
      return refuse(console, " " + refusal);
    const std::string concern = request.typed ? typedLinkConcern(full, shown, projectFolderOf(console))
                                              : placementConcern(name, seen, shown, request.kind);
    if (!concern.empty() && !confirmedAtTerminal(console, concern))
      return refuse(console, " " + shown + " is not written");
  }
  console.line(announcement(shown, request));
  return place;
}

}  // namespace engine
