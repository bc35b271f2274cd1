#pragma once
// A maximum size that leaves no room for what the run computes stops it, in the console program
// and the library alike: the reason goes to the screen and the print file, named at the line of
// the CON file that gave the sizes when a replayed file did, and the library returns `status`.
#include <string>

namespace engine {

class Engine;

[[noreturn]] void stopForRoom(Engine& engine, const std::string& reason, int status);

}  // namespace engine
