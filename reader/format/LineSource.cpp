#include "format/LineSource.h"

#include <string>

#include "format/InputFile.h"

namespace fmtio {
namespace {

void dropCarriageReturn(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

}  // namespace

bool StreamLineSource::next(std::string& line) {
  if (!std::getline(in_, line)) return false;
  dropCarriageReturn(line);
  return true;
}

FileLineSource::FileLineSource(const std::string& path) {
  // Opening a FIFO would block and a device may never end: only regular files are read.
  in_.open(path);
}

bool FileLineSource::next(std::string& line) {
  if (!tooLong_.empty()) return false;
  const LineRead read = readInputLine(in_, line);
  if (read == LineRead::TooLong) {
    // The rest of the file cannot be read line by line: it is no end of the file.
    tooLong_ = tooLongLineText(lineNumber_ + 1);
    line.clear();
    if (onReadFailure) onReadFailure(tooLong_);
    return false;
  }
  if (read == LineRead::Failed && onReadFailure) onReadFailure(in_.error());
  if (read != LineRead::Line) return false;
  ++lineNumber_;
  lastLine_ = line;
  return true;
}

std::string FileLineSource::readFailure() const {
  if (!tooLong_.empty()) return tooLong_;
  return in_.failed() ? in_.error() : std::string();
}

void FileLineSource::rewind() {
  tooLong_.clear();
  in_.clear();
  in_.seekg(0);
  lineNumber_ = 0;
  lastLine_.clear();
}

TextLineSource::TextLineSource(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines_.emplace_back(text.substr(start, end - start));
    dropCarriageReturn(lines_.back());
    start = end + 1;
  }
}

bool TextLineSource::next(std::string& line) {
  if (index_ >= lines_.size()) return false;
  line = lines_[index_++];
  return true;
}

}  // namespace fmtio
