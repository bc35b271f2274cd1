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
  try {
    startDlg(engine, automated ? arguments[0] : std::string());
    engine.carveWorkArray();
    driver(engine);
    return engine.closeFiles() ? 0 : 1;
  } catch (const EngineStop& stop) {
    engine.closeFiles();
    // Unattended, the screen went to the log: the reason of the stop goes to the caller too.
    if (automated) std::cerr << (*stop.what() ? stop.what() : " The run stopped") << "\n See " << kAutomatedScreenLog << "\n";
    return 1;
  }
}

}  // namespace engine
