/*
 * Checks the text of a number field, words the refusal and reads the accepted value. isValid and
 * errorText parse with the same platform::wholeNumber and make the same exception for the page's
 * own text, shown_, so that the message fits the reason for the refusal.
 */
#include "wizard/RealValidator.h"

#include <charconv>
#include <optional>
#include <string>

#include "dialogs/FieldValidation.h"
#include "dialogs/PointGrouping.h"

namespace gradwin::wizard {

double RealValidator::value(std::string_view text) { return platform::wholeNumber(std::string(text)).value_or(0); }

bool RealValidator::isValid(std::string_view text) const {
  // The whole text: "1.2.3" and "5-3" are no numbers, not 1.2 and 5; "nan" is within no range.
  const std::string typed(text);
  const std::optional<double> v = platform::wholeNumber(typed);
  // Both bounds are allowed. The grouping doubt is waived for a character by character match with
  // shown_: the same number written otherwise is judged as typed.
  return v && *v >= min_ && *v <= max_ && (typed == shown_ || !platform::pointGroupingDoubt(typed));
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
  const std::string typed(text);
  if (!platform::wholeNumber(typed)) return platform::numberAdvice(typed).value_or("Please enter a number.");
  if (typed != shown_)
    if (auto twoWays = platform::pointGroupingAdvice(typed)) return *twoWays;
  return "The value is not in range\r\n " + general(min_) + " to " + general(max_);
}

bool RealValidator::check(std::string_view text, MessageBoxes* boxes) const {
  if (isValid(text)) return true;
  // Null boxes only drop the message; the text is refused all the same.
  if (boxes) boxes->show(errorText(text), kBoxExclamation, 0);
  return false;
}

}  // namespace gradwin::wizard
