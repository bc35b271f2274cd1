#pragma once
// The example's CON files replayed by the console program and by the library (through gradhost)
// in a folder that holds an earlier run's outputs, and those outputs as they then stand.
#include <filesystem>
#include <string>
#include <vector>

#include "dll/tests/LibraryFixture.h"
#include "tests/ProcessRun.h"
#include "tests/RunOutputFiles.h"

namespace librarytest {

using runoutputs::Outputs;

// A program that replays a CON file, and whether it is the console program (whose screen goes to
// output.log) or the library through gradhost (which prints the library's status line).
struct ReplayProgram {
  const char* path;
  bool console;
};

inline constexpr ReplayProgram kPrograms[] = {{GRADIX_PROGRAM, true}, {GRADHOST_PROGRAM, false}};

inline const std::vector<std::string> kOutputNames{"valley.out", "valley.sol", "SPEC_ENV.TAB"};

inline Outputs outputsIn(const fs::path& folder) { return runoutputs::outputsIn(folder, kOutputNames); }

struct StopRun {
  testprocess::Outcome outcome;
  Outputs outputs;
};

// The program replays the CON text in the folder.
inline StopRun replayIn(const fs::path& folder, const ReplayProgram& program, const std::string& con) {
  testfolder::write(folder / "stop.con", con);
  StopRun r{testprocess::run(program.path, {"stop.con"}, "", folder.string(), {"GRADIXINI="}), {}};
  r.outputs = outputsIn(folder);
  return r;
}

// What the run said of its end: the console program's screen log and standard error, the
// library's status line.
inline std::string saidBy(const fs::path& folder, const ReplayProgram& program, const StopRun& r) {
  if (!program.console) return r.outcome.output;
  return testfolder::read(folder / "output.log") + r.outcome.errors;
}

// A folder whose outputs are those of a complete run of the example.
inline fs::path folderWithResults() {
  const fs::path folder = dataFolder();
  testfolder::write(folder / "valley.con", valleyCon());
  const testprocess::Outcome good = testprocess::run(GRADIX_PROGRAM, {"valley.con"}, "", folder.string(), {"GRADIXINI="});
  EXPECT_EQ(good.exitStatus, 0) << good.output;
  EXPECT_EQ(outputsIn(folder).size(), 3u);
  return folder;
}

}  // namespace librarytest
