#include "InputFile.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <new>

namespace fmtio {
namespace {

// A buffer of many megabytes is better held in huge pages: filling it then takes a page fault
// per 2 MB rather than per 4 kB, which on some virtual machines is most of the time of a read.
void preferHugePages(void* data, std::size_t size) {
  constexpr std::uintptr_t kPage = 4096;
  if (size < (std::size_t(16) << 20)) return;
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

std::optional<std::vector<std::uint8_t>> readInputFile(const std::string& path, std::string& error,
                                                       std::size_t maxBytes, const ReadProgress& progress) {
  if (auto problem = inputFileProblem(path)) {
    error = *problem;
    return std::nullopt;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  auto refuse = [&](const char* why) -> std::optional<std::vector<std::uint8_t>> {
    error = why;
    std::fclose(file);
    return std::nullopt;
  };
  // A file above the limit is refused by its size, before a byte is read or a buffer is made.
  struct stat status {};
  if (fstat(fileno(file), &status) != 0 || status.st_size < 0) return refuse("File access error");
  if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return refuse("The file is too large");
  std::vector<std::uint8_t> bytes;
  try {
    // Sized once from the file and filled in bounded pieces. A file that grows while it is read
    // is read on, piece by piece, and still held to the limit.
    constexpr std::size_t kPiece = std::size_t(1) << 22;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    preferHugePages(bytes.data(), bytes.capacity());
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    for (;;) {
      if (filled == bytes.size()) {
        const int next = std::fgetc(file);
        if (next == EOF) break;
        if (filled >= maxBytes) return refuse("The file is too large");
        bytes.resize(std::min(maxBytes, filled + kPiece));
        bytes[filled++] = static_cast<std::uint8_t>(next);
        continue;
      }
      const std::size_t wanted = std::min(kPiece, bytes.size() - filled);
      const std::size_t n = std::fread(bytes.data() + filled, 1, wanted, file);
      filled += n;
      if (progress) progress(filled, std::max(filled, bytes.size()));
      if (n < wanted) break;
    }
    bytes.resize(filled);
  } catch (const std::bad_alloc&) {
    return refuse("Not enough memory to read the file");
  }
  if (std::ferror(file) != 0) return refuse("File access error");
  std::fclose(file);
  return bytes;
}

LineRead readInputLine(std::istream& in, std::string& line, std::size_t maxLength) {
  line.clear();
  std::streambuf* buffer = in.rdbuf();
  if (!in.good() || !buffer) return LineRead::End;
  bool any = false;
  for (;;) {
    const auto c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      break;
    }
    any = true;
    if (c == '\n') break;
    if (line.size() > maxLength) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
  if (!any) return LineRead::End;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > maxLength) return LineRead::TooLong;
  return LineRead::Line;
}

}  // namespace fmtio
