#include "PrincipalCoordinates.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Allocation.h"
#include "CalculationStop.h"

extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w,
                       double* work, const int* lwork, int* info);

namespace distord {
namespace {

constexpr double kPositiveEigenvalue = 1e-6;
constexpr double kNoCorrectionNeeded = -1e-7;
constexpr double kNegativeComponent = -1e-6;

struct Decomposition {
  std::vector<double> values;   // ascending, as the driver returns them
  std::vector<double> vectors;  // eigenvector m in column m (column-major, order n)
};

// Gower's centring of A = -(d² + c)/2, the constant c added to the off-diagonal squares only.
// The result is stored with (row i, column j) at j + i n: the driver, reading the upper
// triangle of a column-major matrix, takes the values of row i, column j <= i.
std::vector<double> centredMatrix(const DistanceMatrix& matrix, double addedSquare) {
  const auto n = static_cast<std::size_t>(matrix.samples);
  std::vector<double> a = zeroedArray<double>(n, n, "Out of memory allocating A matrix!");
  std::vector<double> rowMean(n, 0.0), columnMean(n, 0.0);
  double grandMean = 0.0;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      const double d = matrix.at(static_cast<int>(i), static_cast<int>(j));
      const double value = -0.5 * (d * d + (i == j ? 0.0 : addedSquare));
      a[j + i * n] = value;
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
  return a;
}

Decomposition decompose(std::vector<double> a, int n, const char* failure) {
  Decomposition result;
  int info = 0;
  const int lwork = 3 * n - 1;
  try {
    result.values.assign(static_cast<std::size_t>(n), 0.0);
    std::vector<double> work(static_cast<std::size_t>(lwork));
    dsyev_("V", "U", &n, a.data(), &n, result.values.data(), work.data(), &lwork, &info);
  } catch (const std::bad_alloc&) {
    throw CalculationStop("Out of memory allocating A matrix!");
  }
  if (info != 0) throw CalculationStop(failure);
  result.vectors = std::move(a);
  return result;
}

PrincipalCoordinates coordinatesOf(const Decomposition& decomposition, int n) {
  PrincipalCoordinates result;
  result.eigenvalues.assign(decomposition.values.rbegin(), decomposition.values.rend());
  result.axes = static_cast<int>(
      std::count_if(result.eigenvalues.begin(), result.eigenvalues.end(), [](double v) { return v > kPositiveEigenvalue; }));
  if (result.axes == 0) throw CalculationStop("There are no real axes in PCoA solution!");
  const auto samples = static_cast<std::size_t>(n);
  const auto axes = static_cast<std::size_t>(result.axes);
  result.scores.assign(samples * axes, 0.0);
  for (std::size_t axis = 0; axis < axes; ++axis) {
    const std::size_t column = samples - 1 - axis;  // the largest eigenvalue's vector is the last
    const double scale = std::sqrt(decomposition.values[column]);
    for (std::size_t i = 0; i < samples; ++i) {
      const double v = decomposition.vectors[i + column * samples];
      const double score = std::fabs(v) * scale;
      result.scores[i * axes + axis] = v < kNegativeComponent ? -score : score;
    }
  }
  return result;
}

}  // namespace

PrincipalCoordinates principalCoordinates(const DistanceMatrix& matrix, bool lingoesCorrection,
                                          platform::UserPrompt& prompt) {
  const int n = matrix.samples;
  Decomposition decomposition = decompose(centredMatrix(matrix, 0.0), n, "Error in SVD routine!");
  if (lingoesCorrection) {
    const double smallest = std::min(0.0, *std::min_element(decomposition.values.begin(), decomposition.values.end()));
    if (smallest >= kNoCorrectionNeeded) {
      prompt.tell("All eigenvalues positive:\r\n no correction was needed!", platform::MessageIcon::Warning);
    } else {
      // The added square is used in double precision, not stored back in the single-precision
      // matrix, so the corrected eigenvalues are non-negative to the driver's accuracy.
      decomposition =
          decompose(centredMatrix(matrix, 2.0 * std::fabs(smallest)), n, "Error in second run of SVD routine!");
    }
  }
  return coordinatesOf(decomposition, n);
}

}  // namespace distord
