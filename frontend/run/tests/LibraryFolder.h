#pragma once
// The folder of the running test program, where the build copies the engine library as it
// sits beside the front-end.
#include <filesystem>

#include "library/ProgramFolder.h"

namespace runtest {

inline std::filesystem::path libraryFolder() { return platform::programFolder(); }

}  // namespace runtest
