/*
 * Fits a weighted cubic smoothing spline to one term and keeps only its nonlinear part. splsm
 * drives the work: it pools tied rows, scales x to [0, 1], places the knots, has sbart fit the
 * spline and then takes the weighted straight line out. sbart builds the penalty bands (sgram),
 * the data bands (stxwx) and the leverage basis once, after which sslvrg solves and scores each
 * trial penalty from them. All of this passes through the shared work structures, which must be
 * reserved for the number of distinct values beforehand.
 */
#include "models/gam/SmoothingSpline.h"

#include <algorithm>
#include <cmath>

#include "models/gam/SplineBasis.h"

namespace models::spline {

// Below 50 distinct values each one gets a knot. Beyond that the count is interpolated on a log
// scale through 50, 100, 140 and 200 knots at 50, 200, 800 and 3200 values, then grows by a fifth
// root. So 125 values lie halfway from 50 to 100 in logarithm: 70.7, cut to 70.
int KnotPositions(int m) {
  if (m < 50) return m;
  if (m >= 3200) return static_cast<int>(200 + std::pow(m - 3200.0, 0.2));
  const double a1 = std::log2(50.0), a2 = std::log2(100.0), a3 = std::log2(140.0), a4 = std::log2(200.0);
  double e;
  if (m < 200)
    e = a1 + (a2 - a1) * (m - 50) / 150;
  else if (m < 800)
    e = a2 + (a3 - a2) * (m - 200) / 600;
  else
    e = a3 + (a4 - a3) * (m - 800) / 2400;
  return static_cast<int>(std::pow(2.0, e));
}

// Needs x ascending. Three copies of each end value join the end positions themselves, giving the
// fourfold boundary knots a cubic basis needs. Five values give 11 knots and thus 7 basis
// functions.
int sknot(const double* x, int m, std::vector<double>& knot) {
  const int positions = KnotPositions(m);
  knot.assign(static_cast<std::size_t>(positions + 6), 0.0);
  knot[0] = knot[1] = knot[2] = x[0];
  for (int j = 1; j <= positions; ++j) {
    // Spaces the knots evenly by rank, not by value, from the first x to the last. With 125 values
    // and 70 positions, j = 2 picks rank 2, j = 3 picks rank 4 and j = 70 picks rank 125.
    const int index = positions > 1 ? 1 + (j - 1) * (m - 1) / (positions - 1) : 1;
    knot[static_cast<std::size_t>(j + 2)] = x[index - 1];
  }
  knot[static_cast<std::size_t>(positions + 3)] = knot[static_cast<std::size_t>(positions + 4)] =
      knot[static_cast<std::size_t>(positions + 5)] = x[m - 1];
  return positions + 6;
}

void SplineWork::Reserve(int m) {
  // Must agree with splsm, which takes sknot's count less 4: positions + 6 - 4. The factor 4 below
  // is the diagonal plus three bands.
  const auto nk = static_cast<std::size_t>(KnotPositions(m) + 2);
  knot.reserve(nk + 4);
  for (std::vector<double>* v : {&coef, &xwy, &hs0, &hs1, &hs2, &hs3, &sg0, &sg1, &sg2, &sg3}) v->assign(nk, 0.0);
  sz.assign(static_cast<std::size_t>(m), 0.0);
  lev.assign(static_cast<std::size_t>(m), 0.0);
  abd.assign(4 * nk, 0.0);
  p1ip.assign(4 * nk, 0.0);
  levLeft.assign(static_cast<std::size_t>(m), 0);
  levBasis.assign(4 * static_cast<std::size_t>(m), 0.0);
}

// splsm writes through plain pointers, so m must be at least the nef it is given.
void SmootherWork::Reserve(int m) {
  for (std::vector<double>* v : {&xin, &yin, &win}) v->assign(static_cast<std::size_t>(m) + 1, 0.0);
  lev.assign(static_cast<std::size_t>(m), 0.0);
  spline.Reserve(m);
}

// Penalty matrix: integrals of products of the basis functions' second derivatives. Element (r, r
// + d), counted from 0, lies at index r of band d; the matrix is symmetric, so the other half is
// not kept.
void sgram(double* sg0, double* sg1, double* sg2, double* sg3, const double* tb, int nb) {
  double work[16], vnikx[12], yw1[4], yw2[4];
  for (int i = 0; i < nb; ++i) sg0[i] = sg1[i] = sg2[i] = sg3[i] = 0;
  double* bands[4] = {sg0, sg1, sg2, sg3};
  for (int i = 1; i <= nb; ++i) {
    int mflag = 0;
    const int ileft = interv(tb, nb + 1, tb[i - 1], &mflag);
    bsplvd(tb, 4, tb[i - 1], ileft, work, vnikx, 3);
    // bsplvd fills four basis values per derivative order, so entries 8 to 11 are the second
    // derivatives.
    for (int ii = 0; ii < 4; ++ii) yw1[ii] = vnikx[ii + 8];
    bsplvd(tb, 4, tb[i], ileft, work, vnikx, 3);
    // A cubic's second derivative is linear between knots, so its left value and its rise describe
    // it fully. Both calls use the same ileft, to stay on the same polynomial piece.
    for (int ii = 0; ii < 4; ++ii) yw2[ii] = vnikx[ii + 8] - yw1[ii];
    const double wpt = tb[i] - tb[i - 1];
    // Near the start only the bands inside the matrix exist.
    const int order = std::min(ileft, 4);
    for (int ii = 1; ii <= order; ++ii) {
      for (int jj = ii; jj <= order; ++jj) {
        const int a = ii - 1, b = jj - 1;
        // Exact integral of two linear functions over the interval, with 0.3330 as the third. Left
        // values 1 and 1, rises 2 and 2 and width 0.5 give 0.5 * (1 + 2 + 1.332) = 2.166. Repeated
        // knots have width 0 and add nothing.
        const double term =
            wpt * (yw1[a] * yw1[b] + (yw2[a] * yw1[b] + yw2[b] * yw1[a]) * 0.5 + yw2[a] * yw2[b] * 0.3330);
        bands[jj - ii][ileft - order + ii - 1] += term;
      }
    }
  }
}

void stxwx(const double* x, const double* z, const double* w, int k, const double* xknot, int n, double* y,
           double* hs0, double* hs1, double* hs2, double* hs3) {
  double work[16], v[4];
  for (int i = 0; i < n; ++i) y[i] = hs0[i] = hs1[i] = hs2[i] = hs3[i] = 0;
  for (int i = 0; i < k; ++i) {
    int mflag = 0;
    int ileft = interv(xknot, n + 1, x[i], &mflag);
    if (mflag == 1) {
      // The smoother works on x scaled to [0, 1] (splsm), so this bound has no units.
      if (x[i] > xknot[ileft - 1] + 1e-10) return;
      // The largest x sits on the last knot, where interv points past the final interval; stepping
      // back uses that interval's basis.
      --ileft;
    }
    bsplvd(xknot, 4, x[i], ileft, work, v, 1);
    // w holds square roots of the weights, as sbart prepares them, so squaring restores the
    // weight.
    const double ww = w[i] * w[i];
    // First of the four basis functions that are nonzero on this interval, counted from 0: ileft 4
    // gives 0 to 3.
    const int j = ileft - 4;
    y[j] += ww * z[i] * v[0];
    hs0[j] += ww * v[0] * v[0];
    hs1[j] += ww * v[0] * v[1];
    hs2[j] += ww * v[0] * v[2];
    hs3[j] += ww * v[0] * v[3];
    y[j + 1] += ww * z[i] * v[1];
    hs0[j + 1] += ww * v[1] * v[1];
    hs1[j + 1] += ww * v[1] * v[2];
    hs2[j + 1] += ww * v[1] * v[3];
    y[j + 2] += ww * z[i] * v[2];
    hs0[j + 2] += ww * v[2] * v[2];
    hs1[j + 2] += ww * v[2] * v[3];
    y[j + 3] += ww * z[i] * v[3];
    hs0[j + 3] += ww * v[3] * v[3];
  }
}

// Finds only the central bands of the inverse from the Cholesky factor, going from the last column
// back, since column j needs just the inverse entries of the three columns after it. The layout
// differs from the factor's: P(4, j) is the diagonal, while P(3, j), P(2, j) and P(1, j) are the
// elements (j, j + 1), (j, j + 2) and (j, j + 3).
void sinerp(const double* abd, int ld4, int nk, double* p1ip) {
  auto A = [&](int i, int j) { return abd[(i - 1) + (j - 1) * ld4]; };
  auto P = [&](int i, int j) -> double& { return p1ip[(i - 1) + (j - 1) * ld4]; };
  double wjm3[3] = {0, 0, 0}, wjm2[2] = {0, 0}, wjm1 = 0;
  for (int i = 1; i <= nk; ++i) {
    const int j = nk - i + 1;
    const double c0 = 1 / A(4, j);
    const double c1 = j <= nk - 3 ? A(1, j + 3) * c0 : 0;
    const double c2 = j <= nk - 2 ? A(2, j + 2) * c0 : 0;
    const double c3 = j <= nk - 1 ? A(3, j + 1) * c0 : 0;
    P(1, j) = -(c1 * wjm3[0] + c2 * wjm3[1] + c3 * wjm3[2]);
    P(2, j) = -(c1 * wjm3[1] + c2 * wjm2[0] + c3 * wjm2[1]);
    P(3, j) = -(c1 * wjm3[2] + c2 * wjm2[1] + c3 * wjm1);
    P(4, j) = c0 * c0 + c1 * c1 * wjm3[0] + 2 * c1 * c2 * wjm3[1] + 2 * c1 * c3 * wjm3[2] + c2 * c2 * wjm2[0] +
              2 * c2 * c3 * wjm2[1] + c3 * c3 * wjm1;
    // The order matters: each window takes its values from the next one before that is
    // overwritten.
    wjm3[0] = wjm2[0];
    wjm3[1] = wjm2[1];
    wjm3[2] = P(2, j);
    wjm2[0] = wjm1;
    wjm2[1] = P(3, j);
    wjm1 = P(4, j);
  }
}

// The basis values depend on x and the knots but not on the penalty, so one call serves every
// trial of the search.
void PrepareLeverageBasis(const double* x, int n, SplineWork& s, int nk) {
  const double* knot = s.knot.data();
  double work[16];
  for (int i = 0; i < n; ++i) {
    double xv = x[i];
    int mflag = 0;
    int ileft = interv(knot, nk + 1, xv, &mflag);
    // Knots lie in [0, 1] (x scaled by splsm): these offsets have no units.
    if (mflag == -1) {
      ileft = 4;
      xv = knot[3] + 1e-11;
    } else if (mflag == 1) {
      ileft = nk;
      xv = knot[nk] - 1e-11;
    }
    // Counted from 1, to match the column index of P in sslvrg.
    s.levLeft[i] = ileft - 3;
    bsplvd(knot, 4, xv, ileft, work, s.levBasis.data() + 4 * i, 1);
  }
}

// Solves and scores one penalty. Returns 1 when the penalised matrix cannot be factorised, with
// dpbfa's code in search.ier. Needs the bands, xwy and the leverage basis already filled.
int sslvrg(const double* x, const double* y, const double* w, int n, SplineWork& s, int nk, double lambda,
           SplineSearch& search, bool fitted) {
  constexpr int ld4 = 4;
  double* abd = s.abd.data();
  auto A = [&](int i, int j) -> double& { return abd[(i - 1) + (j - 1) * ld4]; };
  // Upper band storage: the diagonal in row 4, the d-th band above it in row 4 - d. It is refilled
  // on each call because dpbfa replaces it with the factor.
  for (int i = 1; i <= nk; ++i) A(4, i) = s.hs0[i - 1] + lambda * s.sg0[i - 1];
  for (int i = 1; i <= nk - 1; ++i) A(3, i + 1) = s.hs1[i - 1] + lambda * s.sg1[i - 1];
  for (int i = 1; i <= nk - 2; ++i) A(2, i + 2) = s.hs2[i - 1] + lambda * s.sg2[i - 1];
  for (int i = 1; i <= nk - 3; ++i) A(1, i + 3) = s.hs3[i - 1] + lambda * s.sg3[i - 1];
  search.ier = dpbfa(abd, ld4, nk, 3);
  if (search.ier != 0) return 1;
  // Matching a trace needs the leverages only; the search asks for the fit of its last point.
  if (fitted || search.icrit == 1 || search.icrit == 2) {
    // dpbsl solves in place, so it works on a copy and xwy stays intact for the next penalty.
    std::copy(s.xwy.begin(), s.xwy.begin() + nk, s.coef.begin());
    dpbsl(abd, ld4, nk, 3, s.coef.data());
    const double* knot = s.knot.data();
    for (int i = 0; i < n; ++i) s.sz[i] = bvalue(knot, s.coef.data(), nk, 4, x[i], 0);
  }
  if (search.icrit == 0) return 0;

  sinerp(abd, ld4, nk, s.p1ip.data());
  auto P = [&](int i, int j) { return s.p1ip[(i - 1) + (j - 1) * ld4]; };
  for (int i = 0; i < n; ++i) {
    const int j = s.levLeft[i];
    const double* v = s.levBasis.data() + 4 * i;
    const double b0 = v[0], b1 = v[1], b2 = v[2], b3 = v[3];
    // The quadratic form of the four basis values with the inverse, times the weight; off-diagonal
    // elements count twice by symmetry.
    s.lev[i] = (P(4, j) * b0 * b0 + 2 * P(3, j) * b0 * b1 + 2 * P(2, j) * b0 * b2 + 2 * P(1, j) * b0 * b3 +
                P(4, j + 1) * b1 * b1 + 2 * P(3, j + 1) * b1 * b2 + 2 * P(2, j + 1) * b1 * b3 +
                P(4, j + 2) * b2 * b2 + 2 * P(3, j + 2) * b2 * b3 + P(4, j + 3) * b3 * b3) *
               w[i] * w[i];
  }
  double df = 0, sumw = 0, rss = 0;
  for (int i = 0; i < n; ++i) {
    // The leverages sum to the smoother's trace, which is its degrees of freedom.
    df += s.lev[i];
    sumw += w[i] * w[i];
  }
  if (search.icrit == 1) {
    for (int i = 0; i < n; ++i) rss += std::pow((y[i] - s.sz[i]) * w[i], 2);
    search.crit = (rss / sumw) / std::pow(1 - (search.dofoff + search.penalt * df) / sumw, 2);
  } else if (search.icrit == 2) {
    for (int i = 0; i < n; ++i) rss += std::pow((y[i] - s.sz[i]) * w[i] / (1 - s.lev[i]), 2);
    search.crit = rss / sumw;
  } else {
    // Smallest, at 3, when the trace meets the target: target 5 and trace 4.5 give 3.25.
    search.crit = 3 + std::pow(search.dofoff - df, 2);
  }
  return 0;
}

// Replaces ws by its square roots in place; splsm squares them back afterwards. Returns 1 when any
// factorisation fails.
int sbart(const double* xs, const double* ys, double* ws, int m, SplineWork& s, int nk, SplineSearch& search) {
  for (int i = 0; i < m; ++i)
    if (ws[i] > 0) ws[i] = std::sqrt(ws[i]);
  sgram(s.sg0.data(), s.sg1.data(), s.sg2.data(), s.sg3.data(), s.knot.data(), nk);
  stxwx(xs, ys, ws, m, s.knot.data(), nk, s.xwy.data(), s.hs0.data(), s.hs1.data(), s.hs2.data(), s.hs3.data());
  double t1 = 0, t2 = 0;
  // Compares the size of the data and penalty diagonals, leaving out the boundary functions, so
  // the search range does not depend on the scale of the weights.
  for (int i = 3; i <= nk - 3; ++i) {
    t1 += s.hs0[i - 1];
    t2 += s.sg0[i - 1];
  }
  const double ratio = t1 / t2;
  PrepareLeverageBasis(xs, m, s, nk);
  search.evaluations = 0;
  // Here spar is the penalty itself, not the exponent searched below.
  if (search.ispar) {
    search.evaluations = 1;
    return sslvrg(xs, ys, ws, m, s, nk, search.spar, search, true);
  }

  // Minimises the criterion over s with penalty ratio * 16^(6s - 2): golden section with
  // parabolic steps.
  auto criterion = [&](double sp, double& value) {
    ++search.evaluations;
    search.spar = ratio * std::pow(16.0, 6 * sp - 2);
    if (sslvrg(xs, ys, ws, m, s, nk, search.spar, search, false) != 0) return false;
    value = search.crit;
    return true;
  };
  const double c = 0.5 * (3 - std::sqrt(5.0));
  double eps = 1;
  while (1 + eps > 1) eps /= 2;
  // Around a minimum the criterion changes with the square of the distance, so steps below the
  // root of machine precision show no difference.
  eps = std::sqrt(eps);
  double a = search.lspar, b = search.uspar;
  double v = a + c * (b - a), w = v, x = v;
  double d = 0, e = 0, fx = 0;
  if (!criterion(x, fx)) return 1;
  double fv = fx, fw = fx;
  while (search.evaluations < search.maxEvaluations) {
    const double xm = 0.5 * (a + b);
    const double tol1 = eps * std::fabs(x) + search.tol / 3;
    const double tol2 = 2 * tol1;
    if (std::fabs(x - xm) <= tol2 - 0.5 * (b - a)) break;
    bool golden = true;
    if (std::fabs(e) > tol1) {
      double r = (x - w) * (fx - fv);
      double q = (x - v) * (fx - fw);
      double p = (x - v) * q - (x - w) * r;
      q = 2 * (q - r);
      if (q > 0) p = -p;
      q = std::fabs(q);
      r = e;
      e = d;
      // The parabola's step counts only if it is shorter than half the step before last and lands
      // inside the bracket; otherwise a golden section step follows.
      if (std::fabs(p) < std::fabs(0.5 * q * r) && p > q * (a - x) && p < q * (b - x)) {
        d = p / q;
        const double u = x + d;
        if (u - a < tol2 || b - u < tol2) d = std::copysign(tol1, xm - x);
        golden = false;
      }
    }
    if (golden) {
      // Steps into the longer side: with bracket 0 to 1 and x = 0.4, e is 0.6, d about 0.229 and
      // the next point 0.629.
      e = x >= xm ? a - x : b - x;
      d = c * e;
    }
    const double u = std::fabs(d) >= tol1 ? x + d : x + std::copysign(tol1, d);
    double fu = 0;
    if (!criterion(u, fu)) return 1;
    // x stays the best point so far, w the second best and v the earlier w; the bracket shrinks
    // around x.
    if (fu <= fx) {
      (u >= x ? a : b) = x;
      v = w;
      fv = fw;
      w = x;
      fw = fx;
      x = u;
      fx = fu;
    } else {
      (u < x ? a : b) = u;
      if (fu <= fw || w == x) {
        v = w;
        fv = fw;
        w = u;
        fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u;
        fv = fu;
      }
    }
  }
  // The fit of the last point tried (the same factorisation again), then the best penalty.
  if (sslvrg(xs, ys, ws, m, s, nk, search.spar, search, true) != 0) return 1;
  // The best point need not be the last one tried: spar and crit belong to the best, while the fit
  // and leverages in s belong to the last.
  search.spar = ratio * std::pow(16.0, 6 * x - 2);
  search.crit = fx;
  return 0;
}

double wmean(int n, const double* y, const double* w) {
  double sw = 0, swy = 0;
  for (int i = 0; i < n; ++i) {
    sw += w[i];
    swy += w[i] * y[i];
  }
  return sw > 0 ? swy / sw : 0;
}

// A weighted mean of squared differences, not their sum; 0 without weight.
double dwrss(int n, const double* a, const double* b, const double* w) {
  double sw = 0, rss = 0;
  for (int i = 0; i < n; ++i) {
    sw += w[i];
    rss += w[i] * (a[i] - b[i]) * (a[i] - b[i]);
  }
  return sw > 0 ? rss / sw : 0;
}

// A nonzero spar is used as given, and 0 asks for a search; on return it holds the penalty used.
// dof goes in as the request and comes back as the achieved trace less the constant. Needs at
// least two distinct x, with match numbering them in ascending order.
int splsm(const double* x, const double* z, const double* w, int n, const int* match, int nef, double& spar,
          double& dof, double* smooth, double& s0, double* var, SmootherWork& work) {
  const int m = nef;
  double* xin = work.xin.data();
  double* yin = work.yin.data();
  double* win = work.win.data();
  for (int i = 0; i < m; ++i) xin[i] = yin[i] = win[i] = 0;
  for (int i = 0; i < n; ++i) {
    const int j = match[i] - 1;
    if (j < 0 || j >= m) continue;
    xin[j] = x[i];
    win[j] += w[i];
    yin[j] += w[i] * z[i];
  }
  // Tied rows become one point: weights 1 and 3 with z of 2 and 6 give 20 / 4 = 5 at weight 4.
  for (int j = 0; j < m; ++j) yin[j] = win[j] > 0 ? yin[j] / win[j] : 0;
  const double lo = xin[0], range = xin[m - 1] - xin[0];
  for (int j = 0; j < m; ++j) xin[j] = (xin[j] - lo) / range;

  SplineWork& s = work.spline;
  const int nk = sknot(xin, m, s.knot) - 4;
  SplineSearch search;
  if (spar != 0) {
    search.ispar = true;
    search.spar = spar;
  } else if (dof != 0) {
    // The spline's trace includes the constant, which dof does not count: a request of 4 aims at
    // trace 5.
    search.dofoff = dof + 1;
  } else {
    search.icrit = 2;
  }
  if (sbart(xin, yin, win, m, s, nk, search) != 0) return 1;
  spar = search.spar;

  // Only the nonlinear part stays in the smooth; the linear part belongs to the design.
  double sumw = 0;
  for (int j = 0; j < m; ++j) {
    win[j] *= win[j];
    sumw += win[j];
  }
  const double sbar = wmean(m, s.sz.data(), win);
  const double xbar = wmean(m, xin, win);
  double xsbar = 0, dsum = 0;
  for (int j = 0; j < m; ++j) {
    xsbar += win[j] * (xin[j] - xbar) * s.sz[j];
    dsum += win[j] * (xin[j] - xbar) * (xin[j] - xbar);
  }
  xsbar = sumw > 0 ? xsbar / sumw : 0;
  dsum = sumw > 0 ? dsum / sumw : 0;
  dof = 1;
  for (int j = 0; j < m; ++j) {
    const double d = xin[j] - xbar;
    // Takes the constant's and the line's share out of the variance. The weighted sum is thus the
    // trace less 2, and starting dof at 1 gives the line back: trace 5 yields 4.
    work.lev[j] = win[j] > 0 ? s.lev[j] / win[j] - 1 / sumw - d * d / (sumw * dsum) : 0;
    dof += work.lev[j] * win[j];
    s.sz[j] = s.sz[j] - sbar - d * xsbar / dsum;
  }
  s0 = wmean(n, z, w);
  // Tied rows share their point's value; a row whose match is out of range gets 0.
  for (int i = 0; i < n; ++i) {
    const int j = match[i] - 1;
    const bool inside = j >= 0 && j < m;
    smooth[i] = inside ? s.sz[j] : 0;
    var[i] = inside ? work.lev[j] : 0;
  }
  return 0;
}

}  // namespace models::spline
