/*
 * Fits spline models of one or two predictors through FitAdditive and copies the results into the
 * model's fields. SetData must accept the data before Fit will run; Fit then takes the SelectAIC
 * or FitDirect path as the options say. FitDirect and Predict share PrepareInput, and Predict runs
 * a whole new fit with the requested points appended, so it relies on the data and options still
 * being those of the fit. Messages gather in a ModelDiagnostics and are reported together when the
 * work is over.
 */
#include "models/gam/GamModel.h"

#include <cmath>
#include <string>

#include "graph/geometry/RoundNearest.h"
#include "models/FitVerdict.h"
#include "models/ModelShell.h"
#include "models/glm/Irls.h"
#include "models/numerics/Distributions.h"
#include "project/numeric/FormatText.h"
#include "project/numeric/ValueScale.h"
#include "project/numeric/VectorStats.h"

namespace models {

namespace {

using Severity = graph::ModelDiagnostic::Severity;

std::string NotConverged(const AdditiveResult& fit, const std::string& formula) {
  return "GAM estimation failed:\r\n " + formula + grapher::Format(" did not converge in %i passes!\r\n", fit.passes);
}

// Why a fit is no result to draw; empty when it is one.
std::string GamFault(const AdditiveResult& fit, const std::string& formula) {
  switch (JudgeFit({fit.converged, fit.deviance, fit.devianceUnit, fit.nullDeviance})) {
    case FitVerdict::Sound:
      return {};
    case FitVerdict::Separated:  // which only the linear model's passes tell apart
    case FitVerdict::NotConverged:
      return NotConverged(fit, formula);
    case FitVerdict::NegativeDeviance:
      return "GAM estimation failed:\r\n " + formula + " results in negative deviance estimate!\r\n";
    case FitVerdict::NegativeNullDeviance:
      return "GAM estimation failed:\r\n " + formula + "\r\n has a negative null deviance estimate!\r\n";
    case FitVerdict::WorseThanNull:
      return "GAM estimation failed:\r\n " + formula +
             grapher::Format("\r\n has a deviance (%g) above the null deviance (%g)!\r\n", fit.deviance,
                             fit.nullDeviance);
  }
  return {};
}

bool EnoughDistinct(const std::vector<float>& values) {
  int count = 0;
  float lo = 0, hi = 0;
  grapher::CountDistinctValues(values, count, lo, hi);
  return count >= 4;
}

}  // namespace

// The options are copied, so later edits of the shell's defaults leave this model alone. The shell
// is kept as a bare pointer and must outlive the model and its clones.
CGamModel::CGamModel(ModelShell& shell) : shell_(&shell), options_(shell.DefaultGamOptions()) {}

void CGamModel::Serialize(graph::Archive& ar) {
  CGlmOrGamModel::Serialize(ar);
  options_.Serialize(ar);
  ar.Io(nonlinear[0]);
  ar.Io(nonlinear[1]);
  if (ar.IsLoading()) {
    CheckStoredFit();
    // NaN fails these comparisons and is rejected like a value out of range. Both degrees of
    // freedom are checked, even for a model with one predictor.
    const auto dfInRange = [](float df) {
      return df >= graph::GamOptions::kMinDf && df <= graph::GamOptions::kMaxDf;
    };
    const bool inRange = options_.family >= 0 && options_.family <= 4 && options_.binomialTotalMode >= 0 &&
                         options_.binomialTotalMode <= 2 && dfInRange(options_.df1) && dfInRange(options_.df2) &&
                         std::isfinite(nonlinear[0]) && std::isfinite(nonlinear[1]);
    if (!inRange) throw grapher::ArchiveError("A stored additive model's options are out of range");
    // The family follows from the options just read, and Predict uses Family() without setting it
    // up itself.
    SetupFamily();
  }
}

std::string CGamModel::FormatFormula(double df1, double df2) const {
  std::string text = ResponseName() + "~" + grapher::Format("s(%s,%.1f)", FirstName().c_str(), df1);
  if (Second()) text += grapher::Format("+s(%s,%.1f)", SecondName().c_str(), df2);
  return text;
}

int CGamModel::GetParameterCount() const {
  // The added 1 is the intercept: 4 and 3 degrees of freedom give 8, and 3.2 alone gives 4.2,
  // rounded to 4.
  return graph::RoundNearest(Second() ? options_.df1 + options_.df2 + 1.0 : options_.df1 + 1.0);
}

bool CGamModel::SetData(const graph::CDiagram& diagram, int responseId, int firstId, int secondId,
                        const grapher::CAvailability& cases, const std::vector<float>* weights,
                        const std::vector<std::uint8_t>* mask) {
  if (!CGlmOrGamModel::SetData(diagram, responseId, firstId, secondId, cases, weights, mask)) return false;
  graph::ModelDiagnostics notes;
  if (!EnoughDistinct(First()))
    notes.AddMessageBox(Severity::Information,
               grapher::Format("%s does not have sufficient number\r\n of distinct values!",
                               Second() ? "First predictor" : "Predictor"),
               546);
  if (Second() && !EnoughDistinct(*Second()))
    notes.AddMessageBox(Severity::Information, "Second predictor does not have a sufficient number\r\nof distinct values!", 547);
  // Both predictors have been checked by now, so one call can report both. Either message leaves
  // dataReady false, and Fit then returns without fitting.
  dataReady = notes.Empty();
  graph::ReportModelDiagnostics(notes, Messages(), ProjectLog());
  return dataReady;
}

bool CGamModel::EditSettings(graph::CDiagram*, bool showDialog, const std::string& name) {
  if (showDialog) {
    const std::string caption = name.size() < 2 ? "GAM Settings" : name + " Settings";
    if (!shell_->EditGamOptions(options_, caption)) return false;
  } else {
    // Without a dialog the model's own options are discarded for the shell's current defaults.
    options_ = shell_->DefaultGamOptions();
  }
  SetupFamily();
  return true;
}

bool CGamModel::Fit() {
  if (!dataReady) return false;
  graph::ModelDiagnostics notes;
  const bool fitted = options_.selection ? SelectAIC(notes) : FitDirect(notes);
  graph::ReportModelDiagnostics(notes, Messages(), ProjectLog());
  return fitted;
}

// Puts the model's n cases first and the new points after them: 30 cases and 100 new points make
// 130 rows. New points need an entry in each row array, but their zero weight keeps them from
// shaping the fit.
AdditiveInput CGamModel::PrepareInput(double df1, double df2, const std::vector<float>* newFirst,
                                      const std::vector<float>* newSecond) const {
  AdditiveInput in;
  const int n = CaseCount();
  const int added = newFirst ? static_cast<int>(newFirst->size()) : 0;
  const int rows = n + added;
  in.family = Family();
  in.rows = rows;
  in.columns = Second() ? 3 : 2;
  in.df[0] = df1;
  in.df[1] = df2;
  in.skipStatistics = added > 0;
  if (Weights())
    in.a.assign(Weights()->begin(), Weights()->begin() + n);
  else
    in.a.assign(static_cast<std::size_t>(n), 1.0);
  in.a.resize(static_cast<std::size_t>(rows), 0.0);

  // Stored column by column, each of length rows: with 3 cases, 2 new points and two predictors,
  // the intercept takes places 0 to 4, the first predictor 5 to 9 and the second 10 to 14.
  in.design.assign(static_cast<std::size_t>(rows), 1.0);
  const auto addColumn = [&](const std::vector<float>& values, const std::vector<float>* extra) {
    in.design.insert(in.design.end(), values.begin(), values.begin() + n);
    for (int i = 0; i < added; ++i) in.design.push_back(extra ? (*extra)[static_cast<std::size_t>(i)] : 0.0);
  };
  addColumn(First(), newFirst);
  if (Second()) addColumn(*Second(), newSecond);

  const bool binomial = options_.family == graph::kFamilyBinomial;
  in.y.assign(Response().begin(), Response().begin() + n);
  if (binomial && options_.binomialTotalMode == graph::kBinarize) {
    const double magnitude = grapher::LargestMagnitude(Response());
    // What counts as zero depends on the largest response. This must run before appendMean, so
    // that new points get the share of ones: 0, 1, 1, 1 gives them 0.75.
    for (double& v : in.y) v = grapher::CountsAsZero(v, magnitude) ? 0 : 1;
  }
  // The sum covers the n case values, as it is taken before the resize: 2, 4, 6 with two new
  // points become 2, 4, 6, 4, 4. Without new points nothing is appended.
  const auto appendMean = [&](std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    v.resize(static_cast<std::size_t>(rows), n > 0 ? sum / n : 0);
  };
  appendMean(in.y);
  // Without totals every case is one trial.
  if (UsesBinomialTotals() && BinomialTotals())
    in.m.assign(BinomialTotals()->begin(), BinomialTotals()->begin() + n);
  else
    in.m.assign(static_cast<std::size_t>(n), 1.0);
  appendMean(in.m);
  return in;
}

bool CGamModel::FitDirect(graph::ModelDiagnostics& notes) {
  SetupFamily();
  if (!Family() || !CheckBinomialTotals(notes)) return false;
  const std::string formula = FormatFormula(options_.df1, options_.df2);
  AdditiveResult fit;
  if (!FitAdditive(PrepareInput(options_.df1, options_.df2, nullptr, nullptr), fit, notes)) {
    notes.AddLogLine(Severity::Error, grapher::Format("Error fitting generalized additive model: %s\r\n", formula.c_str()));
    return false;
  }
  const auto refuse = [&](const std::string& text) {
    notes.AddMessageBoxAndLogLine(Severity::Error, text, 0, text);
    residualDf = -1;  // no earlier fit stays drawn as this one's result
    return false;
  };
  // The results are copied to the members only below this check, so a refused fit leaves none of
  // its numbers in the model.
  if (const std::string fault = GamFault(fit, formula); !fault.empty()) return refuse(fault);
  if (MeansAtBound(Family()->code, fit.fitted.data(), CaseCount())) NoteMeansAtBound("GAM", formula, Family()->code, notes);

  termNames = {"(Intercept)", grapher::Format("s(%s, %.1f)", FirstName().c_str(), options_.df1)};
  if (Second()) termNames.push_back(grapher::Format("s(%s, %.1f)", SecondName().c_str(), options_.df2));
  deviance = fit.deviance;
  nullDeviance = fit.nullDeviance;
  dispersion = fit.dispersion;
  residualDf = static_cast<float>(fit.residualDf);
  fitted.assign(fit.fitted.begin(), fit.fitted.end());
  residuals.assign(fit.residuals.begin(), fit.residuals.end());
  nonlinear[0] = static_cast<float>(fit.nonlinear[0]);
  nonlinear[1] = Second() ? static_cast<float>(fit.nonlinear[1]) : 0.0f;
  // The intercept is included: 30 weighted cases with 25 residual degrees of freedom leave 5, so
  // the F test below uses 4 for the smooths.
  modelDf = static_cast<float>(WeightedCaseCount() - fit.residualDf);
  // These values stay when the deviance or the dispersion is not positive: F 0 with probability 1,
  // and -1 for an AIC that was not computed.
  f = 0;
  fProbability = 1;
  aic = -1;
  if (deviance > 0 && dispersion > 0) {
    // With null deviance 50, deviance 20, modelDf 5 and dispersion 1.5, F is 30 / 4 / 1.5 = 5 and
    // the AIC is 2 * 5 * 1.5 + 20 = 35.
    f = static_cast<float>(((nullDeviance - deviance) / (modelDf - 1)) / dispersion);
    fProbability = static_cast<float>(FTestProbability(f, modelDf - 1, residualDf));
    aic = 2 * modelDf * dispersion + deviance;
  }
  return true;
}

bool CGamModel::Predict(std::vector<float>& out, const std::vector<float>& first,
                        const std::vector<float>* second) const {
  if (!IsFitted() || CaseCount() <= 1 || modelDf < 1 || !Family()) return false;
  // second may be longer than first but not shorter, since PrepareInput reads it at each index of
  // first.
  if (Second() && (!second || second->size() < first.size())) return false;
  // From here on a failure leaves out empty, while the refusals above leave it untouched. An empty
  // request succeeds without a refit.
  out.clear();
  if (first.empty()) return true;
  graph::ModelDiagnostics notes;
  AdditiveResult fit;
  bool predicted = CheckBinomialTotals(notes);
  const std::vector<float>* newSecond = Second() ? second : nullptr;
  const std::string formula = FormatFormula(options_.df1, options_.df2);
  if (predicted && !FitAdditive(PrepareInput(options_.df1, options_.df2, &first, newSecond), fit, notes)) {
    notes.AddLogLine(Severity::Error, grapher::Format("Error fitting generalized additive model: %s\r\n", formula.c_str()));
    predicted = false;
  } else if (predicted && !fit.converged) {
    // The refit with the new points is the curve drawn: one that did not settle is not drawn.
    const std::string text = NotConverged(fit, formula);
    notes.AddMessageBoxAndLogLine(Severity::Error, text, 0, text);
    predicted = false;
  }
  graph::ReportModelDiagnostics(notes, Messages(), ProjectLog());
  // The cases' own fitted values come first and are skipped, so out gets one value for each entry
  // of first, in the same order.
  if (predicted) out.assign(fit.fitted.begin() + CaseCount(), fit.fitted.end());
  return predicted;
}

bool CGamModel::ShowSummary() {
  if (!IsFitted() || CaseCount() <= 1) return false;
  return shell_->ShowGamSummary(*this);
}

bool CGamModel::ShowMultipleSummary(const std::vector<graph::CModel*>& models) {
  if (models.empty()) return false;
  graph::ShowModelMessage(Severity::Warning, "Here we will create CMultGamSummaryDlg object", 0, Messages());
  return true;
}

bool CGamModel::EditDefaultOptions() {
  graph::GamOptions& defaults = shell_->DefaultGamOptions();
  // The dialog works on a copy, so cancelling it leaves the shared defaults as they were.
  graph::GamOptions edited = defaults;
  if (!shell_->EditGamOptions(edited, "GAM Options")) return false;
  defaults = edited;
  return true;
}

bool CGamModel::StoreAsDefaultOptions() {
  shell_->DefaultGamOptions() = options_;
  return true;
}

grapher::UserMessages& CGamModel::Messages() const { return shell_->Messages(); }
grapher::ProjectLogSink& CGamModel::ProjectLog() const { return shell_->ProjectLog(); }

std::string CGamModel::GetDescription() const {
  return grapher::Format("GAM %s for %s", Second() ? "surface" : "curve", ResponseName().c_str());
}

std::unique_ptr<graph::CModel> CGamModel::Clone() const {
  // The constructor fills in the default options, which are then overwritten. CopyTo is inherited
  // and does not handle the members declared in this class, so a new one needs its own line here.
  auto copy = std::make_unique<CGamModel>(*shell_);
  CopyTo(*copy);
  copy->options_ = options_;
  copy->nonlinear[0] = nonlinear[0];
  copy->nonlinear[1] = nonlinear[1];
  return copy;
}

}  // namespace models
