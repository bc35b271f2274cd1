/*
 * Builds the text of a CON file by appending to one string; each operator returns the object so
 * that writes can be chained.
 */
#include "project/ConLines.h"

#include <charconv>

namespace gradwin {

namespace {
constexpr std::size_t kPathColumns = 260;
}

ConLines& ConLines::operator<<(std::string_view text) {
  text_ += text;
  return *this;
}

ConLines& ConLines::operator<<(int value) {
  text_ += std::to_string(value);
  return *this;
}

std::string ConLines::shortest(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string ConLines::path(std::string_view value) {
  std::string padded(value);
  // Pads but never cuts: a path of 300 characters stays whole and runs past the column.
  if (padded.size() < kPathColumns) padded.resize(kPathColumns, ' ');
  return padded;
}

}  // namespace gradwin
