#pragma once

namespace engine {

// The engine is one set of routines built twice; where they differ, they ask this.
enum class EngineBuild {
  Console,  // the console program: questions at the terminal or replayed, stops exit
  Library,  // the shared library: answers only from the caller's CON file, stops return a status
};

}  // namespace engine
