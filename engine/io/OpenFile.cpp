#include "io/OpenFile.h"

#include <sys/stat.h>

#include <algorithm>

#include "io/DeferredFile.h"
#include "core/EngineStop.h"
#include "io/FileIdentity.h"
#include "files/SaveTarget.h"
#include "files/WritePlace.h"
#include "format/TerminalText.h"

namespace engine {
namespace {

constexpr int kMaxFailedAttempts = 4;

// The outputs that a run may leave without text of its own; an earlier one of them is then
// replaced by one that holds no results, not left beside the run's print file.
std::optional<OutputKind> standInKind(const std::optional<OutputRequest>& request) {
  if (request && (request->kind == OutputKind::Solution || request->kind == OutputKind::SpecEnvTable))
    return request->kind;
  return std::nullopt;
}

void countFailure(Console& console, int& failures) {
  if (++failures > kMaxFailedAttempts) console.stopMsg(" Too many attempts to open file", kConsoleOnlyStatus);
}

}  // namespace

std::string nameField(const Console& console, std::string_view line) {
  if (console.answersFromKeyboard()) return std::string(line);
  return std::string(nameFieldOf(line));
}

bool tryOpen(const std::string& name) { return readProblem(name, false).empty(); }

OpenedFile openForReading(Console& console, std::string name, bool regularOnly) {
  int failures = 0;
  for (;;) {
    const std::string problem = readProblem(name, regularOnly);
    if (problem.empty()) return OpenedFile{name, nullptr, true};
    if (console.library()) return OpenedFile{name, nullptr, false, false, problem};
    countFailure(console, failures);
    // A name that is there but cannot be read (a device, a folder, no permission) says why.
    struct stat info {};
    const bool exists = ::stat(name.c_str(), &info) == 0;
    const std::string refusal = exists ? " Error, cannot read file " + fmtio::terminalSafeName(name) + ": " + problem
                                       : " Error, no file with this name";
    if (console.automated())
      console.stopMsg(exists ? refusal : refusal + ": " + fmtio::terminalSafeName(name), kConsoleOnlyStatus);
    console.line(refusal + ", please try again");
    console.line(" Type filename (S to skip)");
    std::string answer;
    if (!console.readKeyboard(answer)) {
      countFailure(console, failures);
      continue;
    }
    if (isSkip(answer, 8)) return OpenedFile{"S", nullptr, false};
    if (trimmed(answer).empty()) {
      countFailure(console, failures);
      continue;
    }
    name = trimmed(answer);
  }
}

OpenedFile openForWriting(Console& console, std::string name, std::optional<OutputRequest> request) {
  int failures = 0;
  if (console.dryRun()) return OpenedFile{name, nullptr, true};
  for (;;) {
    // A link that is not followed says so, naming it, before anything is asked of its target.
    const platform::SaveTarget saved = platform::saveTargetOf(name);
    // Unattended, the next answer line is no name to try instead.
    if (saved.refused()) {
      if (console.library()) return OpenedFile{name, nullptr, false, false, saved.refusal};
      const std::string refusal = " Error, " + saved.refusal;
      if (console.automated()) console.stopMsg(refusal, kConsoleOnlyStatus);
      console.line(refusal);
      console.line(" Error, cannot open file with name");
      console.line(" " + fmtio::terminalSafeName(name));
    } else if (const auto agreed = request ? permitOutput(console, name, *request) : platform::writePlaceOf(name)) {
      // The file is made only when the run first writes to it, where the name led when it was agreed to.
      const std::string problem = writeProblem(name);
      if (problem.empty()) return OpenedFile{name, deferredFile(name, agreed, standInKind(request)), true};
      if (console.library()) return OpenedFile{name, nullptr, false, false, problem};
      if (console.automated())
        console.stopMsg(" Error, cannot open file with name " + fmtio::terminalSafeName(name) + ": " + problem,
                        kConsoleOnlyStatus);
      console.line(" Error, cannot open file with name");
      console.line(" " + fmtio::terminalSafeName(name) + ": " + problem);
    }
    countFailure(console, failures);
    console.line(" Please try again");
    // After a question to be answered yes, a name is wanted again.
    console.line(" Type another file name");
    std::string answer;
    if (!console.readAnswer(answer)) {
      countFailure(console, failures);
      continue;
    }
    if (request) request->typed = console.answersTyped();
    answer = nameField(console, answer);
    if (trimmed(answer).empty()) return OpenedFile{"S", nullptr, false};
    name = trimmed(answer);
  }
}

}  // namespace engine
