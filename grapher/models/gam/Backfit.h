#pragma once
// Backfitting of an additive model: a weighted least-squares fit of the parametric (linear)
// columns alternating with one smoothing spline per term on the partial residuals, until the
// smooths settle.

#include <vector>

#include "models/gam/SmoothingSpline.h"

namespace models::spline {

// The data and state of one model, kept from one backfit to the next by the local scoring.
struct BackfitState {
  int n = 0;  // cases
  int p = 0;  // design columns, the intercept first
  int q = 0;  // smooth terms, 0 to 2
  std::vector<double> x;       // n x p, column-major
  std::vector<int> which;      // the design column (1-based) of each term
  std::vector<int> match;      // n x q, 1-based positions among the term's unique values
  std::vector<int> nef;        // unique values per term
  std::vector<double> spar;    // per term: 0 asks for a search; the penalty used on return
  std::vector<double> dof;     // per term: requested on entry, achieved on return
  std::vector<double> etal;    // n, the parametric fit
  std::vector<double> s;       // n x q, the smooths
  std::vector<double> eta;     // n, the additive predictor
  std::vector<double> beta;    // p, in design column order
  std::vector<double> var;     // n x q, leverages of the smooths
  double tol = 1e-4;
  int maxit = 10;
  int nit = 0;
  bool settled = false;  // the last backfit met tol before maxit
  // The weighted QR decomposition, redone when qrank is 0 on entry.
  std::vector<double> qr, qraux;
  std::vector<int> qpivot;
  int qrank = 0;

  // Sizes everything for n cases of p columns and q terms with the given unique counts; the
  // smooths start at zero.
  void Reserve(int cases, int columns, const std::vector<int>& uniqueCounts);

  // Scratch.
  std::vector<double> sqwt, sqwti, z, old, work, qty;
  std::vector<SmootherWork> smoothers;
};

// One backfit of the working response y with weights w; 1 when a smoother failed.
int bakfit(BackfitState& st, const double* y, const double* w);

}  // namespace models::spline
