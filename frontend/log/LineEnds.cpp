/*
 * Converts log text between "\r\n" and "\n" line ends; withCrLf strips first, because the
 * conversion leaves a text alone when its first line feed already has a carriage return.
 */
#include "log/LineEnds.h"

namespace gradwin {

std::string withCrLfByFirstLineFeed(std::string text) {
  const auto first = text.find('\n');
  if (first == std::string::npos) return text;
  if (first != 0 && text[first - 1] == '\r') return text;
  std::string converted;
  converted.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') converted += '\r';
    converted += c;
  }
  return converted;
}

std::string withoutCarriageReturns(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A carriage return without a line feed after it stays, also at the end.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    result += text[i];
  }
  return result;
}

std::string withCrLf(std::string_view text) { return withCrLfByFirstLineFeed(withoutCarriageReturns(text)); }

}  // namespace gradwin
