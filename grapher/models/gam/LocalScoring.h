#pragma once
// Local scoring of a generalised additive model: backfitting of the working response under the
// family's weights until the deviance settles, with the statistics the model reports. The fit
// never talks to the user: what it has to say goes into the diagnostics the caller reports.

#include <string>
#include <vector>

#include "models/glm/GlmFamily.h"

namespace models {

struct AdditiveInput {
  const GlmFamily* family = nullptr;
  int rows = 0;
  int columns = 0;                 // intercept plus one column per smooth term (2 or 3)
  std::vector<double> design;      // rows x columns, column-major
  std::vector<double> y, a, m;     // response, prior weights, binomial totals
  double df[2] = {1, 1};           // requested degrees of freedom per term
  bool skipStatistics = false;     // predictions need only the fitted values
};

struct AdditiveResult {
  double deviance = -1;
  double nullDeviance = -1;
  double dispersion = -1;
  // False when the scoring passes ran out before the deviance and the backfitting settled.
  bool converged = true;
  int passes = 0;           // scoring passes made
  double devianceUnit = 1;  // DevianceUnit of the family and data
  // Rows less the rows of prior weight 0 less the smooths' traces and the intercept.
  double residualDf = -1;
  double achievedDf[2] = {0, 0};
  double nonlinear[2] = {0, 0};
  std::vector<double> fitted;     // per row, the inverse link of the additive predictor
  std::vector<double> residuals;  // per row, deviance residuals
};

// Sorted distinct values of one column (a value equal to the last one kept, within
// grapher::SameValueTolerance of the column's largest magnitude, joins it) and each row's
// 1-based position: the first distinct value equal to the row's value.
void BuildMatch(const double* column, int rows, std::vector<double>& unique, std::vector<int>& match);

// The deviance of the weighted mean response; -1 without rows or weight.
double NullDeviance(const GlmFamily& family, const std::vector<double>& y, const std::vector<double>& a);

// False when the family's start refuses the data or a smoother fails; their messages, and the
// family's replaced link arguments, go into notes.
bool FitAdditive(const AdditiveInput& in, AdditiveResult& out, graph::ModelDiagnostics& notes);

}  // namespace models
