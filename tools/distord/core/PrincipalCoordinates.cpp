#include "distord/core/PrincipalCoordinates.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "distord/core/CalculationStop.h"
#include "distord/core/TridiagonalEigen.h"

namespace distord {
namespace {

constexpr double kNoiseMargin = 100.0;

std::size_t at(std::size_t row, std::size_t column, std::size_t n) { return row + column * n; }

// Gower's centring of A = -d²/2, in place in the distances' array, then made symmetric from
// the values of (row i, column j <= i), the ones the decomposition reads: a matrix file that is
// not symmetric is decomposed as before, and the strictly lower triangle keeps a copy of the
// centred matrix that the reduction leaves alone.
std::vector<double> centredMatrix(DistanceMatrix& matrix) {
  const auto n = static_cast<std::size_t>(matrix.samples);
  std::vector<double> a = std::move(matrix.distances);
  std::vector<double> rowMean(n, 0.0), columnMean(n, 0.0);
  double grandMean = 0.0;
  // (row i, column j) stays at j + i n, read by the decomposition as column-major (j, i).
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      double& value = a[j + i * n];
      value *= -0.5 * value;
      rowMean[i] += value;
      columnMean[j] += value;
      grandMean += value;
    }
  const double count = static_cast<double>(n);
  for (std::size_t i = 0; i < n; ++i) {
    rowMean[i] /= count;
    columnMean[i] /= count;
  }
  grandMean /= count * count;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) a[j + i * n] -= rowMean[i] + columnMean[j] - grandMean;
  for (std::size_t column = 0; column < n; ++column)
    for (std::size_t row = column + 1; row < n; ++row) a[at(row, column, n)] = a[at(column, row, n)];
  return a;
}

// The upper triangle and diagonal again from the kept copy, plus c/2 times the centring
// matrix I - 11'/n: Gower's centring of -(d² + c)/2, c added to the off-diagonal squares only.
void correctedAgain(std::vector<double>& a, const std::vector<double>& diagonal, std::size_t n, double addedSquare) {
  const double half = 0.5 * addedSquare, share = half / static_cast<double>(n);
  for (std::size_t column = 0; column < n; ++column) {
    for (std::size_t row = 0; row < column; ++row) a[at(row, column, n)] = a[at(column, row, n)] - share;
    a[at(column, column, n)] = diagonal[column] + half - share;
  }
}

PrincipalCoordinates coordinatesOf(const TridiagonalEigen& decomposition, std::vector<double> ascending, int n,
                                   platform::WorkProgress& progress) {
  PrincipalCoordinates result;
  result.eigenvalues.assign(ascending.rbegin(), ascending.rend());
  result.noise = noiseBound(result.eigenvalues);
  result.axes = static_cast<int>(std::count_if(result.eigenvalues.begin(), result.eigenvalues.end(),
                                               [&](double v) { return v > result.noise; }));
  if (result.axes == 0) throw CalculationStop("There are no real axes in PCoA solution!");
  const std::vector<double> vectors = decomposition.largestEigenvectors(result.axes, progress, kAxesStage);
  const auto samples = static_cast<std::size_t>(n);
  const auto axes = static_cast<std::size_t>(result.axes);
  result.scores.assign(samples * axes, 0.0);
  for (std::size_t axis = 0; axis < axes; ++axis) {
    const double scale = std::sqrt(result.eigenvalues[axis]);
    double largest = 0.0;
    for (std::size_t i = 0; i < samples; ++i) largest = std::max(largest, std::fabs(vectors[at(i, axis, samples)]));
    const double noise = noiseBeside(largest, samples);
    for (std::size_t i = 0; i < samples; ++i) {
      const double v = vectors[at(i, axis, samples)];
      result.scores[i * axes + axis] = std::fabs(v) > noise ? v * scale : 0.0;
    }
  }
  return result;
}

}  // namespace

double noiseBeside(double largest, std::size_t order) {
  return kNoiseMargin * static_cast<double>(order) * std::numeric_limits<double>::epsilon() * largest;
}

double noiseBound(const std::vector<double>& eigenvalues) {
  double largest = 0.0;
  for (const double value : eigenvalues) largest = std::max(largest, std::fabs(value));
  return noiseBeside(largest, eigenvalues.size());
}

PrincipalCoordinates principalCoordinates(DistanceMatrix matrix, bool lingoesCorrection, platform::UserPrompt& prompt,
                                          platform::WorkProgress& progress) {
  const int n = matrix.samples;
  const auto size = static_cast<std::size_t>(n);
  // The centring is the reduction's first step: shown as its start.
  progress.report(kReductionStage, 0.0);
  std::vector<double> a = centredMatrix(matrix);
  std::vector<double> diagonal(size);
  for (std::size_t i = 0; i < size; ++i) diagonal[i] = a[at(i, i, size)];

  auto decomposition = std::make_unique<TridiagonalEigen>(a, n, progress, kReductionStage);
  std::vector<double> ascending = decomposition->eigenvalues();
  if (lingoesCorrection) {
    const double smallest = std::min(0.0, ascending.front());
    // A negative eigenvalue within the rounding noise needs no correction.
    if (smallest >= -noiseBound(ascending)) {
      prompt.tell("All eigenvalues positive:\r\n no correction was needed!", platform::MessageIcon::Warning);
    } else {
      correctedAgain(a, diagonal, size, 2.0 * std::fabs(smallest));
      decomposition.reset();
      decomposition = std::make_unique<TridiagonalEigen>(a, n, progress, kReductionStage);
      ascending = decomposition->eigenvalues();
    }
  }
  return coordinatesOf(*decomposition, std::move(ascending), n, progress);
}

}  // namespace distord
