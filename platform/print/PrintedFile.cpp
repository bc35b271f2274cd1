/*
 * Saves a print through a SafeFileWriter and finds out why a print file would not open.
 * printPdfFile opens the writer, hands its path to the caller's print, checks the end of what was
 * written and only then commits, so a failure at any earlier step returns with nothing committed.
 * printFileOpenReason stands apart and learns its reason by opening the file itself.
 */
#include "print/PrintedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "files/SafeFileWriter.h"

namespace platform {

std::string printFileOpenReason(const std::string& path) {
  struct stat before {};
  // Looked up before the open, which creates a missing file: only a file the probe made is
  // unlinked again.
  const bool existed = ::stat(path.c_str(), &before) == 0;
  // Without O_TRUNC an existing file keeps its contents, and O_NONBLOCK makes a FIFO without a
  // reader fail rather than wait.
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor < 0) return std::strerror(errno);
  ::close(descriptor);
  if (!existed) ::unlink(path.c_str());
  return "the print engine could not open the file";
}

namespace {

// A PDF file ends with its trailer "%%EOF", followed by at most a line end; a file cut short
// does not. Its reason is the full disk where the folder has no space left.
Outcome checkPrintedPdf(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return Outcome::success();
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
  constexpr std::streamoff kTail = 8;
  std::string tail(static_cast<std::size_t>(std::min(size < 0 ? 0 : size, kTail)), '\0');
  if (size > 0) {
    // A 19-byte file is read from byte 11; one shorter than 8 bytes is read from its start.
    file.seekg(size - static_cast<std::streamoff>(tail.size()));
    file.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  }
  if (file && tail.find("%%EOF") != std::string::npos) return Outcome::success();
  const std::string folder = std::filesystem::path(path).parent_path().string();
  struct statvfs space {};
  // A bare file name has no parent path, so the current folder is asked.
  const bool full = ::statvfs(folder.empty() ? "." : folder.c_str(), &space) == 0 && space.f_bavail == 0;
  return Outcome::failure(full ? std::strerror(ENOSPC) : "the file was not written whole");
}

}  // namespace

Outcome printPdfFile(const std::string& path, const std::function<Outcome(const std::string&)>& print) {
  SafeFileWriter file(path);
  if (!file.isOpen()) return Outcome::failure(file.error());
  const std::string written = file.pathToWrite();
  if (const Outcome printed = print(written); !printed) return printed;
  if (const Outcome whole = checkPrintedPdf(written); !whole) return whole;
  return file.commit();
}

}  // namespace platform
