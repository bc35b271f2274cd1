#pragma once
// The folder of the running program, where its libraries, help topics and sibling programs
// are installed.
#include <filesystem>

namespace platform {

// Empty when the system does not tell.
std::filesystem::path programFolder();

}  // namespace platform
