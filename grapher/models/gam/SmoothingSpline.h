#pragma once
// The cubic smoothing spline of one additive term: knot placement, the penalised weighted fit
// for a given penalty, and the search for the penalty that gives a requested trace (or the
// smallest cross-validation score). Work areas come from the caller and are sized once per fit.

#include <vector>

namespace models::spline {

// The number of knot positions for m sorted unique values (every value below 50, then growing
// logarithmically).
int KnotPositions(int m);
// The knot sequence on the m sorted values x: the first value three times, the chosen
// positions, the last value three times; returns the number of knots.
int sknot(const double* x, int m, std::vector<double>& knot);

// The arrays of one spline fit of m unique values (nk coefficients).
struct SplineWork {
  std::vector<double> knot, coef, sz, lev, xwy;
  std::vector<double> hs0, hs1, hs2, hs3, sg0, sg1, sg2, sg3;
  std::vector<double> abd, p1ip;  // 4 x nk each, column-major
  // Per point, fixed while the penalty is searched: the first of the four B-splines that are
  // not zero there (1-based) and their values, for the leverages.
  std::vector<int> levLeft;
  std::vector<double> levBasis;  // 4 x m
  // Sizes every array for m unique values.
  void Reserve(int m);
};

// The search settings and outcome of sbart.
struct SplineSearch {
  double penalt = 1;
  double dofoff = 0;
  int icrit = 3;      // 0 none, 1 generalised and 2 ordinary cross-validation, 3 trace matching
  bool ispar = false;  // spar is the penalty to use, no search
  double spar = 0;     // the penalty used, on return
  double lspar = 1e-10, uspar = 1.5, tol = 1e-3;
  double crit = 0;
  int ier = 0;
  int evaluations = 0;
  // The search stops here; ordinary data end after a few dozen evaluations.
  int maxEvaluations = 500;
};

// The penalty bands of the integrated squared second derivative.
void sgram(double* sg0, double* sg1, double* sg2, double* sg3, const double* tb, int nb);
// X'WX bands and X'Wz for weights w (already square roots) at the k points x.
void stxwx(const double* x, const double* z, const double* w, int k, const double* xknot, int n, double* y,
           double* hs0, double* hs1, double* hs2, double* hs3);
// The four bands of the inverse of the factored matrix abd (inner products of its columns).
void sinerp(const double* abd, int ld4, int nk, double* p1ip);
// The B-spline values that the leverages at the n points x need (knots and nk set in s).
void PrepareLeverageBasis(const double* x, int n, SplineWork& s, int nk);
// The penalised fit for penalty lambda with its leverages and criterion, and its coefficients
// and fitted values unless the criterion needs none and fitted is false; 1 when the band matrix
// cannot be factored. The leverage basis must be prepared for x.
int sslvrg(const double* x, const double* y, const double* w, int n, SplineWork& s, int nk, double lambda,
           SplineSearch& search, bool fitted);
// The fit with the penalty given or searched for; ws is replaced by its square roots.
int sbart(const double* xs, const double* ys, double* ws, int m, SplineWork& s, int nk, SplineSearch& search);

// Per-term arrays of the smoother for n cases with m unique values.
struct SmootherWork {
  std::vector<double> xin, yin, win, lev;
  SplineWork spline;
  void Reserve(int m);
};

// Smooths the partial residual z of n cases (weights w, predictor x) through the unique values
// of match (1-based, nef of them): the nonlinear part goes to smooth, its weighted leverages to
// var, the mean of z to s0; spar and dof in and out. Returns 1 when the smoother fails.
int splsm(const double* x, const double* z, const double* w, int n, const int* match, int nef, double& spar,
          double& dof, double* smooth, double& s0, double* var, SmootherWork& work);

// Weighted mean and weighted mean squared difference; 0 without positive weight.
double wmean(int n, const double* y, const double* w);
double dwrss(int n, const double* a, const double* b, const double* w);

}  // namespace models::spline
