#include <climits>
#include <type_traits>

#include "Dialogue.h"
#include "EngineStop.h"
#include "FieldParse.h"
#include "RangeText.h"

namespace engine {
namespace {

// Only the first 54 characters of an answer line are seen.
constexpr std::size_t kAnswerColumns = 54;

bool isDelimiter(char c) { return c == ' ' || c == ','; }

struct Tokens {
  std::string_view first, second;  // empty: keep the default
};

// The tokens of an answer: the first runs to the next blank or comma; the second begins
// after the blanks and commas that follow. A token that reaches column 54 ends there.
Tokens tokensOf(std::string_view line, int count) {
  Tokens t;
  std::size_t i = line.find_first_not_of(' ');
  if (i == std::string_view::npos) return t;
  auto tokenAt = [&](std::size_t start) {
    std::size_t end = start;
    while (end < line.size() && !isDelimiter(line[end])) ++end;
    return end;
  };
  if (line[i] != ',') {
    std::size_t end = tokenAt(i);
    t.first = line.substr(i, end - i);
    i = end;
  } else if (count == 1) {
    return t;
  }
  if (count == 1) return t;
  if (i < line.size()) ++i;  // the first token's delimiter (or the leading comma)
  while (i < line.size() && isDelimiter(line[i])) ++i;
  if (i < line.size()) t.second = line.substr(i, tokenAt(i) - i);
  return t;
}

template <typename T>
bool convert(std::string_view token, T& value) {
  if constexpr (std::is_integral_v<T>) {
    long long v = 0;
    if (!fmtio::parseIntegerField(token, v) || v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<T>(v);
  } else {
    double v = 0;
    if (!fmtio::parseRealField(token, 0, v)) return false;
    value = v;
  }
  return true;
}

}  // namespace

template <typename T>
bool Dialogue::ask(int count, T lo1, T& value1, T hi1, T lo2, T& value2, T hi2) {
  for (;;) {
    if (count == 1) console_.line(rangeLine(lo1, value1, hi1));
    else console_.line(rangeLine(lo1, value1, hi1, lo2, value2, hi2));

    std::string line;
    if (!console_.readAnswer(line)) {
      if (console_.library()) return false;
      if (console_.automated()) {
        const char* text = std::is_integral_v<T> ? "EOF of automated input, quitting..." : "Error: EOF on automated input";
        console_.stopMsg(text, kConsoleOnlyStatus);
      }
      if (ansEof() == 1) continue;
      return true;
    }
    if (line.size() > kAnswerColumns) line.resize(kAnswerColumns);
    const Tokens tokens = tokensOf(line, count);

    bool rejected = false, outOfRange = false;
    auto take = [&](std::string_view token, T lo, T& value, T hi) {
      if (token.empty() || rejected || outOfRange) return;
      T v{};
      if (!convert(token, v)) rejected = true;
      else if (v < lo || v > hi) outOfRange = true;
      else value = v;
    };
    take(tokens.first, lo1, value1, hi1);
    if (count != 1) take(tokens.second, lo2, value2, hi2);
    if (!rejected && !outOfRange) return true;

    if (console_.automated()) {
      console_.stopMsg(rejected ? "Error in input" : " ERROR, parameter out of range", kConsoleOnlyStatus);
    }
    console_.line(rejected ? "Error in input, please try again" : " ERROR, number out of range, try again");
  }
}

bool Dialogue::askInt(int lo, int& value, int hi) {
  int unused = 0;
  return ask(1, lo, value, hi, 0, unused, 0);
}
bool Dialogue::askInt(int lo1, int& value1, int hi1, int lo2, int& value2, int hi2) {
  return ask(2, lo1, value1, hi1, lo2, value2, hi2);
}
bool Dialogue::askReal(double lo, double& value, double hi) {
  double unused = 0;
  return ask(1, lo, value, hi, 0.0, unused, 0.0);
}
bool Dialogue::askReal(double lo1, double& value1, double hi1, double lo2, double& value2, double hi2) {
  return ask(2, lo1, value1, hi1, lo2, value2, hi2);
}

}  // namespace engine
