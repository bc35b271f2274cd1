#include "dialogs/FieldValidation.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <regex>

namespace platform {
namespace {

// Blanks around a pasted number: spaces, and the no-break spaces a spreadsheet writes after a
// number or between its digit groups.
const char* const kBlanks[] = {" ", "\xC2\xA0", "\xE2\x80\xAF"};
// The minus sign U+2212, as text copied from a typeset table writes a negative number.
const std::string kMinusSign = "\xE2\x88\x92";

std::string withoutBlanksAround(std::string text) {
  for (bool cut = true; cut;) {
    cut = false;
    for (const std::string blank : kBlanks) {
      if (text.size() >= blank.size() && text.compare(0, blank.size(), blank) == 0) {
        text.erase(0, blank.size());
        cut = true;
      }
      if (text.size() >= blank.size() && text.compare(text.size() - blank.size(), blank.size(), blank) == 0) {
        text.erase(text.size() - blank.size());
        cut = true;
      }
    }
  }
  return text;
}

// The text between the blanks around it, a leading minus sign as '-'.
std::string signedText(const std::string& text) {
  std::string number = withoutBlanksAround(text);
  if (number.compare(0, kMinusSign.size(), kMinusSign) == 0) number.replace(0, kMinusSign.size(), "-");
  return number;
}

// The text between the blanks around it, a leading '+' allowed and a leading minus sign read as
// '-', read whole; nothing otherwise.
template <typename Number>
std::optional<Number> wholeText(const std::string& text) {
  const std::string number = signedText(text);
  if (number.empty()) return std::nullopt;
  const char* first = number.data();
  const char* last = number.data() + number.size();
  if (*first == '+') ++first;
  Number parsed{};
  const auto [stop, error] = std::from_chars(first, last, parsed);
  if (error != std::errc() || stop != last) return std::nullopt;
  return parsed;
}

// Digits in groups of three behind one separator (a comma, point, blank, apostrophe or no-break
// space), perhaps with a fraction behind the other mark: "1,000", "1,234.5", "1.234,5", "1 234,5".
// The fraction's mark ('.' or ','), or '\0' without a fraction; nothing for any other text.
std::optional<char> groupedNumber(const std::string& text) {
  static const std::regex grouped(
      "[+-]?[1-9][0-9]{0,2}(,|\\.| |'|\xC2\xA0|\xE2\x80\xAF)[0-9]{3}(?:\\1[0-9]{3})*(?:([.,])[0-9]+)?");
  std::smatch match;
  if (!std::regex_match(text, match, grouped) || match[1] == match[2]) return std::nullopt;
  return match[2].matched ? match[2].str()[0] : '\0';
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
// comma-decimal locale), the advice to type a point, to follow "please"; nothing otherwise, and
// nothing for a comma that may group thousands ("1,000"), which is no decimal comma to mend.
std::optional<std::string> decimalCommaAdvice(const std::string& text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) return std::nullopt;
  std::string pointed = text;
  pointed[comma] = '.';
  if (!wholeText<double>(pointed)) return std::nullopt;
  const std::string typed = withoutBlanksAround(text);
  if (groupedNumber(typed)) return std::nullopt;
  return "use a decimal point: " + withoutBlanksAround(pointed) + ", not " + typed + ".";
}

// Under a desktop whose decimal mark is a comma, a number with one comma before three digits
// ("1,500") may be a decimal (1.5) as much as a grouped number (1500): both readings and what to
// write; nothing otherwise.
std::optional<std::string> commaReadings(const std::string& typed, const NumberMarks& desktop) {
  if (!desktop.decimalComma()) return std::nullopt;
  const std::size_t comma = typed.find(',');
  if (comma == std::string::npos || typed.size() != comma + 4 || groupedNumber(typed) != '\0') return std::nullopt;
  std::string fraction = typed.substr(comma + 1);
  fraction.erase(fraction.find_last_not_of('0') + 1);
  const std::string whole = typed.substr(0, comma);
  const std::string decimal = whole + (fraction.empty() ? "" : "." + fraction);
  const std::string grouped = whole + typed.substr(comma + 1);
  return "could be " + decimal + " (a decimal comma, as this desktop writes numbers) or " + grouped +
         " (a comma grouping digits): write " + decimal + " or " + grouped;
}

// What a text that is no number but a number written otherwise looks like, and what to do.
std::optional<std::string> lookalikeOf(const std::string& text, const NumberMarks& desktop = desktopNumberMarks()) {
  const std::string typed = signedText(text);
  if (auto readings = commaReadings(typed, desktop)) return readings;
  if (const auto fraction = groupedNumber(typed))
    return std::string(*fraction == ','
                           ? "looks like a number with a thousands separator and a decimal comma: remove the "
                             "separator and use a decimal point"
                           : "looks like a number with a thousands separator: remove the separator");
  if (auto advice = decimalCommaAdvice(typed)) {
    advice->pop_back();  // its full stop: the clause ends where its caller says
    return "looks like a number with a decimal comma: " + *advice;
  }
  if (!typed.empty() && typed.back() == '%') {
    const std::string number = withoutBlanksAround(typed.substr(0, typed.size() - 1));
    if (wholeText<double>(number) || groupedNumber(number) || decimalCommaAdvice(number))
      return std::string("looks like a percentage: give the number without the percent sign");
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> wholeNumber(const std::string& text) { return wholeText<double>(text); }

std::optional<long> wholeInteger(const std::string& text) { return wholeText<long>(text); }

std::string wholeNumberText(const std::string& text) { return signedText(text); }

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
  if (!parsed) return numberAdvice(text).value_or("Please enter a number.");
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
  if (!parsed && !field.whole) {
    if (auto advice = decimalCommaAdvice(text)) return field.name + ": please " + *advice;
    if (auto looks = lookalikeOf(text)) return field.name + ": \"" + withoutBlanksAround(text) + "\" " + *looks + ".";
  }
  return field.name + ": please enter " + (field.whole ? "a whole number" : "a number") + " between " +
         limitText(field.low) + " and " + limitText(field.high) + ".";
}

std::optional<std::string> notAWholeNumber(const std::string& text) {
  // Digits alone are a whole number however many there are, also between no-break spaces or
  // behind a minus sign U+2212: the range check answers for those.
  if (!wholeText<double>(text) || signedText(text).find_first_not_of("+-0123456789") == std::string::npos)
    return std::nullopt;
  return std::string("Value must be a whole number.");
}

std::optional<std::string> numberLookalike(const std::string& text, const NumberMarks& desktop) {
  if (wholeText<double>(text)) return std::nullopt;
  return lookalikeOf(text, desktop);
}

std::optional<std::string> numberAdvice(const std::string& text) {
  if (wholeText<double>(text)) return std::nullopt;
  if (auto advice = decimalCommaAdvice(text)) return "Please " + *advice;
  if (auto looks = lookalikeOf(text)) return "\"" + withoutBlanksAround(text) + "\" " + *looks + ".";
  return std::nullopt;
}

std::optional<std::string> textField(const std::string& text, int maxLength) {
  if (text.size() <= static_cast<std::size_t>(maxLength)) return std::nullopt;
  return "Please enter no more than " + std::to_string(maxLength) + " characters.";
}

}  // namespace platform
