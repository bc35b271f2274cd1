#include "AnswerText.h"

#include <charconv>

namespace gradwin {
namespace {

std::string_view afterBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

}  // namespace

std::string answerText(std::string_view line) {
  std::string_view answer = afterBlanks(line);
  answer = answer.substr(0, answer.find('='));
  const auto last = answer.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? std::string_view() : answer.substr(0, last + 1));
}

int leadingInt(std::string_view text) {
  text = afterBlanks(text);
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() ? value : 0;
}

double leadingReal(std::string_view text) {
  text = afterBlanks(text);
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() ? value : 0.0;
}

std::string_view secondField(std::string_view line) {
  std::string_view text = afterBlanks(line);
  const auto end = text.find_first_of(" =");
  if (end == std::string_view::npos || text[end] == '=') return {};
  text = afterBlanks(text.substr(end));
  return text.empty() || text[0] == '=' ? std::string_view() : text;
}

bool isAllBlanks(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace gradwin
