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
void dormtr_(const char* side, const char* uplo, const char* trans, const int* m, const int* n, const double* a,
             const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info,
             std::size_t, std::size_t, std::size_t);
}

namespace distord {
namespace {

constexpr int kBlock = 32;        // columns reduced in one block
constexpr int kUnblocked = 128;   // the last columns are reduced one at a time
constexpr int kVectorSlice = 64;  // eigenvectors turned back at a time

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

  // The tridiagonal form's vectors turned back into the matrix's, a slice of columns at a time
  // (on this thread: the library's routine may not be run on several at once).
  int query = -1, slice = std::min(kVectorSlice, count);
  double optimal = 0.0;
  dormtr_("L", "U", "N", &n_, &slice, matrix_.data(), &n_, reflectorScales_.data(), vectors.data(), &n_, &optimal,
          &query, &info, 1, 1, 1);
  const int lworkBack = std::max(1, static_cast<int>(optimal));
  work.assign(static_cast<std::size_t>(lworkBack), 0.0);
  for (int column = 0; column < count; column += kVectorSlice) {
    progress.report(stage, static_cast<double>(column) / count);
    slice = std::min(kVectorSlice, count - column);
    dormtr_("L", "U", "N", &n_, &slice, matrix_.data(), &n_, reflectorScales_.data(), vectors.data() + offset(0, column, n_),
            &n_, work.data(), &lworkBack, &info, 1, 1, 1);
    if (info != 0) throw CalculationStop(kFailed);
  }
  // dstemr gives them ascending: the largest first.
  std::vector<double> largestFirst(vectors.size());
  for (int c = 0; c < count; ++c)
    std::copy_n(vectors.begin() + static_cast<std::ptrdiff_t>(offset(0, count - 1 - c, n_)), n_,
                largestFirst.begin() + static_cast<std::ptrdiff_t>(offset(0, c, n_)));
  return largestFirst;
}

}  // namespace distord
