/*
 * Fits an additive predictor by alternating a weighted least-squares step with one spline
 * smoothing per term. BackfitState carries the arrays between calls: Reserve sizes the results and
 * scratch, the caller supplies x, which, match, spar and dof, and bakfit starts from the smooths
 * left in s. Inside the loop eta holds the sum of the smooths alone; the parametric part stays in
 * etal and is added at the end.
 */
#include "models/gam/Backfit.h"

#include <algorithm>
#include <cmath>

#include "models/numerics/QrDecomposition.h"

namespace models::spline {

void BackfitState::Reserve(int cases, int columns, const std::vector<int>& uniqueCounts) {
  n = cases;
  p = columns;
  q = static_cast<int>(uniqueCounts.size());
  nef = uniqueCounts;
  const auto un = static_cast<std::size_t>(n), up = static_cast<std::size_t>(p), uq = static_cast<std::size_t>(q);
  etal.assign(un, 0.0);
  eta.assign(un, 0.0);
  s.assign(un * uq, 0.0);
  var.assign(un * uq, 0.0);
  beta.assign(up, 0.0);
  qr.assign(un * up, 0.0);
  qraux.assign(up, 0.0);
  qpivot.assign(up, 0);
  qrank = 0;
  for (std::vector<double>* v : {&sqwt, &sqwti, &z, &old, &qty}) v->assign(un, 0.0);
  work.assign(std::max(un, 2 * up), 0.0);
  smoothers.resize(uq);
  for (int k = 0; k < q; ++k) smoothers[static_cast<std::size_t>(k)].Reserve(nef[static_cast<std::size_t>(k)]);
}

int bakfit(BackfitState& st, const double* y, const double* w) {
  const int n = st.n, p = st.p, q = st.q;
  // A share of each column's own norm (dqrdc2), so the rank does not depend on units.
  const double qrTol = 1e-7;
  const int job = 101;
  const int maxit = q == 0 ? 1 : st.maxit;
  bool zeroWeights = false;
  for (int i = 0; i < n; ++i) {
    if (w[i] > 0) {
      st.sqwt[i] = std::sqrt(w[i]);
      st.sqwti[i] = 1 / st.sqwt[i];
    } else {
      st.sqwt[i] = st.sqwti[i] = 0;
      zeroWeights = true;
    }
  }
  // A nonzero rank reuses the decomposition of an earlier call, so whoever changes the weights or
  // x must set qrank to 0 first.
  if (st.qrank == 0) {
    for (int j = 0; j < p; ++j) {
      for (int i = 0; i < n; ++i) st.qr[i + j * n] = st.x[i + j * n] * st.sqwt[i];
      st.qpivot[j] = j + 1;
    }
    dqrdc2(st.qr.data(), &n, &n, &p, st.qraux.data(), st.qpivot.data(), st.work.data(), &st.qrank, &qrTol);
  }
  for (int i = 0; i < n; ++i) {
    st.eta[i] = 0;
    for (int k = 0; k < q; ++k) st.eta[i] += st.s[i + k * n];
  }
  st.nit = 0;
  double ratio = 1;
  std::vector<double> coef(static_cast<std::size_t>(p), 0.0);
  while (ratio > st.tol && st.nit < maxit) {
    ++st.nit;
    double deltaf = 0;
    for (int i = 0; i < n; ++i) st.z[i] = (y[i] - st.eta[i]) * st.sqwt[i];
    int info = 0;
    std::fill(coef.begin(), coef.end(), 0.0);
    dqrsl(st.qr.data(), &n, &n, &st.qrank, st.qraux.data(), st.z.data(), st.work.data(), st.qty.data(), coef.data(),
          st.work.data(), st.etal.data(), &job, &info);
    for (int i = 0; i < n; ++i) st.etal[i] *= st.sqwti[i];
    for (int k = 0; k < q; ++k) {
      double* sk = st.s.data() + k * n;
      std::copy(sk, sk + n, st.old.begin());
      // eta includes this term's old smooth, so adding it back removes only the other parts: y 10,
      // etal 4, eta 3 and old 1 give the smoother 4.
      for (int i = 0; i < n; ++i) st.z[i] = y[i] - st.etal[i] - st.eta[i] + st.old[i];
      const double* column = st.x.data() + (st.which[static_cast<std::size_t>(k)] - 1) * n;
      double s0 = 0;
      if (splsm(column, st.z.data(), w, n, st.match.data() + k * n, st.nef[static_cast<std::size_t>(k)],
                st.spar[static_cast<std::size_t>(k)], st.dof[static_cast<std::size_t>(k)], sk, s0,
                st.var.data() + k * n, st.smoothers[static_cast<std::size_t>(k)]) != 0)
        return 1;
      for (int i = 0; i < n; ++i) {
        st.eta[i] += sk[i] - st.old[i];
        st.etal[i] += s0;
      }
      deltaf += dwrss(n, st.old.data(), sk, w);
    }
    double normf = 0;
    for (int i = 0; i < n; ++i) normf += w[i] * st.eta[i] * st.eta[i];
    // With no smooth terms both sums are 0, so the ratio is 0 and the single pass counts as
    // settled.
    ratio = normf > 0 ? std::sqrt(deltaf / normf) : 0;
  }
  st.settled = ratio <= st.tol;
  // Back to design column order; columns outside the rank keep 0.
  for (int j = 0; j < p; ++j) st.beta[static_cast<std::size_t>(st.qpivot[j] - 1)] = coef[static_cast<std::size_t>(j)];
  // A zero weight has a zero sqwti, which wiped the row's parametric fit in the loop. It is
  // computed here from beta, which must already be in design order, so that rows without weight
  // still get a prediction.
  if (zeroWeights) {
    for (int i = 0; i < n; ++i) {
      if (w[i] > 0) continue;
      double v = 0;
      for (int j = 0; j < p; ++j) v += st.beta[static_cast<std::size_t>(j)] * st.x[i + j * n];
      st.etal[i] = v;
    }
  }
  for (int i = 0; i < n; ++i) st.eta[i] += st.etal[i];
  return 0;
}

}  // namespace models::spline
