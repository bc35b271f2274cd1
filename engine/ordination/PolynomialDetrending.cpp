/*
 * Turns products of ordination axis scores into extra columns of the covariable basis. The terms
 * of one axis are built in sequence, and each accepted column raises the shared ncov, so the next
 * term is also made orthogonal to it.
 */
#include "ordination/PolynomialDetrending.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Engine.h"
#include "ordination/OrthAx.h"

namespace engine {

bool detPoly(Engine& e, std::span<double> t, std::span<const double> f1, std::span<const double> f2,
             const AxisProblem& pr, int a, PolynomialBasis b, int term, double grandTotal) {
  const auto n = static_cast<std::size_t>(pr.n);
  for (std::size_t i = 0; i < n; ++i) t[i] = f1[i] * f2[i];
  wcenter(t, pr.w);
  orthAx(t, pr.axes, pr.w, pr.n, pr.n, a);
  orthog(t, b.basis, b.rows, b.ncov, {}, pr.w);
  if (a < pr.neigz) {
    // The next axis is constrained: the term must lie in the space of the explanatory variables.
    for (std::size_t i = 0; i < n; ++i) t[i] *= pr.w[i] * grandTotal;
    std::vector<double> c(static_cast<std::size_t>(pr.nExpl)), work(static_cast<std::size_t>(pr.nExpl));
    regpack(t, c, work, pr.nExpl, pr.z, pr.inverse);
  }
  if (wnorm(t, pr.w)) {
    const std::string text = " ***MESSAGE***\n No detrending with respect to term " +
                             std::string(kPolynomialTermNames[static_cast<std::size_t>(term)]) + "\n\n";
    e.console.text(text);
    e.printText(text);
    return false;
  }
  // Grows the vector but never shrinks it: with 10 rows and ncov 2, it must hold at least 30
  // values before column 2 is written at offset 20.
  b.basis.resize(std::max(b.basis.size(), static_cast<std::size_t>(b.ncov + 1) * static_cast<std::size_t>(b.rows)));
  putcol(t, b.ncov, b.basis, b.rows);
  // ncov is a reference, so the count reaches the caller although the struct is passed by value.
  ++b.ncov;
  return true;
}

int addPolynomialTerms(Engine& e, const AxisProblem& pr, int a, PolynomialBasis b, double grandTotal) {
  const int order = std::abs(pr.ity);
  if (order < 2 || pr.ity == -100) return 0;
  const auto n = static_cast<std::size_t>(pr.n);
  std::vector<double> t(n);
  int added = 0;
  const std::span<const double> axis = pr.axes[static_cast<std::size_t>(a - 1)];
  // The powers of this axis: each higher power multiplies the processed previous term.
  const int firstPower = a == 1 ? 0 : (a == 2 ? 3 : 7);
  added += detPoly(e, t, axis, axis, pr, a, b, firstPower, grandTotal);
  for (int power = 3; power <= order; ++power) {
    const std::vector<double> previous = t;
    // For axis 2 and power 3 the index is 3 + 3 - 2 = 4, AX2**3. A dropped term still leaves its
    // processed values in t for the next power.
    added += detPoly(e, t, previous, axis, pr, a, b, firstPower + power - 2, grandTotal);
  }
  // The products with the earlier axes.
  for (int other = 1; other < a; ++other) {
    const int term = a == 2 ? 6 : 9 + other;
    added += detPoly(e, t, axis, pr.axes[static_cast<std::size_t>(other - 1)], pr, a, b, term, grandTotal);
  }
  return added;
}

// With neigz 4, q 5, added 3 and a 2, nothing remains and the result is 2.
int lowerCanonicalAxes(int neigz, int q, int added, int a) { return q - added - a <= 0 ? std::min(neigz, a) : neigz; }

}  // namespace engine
