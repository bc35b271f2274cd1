#include "format/NumericEdit.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string_view>

// Rounding. Every real is rounded to nearest on its exact binary value, halves away from
// zero. std::to_chars already rounds the exact binary value correctly, but resolves
// exact halves to even; so an exact half is detected first (tiePosition below) and then
// the next double away from zero is printed instead, which to_chars rounds away.

namespace fmtio {
namespace {

std::string stars(int width) { return std::string(static_cast<std::size_t>(width), '*'); }

void checkWidth(int width) {
  if (width < 1) throw std::invalid_argument("edit descriptor needs a positive width");
}

// The text right-justified in width columns, or asterisks when it does not fit.
std::string rightJustify(std::string_view text, int width) {
  if (text.size() > static_cast<std::size_t>(width)) return stars(width);
  std::string out(static_cast<std::size_t>(width) - text.size(), ' ');
  out.append(text);
  return out;
}

// NaN and infinities are written as words, right-justified (asterisks when too narrow).
std::optional<std::string> editNonFinite(double value, int width) {
  if (std::isnan(value)) return rightJustify("NaN", width);
  if (std::isinf(value)) return rightJustify(value < 0 ? "-Inf" : "Inf", width);
  return std::nullopt;
}

// For a > 0 finite: the unique s such that a lies exactly halfway between two multiples of
// 10^s (that is, 2a / 10^s is an odd integer), or nothing when there is none.
// With a = m * 2^k, m odd: 2a / 10^s = m * 2^(k+1-s) / 5^s. For s <= 0 this is
// m * 5^-s * 2^(k+1-s), an odd integer exactly when k + 1 - s = 0. For s > 0 it needs
// k + 1 - s = 0 as well and 5^s dividing m, impossible for s > 22 since m < 2^53.
std::optional<int> tiePosition(double a) {
  int e = 0;
  double f = std::frexp(a, &e);  // a = f * 2^e, 0.5 <= f < 1
  auto mant = static_cast<std::uint64_t>(std::ldexp(f, 53));  // exact: a = mant * 2^(e-53)
  int tz = std::countr_zero(mant);
  std::uint64_t m = mant >> tz;
  int s = e - 53 + tz + 1;
  if (s <= 0) return s;
  if (s > 22) return std::nullopt;
  std::uint64_t p = 1;
  for (int i = 0; i < s; ++i) p *= 5;
  if (m % p != 0) return std::nullopt;
  return s;
}

// The text of a non-negative double in fixed ('f') or exponent ('e') notation with the
// point always written (as printf's '#' flag does). std::to_chars rounds the exact binary
// value correctly and, unlike snprintf, never follows the user's locale, which the
// graphical programs take on at start-up. Short texts stay on the stack.
class Printed {
 public:
  Printed() = default;
  Printed(const Printed&) = delete;
  Printed& operator=(const Printed&) = delete;

  std::string_view print(char conversion, int precision, double v) {
    const auto style = conversion == 'f' ? std::chars_format::fixed : std::chars_format::scientific;
    auto [end, ec] = std::to_chars(small_, small_ + sizeof small_ - 1, v, style, precision);
    char* begin = small_;
    if (ec != std::errc()) {
      big_.resize(static_cast<std::size_t>(precision) + 400);
      auto result = std::to_chars(big_.data(), big_.data() + big_.size() - 1, v, style, precision);
      if (result.ec != std::errc()) throw std::runtime_error("number does not fit its conversion buffer");
      begin = big_.data();
      end = result.ptr;
    }
    std::size_t n = static_cast<std::size_t>(end - begin);
    if (precision == 0) {
      // Put in the point that a zero precision leaves out: "3" -> "3.", "3e+02" -> "3.e+02".
      std::size_t at = conversion == 'f' ? n : 1;
      std::copy_backward(begin + at, begin + n, begin + n + 1);
      begin[at] = '.';
      ++n;
    }
    return text_ = std::string_view(begin, n);
  }
  std::string_view text() const { return text_; }

 private:
  char small_[128];
  std::string big_;
  std::string_view text_;
};

// The decimal exponent of a '%e' text ("d.ddde+xx").
int exponentOf(std::string_view text) {
  std::size_t i = text.find('e') + 1;
  bool negative = text[i] == '-';
  int x = 0;
  for (++i; i < text.size(); ++i) x = x * 10 + (text[i] - '0');
  return negative ? -x : x;
}

// Rounds a > 0 (finite) to sig >= 1 significant digits, halves away from zero. Leaves
// "d.ddd...e+xx" in p and returns its exponent r (the rounded value is d.ddd * 10^r).
//
// Ties: let t be the tie position of a (if any) and E the exponent of a before rounding;
// the rounding position is E - sig + 1, and E is r or r - 1 (r - 1 when rounding carried
// into the next power of ten). If t = r - sig + 1, then E = r (had E been r - 1, a would
// have only sig significant digits, so nothing could have carried) and a is a tie. If
// t = r - sig, a is a tie exactly when E = r - 1, which a print with one digit more tells:
// such an a has sig + 1 significant digits and prints exactly, with exponent r - 1.
int roundSignificant(double a, int sig, Printed& p) {
  int r = exponentOf(p.print('e', sig - 1, a));
  std::optional<int> t = tiePosition(a);
  if (!t) return r;
  bool tie = false;
  if (*t == r - sig + 1) {
    tie = true;
  } else if (*t == r - sig) {
    Printed q;
    tie = exponentOf(q.print('e', sig, a)) == r - 1;
  }
  if (tie) r = exponentOf(p.print('e', sig - 1, std::nextafter(a, HUGE_VAL)));
  return r;
}

}  // namespace

std::string editInteger(long long value, int width, int minDigits) {
  checkWidth(width);
  // Iw.0 writes the value 0 as a blank field.
  if (minDigits == 0 && value == 0) return std::string(static_cast<std::size_t>(width), ' ');
  bool negative = value < 0;
  unsigned long long u = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  char digits[24];
  int n = 0;
  do {
    digits[sizeof digits - 1 - n++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  int shown = minDigits > n ? minDigits : n;
  if (shown + (negative ? 1 : 0) > width) return stars(width);
  std::string out(static_cast<std::size_t>(width - shown - (negative ? 1 : 0)), ' ');
  if (negative) out.push_back('-');
  out.append(static_cast<std::size_t>(shown - n), '0');
  out.append(digits + sizeof digits - n, static_cast<std::size_t>(n));
  return out;
}

namespace {

std::string fixedText(double value, int width, int decimals, bool widen) {
  checkWidth(width);
  if (decimals < 0) throw std::invalid_argument("F editing needs decimals");
  if (auto text = editNonFinite(value, width)) return *text;
  bool negative = std::signbit(value);
  double a = std::fabs(value);
  if (a != 0 && tiePosition(a) == -decimals) a = std::nextafter(a, HUGE_VAL);
  Printed p;
  std::string_view text = p.print('f', decimals, a);  // "ddd.ddd", "0.ddd" or "ddd."
  // A negative value that rounds to zero is written without its minus sign, so that
  // tables never show "-0.00".
  if (negative && text.find_first_not_of("0.") == std::string_view::npos) negative = false;
  std::size_t sign = negative ? 1 : 0;
  // The zero before the point is optional when there are digits after it.
  if (text.size() + sign > static_cast<std::size_t>(width) && decimals > 0 && text[0] == '0') text.remove_prefix(1);
  if (text.size() + sign > static_cast<std::size_t>(width)) {
    if (!widen) return stars(width);
    width = static_cast<int>(text.size() + sign);
  }
  std::string out(static_cast<std::size_t>(width) - text.size() - sign, ' ');
  if (negative) out.push_back('-');
  out.append(text);
  return out;
}

}  // namespace

std::string editFixed(double value, int width, int decimals) { return fixedText(value, width, decimals, false); }

std::string editFixedWhole(double value, int width, int decimals) { return fixedText(value, width, decimals, true); }

std::string editExponent(double value, int width, int decimals, int expDigits, char letter) {
  checkWidth(width);
  if (decimals < 0) throw std::invalid_argument("E editing needs decimals");
  if (expDigits > 9) throw std::invalid_argument("E editing takes at most 9 exponent digits");
  if (auto text = editNonFinite(value, width)) return *text;
  // Ew.0 would show no significant digit at all (the standard does not allow it without
  // a scale factor); it is written as asterisks.
  if (decimals == 0) return stars(width);

  // The form is [-][0].dddE+xx: d digits after the point, the value being 0.ddd * 10^x.
  bool negative = std::signbit(value);
  double a = std::fabs(value);
  Printed p;
  std::string_view mantissa;  // "d.ddd" as printed (one digit before the point)
  int x = 0;
  if (a == 0) {
    negative = false;  // no "-0.000E+00"
  } else {
    x = roundSignificant(a, decimals, p) + 1;
    mantissa = p.text();
  }

  // The exponent part: with Ee exactly e digits after the letter and sign; without it
  // E+dd for |x| <= 99 and +ddd (no letter) for 100..999.
  char exponent[16];
  std::size_t expLength = 0;
  unsigned ax = static_cast<unsigned>(x < 0 ? -x : x);
  int expWidth = expDigits > 0 ? expDigits : (ax <= 99 ? 2 : 3);
  if (expDigits > 0 || ax <= 99) exponent[expLength++] = letter;
  exponent[expLength++] = x < 0 ? '-' : '+';
  {
    char buffer[12];
    int n = std::snprintf(buffer, sizeof buffer, "%0*u", expWidth, ax);
    if (n > expWidth) return stars(width);  // the exponent does not fit in e digits
    for (int i = 0; i < n; ++i) exponent[expLength++] = buffer[i];
  }

  std::size_t digits = static_cast<std::size_t>(decimals);
  std::size_t sign = negative ? 1 : 0;
  std::size_t length = sign + 2 + digits + expLength;  // sign, "0.", digits, exponent
  bool leadingZero = true;
  if (length > static_cast<std::size_t>(width)) {
    leadingZero = false;  // the zero before the point is optional
    --length;
  }
  if (length > static_cast<std::size_t>(width)) return stars(width);

  std::string out(static_cast<std::size_t>(width) - length, ' ');
  out.reserve(static_cast<std::size_t>(width));
  if (negative) out.push_back('-');
  if (leadingZero) out.push_back('0');
  out.push_back('.');
  if (a == 0) {
    out.append(digits, '0');
  } else {
    out.push_back(mantissa[0]);
    out.append(mantissa.substr(2, digits - 1));
  }
  out.append(exponent, expLength);
  return out;
}

std::string editGeneral(double value, int width, int decimals, int expDigits) {
  checkWidth(width);
  if (decimals < 0) throw std::invalid_argument("G editing needs decimals");
  if (auto text = editNonFinite(value, width)) return *text;
  // Standard Fortran G editing: with N the value rounded to d significant digits and
  // 10^(k-1) <= N < 10^k (k = 1 for zero), 0 <= k <= d gives F(w-n).(d-k) followed by n
  // blanks, n = 4 (or e+2 with Ee); every other value gives Ew.d[Ee]. Gw.0 always goes
  // to E editing (and so to asterisks).
  if (decimals == 0) return editExponent(value, width, decimals, expDigits);
  int k = 1;
  if (value != 0) {
    Printed p;
    k = roundSignificant(std::fabs(value), decimals, p) + 1;
  }
  if (k < 0 || k > decimals) return editExponent(value, width, decimals, expDigits);
  int blanks = expDigits > 0 ? expDigits + 2 : 4;
  if (width - blanks < 1) return stars(width);
  std::string out = editFixed(value, width - blanks, decimals - k);
  if (out[0] == '*') return stars(width);
  out.append(static_cast<std::size_t>(blanks), ' ');
  return out;
}

}  // namespace fmtio
