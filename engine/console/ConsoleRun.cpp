#include "ConsoleRun.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "AnalysisDriver.h"
#include "DeferredFile.h"
#include "Engine.h"
#include "EngineStop.h"
#include "FileIdentity.h"
#include "OpeningDialogue.h"
#include "OutputTarget.h"

namespace engine {
namespace {

// The screen of an unattended run, checked as the run's other output files are: an earlier
// file of another kind is not replaced, and a failed write is a failed run.
std::unique_ptr<std::ofstream> openScreenLog(const std::string& conFile) {
  if (sameFile(conFile, kAutomatedScreenLog)) {
    std::cerr << " " << conFile << " is where the run writes its screen: give the answers another name\n";
    return nullptr;
  }
  if (classifyTarget(kAutomatedScreenLog, OutputKind::ScreenLog) == TargetState::OtherFile) {
    std::cerr << " " << foreignFileText(fullName(kAutomatedScreenLog, "."), OutputKind::ScreenLog)
              << ": it is not replaced\n";
    return nullptr;
  }
  if (!canWrite(kAutomatedScreenLog)) {
    std::cerr << " Cannot create output.log in the current folder\n";
    return nullptr;
  }
  return deferredFile(kAutomatedScreenLog);
}

}  // namespace

int runConsole(const std::vector<std::string>& arguments, std::istream& keyboard, std::ostream& screen) {
  const bool automated = arguments.size() == 1;
  std::unique_ptr<std::ofstream> outputLog;
  if (automated && !(outputLog = openScreenLog(arguments[0]))) return 1;
  Engine engine(EngineBuild::Console, keyboard, automated ? *outputLog : screen);
  engine.console.setAutomated(automated);
  // Unattended, the screen goes to the log: the reason of a failure goes to the caller too.
  const auto finish = [&](std::string failure) {
    failure += engine.closeFiles();
    if (!automated) return failure.empty() ? 0 : 1;
    if (const std::string reason = closeFile(*outputLog); !reason.empty())
      failure += std::string(" Error writing file ") + kAutomatedScreenLog + ": " + reason + "\n";
    if (failure.empty()) return 0;
    std::cerr << failure << " See " << kAutomatedScreenLog << "\n";
    return 1;
  };
  try {
    startDlg(engine, automated ? arguments[0] : std::string());
    engine.carveWorkArray();
    driver(engine);
  } catch (const EngineStop& stop) {
    return finish((*stop.what() ? stop.what() : " The run stopped") + std::string("\n"));
  }
  return finish({});
}

}  // namespace engine
