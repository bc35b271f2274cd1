#pragma once
// An engine whose keyboard is a string of typed answers, with the screen and the print file
// captured and a folder of its own; stops are caught and their status and message kept.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "data/AnalysisOptions.h"
#include "Engine.h"
#include "core/EngineStop.h"
#include "testing/TempFolder.h"

namespace engine {

struct CapturedEngine {
  CapturedEngine(const std::string& typed, EngineBuild build, std::filesystem::path dir)
      : keyboard(typed), engine(build, keyboard, screen), folder(std::move(dir)) {
    engine.files.print = {"print.out", std::make_unique<std::ofstream>(folder / "print.out"), true};
  }

  std::string printed() {
    engine.files.print.stream->flush();
    return testfolder::read(folder / "print.out");
  }
  bool shown(const std::string& text) const { return screen.str().find(text) != std::string::npos; }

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
  AnalysisOptions options;
  std::string message;  // of the last stop
};

}  // namespace engine
