/*
 * Turns an answer line into one or two range-checked numbers. The line is cut to the columns that
 * count and split into tokens; each token is converted, compared with its range and only then
 * stored, so a refused token leaves its value as it was. The outcome goes back with the refused
 * token and its place, and the caller decides whether to stop or ask again.
 */
#include "dialogue/AnswerNumbers.h"

#include <climits>
#include <type_traits>

#include "format/FieldParse.h"
#include "dialogs/FieldValidation.h"

namespace engine {
namespace {

bool isDelimiter(char c) { return c == ' ' || c == ','; }

struct Tokens {
  std::string_view first, second;
};

Tokens tokensOf(std::string_view line, int count) {
  Tokens t;
  std::size_t i = line.find_first_not_of(' ');
  if (i == std::string_view::npos) return t;
  auto tokenEnd = [&](std::size_t start) {
    std::size_t end = start;
    while (end < line.size() && !isDelimiter(line[end])) ++end;
    return end;
  };
  if (line[i] != ',') {
    const std::size_t end = tokenEnd(i);
    t.first = line.substr(i, end - i);
    i = end;
  }
  if (count == 1) return t;
  // Stepping over one delimiter and then over any further ones means that "5, ,7" gives 5 and 7,
  // while ",7" leaves the first token empty and gives 7 as the second.
  if (i < line.size()) ++i;  // the first token's delimiter (or the leading comma)
  while (i < line.size() && isDelimiter(line[i])) ++i;
  if (i < line.size()) t.second = line.substr(i, tokenEnd(i) - i);
  return t;
}

bool convert(std::string_view token, int& value) {
  long long v = 0;
  // Parsed in the wider type so that a number too large for int is refused here, as NotANumber,
  // instead of wrapping round in the cast.
  if (!fmtio::parseIntegerField(token, v) || v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

bool convert(std::string_view token, double& value) { return fmtio::parseRealField(token, 0, value); }

// The answer from its first non-blank to the next blank, when it is a number written with a
// decimal comma; empty otherwise.
std::string_view decimalCommaWord(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  // Without a later blank, find() gives npos and substr() clips the length to the end of the line.
  const std::string_view word = line.substr(start, line.find(' ', start) - start);
  if (word.find(',') == std::string_view::npos || !platform::numberAdvice(std::string(word))) return {};
  return word;
}

}  // namespace

std::string decimalCommaRefusal(std::string_view token) {
  return platform::numberAdvice(std::string(token)).value_or(std::string());
}

template <typename T>
AnswerRead readAnswer(std::string_view line, int count, T lo1, T& value1, T hi1, T lo2, T& value2, T hi2) {
  // The tokens are views into the caller's line, which must outlive the AnswerRead returned.
  const std::string_view columns = line.substr(0, kAnswerColumns);
  if constexpr (std::is_floating_point_v<T>)
    if (count == 1)
      if (const std::string_view word = decimalCommaWord(columns); !word.empty())
        return AnswerRead{AnswerOutcome::DecimalComma, 1, word};
  const Tokens tokens = tokensOf(columns, count);
  auto take = [](std::string_view token, int which, T lo, T& value, T hi) {
    if (token.empty()) return AnswerRead{};
    T v{};
    if (!convert(token, v)) return AnswerRead{AnswerOutcome::NotANumber, which, token};
    if (v < lo || v > hi) return AnswerRead{AnswerOutcome::OutOfRange, which, token};
    value = v;
    return AnswerRead{};
  };
  const AnswerRead first = take(tokens.first, 1, lo1, value1, hi1);
  if (first.outcome != AnswerOutcome::Taken || count == 1) return first;
  return take(tokens.second, 2, lo2, value2, hi2);
}

// The template body is visible in this file alone, so another T needs its own instantiation here
// to link.
template AnswerRead readAnswer<int>(std::string_view, int, int, int&, int, int, int&, int);
template AnswerRead readAnswer<double>(std::string_view, int, double, double&, double, double, double&, double);

bool isConFirstLine(std::string_view line) {
  int value = -1;  // a blank line keeps it
  // A 1 passes the range 0 to 2, so the value itself is tested again.
  return readAnswer(line, 0, value, 2).outcome == AnswerOutcome::Taken && (value == 0 || value == 2);
}

}  // namespace engine
