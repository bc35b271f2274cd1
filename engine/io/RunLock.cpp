#include "io/RunLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "files/LockedTemporary.h"
#include "format/TerminalText.h"

namespace engine {
namespace {

std::string heldBy(int descriptor) {
  char text[512] = {};
  const ssize_t count = ::pread(descriptor, text, sizeof text - 1, 0);
  std::string holder = count > 0 ? std::string(text, static_cast<std::size_t>(count)) : std::string();
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\0')) holder.pop_back();
  return holder.empty() ? "another run" : holder;
}

}  // namespace

RunLock::RunLock(const std::string& folder, const std::string& run) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(folder.empty() ? "." : folder, error).lexically_normal();
  const std::string shownFolder = (full.has_filename() ? full : full.parent_path()).string();
  path_ = (full / kRunLockName).string();
  // A file removed by the run that held it before this one locked it is no lock: open again.
  for (int attempt = 0; attempt < 10; ++attempt) {
    descriptor_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (descriptor_ < 0) {
      // A folder that may not be written keeps its outputs from any run: that run says why.
      path_.clear();
      return;
    }
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
      // Every caller shows the refusal in one line, whatever the names hold.
      refusal_ = " Another run writes the outputs of " + fmtio::terminalSafeName(shownFolder) + ": " +
                 fmtio::terminalSafeName(heldBy(descriptor_)) + ": the run is not started";
      ::close(descriptor_);
      descriptor_ = -1;
      path_.clear();
      return;
    }
    if (platform::stillAt(descriptor_, path_.c_str())) break;
    ::close(descriptor_);
    descriptor_ = -1;
  }
  if (descriptor_ < 0) {
    path_.clear();
    return;
  }
  const std::string holder = "gradix run of " + run + " (process " + std::to_string(::getpid()) + ")\n";
  // Without its description the lock holds all the same: a second run then names "another run".
  const bool described = ::ftruncate(descriptor_, 0) == 0 &&
                         ::pwrite(descriptor_, holder.data(), holder.size(), 0) == static_cast<ssize_t>(holder.size());
  static_cast<void>(described);
}

RunLock::~RunLock() {
  if (descriptor_ < 0) return;
  // Removed while still held, so that no run takes a lock on a file about to go.
  ::unlink(path_.c_str());
  ::close(descriptor_);
}

}  // namespace engine
