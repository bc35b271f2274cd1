#include "InputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>

namespace fmtio {

std::optional<std::string> inputFileProblem(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error) return error.message();
  if (status.type() != std::filesystem::file_type::regular) return std::string("Not a regular file");
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> readInputFile(const std::string& path, std::string& error,
                                                       std::size_t maxBytes) {
  if (auto problem = inputFileProblem(path)) {
    error = *problem;
    return std::nullopt;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  try {
    std::uint8_t buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
      if (n > maxBytes - bytes.size()) {
        error = "The file is too large";
        std::fclose(file);
        return std::nullopt;
      }
      bytes.insert(bytes.end(), buffer, buffer + n);
    }
  } catch (const std::bad_alloc&) {
    error = "Not enough memory to read the file";
    std::fclose(file);
    return std::nullopt;
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) {
    error = "File access error";
    return std::nullopt;
  }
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
