#include "files/RegularFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace platform {

Outcome regularFile(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // A missing file has a known status; any other failure leaves it unknown, and the file may well
  // be there, so the system's reason is told rather than "no such file".
  if (!std::filesystem::status_known(status)) return Outcome::failure(error.message());
  if (!std::filesystem::exists(status)) return Outcome::failure("there is no such file");
  if (std::filesystem::is_directory(status)) return Outcome::failure("it is a folder, not a file");
  if (!std::filesystem::is_regular_file(status)) return Outcome::failure("it is not a regular file");
  return Outcome::success();
}

std::string specialFileKind(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

bool readOnlyFile(const std::string& path, const struct stat& status) {
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace platform
