/*
 * Prepares the explanatory variables for regression and runs it. `crossPr` gathers weighted means
 * and cross-products, `ssPCor` rescales these in place to correlations, `sweep` brings variables
 * in or out one at a time, and `inverseFromSwept` turns the swept matrix into the inverse that
 * `regEnv` hands to `regpack`. The symmetric matrices are packed, each pair stored once and
 * reached through `packedIndex`.
 */
#include "numeric/CrossProducts.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "Engine.h"
#include "core/EngineStop.h"
#include "format/FormatWriter.h"
#include "numeric/Kernels.h"
#include "numeric/PackedMatrix.h"

namespace engine {

// Means and sums are updated sample by sample, so the data are read once. For values 1 and 3 of
// weight 1, the first sets the mean to 1 and adds 0; the second has d = 2 and rest = 0.5, which
// moves the mean to 2 and adds 2, the sum of squares about 2.
CrossProducts crossPr(std::span<const double> x, int n, int k, std::span<const double> w) {
  const auto kk = static_cast<std::size_t>(k);
  CrossProducts cp;
  cp.mean.assign(kk, 0.0);
  cp.sscp.assign(packedSize(kk), 0.0);
  std::vector<double> d(kk);
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    const double b = w[i];
    // A weightless sample adds nothing; skipping it also avoids 0/0 before the first weight.
    if (b == 0.0) continue;
    const double before = cp.weightSum;
    cp.weightSum += b;
    const double c = b / cp.weightSum;
    // 1 - c, as the share of the weight before: a sample that brings all but all the weight
    // leaves 1 - c below the rounding of 1.
    const double rest = before / cp.weightSum;
    for (std::size_t j = 0; j < kk; ++j) {
      // The deviation is from the mean before this sample, and the factor `rest` corrects for
      // that. Row j uses only d[l] with l up to j, which this pass has already set.
      d[j] = x[i * kk + j] - cp.mean[j];
      cp.mean[j] += c * d[j];
      for (std::size_t l = 0; l <= j; ++l) cp.sscp[packedIndex(j, l)] += b * d[j] * d[l] * rest;
    }
  }
  return cp;
}

Correlations ssPCor(Engine& engine, std::vector<double>& s, int k, double weightSum) {
  const auto kk = static_cast<std::size_t>(k);
  Correlations result;
  result.sd.assign(kk, 0.0);
  std::vector<double> a(kk, 0.0);
  for (std::size_t i = 0; i < kk; ++i) {
    // The variables are standardised (or scores), so a variance is a share of their own.
    const double v = s[packedIndex(i, i)];
    // With v = 4 and a weight sum of 16, a is 0.5 and the standard deviation 1 / (4 * 0.5) = 0.5,
    // the root of 4/16.
    if (v > 1e-10) {
      s[packedIndex(i, i)] = 1.0;
      a[i] = 1.0 / std::sqrt(v);
      result.sd[i] = 1.0 / (std::sqrt(weightSum) * a[i]);
    } else if (v >= -1e-10) {
      // A variance this close to 0 on either side is taken as rounding. `a[i]` stays 0, which
      // clears the variable's correlations here and in the later rows.
      ++result.zeroVariances;
      s[packedIndex(i, i)] = 0.0;
    } else {
      const long long number = static_cast<long long>(i) + 1;
      if (engine.console.library()) {
        const std::string text = fmtio::write("('SSPCOR: ',I5,'-th',' variable has negative variance')", {number});
        engine.printText(text);
        engine.console.text(text);
        engine.fail(29, text.substr(0, text.size() - 1));
      }
      const std::string text =
          fmtio::write("(' ERROR IN SUBROUTINE SSPCOR: ',I5,'-TH','  VARIABLE HAS NEGATIVE VARIANCE')", {number});
      engine.printText(text);
      engine.console.text(text);
      engine.console.stopShown(text, 29);
    }
    // Row i needs only the factors of the rows up to it, all settled by now, so the matrix can be
    // rescaled in place.
    for (std::size_t j = 0; j < i; ++j) s[packedIndex(i, j)] = a[i] * s[packedIndex(i, j)] * a[j];
  }
  return result;
}

void prtCor(std::ostream& out, bool screen, std::span<const double> r, int k, std::span<const datafile::Label> labels,
            bool linear, char separator) {
  const int width = screen ? 7 : 8;
  out << (linear ? " **** Correlation matrix ****" : " **** Weighted correlation matrix (weight = sample total) ****")
      << '\n';
  if (!screen) out << " \n";
  const std::string sep(1, separator);
  // Labels as shown, 8 cells each, so that the columns line up.
  const fmtio::Format screenRow = fmtio::Format::compile("(1X,A,7F9.2)");
  const fmtio::Format fileRow = fmtio::Format::compile("(1X,A,8(A,F8.4))");
  const fmtio::Format screenLabels = fmtio::Format::compile("(/9X,7(1X,A)/)");
  const fmtio::Format fileLabels = fmtio::Format::compile("(/9X,8(A,A)/)");
  // A last variable that would bring only its own diagonal gets no strip: on the screen 8
  // variables give 6 / 7 + 1 = 1 strip, 9 give 7 / 7 + 1 = 2. The lower bound keeps one strip for
  // very small k.
  const int strips = std::max(1, (k - 2) / width + 1);
  for (int strip = 0; strip < strips; ++strip) {
    const int j0 = strip * width;
    const int j1 = std::min((strip + 1) * width, k);
    // Only the lower triangle is printed, so a strip starts at the row of its first column.
    for (int row = j0; row < k; ++row) {
      const std::string label = labels[static_cast<std::size_t>(row)].shown();
      std::vector<fmtio::OutItem> items{label};
      for (int col = j0; col <= std::min(row, j1 - 1); ++col) {
        if (!screen) items.emplace_back(std::string_view(sep));
        items.emplace_back(r[packedIndex(static_cast<std::size_t>(row), static_cast<std::size_t>(col))]);
      }
      out << fmtio::formatLines(screen ? screenRow : fileRow, items);
    }
    // The labels are all stored before a view of one is taken, since a growing vector moves its
    // strings.
    std::vector<std::string> shown;
    for (int col = j0; col < j1; ++col) shown.push_back(labels[static_cast<std::size_t>(col)].shown());
    std::vector<fmtio::OutItem> items;
    for (const std::string& label : shown) {
      if (!screen) items.emplace_back(std::string_view(sep));
      items.emplace_back(std::string_view(label));
    }
    out << fmtio::formatLines(screen ? screenLabels : fileLabels, items);
  }
}

int sweep(std::span<const double> d, std::span<double> a, int k, int p, double tolerance) {
  const auto kk = static_cast<std::size_t>(k);
  const auto pp = static_cast<std::size_t>(p);
  auto at = [&](std::size_t i, std::size_t j) -> double& { return a[packedIndex(i, j)]; };
  const double pivot = at(kk, kk);
  bool rejected = std::fabs(pivot) < tolerance * d[kk];
  // A negative diagonal marks a variable already swept in. When another enters, each of those is
  // tested for what would be left of it: with a correlation of 0.9 and the first one in, the pivot
  // is 0.19 and the first keeps 1 / (0.81 / 0.19 + 1) = 0.19 too. Sweeping out skips this test.
  if (!rejected && pivot >= 0.0) {
    for (std::size_t i = 0; i < pp && !rejected; ++i) {
      if (i == kk || at(i, i) >= 0.0) continue;
      const double aik = at(i, kk);
      rejected = 1.0 / (aik * aik / pivot - at(i, i)) < tolerance * d[i];
    }
  }
  if (rejected) {
    // Later sweeps leave these zeros alone, because every change to the row or column has one of
    // them as a factor.
    for (std::size_t j = 0; j < pp; ++j) at(kk, j) = 0.0;
    return p + 1;
  }
  // The sign turns with each sweep, which marks the variable as in or out. Sweeping the first of
  // two variables correlated 0.9 leaves -1, 0.9 and 0.19; sweeping it again gives g = 0.9 and 0.19
  // + 0.81 = 1, the start.
  at(kk, kk) = -1.0 / pivot;
  const double size = std::fabs(pivot);
  for (std::size_t i = 0; i < pp; ++i) {
    if (i == kk) continue;
    at(i, kk) /= size;
  }
  for (std::size_t i = 0; i < pp; ++i) {
    if (i == kk) continue;
    // g = -A(i,k) before rescaling when the pivot is positive, +A(i,k) when negative; the
    // rescaled A(i,k) times |a| gives it back.
    const double g = (pivot > 0.0 ? -1.0 : 1.0) * at(i, kk) * size;
    for (std::size_t j = 0; j <= i; ++j) {
      if (j == kk) continue;
      at(i, j) += g * at(j, kk);
    }
  }
  return 0;
}

std::vector<double> inverseFromSwept(std::span<const double> swept, double weightSum) {
  std::vector<double> inverse(swept.begin(), swept.end());
  // For a single variable R is 1 and its swept value -1, so a weight sum of 10 gives 0.1.
  for (double& v : inverse) v = -v / weightSum;
  return inverse;
}

}  // namespace engine

namespace engine {

void regEnv(std::span<double> s, std::span<double> f, std::span<const double> w, std::span<double> c, int k,
            std::span<const double> z, std::span<const double> p, bool noRescaling, bool regress) {
  // Has to come before `f` is overwritten below; it happens with the regression off as well, so
  // `s` still receives the scores.
  if (noRescaling) std::copy(f.begin(), f.end(), s.begin());
  if (!regress) {
    std::fill(f.begin(), f.end(), 0.0);
    std::fill(c.begin(), c.end(), 0.0);
    return;
  }
  // The weights enter here alone, since `regpack` applies none. It then replaces these products in
  // `f` by the fitted values, while `s` stays unweighted.
  for (std::size_t i = 0; i < f.size(); ++i) f[i] = w[i] * s[i];
  std::vector<double> t(static_cast<std::size_t>(k));
  regpack(f, c, t, k, z, p);
}

}  // namespace engine
