#pragma once
// Runs of the engine library loaded with dlopen, each in a fresh folder that holds the example
// data and is the current folder during the call, as the front-end runs it. The screen (the
// process's standard output) of each run is kept in the folder's "screen.txt".
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "dll/host/EngineLibrary.h"
#include "dll/tests/RecordedCallbacks.h"
#include "testing/TempFolder.h"

namespace librarytest {

namespace fs = std::filesystem;

struct LibraryRun {
  gradhost::EngineResult result;
  recorded::Calls calls;
  fs::path folder;
  std::string file(const std::string& name) const { return testfolder::read(folder / name); }
  bool has(const std::string& name) const { return fs::exists(folder / name); }
};

// A fresh folder with the example data files.
inline fs::path dataFolder() {
  const fs::path folder = testfolder::fresh();
  for (const char* name : {"valley_species.dta", "valley_env.dta", "valley_cov.dta"})
    fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / name, folder / name);
  return folder;
}

// The bundled example CON file (a partial CCA), which ends the run after its analysis.
inline std::string valleyCon() { return testfolder::read(fs::path(GRADIX_EXAMPLES_DIR) / "valley.con"); }

// The example CON file with its last answer (no further analysis) replaced by `tail`.
inline std::string valleyConEndingWith(const std::string& tail) {
  const std::string con = valleyCon();
  return con.substr(0, con.rfind('\n', con.size() - 2) + 1) + tail;
}

// Standard output goes to a file while it lives.
class ScreenToFile {
 public:
  explicit ScreenToFile(const fs::path& file) : saved_(dup(STDOUT_FILENO)) {
    std::cout.flush();
    std::fflush(stdout);
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, STDOUT_FILENO);
    close(fd);
  }
  ~ScreenToFile() {
    std::cout.flush();
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }
  ScreenToFile(const ScreenToFile&) = delete;
  ScreenToFile& operator=(const ScreenToFile&) = delete;

 private:
  int saved_;
};

// Runs `call` with `folder` as the current folder and the screen kept in its "screen.txt",
// as the front-end calls the library.
template <typename Call>
void inFolder(const fs::path& folder, Call call) {
  setenv("GRADIXINI", "", 1);  // no initialization file of the machine's
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  {
    ScreenToFile screen(folder / "screen.txt");
    call();
  }
  fs::current_path(previous);
}

// One call of the library on conPath, with `folder` as the current folder; the selection
// steps answer `answers` in order (then 0).
inline LibraryRun runIn(gradhost::EngineLibrary& library, const fs::path& folder, const std::string& conPath,
                        int permutations = -499, const std::vector<int>& answers = {}) {
  recorded::reset();
  recorded::calls().answers = answers;
  LibraryRun run;
  inFolder(folder, [&] { run.result = library.run(conPath, permutations, recorded::table()); });
  run.calls = recorded::calls();
  run.folder = folder;
  return run;
}

// A run of a CON file written into a fresh data folder, with a data file replaced when
// `replacedFile` names one.
inline LibraryRun runCon(gradhost::EngineLibrary& library, const std::string& con,
                         const std::string& replacedFile = "", const std::string& replacement = "") {
  const fs::path folder = dataFolder();
  testfolder::write(folder / "run.con", con);
  if (!replacedFile.empty()) testfolder::write(folder / replacedFile, replacement);
  return runIn(library, folder, (folder / "run.con").string());
}

// The files an example run writes, which the console and the library must write alike.
inline const std::vector<std::string> kOutputFiles{"run.out", "run.sol", "SPEC_ENV.TAB"};

}  // namespace librarytest
