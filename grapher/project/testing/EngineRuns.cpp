/*
 * Runs the console engine through the system shell and keeps the folder of each distinct dialogue
 * for the life of the process. CopyOfExampleRun asks a static cache, which calls RunEngine on a
 * miss, and then copies the cached folder, so that callers do not touch the original.
 */
#include "project/testing/EngineRuns.h"

#include <cstdlib>
#include <map>

#include "project/testing/TempFiles.h"
#include "testing/ShellQuoted.h"

namespace testfiles {

namespace {

// The runs made so far by their dialogue; a failed run is kept as an empty path so that it is
// not tried again.
class RunCache {
 public:
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~RunCache() {
    std::error_code ignored;
    for (const auto& [dialogue, folder] : runs_)
      if (!folder.empty()) fs::remove_all(folder, ignored);
  }
  const fs::path& Of(const ExampleRun& run) {
    const std::string dialogue = run.Dialogue();
    const auto found = runs_.find(dialogue);
    if (found != runs_.end()) return found->second;
    fs::path folder = RunEngine(dialogue);
    if (!folder.empty()) fs::copy_file(folder / "GRADIX.CON", folder / "run.con");
    // A map's nodes stay in place when others are added, so the returned reference outlives later
    // insertions.
    return runs_.emplace(dialogue, std::move(folder)).first->second;
  }

 private:
  std::map<std::string, fs::path> runs_;
};

}  // namespace

bool RunEngineIn(const fs::path& folder, const std::string& typed) {
  Write(folder / "typed.in", typed);
  // The file names are relative, so they resolve after the cd; a failed cd skips the engine and
  // makes the whole command fail.
  const std::string command = "cd " + testfolder::shellQuoted(folder.string()) +
                              " && GRADIXINI= " + testfolder::shellQuoted(GRADIX_PROGRAM) +
                              " < typed.in > typed.out 2>&1";
  return std::system(command.c_str()) == 0;
}

fs::path RunEngine(const std::string& typed) {
  const fs::path folder = FreshFolder();
  CopyExamples(folder);
  return RunEngineIn(folder, typed) ? folder : fs::path();
}

fs::path CopyOfExampleRun(const ExampleRun& run) {
  static RunCache cache;
  const fs::path& original = cache.Of(run);
  if (original.empty()) return {};
  const fs::path copy = FreshFolder();
  CopyFiles(original, copy);
  return copy;
}

}  // namespace testfiles
