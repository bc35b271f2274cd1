#include "console/ConsoleRun.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "driver/AnalysisDriver.h"
#include "io/DeferredFile.h"
#include "Engine.h"
#include "core/EngineStop.h"
#include "io/FileIdentity.h"
#include "startup/OpeningDialogue.h"
#include "io/OutputTarget.h"
#include "io/RunLock.h"
#include "format/TerminalText.h"
#include "files/WriteTarget.h"

namespace engine {
namespace {

// What goes to standard error may quote a file's text or a received file's name: a terminal
// shows it escaped.
void tellTerminal(const std::string& text) { std::cerr << fmtio::terminalSafe(text); }
// One line about a file: a line end in a name in it is escaped too, so it stays one line.
void tellTerminalLine(const std::string& line) { std::cerr << fmtio::terminalSafeName(line) << '\n'; }

// The screen of an unattended run, checked as the run's other output files are: a link to no
// file, a loop, a folder, a device, a FIFO or a read-only file is not written, an earlier file of another kind is not replaced, a
// link out of the current folder (the run's, where output.log lies) is not followed, and a
// failed write is a failed run.
std::unique_ptr<std::ofstream> openScreenLog(const std::string& conFile) {
  if (sameFile(conFile, kAutomatedScreenLog)) {
    tellTerminalLine(" " + conFile + " is where the run writes its screen: give the answers another name");
    return nullptr;
  }
  // A link is named with the file it leads to, which is the one the run would write.
  const platform::WriteTarget seen = platform::writeTargetOf(kAutomatedScreenLog);
  if (const std::string refusal = platform::writeRefusal(seen); !refusal.empty()) {
    tellTerminalLine(" " + refusal + ": it is not written");
    return nullptr;
  }
  const std::string shown = platform::nameWithLink(seen);
  if (stateOf(seen, OutputKind::ScreenLog) == TargetState::OtherFile) {
    tellTerminalLine(" " + foreignFileText(shown, OutputKind::ScreenLog) + ": it is not replaced");
    return nullptr;
  }
  // Nobody is asked in an unattended run: what needs consent is not written.
  if (const std::string concern = placementText(shown, placementOf(kAutomatedScreenLog, seen), seen.folder);
      !concern.empty()) {
    tellTerminalLine(" " + concern + ": it is not written");
    return nullptr;
  }
  if (const std::string problem = writeProblem(kAutomatedScreenLog); !problem.empty()) {
    // A file that is there (made read-only) is to blame, not the folder.
    std::error_code error;
    const bool there = std::filesystem::exists(std::filesystem::symlink_status(kAutomatedScreenLog, error));
    tellTerminalLine(there ? " Cannot write " + shown + ": " + problem
                           : " Cannot create output.log in the current folder: " + problem);
    return nullptr;
  }
  return deferredFile(kAutomatedScreenLog);
}

// Said on standard error when the answers ran out before the questions did: the run went
// on, every question after that taking its default.
std::string inputEndedNote(int defaulted) {
  if (defaulted == 0) return {};
  if (defaulted == 1) return " Input ended early: the last question took its default\n";
  return " Input ended early: the remaining " + std::to_string(defaulted) + " questions took their defaults\n";
}

}  // namespace

int runConsole(const std::vector<std::string>& arguments, std::istream& keyboard, bool keyboardIsTerminal,
               std::ostream& screen) {
  const bool automated = arguments.size() == 1;
  // Before any output is looked at, output.log included: another run of the project may be
  // writing them.
  const std::string conFile = automated ? fullName(arguments[0], ".") : std::string();
  const RunLock lock(automated ? std::filesystem::path(conFile).parent_path().string() : std::string("."),
                     automated ? conFile : std::string("typed answers"));
  if (!lock.refusal().empty()) {
    tellTerminalLine(lock.refusal());
    return 1;
  }
  std::unique_ptr<std::ofstream> outputLog;
  if (automated && !(outputLog = openScreenLog(arguments[0]))) return 1;
  Engine engine(EngineBuild::Console, keyboard, automated ? *outputLog : screen);
  engine.console.setAutomated(automated);
  engine.console.setKeyboardIsTerminal(keyboardIsTerminal);
  engine.console.setScreenEscaped(!automated);
  // The screen may be a file that nobody reads, or the log: what failed goes to standard
  // error as well, unless the user at the terminal has it on the screen.
  const auto finish = [&](std::string failure) {
    std::string unwritten = engine.readyOutputs();
    // The screen log tells what the run did: without it, the run's other outputs stay as
    // they were too.
    std::string logFailure;
    if (automated)
      if (const std::string reason = readyFile(*outputLog); !reason.empty())
        logFailure = unwrittenLine(kAutomatedScreenLog, reason) + "\n" + engine.dropOutputs(kAutomatedScreenLog);
    unwritten += engine.closeFiles();
    std::cerr << inputEndedNote(engine.console.failedReads);
    if (!automated) {
      if (!keyboardIsTerminal) tellTerminal(unwritten);
      return failure.empty() && unwritten.empty() ? 0 : 1;
    }
    failure += unwritten;
    if (const std::string reason = closeFile(*outputLog); !reason.empty() && logFailure.empty())
      logFailure = unwrittenLine(kAutomatedScreenLog, reason) + "\n";
    if (failure.empty() && logFailure.empty()) return 0;
    tellTerminal(failure + logFailure);
    if (logFailure.empty()) std::cerr << " See " << kAutomatedScreenLog << "\n";
    return 1;
  };
  try {
    startDlg(engine, automated ? arguments[0] : std::string());
    engine.carveWorkArray();
    driver(engine);
  } catch (const EngineStop& stop) {
    const std::string reason = *stop.what() ? stop.what() : " The run stopped";
    engine.stopped(reason);
    return finish(reason + "\n");
  }
  return finish({});
}

}  // namespace engine
