/*
 * Sorts a copy of the values, drops equally many from each end and returns the sample standard
 * deviation of the rest.
 */
#include "loess/TrimmedScale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace loesslib {

double TrimmedScale(const double* values, long n) {
  const long trim = static_cast<long>(std::ceil(0.1 * static_cast<double>(n)));
  const long kept = n - 2 * trim;
  // The division by kept - 1 needs two values: n = 3 trims 1 at each end and returns 0.
  if (kept < 2) return 0;
  std::vector<double> sorted(values, values + n);
  std::sort(sorted.begin(), sorted.end());
  double mean = 0;
  for (long i = trim; i < n - trim; ++i) mean += sorted[static_cast<std::size_t>(i)];
  mean /= static_cast<double>(kept);
  double sum = 0;
  for (long i = trim; i < n - trim; ++i) {
    const double d = sorted[static_cast<std::size_t>(i)] - mean;
    sum += d * d;
  }
  return std::sqrt(sum / static_cast<double>(kept - 1));
}

}  // namespace loesslib
