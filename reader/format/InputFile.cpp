/*
 * Reads outside files in two ways: in pieces or whole through a C file handle, and line by line
 * straight from a stream's buffer. The whole-file reader is built on the piecewise one, so the
 * path check, the open and the size limit come before any data. A short count from a read may mean
 * the end or a failure, which failed() tells apart afterwards. The line reader sets the stream's
 * state bits itself.
 */
#include "format/InputFile.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>

#include "format/InputStream.h"

namespace fmtio {
namespace {

// A buffer of many megabytes is better held in huge pages: filling it then takes a page fault
// per 2 MB rather than per 4 kB, which on some virtual machines is most of the time of a read.
void preferHugePages(void* data, std::size_t size) {
  constexpr std::uintptr_t kPage = 4096;
  if (size < (std::size_t(16) << 20)) return;
  // Rounds the start up and the end down to whole pages, so that memory beside the buffer is not
  // advised: a buffer at address 5000 begins at 8192.
  const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kPage - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace

std::optional<std::string> inputFileProblem(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error) return error.message();
  if (status.type() != std::filesystem::file_type::regular) return std::string("Not a regular file");
  return std::nullopt;
}

InputFileReader::~InputFileReader() {
  if (file_) std::fclose(file_);
}

bool InputFileReader::open(const std::string& path, std::string& error, std::size_t maxBytes) {
  if (auto problem = inputFileProblem(path)) {
    error = *problem;
    return false;
  }
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) {
    error = std::strerror(errno);
    return false;
  }
  // A file above the limit is refused by its size, before a byte is read or a buffer is made.
  struct stat status {};
  if (fstat(fileno(file_), &status) != 0 || status.st_size < 0) {
    error = "File access error";
    return false;
  }
  size_ = static_cast<std::uint64_t>(status.st_size);
  if (size_ > maxBytes) {
    error = "The file is too large";
    return false;
  }
  return true;
}

std::size_t InputFileReader::read(void* data, std::size_t count) {
  if (!file_) return 0;
  const std::size_t n = std::fread(data, 1, count, file_);
  // Only the first reason is kept, so a later failed read cannot replace it.
  if (n < count && std::ferror(file_) && error_.empty()) error_ = std::strerror(errno);
  return n;
}

std::string InputFileReader::failureAtEnd() {
  std::uint8_t next = 0;
  // Trying one more byte brings out a failure that has not shown yet; at a true end error_ stays
  // empty.
  if (error_.empty()) read(&next, 1);
  return error_;
}

bool InputFileReader::failed() const { return !file_ || std::ferror(file_) != 0; }

std::optional<std::vector<std::uint8_t>> readInputFile(const std::string& path, std::string& error,
                                                       std::size_t maxBytes, const ReadProgress& progress) {
  InputFileReader file;
  if (!file.open(path, error, maxBytes)) return std::nullopt;
  auto refuse = [&](const char* why) -> std::optional<std::vector<std::uint8_t>> {
    error = why;
    return std::nullopt;
  };
  std::vector<std::uint8_t> bytes;
  try {
    // Sized once from the file and filled in bounded pieces. A file that grows while it is read
    // is read on, piece by piece, and still held to the limit.
    constexpr std::size_t kPiece = std::size_t(1) << 22;
    bytes.reserve(static_cast<std::size_t>(file.size()));
    // Must stand between reserve and resize: reserve fixes the address, and resize already touches
    // the pages by writing zeros.
    preferHugePages(bytes.data(), bytes.capacity());
    bytes.resize(static_cast<std::size_t>(file.size()));
    std::size_t filled = 0;
    for (;;) {
      // The buffer is full, so one probing byte tells the end from a file that has grown. A file
      // of 10 MB takes pieces of 4, 4 and 2 MB and then ends here; an empty one comes here at
      // once.
      if (filled == bytes.size()) {
        std::uint8_t next = 0;
        if (file.read(&next, 1) == 0) break;
        if (filled >= maxBytes) return refuse("The file is too large");
        bytes.resize(std::min(maxBytes, filled + kPiece));
        bytes[filled++] = next;
        continue;
      }
      const std::size_t wanted = std::min(kPiece, bytes.size() - filled);
      const std::size_t n = file.read(bytes.data() + filled, wanted);
      filled += n;
      if (progress) progress(filled, std::max(filled, bytes.size()));
      if (n < wanted) break;
    }
    bytes.resize(filled);
  } catch (const std::bad_alloc&) {
    return refuse("Not enough memory to read the file");
  }
  // A failed read leaves the loop just as the end does; the part already read is then given up.
  if (file.failed()) {
    error = file.error();
    return std::nullopt;
  }
  return bytes;
}

std::string tooLongLineText(std::size_t number) {
  return "Line " + std::to_string(number) + " too long: a line may hold at most " + std::to_string(kMaxInputLine) +
         " characters";
}

LineRead readInputLine(std::istream& in, std::string& line, std::size_t maxLength) {
  line.clear();
  std::streambuf* buffer = in.rdbuf();
  if (!in.good() || !buffer) return LineRead::End;
  bool any = false;
  const auto failed = [&] {
    if (readFailure(in).empty()) return false;
    in.setstate(std::ios::badbit);
    return true;
  };
  for (;;) {
    const auto c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      if (failed()) return LineRead::Failed;
      // A last line without a line end is still returned; this bit makes the next call give End.
      in.setstate(std::ios::eofbit);
      break;
    }
    // Set for a line end too, so an empty line is a line and not the end.
    any = true;
    if (c == '\n') break;
    // Lets in one character past the limit, as it may be a CR that is dropped below: with a limit
    // of 3, "abc" CR LF passes, while "abcd" LF is refused after the loop.
    if (line.size() > maxLength) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
  if (!any) return LineRead::End;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > maxLength) return LineRead::TooLong;
  return LineRead::Line;
}

}  // namespace fmtio
