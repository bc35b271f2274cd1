#pragma once
// Reading files that come from outside (shared projects, graphs, CON and data files): only a
// regular file is read, so a folder, a device such as /dev/zero or a FIFO is refused instead
// of aborting, reading without end or blocking; a line is bounded in length; and allocation
// and stream failures become the caller's message, never an uncaught exception.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace fmtio {

// The longest line a text reader takes: far beyond any line of the suite's files.
inline constexpr std::size_t kMaxInputLine = 1 << 20;
// The largest file read whole: far beyond any project or graph the programs make.
inline constexpr std::size_t kMaxInputFile = std::size_t(1) << 30;

// Why the path cannot be read as an input file ("not a regular file", "no such file"), or
// nothing when it is a regular file.
std::optional<std::string> inputFileProblem(const std::string& path);

// A file from outside read in pieces as they are needed, so that a reader can check its first
// bytes before reading on and put the rest straight where it belongs. Refused, before a byte is
// read, for the same reasons as readInputFile: not regular, not openable, or above the limit.
class InputFileReader {
 public:
  InputFileReader() = default;
  ~InputFileReader();
  InputFileReader(const InputFileReader&) = delete;
  InputFileReader& operator=(const InputFileReader&) = delete;

  // False, with `error` set, when the file cannot be read or holds more than maxBytes.
  bool open(const std::string& path, std::string& error, std::size_t maxBytes = kMaxInputFile);
  // The file's size when it was opened.
  std::uint64_t size() const { return size_; }
  // Up to `count` bytes into `data`; fewer only at the end of the file or when reading failed.
  std::size_t read(void* data, std::size_t count);
  // A read failed, as opposed to meeting the end of the file.
  bool failed() const;
  // The system's reason for the failed read.
  const std::string& error() const { return error_; }
  // Why the file ended before its reader expected: the system's reason when a read there fails
  // (a file whose reads fail can look empty by its size), or empty at a true end of the file.
  std::string failureAtEnd();

 private:
  std::FILE* file_ = nullptr;
  std::uint64_t size_ = 0;
  std::string error_;
};

// Told after each piece how many of the file's bytes have been read.
using ReadProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;

// The whole file, or nothing with `error` set: a file that is not regular, cannot be opened
// or read, or holds more than maxBytes (refused by its size before it is read).
std::optional<std::vector<std::uint8_t>> readInputFile(const std::string& path, std::string& error,
                                                       std::size_t maxBytes = kMaxInputFile,
                                                       const ReadProgress& progress = {});

enum class LineRead { Line, End, TooLong, Failed };

// The next line of the stream without its line end (a CR before the LF is dropped). TooLong
// when the line holds more than maxLength characters; the stream is then left in the line.
// Failed, with the stream bad, when a read of an InputStream failed (readFailure says why).
LineRead readInputLine(std::istream& in, std::string& line, std::size_t maxLength = kMaxInputLine);
// What a reader says of line `number` (from 1) that holds more than kMaxInputLine characters.
std::string tooLongLineText(std::size_t number);

}  // namespace fmtio
