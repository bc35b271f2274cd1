/*
 * Reduces a column of floats to summary statistics or to histogram counts. Both methods first turn
 * the optional mask into a number n and then work on the first n values, so the mask decides how
 * many values take part, not which. They return false when n is too small: below one for the
 * statistics, below four for the histogram.
 */
#include "project/variables/VarFloat.h"

#include <algorithm>
#include <cmath>

#include "project/numeric/AxisRange.h"
#include "project/numeric/Rounding.h"
#include "project/numeric/VectorStats.h"

namespace grapher {

const SerialClass& CVarFloat::Class() {
  static const SerialClass serialClass{"CVarFloat", 1, [] { return std::make_unique<CVarFloat>(); }};
  return serialClass;
}

int CVarFloat::CountTakingPart(const std::vector<unsigned char>* mask) const {
  const int all = static_cast<int>(values_.size());
  if (!mask) return all;
  // A mask with more set bytes than values would reach past them: only the values take part.
  return std::min(all, static_cast<int>(std::count(mask->begin(), mask->end(), 1)));
}

bool CVarFloat::GetStatistics(float& mean, float& minimum, float& maximum, float& sd, float& lowerQuartile,
                              float& upperQuartile, float& median, const std::vector<unsigned char>* mask) const {
  const int n = CountTakingPart(mask);
  if (n < 1) return false;
  long double sum = 0;
  for (int i = 0; i < n; ++i) sum += values_[i];
  mean = static_cast<float>(sum / n);
  // A single value is handled apart because the divisor n - 1 below would be zero.
  if (n == 1) {
    sd = 0;
    minimum = maximum = median = lowerQuartile = upperQuartile = values_[0];
    return true;
  }
  double squares = 0;
  for (int i = 0; i < n; ++i) squares += (values_[i] - mean) * static_cast<double>(values_[i] - mean);
  sd = static_cast<float>(std::sqrt(squares / (n - 1)));
  // The values are ranked through an index, so the column itself keeps its order.
  const std::vector<float> taking(values_.begin(), values_.begin() + n);
  std::vector<int> rank;
  IndexSort(taking, rank, n);
  // The clamp matters for short columns: with n = 3 the lower quartile asks for number 3 / 4 = 0
  // and gets the smallest value.
  auto smallest = [&](int j) { return taking[rank[std::clamp(j, 1, n) - 1]]; };  // j-th smallest, 1-based
  minimum = smallest(1);
  maximum = smallest(n);
  median = n % 2 ? smallest(n / 2 + 1) : static_cast<float>((static_cast<double>(smallest(n / 2)) + smallest(n / 2 + 1)) / 2);
  lowerQuartile = smallest(n / 4);
  upperQuartile = smallest(3 * n / 4);
  return true;
}

bool CVarFloat::GetHistogram(float& low, float& high, std::vector<int>& counts,
                             const std::vector<unsigned char>* mask) const {
  const int n = CountTakingPart(mask);
  if (n < 4) return false;
  int bins = static_cast<int>(RoundNearest(std::sqrt(static_cast<double>(n))));
  int distinct = 0;
  float minimum = 0;
  float maximum = 0;
  CountDistinctValues(values_, distinct, minimum, maximum);
  low = minimum;
  high = maximum;
  if (distinct < 2) return false;
  // Few distinct values limit the bins: 100 values give 10 by the square root, but with two
  // distinct ones only 3 remain.
  bins = std::min({bins, 2 * distinct - 1, 30});
  std::vector<float> ticks;
  if (!GetNiceAxisRange(minimum, maximum, ticks, 5, 0.01)) return false;
  // Rounding the axis outwards may put its first tick below zero; data without negative values
  // then start at 0.
  low = ticks.front() < 0 && minimum >= 0 ? 0.0f : ticks.front();
  high = ticks.back();
  const double width = (static_cast<double>(high) - low) / bins;
  counts.assign(bins, 0);
  for (int i = 0; i < n; ++i) {
    // A value equal to high would fall in bin number bins, one past the end, so the clamp puts it
    // in the last one.
    const int bin = std::clamp(static_cast<int>(std::floor((values_[i] - low) / width)), 0, bins - 1);
    ++counts[bin];
  }
  return true;
}

}  // namespace grapher
