#include "project/AnswerText.h"

namespace gradwin {

std::string answerText(std::string_view line) {
  const auto first = line.find_first_not_of(' ');
  std::string_view answer = first == std::string_view::npos ? std::string_view() : line.substr(first);
  answer = answer.substr(0, answer.find('='));
  const auto last = answer.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? std::string_view() : answer.substr(0, last + 1));
}

bool isAllBlanks(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace gradwin
