/*
 * Checks the dense least-squares routines by algebraic identities, small systems with known
 * answers, and LAPACK as an independent solver. Matrices are flat column-major arrays and sizes go
 * by pointer, in the Fortran manner. The lower-level tests decompose a design with dqrdc2 and then
 * read its rank and pivots or hand its output to dqrapply; the wqrls tests run the whole weighted
 * fit. Column numbers in pivots and the info codes that name a row count from 1, while the C++
 * indices here count from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "models/numerics/QrDecomposition.h"
#include "models/numerics/WeightedLeastSquares.h"

// LAPACK's Fortran routine, declared by hand: it overwrites both a and b, so callers pass copies
// they can lose.
extern "C" void dgels_(const char* trans, const int* m, const int* n, const int* nrhs, double* a, const int* lda,
                       double* b, const int* ldb, double* work, const int* lwork, int* info);

namespace models {
namespace {

// Runs dqrdc2 in the constructor, so the results can be read at once. x is decomposed in place; a
// test that still needs the design must keep its own copy.
struct Decomposition {
  std::vector<double> x, qraux, work;
  std::vector<int> jpvt;
  int n, p, k = -1;

  Decomposition(std::vector<double> columns, int rows, int cols)
      : x(std::move(columns)), qraux(cols), work(2 * cols), jpvt(cols), n(rows), p(cols) {
    // The pivots start as the identity 1..p, so that afterwards jpvt[j] names the original column
    // now standing at position j.
    for (int j = 0; j < p; ++j) jpvt[j] = j + 1;
    const double tol = 1e-7;
    dqrdc2(x.data(), &n, &n, &p, qraux.data(), jpvt.data(), work.data(), &k, &tol);
  }
};

// Column-major n x p design whose column j is f(i, j).
template <class F>
std::vector<double> Columns(int n, int p, F f) {
  std::vector<double> x(n * p);
  for (int j = 0; j < p; ++j)
    for (int i = 0; i < n; ++i) x[i + j * n] = f(i, j);
  return x;
}

TEST(Dqrdc2, CollinearAndZeroColumnsMoveToTheEnd) {
  // Column 2 is three times column 1; the other columns are independent.
  for (int p : {3, 4, 5}) {
    // With t = i + 1 the columns are t, 3t, t^2, t^3 and so on; for p = 4 the second is dependent,
    // giving rank 3 and order 1, 3, 4, 2.
    Decomposition d(Columns(8, p, [](int i, int j) { return j == 1 ? 3.0 * (i + 1) : std::pow(i + 1.0, j == 0 ? 1 : j); }), 8, p);
    EXPECT_EQ(d.k, p - 1);
    std::vector<int> expected{1};
    for (int j = 3; j <= p; ++j) expected.push_back(j);
    expected.push_back(2);
    EXPECT_EQ(d.jpvt, expected) << p;
  }
  // A column of zeros counts as dependent even in first place: t and t^2 move up and column 1 goes
  // last.
  Decomposition zero(Columns(6, 3, [](int i, int j) { return j == 0 ? 0.0 : std::pow(i + 1.0, j); }), 6, 3);
  EXPECT_EQ(zero.k, 2);
  EXPECT_EQ(zero.jpvt, (std::vector<int>{2, 3, 1}));
}

TEST(Dqrdc2, FewerRowsThanColumnsStopsAtTheLastRow) {
  // The first two columns are (1, 1) and (3, 4), which are independent, so the rank reaches the
  // two rows available and no more.
  Decomposition d(Columns(2, 4, [](int i, int j) { return std::pow(i + 2.0, j) + j; }), 2, 4);
  EXPECT_EQ(d.k, 2);
}

TEST(Dqrsl, AppliesTheDecompositionByJob) {
  const int n = 5, p = 2;
  const std::vector<double> design = Columns(n, p, [](int i, int j) { return j == 0 ? 1.0 : i * i + 0.5 * i; });
  Decomposition d(design, n, p);
  const std::vector<double> y{1, 3, 2, 6, 9};
  std::vector<double> qty(n), fitted(n), residuals(n), qy(n), b(p);
  int info = 0, ny = 1;
  // The job code selects the output: 1 fitted values, 10 residuals, 100 coefficients. Q'y lands in
  // qty as well, and the step back to y below relies on it.
  for (auto [job, out] : {std::pair{1, &fitted}, {10, &residuals}, {100, &b}}) {
    dqrapply(d.x.data(), &n, d.qraux.data(), &d.k, y.data(), &ny, qty.data(), out->data(), &job, &info);
    EXPECT_EQ(info, 0);
  }
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(fitted[i] + residuals[i], y[i], 1e-12);
    // The fit is rebuilt from the untouched design, since d.x now holds the decomposition. b can
    // be read in column order because neither column was moved.
    EXPECT_NEAR(fitted[i], b[0] * design[i] + b[1] * design[i + n], 1e-12);
  }
  // Q (Q'y) gives y back.
  const int job = 10000;
  // Here the input is qty and the result goes to the seventh argument, so the eighth may be null.
  dqrapply(d.x.data(), &n, d.qraux.data(), &d.k, qty.data(), &ny, qy.data(), nullptr, &job, &info);
  for (int i = 0; i < n; ++i) EXPECT_NEAR(qy[i], y[i], 1e-12);
  const int unknown = 5;
  dqrapply(d.x.data(), &n, d.qraux.data(), &d.k, y.data(), &ny, qty.data(), fitted.data(), &unknown, &info);
  EXPECT_EQ(info, -1);
}

TEST(Ubacksolve, InvertsAndStopsAtAZeroDiagonal) {
  const int ld = 3, k = 3, nb = 3;
  // The rows are (2, 1, 3), (0, 4, 5) and (0, 0, 8). Solving against the identity in place turns
  // the right-hand sides into the inverse.
  std::vector<double> r{2, 0, 0, 1, 4, 0, 3, 5, 8};  // column-major upper triangle
  std::vector<double> inverse{1, 0, 0, 0, 1, 0, 0, 0, 1};
  int info = -1;
  ubacksolve(r.data(), &ld, &k, inverse.data(), &nb, &info);
  EXPECT_EQ(info, 0);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double sum = 0;
      for (int m = 0; m < 3; ++m) sum += r[i + m * 3] * inverse[m + j * 3];
      EXPECT_NEAR(sum, i == j ? 1 : 0, 1e-14);
    }
  r[1 + 1 * 3] = 0;
  std::vector<double> b{1, 2, 8};
  const int one = 1;
  ubacksolve(r.data(), &ld, &k, b.data(), &one, &info);
  // The zero is the second diagonal entry, and info gives its position counted from 1. Solving
  // runs from the bottom, so b[2] = 8 / 8 = 1 is already done.
  EXPECT_EQ(info, 2);
  EXPECT_DOUBLE_EQ(b[2], 1);  // the row below the zero is solved
}

// The weighted fit against LAPACK's least squares on rows scaled by the root weights.
TEST(Wqrls, AgreesWithLapackLeastSquares) {
  const int n = 30, p = 4;
  const std::vector<double> x = Columns(n, p, [](int i, int j) { return std::pow(0.1 * i - 1.3, j) + (j == 3 ? std::sin(i) : 0); });
  std::vector<double> y(n), w(n);
  for (int i = 0; i < n; ++i) {
    // The cosine lies outside the design's span, so the residuals are not zero and the weights
    // affect the coefficients.
    y[i] = 2 - x[i + n] + 0.5 * x[i + 2 * n] + std::cos(3.0 * i);
    w[i] = 0.5 + (i % 7) * 0.3;
  }
  std::vector<double> a(n * p), rhs(n);
  for (int i = 0; i < n; ++i) {
    // The sum of w (y - xb)^2 equals the sum of (sqrt(w) y - sqrt(w) xb)^2, so an unweighted
    // solver on scaled rows must find the same coefficients.
    rhs[i] = y[i] * std::sqrt(w[i]);
    for (int j = 0; j < p; ++j) a[i + j * n] = x[i + j * n] * std::sqrt(w[i]);
  }
  const int one = 1, lwork = 1000;
  int info = 0;
  std::vector<double> lwork_(lwork);
  dgels_("N", &n, &p, &one, a.data(), &n, rhs.data(), &n, lwork_.data(), &lwork, &info);
  ASSERT_EQ(info, 0);

  std::vector<double> yw = y, b(p), fitted(n), qty(n), qr(n * p), qraux(p), w1(n), w2(n), w3(std::max(n, 2 * p));
  std::vector<int> jpvt(p);
  int rank = 0;
  wqrls(x.data(), &n, &p, yw.data(), w.data(), b.data(), fitted.data(), qty.data(), qr.data(), qraux.data(), &rank,
        jpvt.data(), w1.data(), w2.data(), w3.data());
  EXPECT_EQ(rank, p);
  // dgels leaves the solution in the first p entries of rhs.
  for (int j = 0; j < p; ++j) EXPECT_NEAR(b[j], rhs[j], 1e-10) << j;
  for (int i = 0; i < n; ++i) {
    double sum = 0;
    for (int j = 0; j < p; ++j) sum += x[i + j * n] * b[j];
    EXPECT_NEAR(fitted[i], sum, 1e-10);
  }
}

TEST(Wqrls, ZeroWeightRowIsLeftOutButFitted) {
  const int n = 5, p = 2;
  const std::vector<double> x = Columns(n, p, [](int i, int j) { return j == 0 ? 1.0 : i; });
  // The four weighted points lie on y = 1 + i. The outlier 100 has weight 0, so it must not move
  // the line, yet its fitted value is still 1 + 3 = 4.
  std::vector<double> y{1, 2, 3, 100, 5}, w{1, 1, 1, 0, 1};
  std::vector<double> b(p), fitted(n), qty(n), qr(n * p), qraux(p), w1(n), w2(n), w3(n);
  std::vector<int> jpvt(p);
  int rank = 0;
  wqrls(x.data(), &n, &p, y.data(), w.data(), b.data(), fitted.data(), qty.data(), qr.data(), qraux.data(), &rank,
        jpvt.data(), w1.data(), w2.data(), w3.data());
  EXPECT_NEAR(b[0], 1, 1e-12);
  EXPECT_NEAR(b[1], 1, 1e-12);
  EXPECT_NEAR(fitted[3], 4, 1e-12);
}

TEST(Wqrls, AliasedColumnGetsZeroAndOthersKeepTheirPlaces) {
  // Column 2 repeats column 1; the coefficient of column 3 must land at position 3.
  const int n = 6, p = 3;
  const std::vector<double> x = Columns(n, p, [](int i, int j) { return j == 2 ? i * i : 1.0; });
  std::vector<double> y(n), w(n, 1.0);
  for (int i = 0; i < n; ++i) y[i] = 3 + 2.0 * i * i;
  // b starts at 9, so the zero expected for the aliased column proves that wqrls writes it.
  std::vector<double> b(p, 9), fitted(n), qty(n), qr(n * p), qraux(p), w1(n), w2(n), w3(n);
  std::vector<int> jpvt(p);
  int rank = 0;
  wqrls(x.data(), &n, &p, y.data(), w.data(), b.data(), fitted.data(), qty.data(), qr.data(), qraux.data(), &rank,
        jpvt.data(), w1.data(), w2.data(), w3.data());
  EXPECT_EQ(rank, 2);
  EXPECT_NEAR(b[0], 3, 1e-12);
  EXPECT_EQ(b[1], 0);
  EXPECT_NEAR(b[2], 2, 1e-12);
}

}  // namespace
}  // namespace models
