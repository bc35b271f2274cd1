/*
 * Tests the smoothing-spline code from the bottom up: knot placement, B-spline evaluation and the
 * banded solver, then the penalty search, and last the backfitting that combines a parametric fit
 * with smooth terms. Most checks rest on identities or closed forms, with tolerances that widen
 * where a search or smoothing is involved. Work storage belongs to the caller and is reserved for
 * the problem size before a routine is called. Match and column numbers passed to the routines
 * count from 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "models/gam/Backfit.h"
#include "models/gam/SmoothingSpline.h"
#include "models/gam/SplineBasis.h"

namespace models::spline {
namespace {

TEST(SmoothingSplineKnots, PositionCountsGrowSlowlyBeyondFifty) {
  const struct {
    // Up to 49 unique values each gets a position; beyond that the count grows far more slowly,
    // with 205 positions for 10000 values.
    int unique, positions;
  } cases[] = {{4, 4}, {49, 49}, {100, 62}, {500, 118}, {10000, 205}};
  for (const auto& c : cases) {
    EXPECT_EQ(KnotPositions(c.unique), c.positions) << c.unique;
    std::vector<double> x(static_cast<std::size_t>(c.unique));
    std::iota(x.begin(), x.end(), 0.0);
    std::vector<double> knot;
    // Each end position appears four times instead of once, which adds 3 + 3 = 6 knots: 4
    // positions give 10 knots.
    ASSERT_EQ(sknot(x.data(), c.unique, knot), c.positions + 6);
    // Four copies of each end value, interior positions increasing through the data.
    EXPECT_EQ(knot[3], 0.0);
    EXPECT_EQ(knot[2], 0.0);
    EXPECT_EQ(knot[knot.size() - 4], c.unique - 1.0);
    EXPECT_EQ(knot.back(), c.unique - 1.0);
    // Runs from the last copy of the left end to the first copy of the right end, the stretch in
    // which no knot may repeat.
    for (std::size_t j = 4; j < knot.size() - 3; ++j) EXPECT_LT(knot[j - 1], knot[j]) << c.unique;
  }
}

TEST(SplineBasisTest, BasisSumsToOneAndReproducesLines) {
  std::vector<double> x = {0, 0.1, 0.25, 0.3, 0.6, 0.8, 1};
  std::vector<double> knot;
  // Cubic splines have order 4, so there are four fewer coefficients than knots: 7 values give 13
  // knots and 9 coefficients.
  const int nk = sknot(x.data(), static_cast<int>(x.size()), knot) - 4;
  // Coefficients at the Greville abscissae give the line itself.
  std::vector<double> ones(static_cast<std::size_t>(nk), 1.0), greville(static_cast<std::size_t>(nk));
  for (int j = 0; j < nk; ++j) greville[static_cast<std::size_t>(j)] = (knot[j + 1] + knot[j + 2] + knot[j + 3]) / 3;
  // Room for order 4: a is 4 x 4 scratch, and v holds the four nonzero basis functions in three
  // columns, for the value and the first two derivatives.
  double a[16], v[12];
  for (double t : {0.0, 0.05, 0.3, 0.71, 0.999, 1.0}) {
    EXPECT_NEAR(bvalue(knot.data(), ones.data(), nk, 4, t, 0), 1.0, 1e-14) << t;
    EXPECT_NEAR(bvalue(knot.data(), greville.data(), nk, 4, t, 0), t, 1e-14) << t;
    EXPECT_NEAR(bvalue(knot.data(), greville.data(), nk, 4, t, 1), 1.0, 1e-12) << t;
    int mflag = 0;
    int left = interv(knot.data(), nk + 1, t, &mflag);
    // At t = 1 the search reports the right end of the knots. The basis must then be taken from
    // the last interval that has any width, number nk.
    if (mflag == 1) left = nk;
    bsplvd(knot.data(), 4, t, left, a, v, 3);
    EXPECT_NEAR(v[0] + v[1] + v[2] + v[3], 1.0, 1e-14) << t;
    EXPECT_NEAR(v[4] + v[5] + v[6] + v[7], 0.0, 1e-12) << t;  // derivatives of a constant
  }
  // The fourth derivative of a cubic is zero everywhere.
  EXPECT_EQ(bvalue(knot.data(), ones.data(), nk, 4, 0.5, 4), 0.0);
}

TEST(SplineBasisTest, BandCholeskySolvesAndReportsBadPivot) {
  // A 6 x 6 symmetric band matrix of width 3 stored by diagonals, checked by multiplying back.
  const int n = 6;
  // The diagonal runs from 10 to 15 and outweighs the small entries beside it, so the matrix is
  // positive definite and the factorization must succeed.
  auto dense = [](int i, int j) { return i == j ? 10.0 + i : std::abs(i - j) <= 3 ? 1.0 / (1 + i + j) : 0.0; };
  // Each column takes four places with the diagonal last: entry (i, j) is stored at 3 - (j - i) +
  // 4j, so (1, 2) goes to 2 + 8 = 10. Only the upper half is kept.
  std::vector<double> abd(4 * n, 0.0);
  for (int j = 0; j < n; ++j)
    for (int i = std::max(0, j - 3); i <= j; ++i) abd[static_cast<std::size_t>((3 - (j - i)) + 4 * j)] = dense(i, j);
  ASSERT_EQ(dpbfa(abd.data(), 4, n, 3), 0);
  std::vector<double> b = {1, -2, 3, 0.5, 4, -1}, solution = b;
  // dpbsl needs the factor that dpbfa has just left in abd, and it overwrites the right-hand side,
  // hence the separate copy of b.
  dpbsl(abd.data(), 4, n, 3, solution.data());
  for (int i = 0; i < n; ++i) {
    double row = 0;
    for (int j = 0; j < n; ++j) row += dense(i, j) * solution[static_cast<std::size_t>(j)];
    EXPECT_NEAR(row, b[static_cast<std::size_t>(i)], 1e-12);
  }
  std::vector<double> indefinite(4 * 3, 0.0);
  indefinite[3] = 1;
  indefinite[7] = -1;  // second diagonal entry
  indefinite[11] = 1;
  // The return value is the position, counted from 1, of the first pivot that is not positive.
  EXPECT_EQ(dpbfa(indefinite.data(), 4, 3, 3), 2);
}

// Curved data on m unique points, one case each.
struct Curve {
  // x spans 0 to 10, the rapid cosine acts as repeatable scatter, and the weights cycle through 1,
  // 2, 3. m must be at least 2, as t divides by m - 1.
  explicit Curve(int m) {
    for (int i = 0; i < m; ++i) {
      const double t = i / (m - 1.0);
      x.push_back(t * 10);
      z.push_back(std::sin(6 * t) + 0.3 * std::cos(37.0 * i));
      w.push_back(1 + (i % 3));
      match.push_back(i + 1);
    }
  }
  std::vector<double> x, z, w;
  std::vector<int> match;
};

TEST(SmoothingSplineSearch, MatchesRequestedDegreesOfFreedom) {
  const struct {
    int m;
    double dof;
  } cases[] = {{30, 1}, {30, 3}, {30, 5.5}, {120, 2}, {120, 4}};
  for (const auto& c : cases) {
    Curve data(c.m);
    SmootherWork work;
    work.Reserve(c.m);
    std::vector<double> smooth(static_cast<std::size_t>(c.m)), var(smooth);
    // A spar of 0 asks splsm to search for the penalty that gives dof; on return both hold what
    // was reached.
    double spar = 0, dof = c.dof, s0 = 0;
    ASSERT_EQ(splsm(data.x.data(), data.z.data(), data.w.data(), c.m, data.match.data(), c.m, spar, dof,
                    smooth.data(), s0, var.data(), work),
              0);
    // The search stops near the target, not on it: for 4 degrees of freedom, 0.08 either way is
    // accepted.
    EXPECT_NEAR(dof, c.dof, 0.02 * c.dof) << c.m << " " << c.dof;
    EXPECT_GT(spar, 0);
    // The smooth holds only the nonlinear part: weighted mean and slope 0.
    EXPECT_NEAR(wmean(c.m, smooth.data(), data.w.data()), 0, 1e-10);
    // The weighted mean is returned apart from the smooth, in s0.
    EXPECT_NEAR(s0, wmean(c.m, data.z.data(), data.w.data()), 1e-14);
    if (c.dof == 1) {
      double largest = 0;
      for (double v : smooth) largest = std::max(largest, std::fabs(v));
      EXPECT_LT(largest, 1e-3) << "df 1 is a straight line";
    }
  }
}

TEST(SmoothingSplineSearch, GivenPenaltyIsUsedUnchanged) {
  Curve data(40);
  SmootherWork work;
  work.Reserve(40);
  std::vector<double> smooth(40), var(40);
  double spar = 0, dof = 3, s0 = 0;
  ASSERT_EQ(splsm(data.x.data(), data.z.data(), data.w.data(), 40, data.match.data(), 40, spar, dof, smooth.data(), s0,
                  var.data(), work),
            0);
  // The search returns the penalty of its best point (its last fit is of the last trial point);
  // given back, that penalty is used as it is and fits the requested trace.
  std::vector<double> again(40), third(40);
  // With a penalty above 0 there is no search, and dof2 is purely an output.
  double given = spar, dof2 = 0;
  ASSERT_EQ(splsm(data.x.data(), data.z.data(), data.w.data(), 40, data.match.data(), 40, given, dof2, again.data(), s0,
                  var.data(), work),
            0);
  EXPECT_EQ(given, spar);
  EXPECT_NEAR(dof2, 3, 0.01);
  EXPECT_NEAR(dof2, dof, 0.01);
  double dof3 = 0;
  ASSERT_EQ(splsm(data.x.data(), data.z.data(), data.w.data(), 40, data.match.data(), 40, given, dof3, third.data(), s0,
                  var.data(), work),
            0);
  // Work is used again between these calls, so exact equality also shows that nothing left in it
  // affects the next fit.
  EXPECT_EQ(dof3, dof2);
  EXPECT_EQ(third, again);
}

TEST(SmoothingSplineSearch, EvaluationCapEndsTheSearch) {
  Curve data(60);
  for (int cap : {500, 4}) {
    SplineWork s;
    s.Reserve(60);
    // Fresh copies for each cap, so both searches start from the same data.
    std::vector<double> xs(60), ys = data.z, ws = data.w;
    for (int i = 0; i < 60; ++i) xs[static_cast<std::size_t>(i)] = i / 59.0;
    // sknot fills the knots inside the work storage, so it must run before sbart, which is handed
    // that storage and nk.
    const int nk = sknot(xs.data(), 60, s.knot) - 4;
    SplineSearch search;
    search.dofoff = 4;
    search.maxEvaluations = cap;
    ASSERT_EQ(sbart(xs.data(), ys.data(), ws.data(), 60, s, nk, search), 0);
    if (cap == 500)
      EXPECT_LT(search.evaluations, 60) << "ordinary data end well before the cap";
    else
      EXPECT_EQ(search.evaluations, cap);
  }
}

TEST(BackfitTest, LineIsParametricAndZeroWeightCasesArePredicted) {
  // y = 2 + 3x on 30 cases plus two zero-weight cases inside the range.
  BackfitState st;
  std::vector<double> xv, y, w;
  for (int i = 0; i < 30; ++i) {
    xv.push_back(i * 0.5);
    y.push_back(2 + 3 * i * 0.5 + 0.8 * std::sin(i * 0.4));
    w.push_back(1);
  }
  for (double extra : {3.3, 11.1}) {
    xv.push_back(extra);
    // A response of 0 lies far from the line near both points, so the curve would be pulled down
    // visibly if these cases took part.
    y.push_back(0);
    w.push_back(0);
  }
  const int n = static_cast<int>(xv.size());
  std::vector<double> unique = xv;
  std::sort(unique.begin(), unique.end());
  // Two parametric columns and one smooth term. None of the 32 x values repeats, so the term has n
  // unique values.
  st.Reserve(n, 2, {n});
  st.x.assign(xv.size(), 1.0);
  st.x.insert(st.x.end(), xv.begin(), xv.end());
  // The smooth term acts on column 2, the x values; column 1 is the intercept.
  st.which = {2};
  st.spar = {0};
  st.dof = {4};
  // The match is the place among the sorted values, counted from 1: seven values lie below 3.3, so
  // its match is 8.
  for (double v : xv) st.match.push_back(static_cast<int>(std::lower_bound(unique.begin(), unique.end(), v) - unique.begin()) + 1);
  ASSERT_EQ(bakfit(st, y.data(), w.data()), 0);
  EXPECT_NEAR(st.dof[0], 4, 0.1);
  // A zero-weight case lies on the curve through its neighbours.
  const auto at = [&](double v) { return std::find(xv.begin(), xv.end(), v) - xv.begin(); };
  // 3.3 lies six tenths of the way from 3.0 to 3.5, which gives the weights 0.4 and 0.6.
  EXPECT_NEAR(st.eta[static_cast<std::size_t>(at(3.3))],
              0.4 * st.eta[static_cast<std::size_t>(at(3.0))] + 0.6 * st.eta[static_cast<std::size_t>(at(3.5))], 0.05);
  // x = 11.1 corresponds to i = 22.2 in the formula that made y. The tolerance is wide because
  // four degrees of freedom smooth the sine.
  EXPECT_NEAR(st.eta[static_cast<std::size_t>(at(11.1))], 2 + 3 * 11.1 + 0.8 * std::sin(22.2 * 0.4), 0.4);

  // Without smooth terms a single pass is the weighted least-squares line.
  BackfitState line;
  line.Reserve(n, 2, {});
  line.x = st.x;
  line.maxit = 10;
  ASSERT_EQ(bakfit(line, y.data(), w.data()), 0);
  // With nothing to iterate over, one pass is enough although ten are allowed.
  EXPECT_EQ(line.nit, 1);
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (int i = 0; i < 30; ++i) {
    sx += xv[i];
    sy += y[i];
    sxx += xv[i] * xv[i];
    sxy += xv[i] * y[i];
  }
  // The textbook slope over the 30 weighted cases only; agreement shows that the two cases of
  // weight 0 had no part in the line.
  const double slope = (30 * sxy - sx * sy) / (30 * sxx - sx * sx);
  EXPECT_NEAR(line.beta[1], slope, 1e-10);
  EXPECT_NEAR(line.beta[0], (sy - slope * sx) / 30, 1e-10);
  // Case 30 is the first zero-weight one, x = 3.3: it is left out of the fit but still gets its
  // value on the line.
  EXPECT_NEAR(line.eta[30], line.beta[0] + line.beta[1] * 3.3, 1e-10);
}

}  // namespace
}  // namespace models::spline
