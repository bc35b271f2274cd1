#pragma once
// A finished run of the console program in a folder of its own, with its files at hand.
#include <filesystem>
#include <string>

#include "tests/ProcessRun.h"
#include "testing/TempFolder.h"

struct EngineRun {
  testprocess::Outcome outcome;
  std::filesystem::path folder;
  std::string file(const std::string& name) const { return testfolder::read(folder / name); }
};
