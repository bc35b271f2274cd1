#pragma once
// Console runs on the bundled valley data, each in a fresh folder of its own.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/ProcessRun.h"
#include "testing/TempFolder.h"

namespace valley {

inline std::filesystem::path folderWithData() {
  const std::filesystem::path folder = testfolder::fresh();
  for (const char* name : {"valley_species.dta", "valley_env.dta", "valley_cov.dta"})
    std::filesystem::copy_file(std::filesystem::path(GRADIX_EXAMPLES_DIR) / name, folder / name);
  return folder;
}

inline testprocess::Outcome runEngine(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                                      const std::string& typed) {
  return testprocess::run(GRADIX_PROGRAM, arguments, typed, folder.string(), {"GRADIXINI="});
}

// Replays the CON file that a typed run left in the folder, after moving its print file
// aside; returns how the replay ended, its print file left as "run.out".
inline testprocess::Outcome replayConFile(const std::filesystem::path& folder) {
  std::filesystem::copy_file(folder / "GRADIX.CON", folder / "replay.con");
  std::filesystem::rename(folder / "run.out", folder / "typed.out");
  return runEngine(folder, {"replay.con"}, "");
}

}  // namespace valley
