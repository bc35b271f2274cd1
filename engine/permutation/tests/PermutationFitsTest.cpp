// The permuted fits against a direct computation: the residuals of the null model permuted
// among the samples and projected on the explanatory variables, with LAPACK's eigenvalues.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "tests/OrdinationHarness.h"
#include "tests/OrdinationReference.h"
#include "permutation/tests/PermutationTables.h"

namespace engine {
namespace {

using ordref::Model;

// The permuted fit computed directly.
PermutedFit directFit(const Tables& t, Model model, bool covariables, bool full, const std::vector<int>& pi) {
  using namespace ordref::detail;
  const ordref::WeightedTable table = ordref::weightedTable(t.species, model);
  const ordref::WeightedBases bases = ordref::weightedBases(table.weights, t.env, covariables ? t.cov : Rows{});
  Matrix nullModel = bases.q;
  // Under the full model the explanatory variables are fitted as well before permuting; the
  // reduced model leaves their share in the residuals.
  if (full) nullModel.insert(nullModel.end(), bases.qx.begin(), bases.qx.end());
  const Matrix residual = project(table.s, nullModel, false);
  Matrix permuted(residual.size());
  // Position p receives the whole residual row of sample pi[p], so the values of one sample stay
  // together across species. With pi = {2, 0, 1}, row 0 holds the residuals of sample 2.
  for (std::size_t p = 0; p < pi.size(); ++p) permuted[p] = residual[static_cast<std::size_t>(pi[p])];
  // Multiplies each basis column with the permuted residuals, giving one row per column with one
  // entry per species. The sum of squares of such a row is what that column explains.
  auto products = [&](const Matrix& columns) {
    Matrix c;
    for (const auto& q : columns) {
      std::vector<double> row(permuted[0].size(), 0.0);
      for (std::size_t i = 0; i < q.size(); ++i)
        for (std::size_t j = 0; j < row.size(); ++j) row[j] += q[i] * permuted[i][j];
      c.push_back(row);
    }
    return c;
  };
  PermutedFit f;
  const Matrix onX = products(bases.qx), onNull = products(bases.q);
  for (const auto& row : onNull) f.covariables += dot(row, row);
  const int k = static_cast<int>(onX.size());
  // The k by k cross products of the rows share their nonzero eigenvalues with the species by
  // species matrix, so the small matrix is enough. Its diagonal adds up to the trace: rows (1, 2)
  // and (3, 4) give {5, 11, 11, 25}, trace 30 and a first eigenvalue of about 29.87.
  std::vector<double> cross(static_cast<std::size_t>(k * k));
  for (int a = 0; a < k; ++a) {
    f.trace += dot(onX[static_cast<std::size_t>(a)], onX[static_cast<std::size_t>(a)]);
    for (int b = 0; b < k; ++b)
      cross[static_cast<std::size_t>(a * k + b)] = dot(onX[static_cast<std::size_t>(a)], onX[static_cast<std::size_t>(b)]);
  }
  f.first = lapackref::symmetricEigen(cross, k).values[0];
  return f;
}

TEST(PermutationFits, MatchTheDirectComputation) {
  const Tables t = randomTables(11);
  const int n = static_cast<int>(t.species.size());
  struct Case {
    const char* name;
    Model model;
    bool covariables, full;
  };
  const Case cases[] = {{"CCA reduced", Model::Unimodal, false, false},  {"CCA full", Model::Unimodal, false, true},
                        {"partial CCA reduced", Model::Unimodal, true, false}, {"partial CCA full", Model::Unimodal, true, true},
                        {"RDA reduced", Model::Linear, false, false},    {"partial RDA full", Model::Linear, true, true}};
  std::vector<int> identity(static_cast<std::size_t>(n));
  std::iota(identity.begin(), identity.end(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HarnessResult h = runOrdination(t.species, c.model == Model::Linear ? -1 : 1, 4, t.env, c.covariables ? t.cov : Rows{});
    PermutationFits fits(fitsData(h));
    fits.useModel(c.full, false);
    // Three explanatory variables must all survive, also when a covariable is fitted first; a
    // lower rank would mean that the random table had become collinear.
    EXPECT_EQ(fits.rank(), 3);
    TestRandom random(5);
    // The first of the four draws compares the unpermuted fit; the shuffle at the end of the loop
    // body prepares the next ones.
    std::vector<int> pi = identity;
    for (int draw = 0; draw < 4; ++draw) {
      const PermutedFit got = fits.fit(identity, pi);
      const PermutedFit want = directFit(t, c.model, c.covariables, c.full, pi);
      EXPECT_NEAR(got.trace, want.trace, 1e-10);
      EXPECT_NEAR(got.first, want.first, 1e-10);
      EXPECT_NEAR(got.covariables, want.covariables, 1e-10);
      // Shuffles from the back, swapping entry i with one at 0 to i. A random value between -1 and
      // 1 is mapped to that range: 0 with i = 14 gives 7.5, cut to 7. The remainder brings a value
      // of exactly 1, which would index i + 1, back to 0.
      for (std::size_t i = pi.size() - 1; i > 0; --i)
        std::swap(pi[i], pi[static_cast<std::size_t>((random.next() + 1.0) / 2.0 * static_cast<double>(i + 1)) % (i + 1)]);
    }
    // Left out for the full model, whose unpermuted residuals have nothing left along the
    // explanatory variables and so cannot reproduce the eigenvalues.
    if (!c.full) {
      // Unpermuted, the reduced model gives the analysis's own canonical eigenvalues.
      const PermutedFit observed = fits.fit(identity, identity);
      EXPECT_NEAR(observed.first, h.axes[0].eigenvalue, 1e-6);
      const ordref::Reference ref =
          ordref::reference(t.species, c.model, t.env, c.covariables ? t.cov : Rows{}, 4);
      EXPECT_NEAR(observed.trace, ref.canonicalTotal, 1e-10);
      // Unpermuted residuals are orthogonal to the null model, so its share vanishes; only
      // permuting brings some back.
      EXPECT_NEAR(observed.covariables, 0.0, 1e-12);
    }
  }
}

TEST(PermutationFits, ThreadsGiveIdenticalFits) {
  const Tables t = randomTables(3, 40, 9);
  const HarnessResult h = runOrdination(t.species, 1, 4, t.env, t.cov);
  PermutationFits fits(fitsData(h));
  fits.useModel(true, true);
  // 37 permutations cannot be shared equally among four threads, so uneven shares are covered too.
  const int n = 40, count = 37;
  std::vector<int> base(n), pis;
  std::iota(base.begin(), base.end(), 0);
  TestRandom random(9);
  std::vector<int> pi = base;
  for (int r = 0; r < count; ++r) {
    for (std::size_t i = pi.size() - 1; i > 0; --i)
      std::swap(pi[i], pi[static_cast<std::size_t>((random.next() + 1.0) / 2.0 * static_cast<double>(i + 1)) % (i + 1)]);
    // Permutation r occupies the 40 entries from r * 40 on, in the order of the result slots. Each
    // shuffle carries on from the one before.
    pis.insert(pis.end(), pi.begin(), pi.end());
  }
  std::vector<PermutedFit> one(count), four(count);
  fits.fitAll(base, pis, one, 1);
  fits.fitAll(base, pis, four, 4);
  for (int r = 0; r < count; ++r) {
    // Exact equality is intended: the number of threads must not change even the last bit, as
    // adding the same terms in another order could.
    EXPECT_EQ(one[static_cast<std::size_t>(r)].trace, four[static_cast<std::size_t>(r)].trace);
    EXPECT_EQ(one[static_cast<std::size_t>(r)].first, four[static_cast<std::size_t>(r)].first);
    EXPECT_EQ(one[static_cast<std::size_t>(r)].covariables, four[static_cast<std::size_t>(r)].covariables);
  }
}

}  // namespace
}  // namespace engine
