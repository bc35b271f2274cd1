#pragma once
// A stream over a file from outside that tells a failed read (a failing disk, a dropped network
// share) from the end of the file: the read then ends, as at the end, and failed() and error()
// say so with the system's reason. It never throws, where the standard file stream's buffer
// throws out of a direct read. Only a regular file is opened, and its open never blocks.
#include <cstdio>
#include <istream>
#include <streambuf>
#include <string>

namespace fmtio {

class InputFileBuffer : public std::streambuf {
 public:
  InputFileBuffer() = default;
  ~InputFileBuffer() override;
  InputFileBuffer(const InputFileBuffer&) = delete;
  InputFileBuffer& operator=(const InputFileBuffer&) = delete;

  // False, with error() set, when the path is not a regular file or cannot be opened.
  bool open(const std::string& path);
  void close();
  bool isOpen() const { return fd_ >= 0; }
  // The system's reason why the file could not be opened or a read failed; empty otherwise.
  const std::string& error() const { return error_; }
  // A read failed, as opposed to meeting the end of the file.
  bool failed() const { return failed_; }

 protected:
  int_type underflow() override;
  pos_type seekoff(off_type offset, std::ios_base::seekdir way, std::ios_base::openmode which) override;
  pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

 private:
  int fd_ = -1;
  bool failed_ = false;
  std::string error_;
  char buffer_[BUFSIZ];
};

class InputStream : public std::istream {
 public:
  InputStream() : std::istream(&buffer_) {}
  explicit InputStream(const std::string& path) : InputStream() { open(path); }

  // False, with error() set and the stream failed, when the file cannot be read.
  bool open(const std::string& path);
  bool is_open() const { return buffer_.isOpen(); }
  void close() { buffer_.close(); }
  const std::string& error() const { return buffer_.error(); }
  bool failed() const { return buffer_.failed(); }

 private:
  InputFileBuffer buffer_;
};

// Why the stream's last read failed (the system's reason), or empty while none has: only a
// stream over an InputFileBuffer can tell.
std::string readFailure(const std::istream& in);

}  // namespace fmtio
