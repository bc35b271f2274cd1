/*
 * Turns a repeating 16 by 16 bit pattern into ink rectangles over a box, scanning its pattern
 * pixels row by row. Neighbouring ink pixels of a row form a run. A run with the same columns as
 * one in the row above lengthens that rectangle; otherwise it starts its own.
 */
#include "draw/PatternInk.h"

#include <cmath>
#include <cstddef>
#include <map>
#include <utility>

namespace draw {

namespace {

bool IsInk(const PatternBits& bits, long long row, long long column) {
  // The remainder of a negative index is negative, so 16 is added: -1 becomes 15.
  const auto wrap = [](long long i) { return static_cast<std::size_t>(((i % 16) + 16) % 16); };
  return ((bits[wrap(row)] >> (15 - wrap(column))) & 1) == 0;
}

}  // namespace

std::vector<InkRect> PatternInk(const PatternBits& bits, double left, double top, double right, double bottom) {
  std::vector<InkRect> ink;
  for (const double v : {left, top, right, bottom})
    if (!std::isfinite(v)) return ink;
  // Floor keeps pixels before the origin apart: -0.5 points falls in pixel -1, where a cast would
  // give 0.
  const auto first = [](double at) { return static_cast<long long>(std::floor(at / kPatternPixelPoints)); };
  const long long column0 = first(left), column1 = first(right), row0 = first(top), row1 = first(bottom);
  // The runs of the row above, by their columns, with the rectangle each grows downwards.
  std::map<std::pair<long long, long long>, std::size_t> above;
  for (long long row = row0; row <= row1; ++row) {
    std::map<std::pair<long long, long long>, std::size_t> here;
    for (long long column = column0; column <= column1; ++column) {
      if (!IsInk(bits, row, column)) continue;
      const long long start = column;
      while (column + 1 <= column1 && IsInk(bits, row, column + 1)) ++column;
      const std::pair<long long, long long> run{start, column};
      const double rowBottom = static_cast<double>(row + 1) * kPatternPixelPoints;
      if (const auto same = above.find(run); same != above.end()) {
        ink[same->second].bottom = rowBottom;
        here.emplace(run, same->second);
        continue;
      }
      // The size before the push is the new rectangle's index, which stays valid when the vector
      // reallocates.
      here.emplace(run, ink.size());
      ink.push_back({static_cast<double>(start) * kPatternPixelPoints, static_cast<double>(row) * kPatternPixelPoints,
                     static_cast<double>(column + 1) * kPatternPixelPoints, rowBottom});
    }
    above = std::move(here);
  }
  return ink;
}

}  // namespace draw
