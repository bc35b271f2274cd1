#pragma once
// A numeric field's check: wholly one number, read as every typed number is, within its bounds.
#include <string>
#include <string_view>

#include "services/MessageBoxes.h"

namespace gradwin::wizard {

class RealValidator {
 public:
  RealValidator(double min, double max) : min_(min), max_(max) {}

  bool isValid(std::string_view text) const;
  // "The value is not in range\r\n %g to %g" for a number; for a number written otherwise the
  // message every number field gives ("Please use a decimal point: ...", "\"1,000\" looks like
  // ..."), and for any other text "Please enter a number.".
  std::string errorText(std::string_view text) const;
  // Tests the text and shows the error when it fails.
  bool check(std::string_view text, MessageBoxes* boxes) const;

  // The number the text holds (blanks around it and a minus sign U+2212 taken), 0 when it holds
  // none; for a text isValid passed.
  static double value(std::string_view text);

 private:
  double min_, max_;
};

}  // namespace gradwin::wizard
