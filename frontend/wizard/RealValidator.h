#pragma once
// A numeric field's check: wholly one number, read as every typed number is, within its bounds.
#include <string>
#include <string_view>
#include <utility>

#include "services/MessageBoxes.h"

namespace gradwin::wizard {

class RealValidator {
 public:
  // `shown` is the text the page gave the field: the program's own, it reads as written whatever
  // the desktop.
  RealValidator(double min, double max, std::string shown = {}) : min_(min), max_(max), shown_(std::move(shown)) {}

  // A typed number whose point may group digits on the desktop ("1.500") is valid only as shown.
  bool isValid(std::string_view text) const;
  // "The value is not in range\r\n %g to %g" for a number; for a number written otherwise the
  // message every number field gives ("Please use a decimal point: ...", "\"1,000\" looks like
  // ..."), for a number that may be read two ways both readings ("\"1.500\" could be 1.5 ... or
  // 1500 ..."), and for any other text "Please enter a number.".
  std::string errorText(std::string_view text) const;
  // Tests the text and shows the error when it fails.
  bool check(std::string_view text, MessageBoxes* boxes) const;

  // The number the text holds (blanks around it and a minus sign U+2212 taken), 0 when it holds
  // none; for a text isValid passed.
  static double value(std::string_view text);

 private:
  double min_, max_;
  std::string shown_;
};

}  // namespace gradwin::wizard
