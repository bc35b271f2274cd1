#include "distord/core/TridiagonalEigen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "distord/core/Allocation.h"
#include "distord/core/CalculationStop.h"
#include "distord/core/ParallelTasks.h"

// LAPACK and BLAS, with the lengths of their character arguments.
extern "C" {
void dgemv_(const char* trans, const int* m, const int* n, const double* alpha, const double* a, const int* lda,
            const double* x, const int* incx, const double* beta, double* y, const int* incy, std::size_t);
void dlarfg_(const int* n, double* alpha, double* x, const int* incx, double* tau);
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

// y = A x for the symmetric matrix of order m whose upper triangle is at `a` (leading dimension
// lda): a fixed number of tasks, each a range of columns of about equal area, adds its columns'
// share to a vector of its own; the shares are summed in task order, so the result does not
// depend on the threads.
class SymmetricProduct {
 public:
  explicit SymmetricProduct(int n) : shares_(static_cast<std::size_t>(kTasks) * static_cast<std::size_t>(n)) {}

  void operator()(const double* a, int lda, int m, const double* x, double* y) {
    int bounds[kTasks + 1];
    for (int t = 0; t <= kTasks; ++t)
      bounds[t] = static_cast<int>(std::lround(m * std::sqrt(static_cast<double>(t) / kTasks)));
    const auto task = [&](int t) {
      double* share = shares_.data() + static_cast<std::size_t>(t) * static_cast<std::size_t>(m);
      std::fill(share, share + bounds[t + 1], 0.0);
      for (int j = bounds[t]; j < bounds[t + 1]; ++j) {
        const double* column = a + offset(0, j, lda);
        const double xj = x[j];
        double own = 0.0;
        for (int i = 0; i < j; ++i) {
          own += column[i] * x[i];
          share[i] += column[i] * xj;
        }
        y[j] = own + column[j] * xj;
      }
    };
    if (m < kSmallOrder) {
      for (int t = 0; t < kTasks; ++t) task(t);
    } else {
      runTasks(kTasks, task);
    }
    for (int t = 0; t < kTasks; ++t) {
      const double* share = shares_.data() + static_cast<std::size_t>(t) * static_cast<std::size_t>(m);
      for (int i = 0; i < bounds[t + 1]; ++i) y[i] += share[i];
    }
  }

 private:
  static constexpr int kTasks = 16;
  static constexpr int kSmallOrder = 256;  // below it the threads cost more than they save
  std::vector<double> shares_;
};

// The last `nb` columns of the leading `order` columns of the upper triangle reduced to
// tridiagonal form (LAPACK's DLATRD for the upper triangle, its symmetric product shared among
// the cores): their reflectors into `a` and `tau`, the off-diagonal into `e`, and W (order x nb,
// leading dimension ldw) for the update of the columns before them.
void reduceBlock(double* a, int lda, int order, int nb, double* e, double* tau, double* w, int ldw,
                 SymmetricProduct& product) {
  const auto A = [&](int r, int c) -> double& { return a[offset(r - 1, c - 1, lda)]; };  // from 1, as LAPACK
  const auto W = [&](int r, int c) -> double& { return w[offset(r - 1, c - 1, ldw)]; };
  const double one = 1.0, minusOne = -1.0, zero = 0.0;
  const int step = 1;
  for (int i = order; i >= order - nb + 1; --i) {
    const int iw = i - order + nb;
    const int later = order - i;  // columns of the block reduced before this one
    if (later > 0) {
      dgemv_("N", &i, &later, &minusOne, &A(1, i + 1), &lda, &W(i, iw + 1), &ldw, &one, &A(1, i), &step, 1);
      dgemv_("N", &i, &later, &minusOne, &W(1, iw + 1), &ldw, &A(i, i + 1), &lda, &one, &A(1, i), &step, 1);
    }
    if (i == 1) continue;
    const int m = i - 1;
    dlarfg_(&m, &A(i - 1, i), &A(1, i), &step, &tau[i - 2]);
    e[i - 2] = A(i - 1, i);
    A(i - 1, i) = 1.0;
    product(a, lda, m, &A(1, i), &W(1, iw));
    if (later > 0) {
      dgemv_("T", &m, &later, &one, &W(1, iw + 1), &ldw, &A(1, i), &step, &zero, &W(i + 1, iw), &step, 1);
      dgemv_("N", &m, &later, &minusOne, &A(1, i + 1), &lda, &W(i + 1, iw), &step, &one, &W(1, iw), &step, 1);
      dgemv_("T", &m, &later, &one, &A(1, i + 1), &lda, &A(1, i), &step, &zero, &W(i + 1, iw), &step, 1);
      dgemv_("N", &m, &later, &minusOne, &W(1, iw + 1), &ldw, &W(i + 1, iw), &step, &one, &W(1, iw), &step, 1);
    }
    const double scale = tau[i - 2];
    double dot = 0.0;
    for (int r = 1; r <= m; ++r) {
      W(r, iw) *= scale;
      dot += W(r, iw) * A(r, i);
    }
    const double alpha = -0.5 * scale * dot;
    for (int r = 1; r <= m; ++r) W(r, iw) += alpha * A(r, i);
  }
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

TridiagonalEigen::TridiagonalEigen(std::vector<double>& matrix, int n, platform::WorkProgress& progress, const char* stage)
    : matrix_(matrix), n_(n) {
  const auto size = static_cast<std::size_t>(n);
  diagonal_.assign(size, 0.0);
  offDiagonal_.assign(size, 0.0);
  reflectorScales_.assign(size, 0.0);
  std::vector<double> w = zeroedArray<double>(size, kBlock, "Out of memory allocating A matrix!");
  double* a = matrix.data();
  SymmetricProduct product(n);
  // The upper triangle is reduced from its last column back, a block of columns at a time,
  // each block's update applied to the columns before it; the work of a column grows with the
  // square of its number, so the share done is 1 - (i / n)^3.
  int i = n;
  const double cube = static_cast<double>(n) * n * n;
  while (i > kUnblocked + kBlock) {
    progress.report(stage, 1.0 - static_cast<double>(i) * i * i / cube);
    const int first = i - kBlock;  // the block's first column, from 0
    reduceBlock(a, n, i, kBlock, offDiagonal_.data(), reflectorScales_.data(), w.data(), n, product);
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

std::vector<double> TridiagonalEigen::largestEigenvectors(int count, platform::WorkProgress& progress, const char* stage) const {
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
