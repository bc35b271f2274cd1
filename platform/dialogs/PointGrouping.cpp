/*
 * Finds numbers such as "1.234" that a desktop grouping digits with a point could read in two
 * ways, and words both readings for the user. A single text is judged by pointGroupingDoubt. For a
 * table, note() takes the cells one by one and keeps a column's first doubt until some cell there
 * shows that its points are decimal; doubt() then reports the topmost one left.
 */
#include "dialogs/PointGrouping.h"

#include <utility>

#include "dialogs/FieldValidation.h"

namespace platform {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number whose point may group its digits, in its parts.
struct Grouping {
  // A leading "+" is dropped, so neither reading repeats it.
  std::string sign;  // "-" or empty
  std::string whole;
  std::string fraction;  // its three digits
};

// Checked by hand, not by a pattern: a pasted table may have millions of cells.
std::optional<Grouping> mayGroup(const std::string& number) {
  std::size_t at = !number.empty() && (number[0] == '+' || number[0] == '-') ? 1 : 0;
  const std::size_t point = number.find('.', at);
  // One to three digits without a leading zero, then a point and exactly three more: "12.345" may
  // group, while "0.123", "1234.567" and "1.23" may not.
  if (point == std::string::npos || point == at || point - at > 3 || number[at] == '0' || number.size() != point + 4)
    return std::nullopt;
  for (std::size_t k = at; k < number.size(); ++k)
    if (k != point && !isDigit(number[k])) return std::nullopt;
  return Grouping{number[0] == '-' ? "-" : "", number.substr(at, point - at), number.substr(point + 1)};
}

}  // namespace

std::optional<std::string> pointGroupingDoubt(const std::string& text, const NumberMarks& desktop) {
  if (!desktop.groupsWithPoint()) return std::nullopt;
  const std::string number = wholeNumberText(text);
  const auto match = mayGroup(number);
  if (!match) return std::nullopt;
  const std::string& sign = match->sign;
  const std::string& whole = match->whole;
  std::string fraction = match->fraction;
  // The decimal reading as the user would write it; with a zero added where it keeps all three
  // digits, as "1.2340" is no grouping.
  const bool trimmed = fraction.back() == '0';
  // For "000" the search finds nothing, and npos + 1 wraps to 0, which erases the whole fraction:
  // "1.000" reads as "1".
  fraction.erase(fraction.find_last_not_of('0') + 1);
  const std::string decimal = sign + whole + (fraction.empty() ? "" : "." + fraction);
  const std::string grouped = sign + whole + match->fraction;
  // "1.250" is answered with "1.25" or "1250". "1.234" has no zero to drop, so the advice is
  // "1.2340" or "1234".
  return "could be " + decimal + " (a decimal point) or " + grouped +
         " (a point grouping digits, as this desktop writes numbers): write " + (trimmed ? decimal : decimal + "0") +
         " or " + grouped;
}

std::optional<std::string> pointGroupingAdvice(const std::string& text, const NumberMarks& desktop) {
  const auto readings = pointGroupingDoubt(text, desktop);
  if (!readings) return std::nullopt;
  return "\"" + wholeNumberText(text) + "\" " + *readings + ".";
}

bool tellsDecimalPoint(const std::string& text) {
  if (!wholeNumber(text)) return false;
  const std::string number = wholeNumberText(text);
  // A point that cannot be grouping, as in "1.5", must be a decimal one.
  if (number.find('.') != std::string::npos) return !mayGroup(number);
  const std::size_t digits = !number.empty() && (number[0] == '+' || number[0] == '-') ? 1 : 0;
  // Four or more digits without a point, as in "1234", show that the writer does not group; "999"
  // and "0123" show nothing.
  return number.size() >= digits + 4 && number[digits] != '0' &&
         number.find_first_not_of("0123456789", digits) == std::string::npos;
}

void PointGroupingColumns::note(std::size_t column, std::size_t row, const std::string& text) {
  if (!desktop_.groupsWithPoint()) return;
  Column& judged = columns_[column];
  // Once told, a column stays told, so the order of its cells does not matter: "1.5" clears an
  // earlier doubt about "1.234" and prevents later ones.
  if (judged.told) return;
  if (tellsDecimalPoint(text)) {
    judged.told = true;
    judged.first.reset();
  } else if (!judged.first) {
    if (auto readings = pointGroupingDoubt(text, desktop_)) judged.first = Doubt{row, column, text, std::move(*readings)};
  }
}

// Columns are compared by the row of their doubt; on a tie, the column visited first stays.
std::optional<PointGroupingColumns::Doubt> PointGroupingColumns::doubt() const {
  std::optional<Doubt> first;
  for (const auto& [number, column] : columns_)
    if (column.first && (!first || column.first->row < first->row)) first = column.first;
  return first;
}

}  // namespace platform
