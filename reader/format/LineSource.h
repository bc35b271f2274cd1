#pragma once
// Line-by-line text input. Every reader of the suite takes its lines from here, so LF and
// CR LF files read alike: the trailing CR is dropped in this one place.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "format/InputStream.h"

namespace fmtio {

// Steps of format control that the reads of one input may take beyond a few per item read:
// shared by all its records, so that a hostile format line cannot make a small file take long.
inline constexpr std::size_t kSpareFormatSteps = 2000000;

class LineSource {
 public:
  virtual ~LineSource() = default;
  // The next line without its line end; false at the end of the input.
  virtual bool next(std::string& line) = 0;

  std::size_t spareFormatSteps = kSpareFormatSteps;
};

// Lines of a stream that someone else owns, such as standard input.
class StreamLineSource : public LineSource {
 public:
  explicit StreamLineSource(std::istream& in) : in_(in) {}
  bool next(std::string& line) override;

 private:
  std::istream& in_;
};

// Lines of a file opened for reading only: a regular file. A line longer than kMaxInputLine,
// or a read that fails, ends the input; readFailure() then says why (naming the line, or with
// the system's reason), and onReadFailure, when set, is told first (a caller that stops there
// never sees an end).
class FileLineSource : public LineSource {
 public:
  explicit FileLineSource(const std::string& path);
  bool isOpen() const { return in_.is_open(); }
  bool next(std::string& line) override;
  // Why the file could not be opened, or why a read failed (the system's reason).
  const std::string& error() const { return in_.error(); }
  // Why the input ended before the file did: a line too long, or the system's reason why a read
  // failed; empty while neither has happened.
  std::string readFailure() const;
  std::function<void(const std::string& reason)> onReadFailure;
  // Back to the first line, for readers that take two passes.
  void rewind();
  // The number of the last line read (1 for the first) and its text, for messages.
  std::size_t lineNumber() const { return lineNumber_; }
  const std::string& lastLine() const { return lastLine_; }

 private:
  InputStream in_;
  std::size_t lineNumber_ = 0;
  std::string lastLine_;
  std::string tooLong_;  // the line too long that ended the input
};

// Lines held in memory (a text split at its line ends), for tests and parsed buffers.
class TextLineSource : public LineSource {
 public:
  explicit TextLineSource(std::string_view text);
  bool next(std::string& line) override;

 private:
  std::vector<std::string> lines_;
  std::size_t index_ = 0;
};

}  // namespace fmtio
