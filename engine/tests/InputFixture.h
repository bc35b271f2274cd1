#pragma once
// An engine run for the input routines: answers typed or replayed, the screen and the
// print file captured, data files written into a fresh folder.
#include <string>

#include "data/AnalysisData.h"
#include "tests/CapturedEngine.h"

namespace engine {

struct InputRun : CapturedEngine {
  explicit InputRun(const std::string& answers = "", EngineBuild build = EngineBuild::Console)
      : CapturedEngine(answers, build, testfolder::make()) {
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

  AnalysisData data;
};

// The expected text with %F replaced by the data file's name.
inline std::string named(std::string text, const std::string& file) {
  for (std::size_t at; (at = text.find("%F")) != std::string::npos;) text.replace(at, 2, file);
  return text;
}

}  // namespace engine
