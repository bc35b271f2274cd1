#pragma once
// An engine for the analysis dialogues: typed answers in; the screen, the answer log (the
// console build's CON file) and the print file captured.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "AnalysisOptions.h"
#include "Engine.h"
#include "EngineStop.h"
#include "TempFolder.h"

namespace engine {

struct AnalysisDialogueRun {
  explicit AnalysisDialogueRun(const std::string& typed, EngineBuild build = EngineBuild::Console)
      : keyboard(typed), engine(build, keyboard, screen), folder(freshFolder()) {
    engine.files.print = openForWriting(engine.console, (folder / "print.out").string());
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

 private:
  // One folder per run inside the test's folder, so that the runs of one test share no files.
  static std::filesystem::path freshFolder() {
    static std::string test;
    static std::filesystem::path base;
    static int runs = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(info->test_suite_name()) + "." + info->name();
    if (name != test) {
      test = name;
      base = testfolder::make();
      runs = 0;
    }
    const auto dir = base / std::to_string(++runs);
    std::filesystem::create_directories(dir);
    return dir;
  }
};

}  // namespace engine
