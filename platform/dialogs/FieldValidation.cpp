#include "FieldValidation.h"

#include <charconv>

namespace platform {

std::optional<std::string> integerField(const std::string& text, int low, int high, int& value) {
  const std::size_t start = text.find_first_not_of(' ');
  bool number = start != std::string::npos;
  int parsed = 0;
  if (number) {
    const char* first = text.data() + start;
    const char* last = text.data() + text.find_last_not_of(' ') + 1;
    if (*first == '+') ++first;
    const auto [stop, error] = std::from_chars(first, last, parsed);
    number = error == std::errc() && stop == last;
  }
  if (!number) return std::string("Please enter an integer.");
  if (parsed < low || parsed > high)
    return "Please enter an integer between " + std::to_string(low) + " and " + std::to_string(high) + ".";
  value = parsed;
  return std::nullopt;
}

std::optional<std::string> realField(const std::string& text, double low, double high, const std::string& lowText,
                                     const std::string& highText, double& value) {
  const std::size_t start = text.find_first_not_of(' ');
  bool number = start != std::string::npos;
  double parsed = 0;
  if (number) {
    const char* first = text.data() + start;
    const char* last = text.data() + text.find_last_not_of(' ') + 1;
    if (*first == '+') ++first;
    const auto [stop, error] = std::from_chars(first, last, parsed);
    number = error == std::errc() && stop == last;
  }
  if (!number) return std::string("Please enter a number.");
  if (!(parsed >= low && parsed <= high)) return "Please enter a number between " + lowText + " and " + highText + ".";
  value = parsed;
  return std::nullopt;
}

std::optional<std::string> textField(const std::string& text, int maxLength) {
  if (text.size() <= static_cast<std::size_t>(maxLength)) return std::nullopt;
  return "Please enter no more than " + std::to_string(maxLength) + " characters.";
}

}  // namespace platform
