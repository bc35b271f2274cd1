/*
 * Holds together the outputs of one run: text for the screen and print file, the answers of steps
 * not yet accepted, and the output files that replace earlier ones. Print text goes to the
 * innermost held step if there is one, otherwise to the file. At the end readyOutputs prepares the
 * files and closeFiles puts them in place, calling readyOutputs itself if that has not happened.
 * The flags resultsBegun_ and outputsFailed_ decide on the way whether files may be published or
 * are dropped.
 */
#include "Engine.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "io/DeferredFile.h"
#include "core/EngineStop.h"
#include "io/RunFileRoles.h"
#include "format/TerminalText.h"

namespace engine {

NoCaller Engine::noCaller_;

Engine::Engine(EngineBuild build, std::istream& keyboard, std::ostream& screen)
    : console(build, keyboard, screen), dialogue(console) {
  // Both callbacks capture this, so the engine must stay at the address where it was constructed.
  console.beforeTerminalRead = [this] { publishFiles(); };
  dialogue.roleOfFile = [this](const std::string& name) { return roleOfFile(name); };
}

std::string Engine::roleOfFile(const std::string& name) const {
  // A file that was not opened gives an empty name instead of the one it was set to.
  const auto output = [](const OpenedFile& f) { return f.opened ? f.name : std::string(); };
  return runFileRole(name, {settings.speciesFile, settings.covariableFile, settings.environmentalFile,
                            console.replayName(), console.logName(), output(files.print), output(files.sol),
                            output(files.specEnv), console.automated() ? kAutomatedScreenLog : "", {}, {}, {}});
}

void Engine::fail(int status, std::string_view message) { throw EngineStop(status, std::string(message)); }

void Engine::print(std::string_view line) {
  printText(std::string(line) + '\n');
}

// With no step held and no print file open, the text is dropped.
void Engine::printText(std::string_view formatted) {
  if (!heldPrint_.empty()) heldPrint_.back() += formatted;
  else if (files.print.stream) *files.print.stream << formatted;
}

void Engine::showAndPrint(std::string_view formatted) {
  console.text(formatted);
  printText(formatted);
}

// The console's log and heldPrint_ grow by one level together, so each hold must be matched by
// exactly one keep or drop.
void Engine::holdAnswers() {
  console.holdLog();
  heldPrint_.emplace_back();
}

void Engine::keepAnswers() {
  console.keepLog();
  // The level is removed before its text is printed, so the text goes to the enclosing step, or to
  // the file when this was the outermost. Printed first, it would be added to the level about to
  // be discarded.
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
    // The library build reports by an exception from fail(), the console build by a message on the
    // screen and a stop with status 1.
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
  for (OpenedFile* f : resultFiles()) f->stream->flush();
}

// Closed or dropped files have no stream and are left out, so after dropResultFiles this list is
// empty.
std::vector<OpenedFile*> Engine::resultFiles() {
  std::vector<OpenedFile*> open;
  for (OpenedFile* f : {&files.sol, &files.print, &files.specEnv})
    if (f->stream) open.push_back(f);
  return open;
}

void Engine::dropResultFiles() {
  for (OpenedFile* f : resultFiles()) {
    discardFile(*f->stream);
    f->stream.reset();
  }
}

namespace {

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t k = 0; k < names.size(); ++k)
    text += (k == 0 ? "" : k + 1 == names.size() ? " and " : ", ") + fmtio::terminalSafeName(names[k]);
  return text;
}

std::string keptLine(const std::vector<std::string>& names, const std::string& why) {
  return " " + listed(names) + (names.size() == 1 ? " stays as it was: " : " stay as they were: ") + why;
}

// The closing lines of the print file of a run that stopped, one line of the reason each.
std::string stopLines(const std::string& reason) {
  std::string text = "\n *** The run stopped:\n";
  std::size_t from = 0;
  // The end is capped at the length, so the last line needs no line break and the loop then ends.
  // For "a\nb" the lines end at 1 and 3, and the next start, 4, is past the length.
  for (std::size_t end; from <= reason.size(); from = end + 1) {
    end = std::min(reason.find('\n', from), reason.size());
    const std::string line = reason.substr(from, end - from);
    if (!line.empty()) text += (line.front() == ' ' ? "" : " ") + line + '\n';
  }
  return text;
}

}  // namespace

// Failed files are named first. Of the others, only those that would have replaced an existing
// file are listed as staying as they were.
std::string Engine::outputFailures(const std::vector<OpenedFile*>& open) {
  std::string lines;
  std::vector<std::string> others;
  for (OpenedFile* f : open) {
    if (const std::string reason = writeFailure(*f->stream); !reason.empty())
      lines += console.tellUnwritten(f->name, reason, f->failureTold) + '\n';
    else if (replacesFile(*f->stream))
      others.push_back(f->name);
  }
  if (others.empty()) return lines;
  const std::string kept = keptLine(others, "the output files of a run take their places together");
  if (!othersTold_) console.line(kept);
  othersTold_ = true;
  return lines + kept + '\n';
}

void Engine::publishFiles() {
  // After one failure nothing is published again, so the files in place never mix copies from
  // different moments.
  if (!resultsBegun_ || outputsFailed_) return;
  const std::vector<OpenedFile*> open = resultFiles();
  std::vector<std::ofstream*> streams;
  for (OpenedFile* f : open) streams.push_back(f->stream.get());
  if (publishTogether(streams)) return;
  // Told at once, before the user answers on.
  outputsFailed_ = true;
  outputFailures(open);
}

void Engine::stopped(std::string_view reason) {
  if (!resultsBegun_) return dropResultFiles();
  // The default text keeps stopReason_ from being empty, which readyOutputs takes to mean that the
  // run did not stop.
  stopReason_ = reason.empty() ? std::string(" The run stopped") : std::string(reason);
}

std::string Engine::readyOutputs() {
  // Set before any return, so that closeFiles does not go through these steps a second time.
  readied_ = true;
  if (!resultsBegun_) {
    dropResultFiles();
    return {};
  }
  const std::vector<OpenedFile*> open = resultFiles();
  if (!outputsFailed_) {
    // A step that was still open when the run ended was never accepted: nothing of it stays.
    heldPrint_.clear();
    // With the held steps cleared, the text printed from here on reaches the print file itself.
    for (OpenedFile* f : open) {
      if (!standsIn(*f->stream)) continue;
      const std::string name = fmtio::terminalSafeName(f->name);
      showAndPrint(f == &files.sol
                       ? " *** No result tables written to the SOL file: the earlier " + name +
                             " is replaced by one without results\n"
                       : " *** No environment-by-species table written: the earlier " + name +
                             " is replaced by one without a table\n");
    }
    // The reason has to be written before the files are readied, or it would be missing from the
    // print file put on the disk.
    if (!stopReason_.empty()) printText(stopLines(stopReason_));
    // The loop goes on after a failure, so that each file that cannot be written gets named.
    for (OpenedFile* f : open)
      if (!readyFile(*f->stream).empty()) outputsFailed_ = true;
  }
  if (!outputsFailed_) return {};
  // The reasons are read from the open streams, so this must come before the files are dropped.
  std::string lines = outputFailures(open);
  dropResultFiles();
  return lines;
}

std::string Engine::dropOutputs(const std::string& name) {
  std::vector<std::string> names;
  // The names are collected first, because dropping the files empties the list they come from.
  for (OpenedFile* f : resultFiles())
    if (replacesFile(*f->stream)) names.push_back(f->name);
  dropResultFiles();
  outputsFailed_ = true;
  if (names.empty()) return {};
  return keptLine(names, fmtio::terminalSafeName(name) + ", which tells of the run, could not be written") + '\n';
}

std::string Engine::closeFiles() {
  // When readying failed, the files are already dropped, so the loop below finds none and only the
  // answer log is closed.
  std::string failures = readied_ ? std::string() : readyOutputs();
  for (OpenedFile* f : resultFiles()) {
    if (const std::string reason = closeFile(*f->stream); !reason.empty())
      failures += console.tellUnwritten(f->name, reason, f->failureTold) + '\n';
    f->stream.reset();
  }
  if (const std::string log = console.closeLog(); !log.empty()) failures += log + '\n';
  return failures;
}

}  // namespace engine
