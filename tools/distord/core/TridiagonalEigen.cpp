#include "TridiagonalEigen.h"

#include <algorithm>
#include <cstddef>

#include "Allocation.h"
#include "CalculationStop.h"
#include "Parallel.h"

// LAPACK and BLAS, with the lengths of their character arguments.
extern "C" {
void dlatrd_(const char* uplo, const int* n, const int* nb, double* a, const int* lda, double* e, double* tau,
             double* w, const int* ldw, std::size_t);
void dsytd2_(const char* uplo, const int* n, double* a, const int* lda, double* d, double* e, double* tau, int* info,
             std::size_t);
void dsterf_(const int* n, double* d, double* e, int* info);
void dstemr_(const char* jobz, const char* range, const int* n, double* d, double* e, const double* vl,
             const double* vu, const int* il, const int* iu, int* m, double* w, double* z, const int* ldz,
             const int* nzc, int* isuppz, int* tryrac, double* work, const int* lwork, int* iwork, const int* liwork,
             int* info, std::size_t, std::size_t);
}

namespace distord {
namespace {

constexpr int kBlock = 32;        // columns reduced in one block
constexpr int kUnblocked = 128;   // the last columns are reduced one at a time
constexpr int kGroup = 32;          // eigenvectors turned back together by one task
constexpr int kGroupsPerRound = 8;  // tasks between two reports of the progress

constexpr const char* kFailed = "Error in SVD routine!";

std::size_t offset(int row, int column, int n) {
  return static_cast<std::size_t>(row) + static_cast<std::size_t>(column) * static_cast<std::size_t>(n);
}

// The update of the columns before a reduced block, C = C - V W' - W V' on the upper triangle
// of the leading `order` columns (V the block's columns above its diagonal, W the block's
// update, all with leading dimension n), one column a task: each value is computed the same
// way whichever thread computes it.
void updateLeadingColumns(double* c, const double* v, const double* w, int order, int n) {
  constexpr int kColumnsPerTask = 16;
  runTasks((order + kColumnsPerTask - 1) / kColumnsPerTask, [&](int task) {
    const int last = std::min(order, (task + 1) * kColumnsPerTask);
    for (int j = task * kColumnsPerTask; j < last; ++j) {
      double* column = c + offset(0, j, n);
      for (int l = 0; l < kBlock; ++l) {
        const double* vl = v + offset(0, l, n);
        const double* wl = w + offset(0, l, n);
        const double byW = -wl[j], byV = -vl[j];
        if (byW == 0.0 && byV == 0.0) continue;
        for (int i = 0; i <= j; ++i) column[i] += vl[i] * byW + wl[i] * byV;
      }
    }
  });
}

// Q z for the `columns` vectors z at `z` (leading dimension n), Q = H(n-1) ... H(1) the
// reflectors of the reduction of the upper triangle: H(r) = I - tau_r v v' with v(r) = 1, v
// below r zero and v above r in column r + 1 of `a`. The vectors are held a row at a time, so
// each step runs over the group's columns at once; each column's values are computed the same
// way whatever the group.
void turnBack(const double* a, const double* tau, int n, double* z, int columns) {
  const auto width = static_cast<std::size_t>(columns);
  std::vector<double> rows(static_cast<std::size_t>(n) * width), sums(width);
  for (int m = 0; m < n; ++m)
    for (std::size_t c = 0; c < width; ++c) rows[static_cast<std::size_t>(m) * width + c] = z[offset(m, static_cast<int>(c), n)];
  for (int r = 0; r + 1 < n; ++r) {
    const double scale = tau[r];
    if (scale == 0.0) continue;
    const double* v = a + offset(0, r + 1, n);
    double* rowR = rows.data() + static_cast<std::size_t>(r) * width;
    for (std::size_t c = 0; c < width; ++c) sums[c] = rowR[c];
    for (int m = 0; m < r; ++m) {
      const double vm = v[m];
      const double* row = rows.data() + static_cast<std::size_t>(m) * width;
      for (std::size_t c = 0; c < width; ++c) sums[c] += vm * row[c];
    }
    for (std::size_t c = 0; c < width; ++c) {
      sums[c] *= scale;
      rowR[c] -= sums[c];
    }
    for (int m = 0; m < r; ++m) {
      const double vm = v[m];
      double* row = rows.data() + static_cast<std::size_t>(m) * width;
      for (std::size_t c = 0; c < width; ++c) row[c] -= sums[c] * vm;
    }
  }
  for (int m = 0; m < n; ++m)
    for (std::size_t c = 0; c < width; ++c) z[offset(m, static_cast<int>(c), n)] = rows[static_cast<std::size_t>(m) * width + c];
}

}  // namespace

TridiagonalEigen::TridiagonalEigen(std::vector<double>& matrix, int n, Progress& progress, const char* stage)
    : matrix_(matrix), n_(n) {
  const auto size = static_cast<std::size_t>(n);
  diagonal_.assign(size, 0.0);
  offDiagonal_.assign(size, 0.0);
  reflectorScales_.assign(size, 0.0);
  std::vector<double> w = zeroedArray<double>(size, kBlock, "Out of memory allocating A matrix!");
  double* a = matrix.data();
  // The upper triangle is reduced from its last column back, a block of columns at a time,
  // each block's update applied to the columns before it; the work of a column grows with the
  // square of its number, so the share done is 1 - (i / n)^3.
  int i = n;
  const double cube = static_cast<double>(n) * n * n;
  while (i > kUnblocked + kBlock) {
    progress.report(stage, 1.0 - static_cast<double>(i) * i * i / cube);
    const int first = i - kBlock;  // the block's first column, from 0
    dlatrd_("U", &i, &kBlock, a, &n, offDiagonal_.data(), reflectorScales_.data(), w.data(), &n, 1);
    updateLeadingColumns(a, a + offset(0, first, n), w.data(), first, n);
    for (int j = first; j < i; ++j) {
      a[offset(j - 1, j, n)] = offDiagonal_[static_cast<std::size_t>(j - 1)];
      diagonal_[static_cast<std::size_t>(j)] = a[offset(j, j, n)];
    }
    i = first;
  }
  progress.report(stage, 1.0 - static_cast<double>(i) * i * i / cube);
  int info = 0;
  dsytd2_("U", &i, a, &n, diagonal_.data(), offDiagonal_.data(), reflectorScales_.data(), &info, 1);
  if (info != 0) throw CalculationStop(kFailed);
}

std::vector<double> TridiagonalEigen::eigenvalues() const {
  std::vector<double> values = diagonal_, off = offDiagonal_;
  int info = 0;
  dsterf_(&n_, values.data(), off.data(), &info);
  if (info != 0) throw CalculationStop(kFailed);
  return values;
}

std::vector<double> TridiagonalEigen::largestEigenvectors(int count, Progress& progress, const char* stage) const {
  const auto size = static_cast<std::size_t>(n_);
  std::vector<double> d = diagonal_, e = offDiagonal_;
  std::vector<double> values(size), vectors = zeroedArray<double>(size, static_cast<std::size_t>(count),
                                                                   "Out of memory allocating A matrix!");
  std::vector<int> support(2 * static_cast<std::size_t>(count));
  const int lwork = 18 * n_, liwork = 10 * n_;
  std::vector<double> work(static_cast<std::size_t>(lwork));
  std::vector<int> iwork(static_cast<std::size_t>(liwork));
  const int first = n_ - count + 1, last = n_;
  const double unused = 0.0;
  int found = 0, tryRelative = 1, info = 0;
  progress.report(stage, 0.0);
  dstemr_("V", "I", &n_, d.data(), e.data(), &unused, &unused, &first, &last, &found, values.data(), vectors.data(),
          &n_, &count, support.data(), &tryRelative, work.data(), &lwork, iwork.data(), &liwork, &info, 1, 1);
  if (info != 0 || found != count) throw CalculationStop(kFailed);

  // The tridiagonal form's vectors turned back into the matrix's, a group of columns a task, a
  // round of tasks between two reports.
  const int groups = (count + kGroup - 1) / kGroup;
  for (int round = 0; round < groups; round += kGroupsPerRound) {
    progress.report(stage, static_cast<double>(round) / groups);
    runTasks(std::min(kGroupsPerRound, groups - round), [&](int task) {
      const int column = (round + task) * kGroup;
      turnBack(matrix_.data(), reflectorScales_.data(), n_, vectors.data() + offset(0, column, n_),
               std::min(kGroup, count - column));
    });
  }
  // dstemr gives them ascending: the largest first.
  std::vector<double> largestFirst(vectors.size());
  for (int c = 0; c < count; ++c)
    std::copy_n(vectors.begin() + static_cast<std::ptrdiff_t>(offset(0, count - 1 - c, n_)), n_,
                largestFirst.begin() + static_cast<std::ptrdiff_t>(offset(0, c, n_)));
  return largestFirst;
}

}  // namespace distord
