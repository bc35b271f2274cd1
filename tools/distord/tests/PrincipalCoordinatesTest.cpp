#include <gtest/gtest.h>

#include <cmath>

#include "distord/core/CalculationStop.h"
#include "distord/core/DistanceMeasure.h"
#include "distord/core/PrincipalCoordinates.h"
#include "testing/RecordingPrompt.h"
#include "distord/tests/TestTables.h"

extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w,
                       double* work, const int* lwork, int* info);

namespace {

// A small table with unequal spread on its directions, so its components are well apart.
distord::SampleTable spreadTable() {
  return distordtest::table(7, 4, {2.0f, 0.5f, 1.0f, 7.0f, -1.5f, 2.5f, 0.0f, 3.0f, 4.0f, -2.0f, 1.5f, 5.0f, 0.5f, 1.0f,
                                   -1.0f, 2.0f, 3.5f, 3.0f, 0.5f, 6.0f, -2.5f, -0.5f, 2.0f, 4.0f, 1.0f, 1.5f, -0.5f, 8.0f});
}

// The principal components of the centred table, computed directly: the eigenvalues and
// eigenvectors of X Xᵀ (X the column-centred table), largest first.
struct Components {
  std::vector<double> values;
  std::vector<std::vector<double>> scores;  // per component, per sample: v * sqrt(lambda)
};

Components centredComponents(const distord::SampleTable& t) {
  const int n = t.samples, p = t.species;
  std::vector<double> x(static_cast<std::size_t>(n * p));
  for (int k = 0; k < p; ++k) {
    double mean = 0;
    for (int i = 0; i < n; ++i) mean += t.at(i, k) / n;
    for (int i = 0; i < n; ++i) x[i * p + k] = t.at(i, k) - mean;
  }
  std::vector<double> product(static_cast<std::size_t>(n * n));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < p; ++k) product[i + j * n] += x[i * p + k] * x[j * p + k];
  std::vector<double> w(n), work(static_cast<std::size_t>(10 * n));
  int info = 0, lwork = 10 * n;
  dsyev_("V", "L", &n, product.data(), &n, w.data(), work.data(), &lwork, &info);
  EXPECT_EQ(info, 0);
  Components c;
  for (int m = n - 1; m >= 0; --m) {
    if (w[m] <= 1e-6) break;
    c.values.push_back(w[m]);
    std::vector<double> scores;
    for (int i = 0; i < n; ++i) scores.push_back(product[i + m * n] * std::sqrt(w[m]));
    c.scores.push_back(scores);
  }
  return c;
}

distord::DistanceMatrix matrixOf(int n, std::vector<double> values) {
  distord::DistanceMatrix m;
  m.samples = n;
  for (int i = 1; i <= n; ++i) m.names.push_back("S" + std::to_string(i));
  m.distances = std::move(values);
  return m;
}

// Distances of four points where one pair is far longer than the path through the others,
// so the matrix is not Euclidean.
distord::DistanceMatrix nonEuclidean() {
  return matrixOf(4, {0, 1, 1, 5, 1, 0, 1, 1, 1, 1, 0, 1, 5, 1, 1, 0});
}

}  // namespace

TEST(PrincipalCoordinates, OfEuclideanDistancesAreTheCentredPrincipalComponents) {
  const distord::SampleTable t = spreadTable();
  const Components expected = centredComponents(t);
  platformtest::RecordingPrompt prompt;
  const distord::PrincipalCoordinates pcoa =
      distord::principalCoordinates(distord::computeDistances(t, 0, distordtest::allKept(4)), false, prompt);

  ASSERT_EQ(pcoa.axes, static_cast<int>(expected.values.size()));
  EXPECT_EQ(pcoa.axes, 4);
  ASSERT_EQ(pcoa.eigenvalues.size(), 7u);
  for (int a = 0; a < pcoa.axes; ++a) {
    EXPECT_NEAR(pcoa.eigenvalues[a], expected.values[a], 1e-4 * expected.values[0]);
    // An eigenvector's sign is the solver's choice: compare after matching the first sample's sign.
    const double sign = (pcoa.score(0, a) >= 0) == (expected.scores[a][0] >= 0) ? 1.0 : -1.0;
    for (int i = 0; i < t.samples; ++i) EXPECT_NEAR(pcoa.score(i, a), sign * expected.scores[a][i], 1e-4) << a << " " << i;
  }
  for (std::size_t m = 1; m < pcoa.eigenvalues.size(); ++m) EXPECT_LE(pcoa.eigenvalues[m], pcoa.eigenvalues[m - 1]);
  EXPECT_TRUE(prompt.shown.empty());
}

TEST(PrincipalCoordinates, LingoesCorrectionLeavesNoNegativeEigenvalue) {
  platformtest::RecordingPrompt prompt;
  const distord::PrincipalCoordinates plain = distord::principalCoordinates(nonEuclidean(), false, prompt);
  EXPECT_LT(plain.eigenvalues.back(), -0.1);

  const distord::PrincipalCoordinates corrected = distord::principalCoordinates(nonEuclidean(), true, prompt);
  EXPECT_TRUE(prompt.shown.empty());
  for (const double value : corrected.eigenvalues) EXPECT_GT(value, -1e-9);
  // The correction raises every non-zero eigenvalue by the smallest one's size; Gower's
  // centring keeps one zero.
  const double shift = -plain.eigenvalues.back();
  EXPECT_NEAR(corrected.eigenvalues.back(), 0.0, 1e-9);
  EXPECT_NEAR(corrected.eigenvalues[0], plain.eigenvalues[0] + shift, 1e-9);
  EXPECT_EQ(corrected.axes, 2);  // the smallest eigenvalue became the second zero
}

TEST(PrincipalCoordinates, ACorrectionThatIsNotNeededIsSaidAndSkipped) {
  platformtest::RecordingPrompt prompt;
  const distord::DistanceMatrix euclidean = distord::computeDistances(spreadTable(), 0, distordtest::allKept(4));
  const distord::PrincipalCoordinates corrected = distord::principalCoordinates(euclidean, true, prompt);
  ASSERT_EQ(prompt.texts(), std::vector<std::string>{"All eigenvalues positive:\r\n no correction was needed!"});
  EXPECT_EQ(prompt.shown[0].icon, platform::MessageIcon::Warning);
  EXPECT_EQ(corrected.eigenvalues, distord::principalCoordinates(euclidean, false, prompt).eigenvalues);
}

TEST(PrincipalCoordinates, UsesTheDiagonalAsWrittenAndStopsWithoutRealAxes) {
  platformtest::RecordingPrompt prompt;
  distord::DistanceMatrix withDiagonal = nonEuclidean();
  withDiagonal.at(0, 0) = 2;
  EXPECT_NE(distord::principalCoordinates(withDiagonal, false, prompt).eigenvalues,
            distord::principalCoordinates(nonEuclidean(), false, prompt).eigenvalues);

  try {
    distord::principalCoordinates(matrixOf(4, std::vector<double>(16, 0.0)), false, prompt);
    FAIL();
  } catch (const distord::CalculationStop& stop) {
    EXPECT_STREQ(stop.what(), "There are no real axes in PCoA solution!");
  }
}

// A table large enough for the reduction in blocks and for eigenvectors turned back in several
// slices on several threads: every eigenvalue and every kept axis equal the full decomposition's.
TEST(PrincipalCoordinates, LargeTablesEqualTheFullDecomposition) {
  const int n = 420, p = 300;
  std::vector<double> values;
  unsigned state = 12345;
  for (int i = 0; i < n * p; ++i) {
    state = state * 1103515245u + 12345u;
    values.push_back(static_cast<float>((state >> 16) % 1000) / 100.0f);
  }
  const distord::DistanceMatrix distances = distord::computeDistances(distordtest::table(n, p, values), 2, distordtest::allKept(p));
  // The centred matrix and its full decomposition, directly.
  std::vector<double> b(static_cast<std::size_t>(n) * n), rowMean(n, 0.0);
  double grand = 0.0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double a = -0.5 * distances.at(i, j) * distances.at(i, j);
      rowMean[i] += a / n;
      grand += a / (static_cast<double>(n) * n);
    }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) b[i + j * n] = -0.5 * distances.at(i, j) * distances.at(i, j) - rowMean[i] - rowMean[j] + grand;
  std::vector<double> w(n), work(static_cast<std::size_t>(10 * n));
  int info = 0, lwork = 10 * n;
  dsyev_("V", "U", &n, b.data(), &n, w.data(), work.data(), &lwork, &info);
  ASSERT_EQ(info, 0);

  platformtest::RecordingPrompt prompt;
  const distord::PrincipalCoordinates pcoa = distord::principalCoordinates(distances, false, prompt);
  ASSERT_GT(pcoa.axes, 130);  // more than two slices of eigenvectors
  for (int m = 0; m < n; ++m) EXPECT_NEAR(pcoa.eigenvalues[m], w[n - 1 - m], 1e-10 * w[n - 1]) << m;
  for (int a = 0; a < pcoa.axes; ++a) {
    const int column = n - 1 - a;
    if (w[column] - w[column - 1] < 1e-6 * w[n - 1] || (a > 0 && w[column + 1] - w[column] < 1e-6 * w[n - 1])) continue;
    const double scale = std::sqrt(w[column]);
    double dot = 0.0;
    for (int i = 0; i < n; ++i) dot += pcoa.score(i, a) * b[i + column * n];
    const double sign = dot < 0 ? -1.0 : 1.0;
    for (int i = 0; i < n; ++i) EXPECT_NEAR(pcoa.score(i, a), sign * b[i + column * n] * scale, 1e-6 * scale) << a << " " << i;
  }
}
