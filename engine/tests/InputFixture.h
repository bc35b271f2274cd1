#pragma once
// An engine run for the input routines: answers typed or replayed, the screen and the
// print file captured, data files written into a fresh folder.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "AnalysisData.h"
#include "AnalysisOptions.h"
#include "Engine.h"
#include "EngineStop.h"
#include "TempFolder.h"

namespace engine {

struct InputRun {
  explicit InputRun(const std::string& answers = "", EngineBuild build = EngineBuild::Console)
      : keyboard(answers), engine(build, keyboard, screen), folder(testfolder::make()) {
    engine.files.print = {"print.out", std::make_unique<std::ofstream>(folder / "print.out"), true};
    engine.settings.longDialogue = 0;
    options.ity = 1;
  }

  // Writes a file into the folder and returns its path.
  std::string file(const std::string& name, const std::string& text) {
    testfolder::write(folder / name, text);
    return (folder / name).string();
  }
  // Answers replayed from a CON file, its first line skipped, as the engine replays them.
  void replay(const std::string& answers) {
    engine.console.replayFrom(file("answers.con", "     2 =  first line\n" + answers));
    std::string first;
    engine.console.readAnswer(first);
  }

  std::string printed() {
    engine.files.print.stream->flush();
    return testfolder::read(folder / "print.out");
  }

  // Runs the step; the status of the stop that ended it, or 0.
  template <typename Step>
  int run(Step step) {
    try {
      step();
      return 0;
    } catch (const EngineStop& stop) {
      message = stop.what();
      return stop.status();
    }
  }

  std::istringstream keyboard;
  std::ostringstream screen;
  Engine engine;
  std::filesystem::path folder;
  AnalysisData data;
  AnalysisOptions options;
  std::string message;  // of the last stop
};

}  // namespace engine
