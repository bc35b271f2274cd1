#include "dialogs/FieldValidation.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

// The text between the blanks around it, a leading '+' allowed, read whole; nothing otherwise.
template <typename Number>
std::optional<Number> wholeText(const std::string& text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return std::nullopt;
  const char* first = text.data() + start;
  const char* last = text.data() + text.find_last_not_of(' ') + 1;
  if (*first == '+') ++first;
  Number parsed{};
  const auto [stop, error] = std::from_chars(first, last, parsed);
  if (error != std::errc() || stop != last) return std::nullopt;
  return parsed;
}

// A limit as the user would type it: fixed notation without trailing zeros, or for a huge one
// the exponent form.
std::string limitText(double limit) {
  char text[64];
  std::snprintf(text, sizeof text, std::fabs(limit) < 1e15 ? "%.6f" : "%g", limit);
  if (std::fabs(limit) >= 1e15) return text;
  std::string trimmed = text;
  trimmed.erase(trimmed.find_last_not_of('0') + 1);
  if (trimmed.back() == '.') trimmed.pop_back();
  return trimmed == "-0" ? "0" : trimmed;
}

// For a text that reads as a number once its one comma is a point ("4,5" typed under a
// comma-decimal locale), the advice to type a point, to follow "please"; nothing otherwise.
std::optional<std::string> decimalCommaAdvice(const std::string& text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) return std::nullopt;
  std::string pointed = text;
  pointed[comma] = '.';
  if (!wholeText<double>(pointed)) return std::nullopt;
  const std::size_t start = text.find_first_not_of(' ');
  const std::string typed = text.substr(start, text.find_last_not_of(' ') + 1 - start);
  pointed = pointed.substr(start, typed.size());
  return "use a decimal point: " + pointed + ", not " + typed + ".";
}

}  // namespace

std::optional<double> wholeNumber(const std::string& text) { return wholeText<double>(text); }

std::optional<std::string> integerField(const std::string& text, int low, int high, int& value) {
  const auto parsed = wholeText<int>(text);
  if (!parsed) return std::string("Please enter an integer.");
  if (*parsed < low || *parsed > high)
    return "Please enter an integer between " + std::to_string(low) + " and " + std::to_string(high) + ".";
  value = *parsed;
  return std::nullopt;
}

std::optional<std::string> realField(const std::string& text, double low, double high, const std::string& lowText,
                                     const std::string& highText, double& value) {
  const auto parsed = wholeText<double>(text);
  if (!parsed) return decimalCommaMessage(text).value_or("Please enter a number.");
  if (!(*parsed >= low && *parsed <= high)) return "Please enter a number between " + lowText + " and " + highText + ".";
  value = *parsed;
  return std::nullopt;
}

std::optional<std::string> numberField(const NumberField& field, const std::string& text, double& value) {
  const auto parsed = wholeText<double>(text);
  if (parsed && *parsed >= field.low - field.slack && *parsed <= field.high + field.slack &&
      (!field.whole || std::floor(*parsed) == *parsed)) {
    value = *parsed;
    return std::nullopt;
  }
  // In a whole-number field a comma more likely groups thousands than marks a fraction.
  if (!parsed && !field.whole)
    if (auto advice = decimalCommaAdvice(text)) return field.name + ": please " + *advice;
  return field.name + ": please enter " + (field.whole ? "a whole number" : "a number") + " between " +
         limitText(field.low) + " and " + limitText(field.high) + ".";
}

std::optional<std::string> notAWholeNumber(const std::string& text) {
  // Digits alone are a whole number however many there are: the range check answers for those.
  if (!wholeText<double>(text) || text.find_first_not_of(" +-0123456789") == std::string::npos) return std::nullopt;
  return std::string("Value must be a whole number.");
}

std::optional<std::string> decimalCommaMessage(const std::string& text) {
  if (auto advice = decimalCommaAdvice(text)) return "Please " + *advice;
  return std::nullopt;
}

std::optional<std::string> textField(const std::string& text, int maxLength) {
  if (text.size() <= static_cast<std::size_t>(maxLength)) return std::nullopt;
  return "Please enter no more than " + std::to_string(maxLength) + " characters.";
}

}  // namespace platform
