#include "wizard/IntegerValidator.h"

#include <charconv>
#include <optional>
#include <string>

#include "dialogs/FieldValidation.h"

namespace gradwin::wizard {
namespace {

// The whole number the text holds, read as every typed number is (blanks around it, a leading
// '+' or minus sign U+2212); nothing for anything but a sign and digits, or too many digits.
std::optional<long> wholeValue(std::string_view text) {
  const std::string number = platform::wholeNumberText(std::string(text));
  std::string_view digits = number;
  if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
  long v = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return v;
}

}  // namespace

long IntegerValidator::value(std::string_view text) { return wholeValue(text).value_or(0); }

bool IntegerValidator::isValid(std::string_view text) const {
  const std::optional<long> v = wholeValue(text);
  return v && *v >= min_ && *v <= max_;
}

std::string IntegerValidator::errorText(std::string_view text) const {
  const std::string typed(text);
  if (const auto fraction = platform::notAWholeNumber(typed)) return *fraction;
  if (const auto comma = platform::numberAdvice(typed)) return *comma;
  // Only a number read is out of range (digits too many for a long among them); any other text
  // is no number at all.
  if (!platform::wholeNumber(typed)) return "Value must be a whole number.";
  return "Value is not in the range " + std::to_string(min_) + " to " + std::to_string(max_) + ".";
}

bool IntegerValidator::check(std::string_view text, MessageBoxes* boxes) const {
  if (isValid(text)) return true;
  if (boxes) boxes->show(errorText(text), kBoxExclamation, 0);
  return false;
}

}  // namespace gradwin::wizard
