#pragma once
// The analysis loop of a run: one analysis after another, from the options to the result
// tables and the question of what comes next.

namespace engine {

class Engine;

void driver(Engine& engine);

}  // namespace engine
