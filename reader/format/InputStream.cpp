/*
 * Feeds a standard input stream from a file descriptor through one fixed buffer. The stream asks
 * for more when the buffer is used up, and a failed read looks like the end to it, while the
 * buffer keeps the reason. readFailure fetches that reason from a plain istream.
 */
#include "format/InputStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fmtio {

InputFileBuffer::~InputFileBuffer() { close(); }

bool InputFileBuffer::open(const std::string& path) {
  close();
  failed_ = false;
  error_.clear();
  // Non-blocking, so that a FIFO put at the name after any check cannot hold the open.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    error_ = std::strerror(errno);
    return false;
  }
  struct stat status {};
  // Asked of the open descriptor, so the answer holds for the very file that will be read,
  // whatever becomes of its name.
  if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
    error_ = "Not a regular file";
    close();
    return false;
  }
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  return true;
}

void InputFileBuffer::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  setg(nullptr, nullptr, nullptr);
}

InputFileBuffer::int_type InputFileBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // A failure lasts until the next open: clearing the stream's bits or seeking does not start the
  // reads again.
  if (fd_ < 0 || failed_) return traits_type::eof();
  ssize_t n = 0;
  do n = ::read(fd_, buffer_, sizeof buffer_);
  while (n < 0 && errno == EINTR);
  if (n < 0) {
    failed_ = true;
    error_ = std::strerror(errno);
  }
  if (n <= 0) return traits_type::eof();
  setg(buffer_, buffer_, buffer_ + n);
  return traits_type::to_int_type(*gptr());
}

InputFileBuffer::pos_type InputFileBuffer::seekoff(off_type offset, std::ios_base::seekdir way,
                                                   std::ios_base::openmode) {
  if (fd_ < 0) return pos_type(off_type(-1));
  // With 1000 bytes buffered and 100 taken, an offset of 0 becomes -900, and the seek lands on
  // 100, the reader's own place.
  if (way == std::ios_base::cur) offset -= egptr() - gptr();  // the system's place is past the buffer
  const int whence = way == std::ios_base::beg ? SEEK_SET : way == std::ios_base::cur ? SEEK_CUR : SEEK_END;
  const off_t at = ::lseek(fd_, offset, whence);
  if (at < 0) return pos_type(off_type(-1));
  // The buffered bytes belong to the old place; dropping them makes the next read fetch from the
  // new one.
  setg(nullptr, nullptr, nullptr);
  return pos_type(at);
}

InputFileBuffer::pos_type InputFileBuffer::seekpos(pos_type position, std::ios_base::openmode which) {
  return seekoff(off_type(position), std::ios_base::beg, which);
}

bool InputStream::open(const std::string& path) {
  clear();
  if (buffer_.open(path)) return true;
  setstate(std::ios_base::failbit);
  return false;
}

std::string readFailure(const std::istream& in) {
  // The cast gives null for another kind of buffer, and the answer is then empty.
  const auto* file = dynamic_cast<const InputFileBuffer*>(in.rdbuf());
  return file && file->failed() ? file->error() : std::string();
}

}  // namespace fmtio
