#include <gtest/gtest.h>

#include <cmath>

#include "tests/OrdinationHarness.h"
#include "tests/RandomTable.h"

namespace engine {
namespace {

TEST(SegAssign, SegmentsRunFromThreeToTheLastBeforeTheGuards) {
  std::vector<double> a(27);
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<double>(i) * 0.37 - 2.0;
  const std::vector<int> seg = segAssign(a, 26 + 4);
  EXPECT_EQ(seg.front(), 3);
  EXPECT_EQ(seg.back(), 28);  // the top sample shares the last segment
  EXPECT_EQ(*std::max_element(seg.begin(), seg.end()), 28);
  const std::vector<int> flat = segAssign(std::vector<double>(5, 1.5), 30);
  EXPECT_EQ(flat, std::vector<int>(5, 3));
}

TEST(DetSeg, OneSegmentOnlyCentresWithTheTotals) {
  std::vector<double> x{1.0, 2.0, 6.0};
  const std::vector<double> r{1.0, 1.0, 2.0};
  detSeg(x, r, std::vector<int>(3, 3), 30);
  const double mean = (1.0 + 2.0 + 12.0) / 4.0;
  EXPECT_NEAR(x[0], 1.0 - mean, 1e-12);
  EXPECT_NEAR(x[2], 6.0 - mean, 1e-12);
}

TEST(Rescaling, SegmentCountsAndSmoothingPasses) {
  EXPECT_EQ(nonlinearSegments(2.5), 13);
  EXPECT_EQ(nonlinearSegments(1.0), 10);
  EXPECT_EQ(nonlinearSegments(9.5), 45);
  // Lengths far beyond an int's range, as damaged data give, keep to the bounds.
  for (const double length : {8e9, HUGE_VAL}) EXPECT_EQ(nonlinearSegments(length), 45) << length;
  for (const double length : {-8e9, -HUGE_VAL, std::nan("")}) EXPECT_EQ(nonlinearSegments(length), 10) << length;
  EXPECT_EQ(segmentAt(2.5, 4), 3);
  for (const double t : {1e300, HUGE_VAL}) EXPECT_EQ(segmentAt(t, 4), 4) << t;
  for (const double t : {-1e300, std::nan("")}) EXPECT_EQ(segmentAt(t, 4), 1) << t;
  std::vector<double> positive{0.0, 1.0, 5.0, 2.0, 4.0};
  EXPECT_EQ(smooth121(positive, 4), 3);
  std::vector<double> empty{0.0, 1.0, -1e-20, -1e-20, 4.0};
  EXPECT_GT(smooth121(empty, 4), 3);
  for (int k = 2; k <= 4; ++k) EXPECT_GT(empty[static_cast<std::size_t>(k)], 0.0);
}

// Species with Gaussian responses to two gradients of the given lengths (in units of the
// species' tolerance), sampled on a grid; the second gradient is kept for comparison.
struct Coenocline {
  Rows table;
  std::vector<double> second;
};

Coenocline coenocline(double length1, double length2, std::size_t n1 = 12, std::size_t n2 = 5) {
  Coenocline c;
  for (std::size_t i = 0; i < n1; ++i)
    for (std::size_t k = 0; k < n2; ++k) {
      const double p1 = length1 * static_cast<double>(i) / static_cast<double>(n1 - 1);
      const double p2 = length2 * static_cast<double>(k) / static_cast<double>(n2 - 1);
      std::vector<double> row;
      for (int a = 0; a < 14; ++a)
        for (int b = 0; b < 4; ++b) {
          const double d1 = p1 - (-1.0 + (length1 + 2.0) * a / 13.0), d2 = p2 - (-0.5 + (length2 + 1.0) * b / 3.0);
          const double expected = 20.0 * std::exp(-0.5 * (d1 * d1 + d2 * d2));
          row.push_back(expected < 0.5 ? 0.0 : std::round(expected));
        }
      c.table.push_back(row);
      c.second.push_back(p2);
    }
  return c;
}

double correlation(const std::vector<double>& a, const std::vector<double>& b, const std::vector<double>& w) {
  double ma = 0.0, mb = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ma += w[i] * a[i];
    mb += w[i] * b[i];
  }
  double c = 0.0, va = 0.0, vb = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    c += w[i] * (a[i] - ma) * (b[i] - mb);
    va += w[i] * (a[i] - ma) * (a[i] - ma);
    vb += w[i] * (b[i] - mb) * (b[i] - mb);
  }
  return c / std::sqrt(va * vb);
}

double correlationWithSquare(const std::vector<double>& x1, const std::vector<double>& x2, const std::vector<double>& w) {
  std::vector<double> square(x1.size());
  for (std::size_t i = 0; i < x1.size(); ++i) square[i] = x1[i] * x1[i];
  return correlation(square, x2, w);
}

TEST(Detrending, TheFirstAxisIsThatOfTheUndetrendedAnalysis) {
  const Rows table = coenocline(5.0, 1.0).table;
  Rows env(table.size(), std::vector<double>(3));
  TestRandom random(2);
  for (std::size_t i = 0; i < env.size(); ++i) env[i] = {static_cast<double>(i) + 3.0 * random.next(), random.next(), random.next()};
  const HarnessResult ca = runOrdination(table, 1, 0);
  const HarnessResult cca = runOrdination(table, 1, 4, env);
  for (int ity : {0, 2, 3, 4}) {
    const HarnessResult detrended = runOrdination(table, ity, 0);
    EXPECT_NEAR(detrended.axes[0].eigenvalue, ca.axes[0].eigenvalue, 1e-9) << ity;
    double product = 0.0;
    for (std::size_t i = 0; i < table.size(); ++i) product += ca.st.p[i] * ca.axes[0].x[i] * detrended.axes[0].x[i];
    EXPECT_NEAR(product, 1.0, 1e-6) << ity;
    const HarnessResult dcca = runOrdination(table, ity, 4, env);
    EXPECT_NEAR(dcca.axes[0].eigenvalue, cca.axes[0].eigenvalue, 1e-9) << ity;
  }
}

TEST(Detrending, RemovesTheArchAndMeasuresTheGradient) {
  // A long first gradient makes an arch that hides the short second one in CA.
  const Coenocline c = coenocline(6.0, 2.0);
  const HarnessResult ca = runOrdination(c.table, 1, 0);
  EXPECT_GT(std::fabs(correlationWithSquare(ca.axes[0].x, ca.axes[1].x, ca.st.p)), 0.99);
  for (int ity : {0, 2}) {
    const HarnessResult detrended = runOrdination(c.table, ity, 0);
    EXPECT_LT(std::fabs(correlationWithSquare(detrended.axes[0].x, detrended.axes[1].x, detrended.st.p)), 0.01) << ity;
    EXPECT_GT(std::fabs(correlation(c.second, detrended.axes[1].x, detrended.st.p)), 0.99) << ity;
  }
  const double length = 6.0;
  const Rows& table = c.table;

  HarnessOptions rescaled;
  rescaled.rescalings = 4;
  rescaled.reportMode = 0;
  const HarnessResult r = runOrdination(table, 0, 0, {}, {}, rescaled);
  // Rescaling measures the gradients in units of the species' tolerance.
  EXPECT_NEAR(r.axes[0].gradientLength, length, 0.1 * length);
  EXPECT_NEAR(r.axes[1].gradientLength, 2.0, 0.3);
  // The length is printed after the first and the last of the four runs of each axis.
  const std::size_t axis2 = r.screen.find("Iteration report axis  2");
  const std::string first = r.screen.substr(0, axis2);
  std::size_t count = 0;
  for (std::size_t at = first.find(" Length of gradient"); at != std::string::npos; at = first.find(" Length of gradient", at + 1))
    ++count;
  EXPECT_EQ(count, 2u) << first;
}

// A sample that holds one species says nothing of how widely the species of a sample spread:
// the rescaling leaves it out of that spread, which the table's units then cannot change.
TEST(Rescaling, LengthsOfGradientDoNotChangeWithTheTablesUnitsBesideASampleOfOneSpecies) {
  // Three samples on 0, 1 and 2 in four segments; the last holds species 1 alone and adds
  // nothing to the last segment, where it stands alone.
  const std::vector<int> ibeg{0, 2, 4}, iend{2, 4, 5}, ispec{0, 1, 1, 2, 1};
  const std::vector<double> yval{2.0, 2.0, 3.0, 1.0, 5.0}, totals{4.0, 4.0, 5.0};
  AxisProblem problem;
  problem.n = 3;
  problem.m = 3;
  problem.data = {ibeg, iend, ispec, yval};
  problem.sampleDivisors = totals;
  std::vector<double> x{0.0, 1.0, 2.0}, u{0.2, 1.5, 0.8};
  const SegmentStatistics st = segStat(x, u, 4, problem);
  EXPECT_EQ(st.v[4], -1e-20);
  EXPECT_EQ(st.s[4], -1e-20);
  EXPECT_NEAR(st.s[3], 1.0 - (0.75 * 0.75 + 0.25 * 0.25), 1e-15);  // the second sample counts

  Rows table = coenocline(4.0, 1.5).table;
  std::vector<double> alone(table.front().size(), 0.0);
  alone[0] = 7.0;  // the species of the gradient's start, which the first samples hold too
  table.push_back(alone);
  HarnessOptions rescaled;
  rescaled.rescalings = 4;
  const HarnessResult base = runOrdination(table, 0, 0, {}, {}, rescaled);
  for (int k = 0; k < 2; ++k) ASSERT_GT(base.axes[static_cast<std::size_t>(k)].gradientLength, 1.0) << "axis " << k + 1;
  for (const double factor : {0.1, 10.0}) {
    Rows scaled = table;
    for (std::vector<double>& row : scaled)
      for (double& value : row) value *= factor;
    const HarnessResult r = runOrdination(scaled, 0, 0, {}, {}, rescaled);
    for (std::size_t k = 0; k < 4; ++k)
      EXPECT_NEAR(r.axes[k].gradientLength, base.axes[k].gradientLength, 1e-9) << "factor " << factor << ", axis " << k + 1;
  }
}

TEST(Detrending, PolynomialTermsJoinTheBasis) {
  EngineFixture f;
  // Second order: 1, 2 and 3 terms after axes 1, 2 and 3; fourth order: 3, 4 and 5.
  for (const auto& [ity, expected] : {std::pair{2, std::array<int, 3>{1, 2, 3}}, std::pair{4, std::array<int, 3>{3, 4, 5}}}) {
    AxisProblem pr;
    pr.ity = ity;
    pr.n = 30;
    std::vector<double> w(30, 1.0 / 30), axis1(30), axis2(30), axis3(30);
    TestRandom random(static_cast<std::uint64_t>(ity));
    for (auto* a : {&axis1, &axis2, &axis3}) *a = random.vector(30);
    pr.w = w;
    pr.axes = {axis1, axis2, axis3};
    std::vector<double> basis;
    int ncov = 0;
    for (int a = 1; a <= 3; ++a) {
      const int before = ncov;
      EXPECT_EQ(addPolynomialTerms(f.engine, pr, a, PolynomialBasis{basis, 30, ncov}, 100.0),
                expected[static_cast<std::size_t>(a - 1)]);
      EXPECT_EQ(ncov - before, expected[static_cast<std::size_t>(a - 1)]);
    }
  }
  // A first axis with two distinct values: its square depends on the constant.
  AxisProblem pr;
  pr.ity = 2;
  pr.n = 4;
  std::vector<double> w(4, 0.25), axis1{-1.0, 1.0, -1.0, 1.0};
  pr.w = w;
  pr.axes = {axis1, {}, {}};
  std::vector<double> basis;
  int ncov = 0;
  EXPECT_EQ(addPolynomialTerms(f.engine, pr, 1, PolynomialBasis{basis, 4, ncov}, 1.0), 0);
  EXPECT_NE(f.screen.str().find(" ***MESSAGE***\n No detrending with respect to term AX1**2 \n\n"), std::string::npos);
}

TEST(Detrending, ConstrainedAxesThatTheTermsLeaveRoomFor) {
  // Two environmental variables, second order: after axis 1 one term was added, and
  // 2 - 1 - 1 = 0 leaves no constrained axis beyond the first.
  EXPECT_EQ(lowerCanonicalAxes(4, 2, 1, 1), 1);
  EXPECT_EQ(lowerCanonicalAxes(4, 5, 1, 1), 4);
  EXPECT_EQ(lowerCanonicalAxes(4, 3, 3, 2), 2);
}

}  // namespace
}  // namespace engine
