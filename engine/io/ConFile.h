#pragma once
// The CON file, the engine's answer file: one answer a line behind a fixed first line,
// which a replay skips whatever it holds.

namespace engine {

inline constexpr const char* kConLogFirstLine = "     2 =  GRADIX 1: DO NOT CHANGE THIS LINE ";

}  // namespace engine
