#pragma once
// An engine whose screen and keyboard are strings, for routines that print or stop.
#include <sstream>
#include <string>

#include "Engine.h"

namespace engine {

struct EngineFixture {
  explicit EngineFixture(EngineBuild build = EngineBuild::Console, const std::string& typed = "")
      : keyboard(typed), engine(build, keyboard, screen) {}
  std::istringstream keyboard;
  std::ostringstream screen;
  Engine engine;
};

}  // namespace engine
