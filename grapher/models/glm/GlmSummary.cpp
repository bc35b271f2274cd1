#include "models/glm/GlmSummary.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "graph/geometry/RoundNearest.h"
#include "models/glm/GlmModel.h"
#include "models/numerics/OptimumLimits.h"
#include "models/SummaryText.h"
#include "project/numeric/FormatText.h"

namespace models {

namespace {

// Optimum, tolerance and their limits are in the predictor's units, the maximum in the
// response's: significant digits, so that a value in small units does not show as 0.
constexpr int kSignificantDigits = 3;

std::string Location(double v) { return SignificantText(v, std::fabs(v) >= 1 ? 2 : 3, kSignificantDigits); }

std::string StandardError(double variance) {
  const double se = variance < 0 ? -1 : std::sqrt(variance);
  if (se > 1) return grapher::Format("%.3f", se);
  return se > 0 ? SignificantText(se, 4, kSignificantDigits) : "??";
}

// The range of the predictor over the cases that take part in the fit: the unit in which the
// curve is judged, so that the predictor's own unit does not decide whether it has an optimum.
double PredictorRange(const CGlmModel& model) {
  const std::vector<float>& x = model.First();
  const std::vector<float>* weights = model.Weights();
  double lowest = HUGE_VAL, highest = -HUGE_VAL;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (weights && i < weights->size() && (*weights)[i] == 0) continue;
    lowest = std::min(lowest, static_cast<double>(x[i]));
    highest = std::max(highest, static_cast<double>(x[i]));
  }
  return highest - lowest;
}

void UnimodalCurve(const CGlmModel& model, GlmSummaryTexts& t) {
  const int family = model.Options().family;
  const bool unimodal = !model.Second() && std::fabs(model.modelDf - 3) < 0.001 &&
                        (family == graph::kFamilyBinomial || family == graph::kFamilyPoisson ||
                         family == graph::kFamilyGammaLog);
  if (!unimodal) {
    t.optimum = t.tolerance = "N.A.";
    return;
  }
  OptimumAndLimits o;
  if (!GetOptimumAndLimits(model.coefficients[1], model.coefficients[2], model.variances[1], model.variances[2],
                           model.covariance23, model.WeightedCaseCount() - 3, PredictorRange(model), o)) {
    t.optimum = t.tolerance = "Can't estim.";
    return;
  }
  t.optimum = Location(o.optimum);
  t.tolerance = Location(o.tolerance);
  t.optimumSe = StandardError(o.optimumVariance);
  t.toleranceSe = StandardError(o.toleranceVariance);
  // The limits' mark for "not available" (100, -100): real limits never have lower above upper.
  const bool undetermined = std::fabs(o.lower - 100) < 0.00001 && std::fabs(o.upper + 100) < 0.00001;
  t.optimumInterval = undetermined ? "Cannot estimate" : " (" + SignificantText(o.lower, 3, kSignificantDigits) + ", " + SignificantText(o.upper, 3, kSignificantDigits) + ")";
  graph::ModelDiagnostics notes;
  t.maximum = Location(model.PredictAt(o.optimum, 0, notes));
  graph::ReportModelDiagnostics(notes, model.Messages(), model.ProjectLog());
}

}  // namespace

GlmSummaryTexts MakeGlmSummary(const CGlmModel& model) {
  GlmSummaryTexts t;
  t.response = model.ResponseName();
  t.predictors = model.FirstName();
  if (model.Second()) t.predictors += (model.Options().interaction ? "*" : "+") + model.SecondName();
  t.distribution = DistributionName(model.Options().family);
  t.link = LinkName(model.Options().family);
  // Cases given no weight take no part in the fit and count in neither model's residual df.
  const int cases = model.WeightedCaseCount();
  if (model.nullDeviance >= 0) {
    t.nullDeviance = DevianceText(model.nullDeviance);
    t.nullDf = grapher::Format("%i", cases - 1);
  } else {
    t.nullDeviance = " Failed";
    t.nullDf = " ?? ";
  }
  if (model.deviance >= 0) {
    t.deviance = DevianceText(model.deviance);
    t.residualDf = grapher::Format("%i", graph::RoundNearest(cases - model.modelDf));
  } else {
    t.deviance = "Failed";
    t.residualDf = "??";
  }
  t.f = FText(model.f);
  t.p = PText(model.fProbability);
  t.aic = AicText(model.aic);
  UnimodalCurve(model, t);
  // Every design column, those left out for collinearity too (with coefficient 0).
  for (std::size_t j = 0; j < model.termNames.size() && j < static_cast<std::size_t>(kCoefficientSlots); ++j) {
    const double b = model.coefficients[j];
    const double se = model.variances[j] > 0 ? std::sqrt(model.variances[j]) : 0.0;
    t.rows.push_back({model.termNames[j], grapher::Format("%5g", b), grapher::Format("%5g", se), se == 0 ? "??" : grapher::Format("%5g", b / se)});
  }
  return t;
}

std::string GlmSummaryClipboardText(const GlmSummaryTexts& t) {
  const std::pair<const char*, const std::string*> lines[] = {
      {"Optimum\t", &t.optimum},          {"SE(Optimum)\t", &t.optimumSe},
      {"CI(Optimum)\t", &t.optimumInterval}, {"Tolerance\t", &t.tolerance},
      {"SE(Tolerance)\t", &t.toleranceSe}, {"Peak max value\t", &t.maximum}};
  std::string text = "Generalized Linear Model\t \n" + FitStatisticsClipboardLines(t);
  for (const auto& [label, value] : lines) text += label + *value + "\n";
  text += "Model term\tCoefficient value\tSE\tT value\n";
  for (const auto& row : t.rows) text += row.term + "\t" + row.coefficient + "\t" + row.se + "\t" + row.t + "\n";
  return text;
}

}  // namespace models
