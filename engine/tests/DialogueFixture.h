#pragma once
// A dialogue over text: answers typed at a terminal in, screen text out.
#include <sstream>
#include <string>

#include "io/Console.h"
#include "dialogue/Dialogue.h"

namespace engine {

struct DialogueFixture {
  explicit DialogueFixture(const std::string& typed, EngineBuild build = EngineBuild::Console)
      : keyboard(typed), console(build, keyboard, screen), dialogue(console) {
    console.setKeyboardIsTerminal(true);
  }

  std::istringstream keyboard;
  std::ostringstream screen;
  Console console;
  Dialogue dialogue;
};

}  // namespace engine
