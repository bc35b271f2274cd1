#pragma once
// An engine for the analysis dialogues: typed answers in; the screen, the answer log (the
// console build's CON file) and the print file captured.
#include <fstream>
#include <memory>
#include <string>

#include "tests/CapturedEngine.h"

namespace engine {

struct AnalysisDialogueRun : CapturedEngine {
  explicit AnalysisDialogueRun(const std::string& typed, EngineBuild build = EngineBuild::Console)
      : CapturedEngine(typed, build, testfolder::fresh()) {
    if (build == EngineBuild::Console)
      engine.console.logTo(std::make_unique<std::ofstream>(folder / "log.con"), (folder / "log.con").string());
  }

  // Answers replayed from a CON file in automated mode, as a console run started with it.
  void replayAutomated(const std::string& answers) {
    testfolder::write(folder / "replay.con", "     2 =  first line\n" + answers);
    engine.console.setAutomated(true);
    engine.console.replayFrom((folder / "replay.con").string());
    std::string first;
    engine.console.readAnswer(first);
  }

  std::string logged() const { return testfolder::read(folder / "log.con"); }
};

}  // namespace engine
