#pragma once
// Iteratively reweighted least squares for a generalised linear model on a fixed design. The fit
// never talks to the user: what it has to say goes into the diagnostics the caller reports.

#include <string>
#include <vector>

#include "models/glm/GlmFamily.h"

namespace models {

struct IrlsInput {
  const GlmFamily* family = nullptr;
  int n = 0;
  int columns = 0;
  const double* design = nullptr;  // n x columns, column-major
  // Response, prior weights and binomial totals as the model holds them; the family's start
  // prepares copies for this one fit.
  std::vector<double> y, a, m;
  // Without standard errors (selection candidates and null models).
  bool skipErrors = false;
  // The design is the constant column alone: the fit's means are the response's weighted mean,
  // where the passes start, so that the first pass meets the convergence test.
  bool interceptOnly = false;
};

struct IrlsResult {
  int rank = 0;
  double deviance = -1;
  // Pearson estimate over the fit's own residual degrees of freedom; -1 when those are 0 or
  // fewer.
  double dispersion = -1;
  // Cases less the cases of prior weight 0 less the rank: a case whose fitted mean underflows
  // still counts, as in any other fit of the family.
  double residualDf = 0;
  // Per design column; a column left out for collinearity gets coefficient and variance 0.
  std::vector<double> coefficients;
  std::vector<double> variances;    // -1 where they cannot be estimated
  std::vector<double> covariances;  // columns x columns, scaled like the variances
  std::vector<double> mu;           // fitted means, except without standard errors
  std::vector<double> residuals;    // deviance residuals, likewise
  bool converged = true;
  // Not converged because the data are separated: the estimates still grew at the last pass,
  // as means sat at the family's bound. Such estimates do not exist.
  bool separated = false;
  bool meansAtBound = false;  // MeansAtBound of the final means
  int familyCode = 0;         // the family fitted
  double devianceUnit = 1;    // DevianceUnit of the family and data
  bool errorsFailed = false;  // the standard errors could not be estimated
  int passes = 0;             // least-squares passes made
};

// The fit; false when the family's start refuses the data or there is nothing to fit. Replaced
// link arguments and the start's refusal go into notes.
bool FitIrls(const IrlsInput& in, IrlsResult& out, graph::ModelDiagnostics& notes);
// Whether some of the n means is numerically at the family's bound: a binomial mean within
// kNumericallyAtBound of 0 or 1, a Poisson mean below it (R's glm's rule: every case counts,
// whatever its prior weight).
bool MeansAtBound(int familyCode, const double* mu, int n);
// The word a fit kept with such means says in its message box and the log; model is "GLM" or
// "GAM", names the fit's formula.
void NoteMeansAtBound(const char* model, const std::string& names, int familyCode, graph::ModelDiagnostics& notes);
// What a fit has to tell the user: no convergence (or separated data), parameters left out for
// collinearity and, when its standard errors were asked for (the fit shown), their failure and
// fitted means numerically at their bounds. names is
// "response ~ first[ + second]".
// A fit kept for reuse tells it again where it is used, as a fresh fit would.
void NoteIrls(const std::string& names, int columns, const IrlsResult& fit, bool withErrors,
              graph::ModelDiagnostics& notes);

}  // namespace models
