#pragma once
// For tests of a full disk: while the object lives, no file of the process grows beyond the
// limit (which binds the superuser too), and a write past it fails with "File too large" rather
// than ending the process. A limit that cannot be set fails the test, which would otherwise
// pass with every write succeeding.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace platformtest {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    if (getrlimit(RLIMIT_FSIZE, &before_) != 0) {
      ADD_FAILURE() << "cannot read the file size limit: " << std::strerror(errno);
      return;
    }
    rlimit limited = before_;
    limited.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) {
      ADD_FAILURE() << "cannot limit the size of files to " << bytes << " bytes: " << std::strerror(errno);
      return;
    }
    set_ = true;
  }
  ~FileSizeLimit() {
    if (set_) setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  void (*handler_)(int);
  rlimit before_{};
  bool set_ = false;
};

}  // namespace platformtest
