#include "dialogue/RangeText.h"

#include <vector>

#include "format/NumericEdit.h"

namespace engine {
namespace {

constexpr std::size_t kBufferColumns = 54;

// One range as fields of eight columns from `column` (0-based): a blank, the number in
// six columns, a blank. The default is shown only when it lies strictly inside; the
// bracketed field is the default's, or the bound it equals.
template <typename T>
void putRange(std::string& buffer, std::size_t column, T lo, T val, T hi) {
  auto edit = [](T v) {
    if constexpr (std::is_integral_v<T>) return fmtio::editInteger(v, 6);
    else return fmtio::editFixed(v, 6, 1);
  };
  std::vector<T> fields;
  std::size_t marked = 1;
  if (val == lo) {
    fields = {lo, hi};
    marked = 0;
  } else if (val == hi) {
    fields = {lo, hi};
  } else {
    fields = {lo, val, hi};
  }
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const std::size_t at = column + 8 * k;
    buffer.replace(at + 1, 6, edit(fields[k]));
    if (k == marked) {
      buffer[at] = '[';
      buffer[at + 7] = ']';
    }
  }
}

// Moves each "[" right over blanks until it touches its number.
void closeUpBrackets(std::string& buffer, std::size_t columns) {
  for (std::size_t i = 0; i < columns; ++i) {
    if (buffer[i] != '[') continue;
    std::size_t j = i;
    while (j + 1 < columns && buffer[j + 1] == ' ') {
      std::swap(buffer[j], buffer[j + 1]);
      ++j;
    }
    i = j;
  }
}

template <typename T>
std::string oneRange(T lo, T val, T hi) {
  std::string buffer(kBufferColumns, ' ');
  putRange(buffer, 1, lo, val, hi);
  closeUpBrackets(buffer, 16);
  return " Range of valid answers:" + buffer.substr(0, 25);
}

template <typename T>
std::string twoRanges(T lo1, T val1, T hi1, T lo2, T val2, T hi2) {
  std::string buffer(kBufferColumns, ' ');
  putRange(buffer, 1, lo1, val1, hi1);
  buffer.replace(24, 5, ", AND");
  putRange(buffer, 29, lo2, val2, hi2);
  closeUpBrackets(buffer, 45);
  return " Ranges of valid answers:" + buffer.substr(0, 52);
}

}  // namespace

std::string rangeLine(int lo1, int val1, int hi1) { return oneRange(lo1, val1, hi1); }
std::string rangeLine(int lo1, int val1, int hi1, int lo2, int val2, int hi2) {
  return twoRanges(lo1, val1, hi1, lo2, val2, hi2);
}
std::string rangeLine(double lo1, double val1, double hi1) { return oneRange(lo1, val1, hi1); }
std::string rangeLine(double lo1, double val1, double hi1, double lo2, double val2, double hi2) {
  return twoRanges(lo1, val1, hi1, lo2, val2, hi2);
}

}  // namespace engine
