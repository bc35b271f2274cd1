#include "Engine.h"

#include <ostream>
#include <string>

#include "io/DeferredFile.h"
#include "core/EngineStop.h"
#include "io/FileIdentity.h"

namespace engine {

NoCaller Engine::noCaller_;

Engine::Engine(EngineBuild build, std::istream& keyboard, std::ostream& screen)
    : console(build, keyboard, screen), dialogue(console) {
  console.beforeTerminalRead = [this] { publishFiles(); };
  dialogue.roleOfFile = [this](const std::string& name) { return roleOfFile(name); };
}

std::string Engine::roleOfFile(const std::string& name) const {
  const auto output = [](const OpenedFile& f) { return f.opened ? f.name : std::string(); };
  const std::pair<std::string, const char*> inUse[] = {
      {settings.speciesFile, "species data file"},
      {settings.covariableFile, "covariable file"},
      {settings.environmentalFile, "environmental data file"},
      {console.replayName(), "answer file being replayed"},
      {console.logName(), "answer file being written"},
      {output(files.print), "print file"},
      {output(files.sol), "solution file"},
      {output(files.specEnv), "environment-by-species table"},
      {console.automated() ? kAutomatedScreenLog : "", "screen log"},
  };
  for (const auto& [file, role] : inUse)
    if (!file.empty() && sameFile(name, file)) return role;
  return {};
}

void Engine::fail(int status, std::string_view message) { throw EngineStop(status, std::string(message)); }

void Engine::print(std::string_view line) {
  printText(std::string(line) + '\n');
}

void Engine::printText(std::string_view formatted) {
  if (!heldPrint_.empty()) heldPrint_.back() += formatted;
  else if (files.print.stream) *files.print.stream << formatted;
}

void Engine::showAndPrint(std::string_view formatted) {
  console.text(formatted);
  printText(formatted);
}

void Engine::holdAnswers() {
  console.holdLog();
  heldPrint_.emplace_back();
}

void Engine::keepAnswers() {
  console.keepLog();
  const std::string text = std::move(heldPrint_.back());
  heldPrint_.pop_back();
  printText(text);
}

void Engine::dropAnswers() {
  console.dropLog();
  heldPrint_.pop_back();
}

void Engine::carveWorkArray() {
  partition = WorkPartition::of(dims);
  if (!partition.fits(dims)) {
    const std::string required = std::to_string(partition.requiredNdat(dims));
    if (console.library())
      fail(1, "Change maximum dimensions ' For the current data sizes NDAT must be at least " + required +
                  " Use the program SIZECHK to check dimensions");
    const std::string shown = " ***ABORT*** Change maximum dimensions\n"
                              " For the current data sizes NDAT must be at least " + required + "\n"
                              " Use the program SIZECHK to check dimensions\n";
    console.text(shown);
    console.stopShown(shown, 1);
  }
}

void Engine::flushFiles() {
  // Answered at the terminal, the run shows its results and then waits: the user may look
  // at the files meanwhile.
  if (console.answersFromKeyboard()) return publishFiles();
  for (OpenedFile* f : {&files.sol, &files.print, &files.specEnv})
    if (f->stream) f->stream->flush();
}

void Engine::publishFiles() {
  if (!resultsBegun_) return;
  // A file that cannot be written is told at once, before the user answers on.
  for (OpenedFile* f : {&files.sol, &files.print, &files.specEnv}) {
    if (!f->stream) continue;
    publishFile(*f->stream);
    console.tellWriteFailure(*f->stream, f->name, f->failureTold);
  }
}

std::string Engine::closeFiles() {
  std::string failures;
  for (OpenedFile* f : {&files.sol, &files.print, &files.specEnv}) {
    if (!f->stream) continue;
    if (const std::string reason = closeFile(*f->stream); !reason.empty()) {
      failures += console.tellUnwritten(f->name, reason, f->failureTold) + '\n';
    }
    f->stream.reset();
  }
  if (const std::string log = console.closeLog(); !log.empty()) failures += log + '\n';
  return failures;
}

}  // namespace engine
