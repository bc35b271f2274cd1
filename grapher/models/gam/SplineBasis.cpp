/*
 * Evaluates B-splines and their derivatives at a point, and factors and solves symmetric band
 * systems. Evaluation starts from the knot interval holding x: bvalue finds it with interv, while
 * bsplvb and bsplvd take it as left from the caller. bsplvd calls bsplvb repeatedly with one
 * state, which is valid only while t, x and left stay the same. The solver works in two steps:
 * dpbfa overwrites the band with its factor, and dpbsl may run only after it returned 0.
 */
#include "models/gam/SplineBasis.h"

#include <algorithm>
#include <cmath>

#include "models/numerics/Blas.h"

namespace models::spline {

// The classic search remembers its last interval only to start faster; the interval it returns
// depends on x alone, so a plain bisection gives the same answers without shared state.
int interv(const double* t, int n, double x, int* mflag) {
  if (x < t[0]) {
    *mflag = -1;
    return 1;
  }
  if (x >= t[n - 1]) {
    *mflag = 1;
    return n;
  }
  *mflag = 0;
  // Counting the knots not above x gives the 1-based index directly; in a run of equal knots it is
  // the last one, so 0,0,0,0,1 with x = 0 gives 4 and the interval has positive width.
  return static_cast<int>(std::upper_bound(t, t + n, x) - t);
}

void bsplvb(const double* t, int jhigh, int index, double x, int left, double* biatx, BsplvbState& s) {
  if (index == 1) {
    s.j = 1;
    biatx[0] = 1;
    if (s.j >= jhigh) return;
  }
  // Each pass raises the order by one, so index 2 adds at least one order. At the middle of a unit
  // interval the single value 1 becomes 0.5 and 0.5. The divisors are knot differences spanning
  // the interval, hence t(left) < t(left + 1) is required.
  do {
    const int jp1 = s.j + 1;
    s.deltar[s.j - 1] = t[left + s.j - 1] - x;
    s.deltal[s.j - 1] = x - t[left - s.j];
    double saved = 0;
    for (int i = 1; i <= s.j; ++i) {
      const double term = biatx[i - 1] / (s.deltar[i - 1] + s.deltal[jp1 - i - 1]);
      biatx[i - 1] = saved + s.deltar[i - 1] * term;
      saved = s.deltal[jp1 - i - 1] * term;
    }
    biatx[jp1 - 1] = saved;
    s.j = jp1;
  } while (s.j < jhigh);
}

void bsplvd(const double* t, int k, double x, int left, double* a, double* dbiatx, int nderiv) {
  BsplvbState state;
  const int mhigh = std::max(std::min(nderiv, k), 1);
  const int kp1 = k + 1;
  auto A = [&](int i, int j) -> double& { return a[(i - 1) + (j - 1) * k]; };
  auto D = [&](int i, int j) -> double& { return dbiatx[(i - 1) + (j - 1) * k]; };
  bsplvb(t, kp1 - mhigh, 1, x, left, dbiatx, state);
  if (mhigh == 1) return;
  int ideriv = mhigh;
  for (int m = 2; m <= mhigh; ++m) {
    int jp1mid = 1;
    // Saves the lower-order values before the next call overwrites column 1. With k = 4 and nderiv
    // = 3, order 2 goes to column 3, order 3 to column 2, and order 4 stays in column 1.
    for (int j = ideriv; j <= k; ++j, ++jp1mid) D(j, ideriv) = D(jp1mid, 1);
    --ideriv;
    bsplvb(t, kp1 - ideriv, 2, x, left, dbiatx, state);
  }
  int jlow = 1;
  for (int i = 1; i <= k; ++i) {
    // Starts one row above the diagonal, because the differencing below reads A(i - 1, i).
    for (int j = jlow; j <= k; ++j) A(j, i) = 0;
    jlow = i;
    A(i, i) = 1;
  }
  for (int m = 2; m <= mhigh; ++m) {
    const int kp1mm = kp1 - m;
    const double fkp1mm = kp1mm;
    int il = left;
    int i = k;
    // Row i goes downwards so that row i - 1 still holds the coefficients of the previous
    // derivative.
    for (int step = 1; step <= kp1mm; ++step, --il, --i) {
      const double factor = fkp1mm / (t[il + kp1mm - 1] - t[il - 1]);
      for (int j = 1; j <= i; ++j) A(i, j) = (A(i, j) - A(i - 1, j)) * factor;
    }
    for (i = 1; i <= k; ++i) {
      double sum = 0;
      for (int j = std::max(i, m); j <= k; ++j) sum += A(j, i) * D(j, m);
      D(i, m) = sum;
    }
  }
}

double bvalue(const double* t, const double* bcoef, int n, int k, double x, int jderiv) {
  constexpr int kmax = 20;
  // 1-based, as the recursion's indices are.
  double AJ[kmax + 1] = {}, DM[kmax + 1] = {}, DP[kmax + 1] = {};
  if (jderiv >= k || k > kmax) return 0;
  int i = n;
  // Intervals are closed on the left only, so the right end of a full run of k knots would count
  // as outside and give 0; there the last interval, n, is used instead.
  if (x != t[n] || t[n] != t[n + k - 1]) {
    int mflag = 0;
    i = interv(t, n + k, x, &mflag);
    if (mflag != 0) return 0;
  }
  const int km1 = k - 1;
  if (km1 <= 0) return bcoef[i - 1];
  int jcmin = 1;
  const int imk = i - k;
  if (imk < 0) {
    // Near the left end some coefficients do not exist: they count as 0 and the last knot distance
    // is repeated. With k = 4 and i = 2, AJ[1] and AJ[2] are 0 and the copying starts at 3.
    jcmin = 1 - imk;
    for (int j = 1; j <= i; ++j) DM[j] = x - t[i - j];
    for (int j = i; j <= km1; ++j) {
      AJ[k - j] = 0;
      DM[j] = DM[i];
    }
  } else {
    for (int j = 1; j <= km1; ++j) DM[j] = x - t[i - j];
  }
  int jcmax = k;
  const int nmi = n - i;
  if (nmi < 0) {
    jcmax = k + nmi;
    for (int j = 1; j <= jcmax; ++j) DP[j] = t[i + j - 1] - x;
    for (int j = jcmax; j <= km1; ++j) {
      AJ[j + 1] = 0;
      DP[j] = DP[jcmax];
    }
  } else {
    for (int j = 1; j <= km1; ++j) DP[j] = t[i + j - 1] - x;
  }
  for (int jc = jcmin; jc <= jcmax; ++jc) AJ[jc] = bcoef[imk + jc - 1];
  // Each pass replaces the coefficients by their scaled differences, leaving one fewer; the next
  // loop blends the rest down to the single value AJ[1].
  for (int j = 1; j <= jderiv; ++j) {
    const int kmj = k - j;
    int ilo = kmj;
    for (int jj = 1; jj <= kmj; ++jj, --ilo) AJ[jj] = ((AJ[jj + 1] - AJ[jj]) / (DM[ilo] + DP[jj])) * kmj;
  }
  for (int j = jderiv + 1; j <= km1; ++j) {
    const int kmj = k - j;
    int ilo = kmj;
    for (int jj = 1; jj <= kmj; ++jj, --ilo)
      AJ[jj] = (AJ[jj + 1] * DM[ilo] + AJ[jj] * DP[jj]) / (DM[ilo] + DP[jj]);
  }
  return AJ[1];
}

int dpbfa(double* abd, int lda, int n, int m) {
  auto B = [&](int i, int j) -> double* { return abd + (i - 1) + (j - 1) * lda; };
  for (int j = 1; j <= n; ++j) {
    double s = 0;
    int ik = m + 1;
    int jk = std::max(j - m, 1);
    // The first columns have fewer than m entries above the diagonal, so their top rows in the
    // band are skipped.
    const int mu = std::max(m + 2 - j, 1);
    for (int k = mu; k <= m; ++k, --ik, ++jk) {
      double t = *B(k, j) - blas::Dot(k - mu, B(ik, jk), B(mu, j));
      t /= *B(m + 1, jk);
      *B(k, j) = t;
      s += t * t;
    }
    // The pivot is what remains of the diagonal after the squares above it: for 4, 2, 5 with m = 1
    // the factor is 2, 1, 2.
    s = *B(m + 1, j) - s;
    if (s <= 0) return j;
    *B(m + 1, j) = std::sqrt(s);
  }
  return 0;
}

void dpbsl(const double* abd, int lda, int n, int m, double* b) {
  auto B = [&](int i, int j) { return abd + (i - 1) + (j - 1) * lda; };
  for (int k = 1; k <= n; ++k) {
    const int lm = std::min(k - 1, m);
    const double t = blas::Dot(lm, B(m + 1 - lm, k), b + (k - lm - 1));
    b[k - 1] = (b[k - 1] - t) / *B(m + 1, k);
  }
  // The first loop solved with the transposed factor from the top; this one goes from the bottom,
  // removing each solved unknown from the entries above it.
  for (int k = n; k >= 1; --k) {
    const int lm = std::min(k - 1, m);
    b[k - 1] /= *B(m + 1, k);
    blas::Axpy(lm, -b[k - 1], B(m + 1 - lm, k), b + (k - lm - 1));
  }
}

}  // namespace models::spline
