#include "wizard/RealValidator.h"

#include <charconv>
#include <optional>
#include <string>

#include "dialogs/FieldValidation.h"

namespace gradwin::wizard {

double RealValidator::value(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

bool RealValidator::isValid(std::string_view text) const {
  for (char c : text)
    if (!(c >= '0' && c <= '9') && c != '+' && c != '.' && c != '-') return false;
  // The whole text: "1.2.3" and "5-3" are no numbers, not 1.2 and 5.
  const std::optional<double> v = platform::wholeNumber(std::string(text));
  return v && !(*v < min_) && !(*v > max_);
}

namespace {

// "%g" in the C locale whatever the user's.
std::string general(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr;
  return std::string(text, end);
}

}  // namespace

std::string RealValidator::errorText(std::string_view text) const {
  if (const auto comma = platform::numberAdvice(std::string(text))) return *comma;
  return "The value is not in range\r\n " + general(min_) + " to " + general(max_);
}

bool RealValidator::check(std::string_view text, MessageBoxes* boxes) const {
  if (isValid(text)) return true;
  if (boxes) boxes->show(errorText(text), kBoxExclamation, 0);
  return false;
}

}  // namespace gradwin::wizard
