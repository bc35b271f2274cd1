#include "ConsoleRun.h"

#include <fstream>
#include <iostream>

#include "AnalysisDriver.h"
#include "Engine.h"
#include "EngineStop.h"
#include "FileIdentity.h"
#include "OpeningDialogue.h"

namespace engine {

int runConsole(const std::vector<std::string>& arguments, std::istream& keyboard, std::ostream& screen) {
  const bool automated = arguments.size() == 1;
  std::ofstream outputLog;
  if (automated) {
    if (sameFile(arguments[0], kAutomatedScreenLog)) {
      std::cerr << " " << arguments[0] << " is where the run writes its screen: give the answers another name\n";
      return 1;
    }
    outputLog.open(kAutomatedScreenLog, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!outputLog) {
      std::cerr << " Cannot create output.log in the current folder\n";
      return 1;
    }
  }
  Engine engine(EngineBuild::Console, keyboard, automated ? outputLog : screen);
  engine.console.setAutomated(automated);
  // Unattended, the screen goes to the log: the reason of a failure goes to the caller too.
  const auto failed = [automated](const std::string& reason) {
    if (automated) std::cerr << reason << " See " << kAutomatedScreenLog << "\n";
    return 1;
  };
  try {
    startDlg(engine, automated ? arguments[0] : std::string());
    engine.carveWorkArray();
    driver(engine);
  } catch (const EngineStop& stop) {
    return failed((*stop.what() ? stop.what() : " The run stopped") + std::string("\n") + engine.closeFiles());
  }
  const std::string unwritten = engine.closeFiles();
  return unwritten.empty() ? 0 : failed(unwritten);
}

}  // namespace engine
