/*
 * Repeats a lock file's creation to learn which errno stops it.
 */
#include "files/LockFileError.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

int lockFileCreationError(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (descriptor < 0) return errno;
  // The error is read before close and unlink can change errno.
  const int error = ::write(descriptor, "\n", 1) == 1 ? 0 : errno;
  ::close(descriptor);
  ::unlink(path.c_str());
  return error;
}

}  // namespace platform
