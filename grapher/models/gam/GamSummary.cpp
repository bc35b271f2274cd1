/*
 * Turns a fitted additive model into the strings of its summary and then into tab-separated text.
 * MakeGamSummary reads the model's statistics and options, has each smooth term's nonlinearity
 * tested, and puts failure marks where a deviance is negative. GamSummaryClipboardText works from
 * those finished strings alone, so both outputs show the same rounding. The model must have been
 * fitted first.
 */
#include "models/gam/GamSummary.h"

#include "models/gam/GamModel.h"
#include "models/numerics/Distributions.h"
#include "models/SummaryText.h"
#include "project/numeric/FormatText.h"

namespace models {

namespace {

// The F test of a smooth term's nonlinear part against the model's dispersion.
void NonlinearityTest(const CGamModel& model, int term, double df, GamSummaryTexts& t) {
  // Without a positive dispersion there is no F ratio, and both texts of the term stay empty.
  if (!(model.dispersion > 0)) return;
  // The test has df - 1 numerator degrees of freedom, since a straight line uses one; near 1 the
  // division below would blow up.
  if (df <= 1.01) {
    t.nonlinearF[term] = "too low DF";
    t.nonlinearP[term] = "--";
    return;
  }
  // For example, a nonlinear part of 12 with dispersion 2 and df 4 gives 6 / 3 = 2.00. The df is
  // the requested one from the options.
  const double f = (model.nonlinear[term] / model.dispersion) / (df - 1);
  const double p = FTestProbability(f, static_cast<float>(df - 1), model.residualDf);
  t.nonlinearF[term] = grapher::Format("%.2f", f);
  t.nonlinearP[term] = p >= 1e-6 ? grapher::Format("%.6f", p) : "< 1.0e-6";
}

}  // namespace

GamSummaryTexts MakeGamSummary(const CGamModel& model) {
  const graph::GamOptions& o = model.Options();
  GamSummaryTexts t;
  t.twoPredictors = model.Second() != nullptr;
  t.response = model.ResponseName();
  t.predictors = grapher::Format("s(%s,%.1f)", model.FirstName().c_str(), o.df1);
  if (t.twoPredictors) t.predictors += grapher::Format("+s(%s,%.1f)", model.SecondName().c_str(), o.df2);
  t.distribution = DistributionName(o.family);
  t.link = LinkName(o.family);
  // NullDeviance returns -1 when it has no rows or weight, so a negative value means failure,
  // while 0 is a valid deviance.
  if (model.nullDeviance >= 0) {
    t.nullDeviance = DevianceText(model.nullDeviance);
    t.nullDf = grapher::Format("%i", model.WeightedCaseCount() - 1);
  } else {
    t.nullDeviance = " Failed";
    t.nullDf = " ??";
  }
  if (model.deviance >= 0) {
    t.deviance = DevianceText(model.deviance);
    t.residualDf = grapher::Format("%.1f", model.WeightedCaseCount() - model.modelDf);
  } else {
    t.deviance = "Failed";
    t.residualDf = "??";
  }
  t.f = FText(model.f);
  t.p = PText(model.fProbability);
  t.aic = AicText(model.aic);
  t.predictorName[0] = model.FirstName();
  NonlinearityTest(model, 0, o.df1, t);
  if (t.twoPredictors) {
    t.predictorName[1] = model.SecondName();
    NonlinearityTest(model, 1, o.df2, t);
  } else {
    // Only this text marks the missing term; its name and p stay empty, and the clipboard text
    // leaves the term out by twoPredictors.
    t.nonlinearF[1] = "(absent)";
  }
  return t;
}

std::string GamSummaryClipboardText(const GamSummaryTexts& t) {
  const std::pair<const char*, const std::string*> lines[] = {{"F(non-linearity)\t", &t.nonlinearF[0]},
                                                               {"p(non-linearity)\t", &t.nonlinearP[0]}};
  std::string text = "Generalized Additive Model\t \n" + FitStatisticsClipboardLines(t);
  for (const auto& [label, value] : lines) text += label + *value + "\n";
  if (t.twoPredictors)
    text += "F(non-linearity)\t" + t.nonlinearF[1] + "\np(non-linearity)\t" + t.nonlinearP[1] + "\n";
  return text;
}

}  // namespace models
