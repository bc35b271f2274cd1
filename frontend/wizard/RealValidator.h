#pragma once
// A numeric field's check: only "0-9+.-", wholly one number, and a value within its bounds.
#include <string>
#include <string_view>

#include "services/MessageBoxes.h"

namespace gradwin::wizard {

class RealValidator {
 public:
  RealValidator(double min, double max) : min_(min), max_(max) {}

  bool isValid(std::string_view text) const;
  // For a decimal comma the message every number field gives ("Please use a decimal point:
  // ..."); otherwise "The value is not in range\r\n %g to %g".
  std::string errorText(std::string_view text) const;
  // Tests the text and shows the error when it fails.
  bool check(std::string_view text, MessageBoxes* boxes) const;

  // The text as a number in the C locale (0 when it holds none); for a text isValid passed.
  static double value(std::string_view text);

 private:
  double min_, max_;
};

}  // namespace gradwin::wizard
