#include "wizard/IntegerValidator.h"

#include <optional>
#include <string>

#include "dialogs/FieldValidation.h"
#include "dialogs/PointGrouping.h"

namespace gradwin::wizard {

long IntegerValidator::value(std::string_view text) { return platform::wholeInteger(std::string(text)).value_or(0); }

bool IntegerValidator::isValid(std::string_view text) const {
  const std::optional<long> v = platform::wholeInteger(std::string(text));
  return v && *v >= min_ && *v <= max_;
}

std::string IntegerValidator::errorText(std::string_view text) const {
  const std::string typed(text);
  // "1.500" may be the whole number 1500 where the desktop's point groups digits.
  if (auto twoWays = platform::pointGroupingAdvice(typed)) return *twoWays;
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
