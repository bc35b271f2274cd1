/*
 * Points the process's standard output descriptor at a file for the lifetime of one object,
 * keeping a duplicate of the old descriptor to put back. That duplicate also serves as the flag
 * for an active capture, with -1 meaning none.
 */
#include "app/StandardOutputCapture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace gradwin {

StandardOutputCapture::StandardOutputCapture(std::string path) : path_(std::move(path)) {
  const int file = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) return;
  // Text still buffered belongs to the old output, so it is flushed before the descriptor changes.
  std::fflush(stdout);
  savedOutput_ = ::dup(STDOUT_FILENO);
  // On failure the duplicate is closed and reset to -1, so the destructor does nothing.
  if (savedOutput_ < 0 || ::dup2(file, STDOUT_FILENO) < 0) {
    if (savedOutput_ >= 0) ::close(savedOutput_);
    savedOutput_ = -1;
    ::unlink(path_.c_str());
  }
  ::close(file);
}

StandardOutputCapture::~StandardOutputCapture() {
  if (!active()) return;
  // Buffered text must reach the file before the old output returns, or it would appear there.
  std::fflush(stdout);
  ::dup2(savedOutput_, STDOUT_FILENO);
  ::close(savedOutput_);
  ::unlink(path_.c_str());
}

}  // namespace gradwin
