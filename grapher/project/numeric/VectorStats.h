#pragma once
// Small statistics over float vectors: extremes, ranks, distinct values, quantiles, correlation,
// class limits and the banking aspect ratio.
#include <vector>

namespace grapher {

// The vector is not empty.
void GetMinMax(const std::vector<float>& values, float& minimum, float& maximum);
// index receives the positions 0..n-1 of the first n values in ascending order of value.
void IndexSort(const std::vector<float>& values, std::vector<int>& index, int n);
// Counts groups of values that equal their group's first (SameValueTolerance of the values'
// largest magnitude); false, with count 63, when there are 64 groups or more.
bool CountDistinctValues(const std::vector<float>& values, int& count, float& minimum, float& maximum);
float GetQuantile(const std::vector<float>& values, double q);
// The Pearson correlation of the first x.size() pairs (y is at least as long); 0 when either
// has a negligible spread.
float GetCorrelation(const std::vector<float>& x, const std::vector<float>& y);
// Limits between about `wanted` classes of the values (at most `most`); returns the class count.
int ComputeClassLimits(const std::vector<float>& values, int wanted, int most, std::vector<float>& limits);
// The vertical scale factor that banks the curve through (x, y) to 45 degrees on average.
bool GetBankingAspectRatio(const std::vector<float>& x, const std::vector<float>& y, double& aspect, int iterations,
                           double tolerance);

// Copy the values into a caller's array of `capacity` entries; false, copying nothing, when it
// is too small.
bool CopyFloats(const std::vector<float>& values, float* array, std::size_t capacity);
bool CopyToDoubles(const std::vector<float>& values, double* array, std::size_t capacity);

}  // namespace grapher
