#include "Engine.h"

#include <ostream>
#include <string>

#include "EngineStop.h"

namespace engine {

NoCaller Engine::noCaller_;

Engine::Engine(EngineBuild build, std::istream& keyboard, std::ostream& screen)
    : settings(build), console(build, keyboard, screen), dialogue(console) {}

void Engine::fail(int status, std::string_view message) { throw EngineStop(status, std::string(message)); }

void Engine::print(std::string_view line) {
  if (files.print.stream) *files.print.stream << line << '\n';
}

void Engine::printText(std::string_view formatted) {
  if (files.print.stream) *files.print.stream << formatted;
}

void Engine::carveWorkArray() {
  partition = WorkPartition::of(dims);
  if (!partition.fits(dims)) {
    const std::string required = std::to_string(partition.requiredNdat(dims));
    if (console.library())
      fail(1, "Change maximum dimensions ' For the current data sizes NDAT must be at least " + required +
                  " Use the program SIZECHK to check dimensions");
    console.line(" ***ABORT*** Change maximum dimensions");
    console.line(" For the current data sizes NDAT must be at least " + required);
    console.line(" Use the program SIZECHK to check dimensions");
    console.stopMsg("", 1);
  }
}

void Engine::closeFiles() {
  for (OpenedFile* f : {&files.sol, &files.print, &files.specEnv})
    if (f->stream) f->stream->close();
}

}  // namespace engine
