#include "RealValidator.h"

#include <charconv>
#include <cstdio>

namespace gradwin::wizard {

float RealValidator::value(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return static_cast<float>(v);
}

bool RealValidator::isValid(std::string_view text) const {
  for (char c : text)
    if (!(c >= '0' && c <= '9') && c != '+' && c != '.' && c != '-') return false;
  const float v = value(text);
  return !(v < min_) && !(v > max_);
}

std::string RealValidator::errorText() const {
  char text[96];
  std::snprintf(text, sizeof text, "The value is not in range\r\n %g to %g", static_cast<double>(min_),
                static_cast<double>(max_));
  return text;
}

bool RealValidator::check(std::string_view text, MessageBoxes* boxes) const {
  if (isValid(text)) return true;
  if (boxes) boxes->show(errorText(), kBoxExclamation, 0);
  return false;
}

}  // namespace gradwin::wizard
