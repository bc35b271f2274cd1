#pragma once
// Runs of the console engine (the program named by GRADIX_PROGRAM) in folders of their own.
#include <filesystem>
#include <string>

#include "project/testing/ExampleRun.h"

namespace testfiles {

namespace fs = std::filesystem;

// Runs the engine in the folder, which holds its data, with the typed answers; the engine
// records them in GRADIX.CON. False when the engine fails.
bool RunEngineIn(const fs::path& folder, const std::string& typed);

// A run with the typed answers in a fresh folder with the bundled example's data; empty when
// the engine failed.
fs::path RunEngine(const std::string& typed);

// A fresh folder with the files of this process's one run of the example (made on the first
// ask, removed when the process ends), its CON file also kept as run.con; each caller may change
// its copy freely. Empty when the engine failed.
fs::path CopyOfExampleRun(const ExampleRun& run = {});

}  // namespace testfiles
