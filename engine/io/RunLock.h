#pragma once
// One run at a time writes a project's outputs: two runs of one project started together would
// otherwise each replace some of the files (one run's SOL file beside the other's print file),
// and both say they succeeded. A run holds a lock on its project's folder for as long as it
// lasts (the gradix program, the engine library's caller: gradhost, gradwin); a second run of
// the same folder is refused, naming the first. The lock is the system's (flock) on a hidden
// file in the folder, so it goes with the process that held it, killed or not.
#include <string>

namespace engine {

class RunLock {
 public:
  // Takes the lock of `folder` for a run described as `run` (its CON file, or "a typed run").
  RunLock(const std::string& folder, const std::string& run);
  ~RunLock();
  RunLock(const RunLock&) = delete;
  RunLock& operator=(const RunLock&) = delete;

  // Why the run may not start: " Another run writes the outputs of /p: gradix run of
  // /p/valley.con (process 1234): the run is not started"; empty while the lock is held.
  const std::string& refusal() const { return refusal_; }

 private:
  std::string path_;
  int descriptor_ = -1;
  std::string refusal_;
};

// The name of the lock file in a project's folder.
inline constexpr const char* kRunLockName = ".gradix-run.lock";

}  // namespace engine
