#include "format/FieldParse.h"

#include <charconv>
#include <string>

#include "asciicase/AsciiCase.h"

namespace fmtio {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Fields are parsed by the million: the scratch texts keep their storage between calls.
std::string_view withoutBlanks(std::string_view field, std::string& scratch) {
  scratch.clear();
  for (char c : field)
    if (c != ' ' && c != '\t') scratch.push_back(c);
  return scratch;
}

// Splits a leading sign off; true when it was a minus.
bool takeSign(std::string_view& s) {
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    bool negative = s[0] == '-';
    s.remove_prefix(1);
    return negative;
  }
  return false;
}

}  // namespace

bool parseIntegerField(std::string_view field, long long& value) {
  thread_local std::string compact;
  std::string_view s = withoutBlanks(field, compact);
  bool negative = takeSign(s);
  long long v = 0;
  // One sign at most: the conversion below would take a second one as its own.
  if (!s.empty() && !isDigit(s[0])) return false;
  if (!s.empty()) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
  }
  value = negative ? -v : v;
  return true;
}

bool parseRealField(std::string_view field, int impliedDecimals, double& value) {
  thread_local std::string compact, intDigits, fracDigits, normal;
  std::string_view s = withoutBlanks(field, compact);
  bool negative = takeSign(s);

  intDigits.clear();
  fracDigits.clear();
  bool hasPoint = false;
  std::size_t i = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (isDigit(c)) {
      (hasPoint ? fracDigits : intDigits).push_back(c);
    } else if (c == '.' && !hasPoint) {
      hasPoint = true;
    } else {
      break;
    }
  }
  long long exponent = 0;
  if (i < s.size()) {
    const char c = asciicase::upper(s[i]);
    if (c == 'E' || c == 'D') ++i;
    else if (c != '+' && c != '-') return false;
    std::string_view rest = s.substr(i);
    bool expNegative = takeSign(rest);
    if (rest.empty() || rest.size() > 6) return false;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), exponent);
    if (ec != std::errc() || end != rest.data() + rest.size()) return false;
    if (expNegative) exponent = -exponent;
  }
  if (intDigits.empty() && fracDigits.empty()) {
    // All blanks (or a lone sign or point) read as zero; an exponent without digits does not.
    if (i < s.size()) return false;
    value = 0.0;
    return true;
  }
  // Without a written point the last d digits are the fraction: "123" under F5.2 is 1.23,
  // which is the same as the digits with the exponent lowered by d.
  if (!hasPoint && impliedDecimals > 0) exponent -= impliedDecimals;
  normal.assign(intDigits.empty() ? "0" : intDigits).append(".").append(fracDigits).append("e").append(
      std::to_string(exponent));
  double v = 0.0;
  auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), v);
  if (end != normal.data() + normal.size()) return false;
  // Out of range: overflow is a bad number; underflow reads as zero.
  if (ec == std::errc::result_out_of_range) {
    if (exponent > 0) return false;
    v = 0.0;
  } else if (ec != std::errc()) {
    return false;
  }
  value = negative ? -v : v;
  return true;
}

bool standsInNumbers(char c) {
  const char upper = asciicase::upper(c);
  return isDigit(c) || c == '.' || c == '+' || c == '-' || upper == 'E' || upper == 'D';
}

}  // namespace fmtio
