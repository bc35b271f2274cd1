#pragma once
// The distribution and link families of the generalised linear and additive models: their link,
// inverse link, start values, working weights, link derivative and deviance, by family code (0
// normal/identity, 1 binomial/logit, 2 Poisson/log, 3 gamma/inverse, 4 gamma/log). Replaced
// link arguments and refused data are noted in the fit's diagnostics, which the model reports.

#include <vector>

#include "graph/plotbase/ModelDiagnostics.h"

namespace models {

struct GlmFamily {
  int code;
  // Binomial and Poisson: the dispersion is taken as 1 for the standard errors.
  bool dispersionFixed;
  double (*link)(double mu, graph::ModelDiagnostics& notes);
  double (*inverseLink)(double eta, graph::ModelDiagnostics& notes);
  // Prepares the response y, prior weights a and totals m (binomial only) of one fit and sets
  // the start means; false, with its message among the notes, when the data do not suit the
  // family.
  bool (*start)(std::vector<double>& y, std::vector<double>& a, std::vector<double>& m, std::vector<double>& mu,
                graph::ModelDiagnostics& notes);
  double (*workingWeight)(double a, double mu);
  double (*derivative)(double mu);  // d eta / d mu
  double (*deviance)(double y, double mu, double a);
  // The loops of a fitting pass over n cases, with the functions above built in: the means from
  // the linear predictors and the deviance they give; the link derivatives, the working responses
  // z and the working weights w of the means.
  double (*meansAndDeviance)(const double* y, const double* a, const double* eta, double* mu, int n,
                             graph::ModelDiagnostics& notes);
  void (*workingResponse)(const double* y, const double* a, const double* mu, const double* eta, double* deriv,
                          double* z, double* w, int n);
};

// Null for a code outside 0-4.
const GlmFamily* FindGlmFamily(int code);
// The unit the family's deviance is measured in, against which a deviance or dispersion counts
// as zero or negative: 1 for the binomial, Poisson and gamma families, whose deviances have no
// units; the response's mean square under the prior weights a for the normal family, whose
// deviance is in the response's units squared (1 when that is not positive).
double DevianceUnit(const GlmFamily& family, const std::vector<double>& y, const std::vector<double>& a);
// sign(y - mu) sqrt(|d|) with the case's deviance contribution d; the sign of 0 counts as +.
double DevianceResidual(const GlmFamily& family, double y, double mu, double a);

}  // namespace models
