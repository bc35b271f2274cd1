#pragma once
// Reads a text line by line (LF or CR LF); a line is cut at 1023 characters and the rest
// of it skipped, as the print-file reader has always done.
#include <optional>
#include <string>
#include <string_view>

namespace gradwin::run {

class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text) {}
  // None at the end of the text.
  std::optional<std::string> next();
  // The next line that begins with the prefix; none at the end of the text.
  std::optional<std::string> find(std::string_view prefix);

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

inline bool startsWith(std::string_view line, std::string_view prefix) { return line.substr(0, prefix.size()) == prefix; }

}  // namespace gradwin::run
