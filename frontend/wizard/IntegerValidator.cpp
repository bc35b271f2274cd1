#include "wizard/IntegerValidator.h"

#include <charconv>

#include "dialogs/FieldValidation.h"

namespace gradwin::wizard {

long IntegerValidator::value(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  long v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

bool IntegerValidator::isValid(std::string_view text) const {
  if (text.empty()) return false;
  for (char c : text)
    if (!(c >= '0' && c <= '9') && c != '+' && c != '-') return false;
  // A number too long for a long is out of every range.
  std::string_view digits = text[0] == '+' ? text.substr(1) : text;
  long v = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (error != std::errc() || end != digits.data() + digits.size()) return false;
  return v >= min_ && v <= max_;
}

std::string IntegerValidator::errorText(std::string_view text) const {
  const std::string typed(text);
  if (const auto fraction = platform::notAWholeNumber(typed)) return *fraction;
  if (const auto comma = platform::numberAdvice(typed)) return *comma;
  // Digits and signs alone are a number out of range; anything else is no number at all.
  if (typed.find_first_not_of("+-0123456789") != std::string::npos) return "Value must be a whole number.";
  return "Value is not in the range " + std::to_string(min_) + " to " + std::to_string(max_) + ".";
}

bool IntegerValidator::check(std::string_view text, MessageBoxes* boxes) const {
  if (isValid(text)) return true;
  if (boxes) boxes->show(errorText(text), kBoxExclamation, 0);
  return false;
}

}  // namespace gradwin::wizard
