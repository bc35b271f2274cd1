/*
 * Runs a generalised linear model from its options to stored results. Fit goes either through
 * stepwise selection or straight to FitDirect, and a successful selection also ends in FitDirect,
 * handing over fits it has already made. Each fit builds a design matrix and an IrlsInput, lets
 * FitIrls do the work and has the outcome judged before it counts as a result. The results live in
 * the base class's fields, which prediction and statistics read, with residualDf below 0 meaning
 * that there is no fit. Data must have been set before Fit, and what a fit has to tell gathers in
 * a diagnostics object that is reported to the user afterwards.
 */
#include "models/glm/GlmModel.h"

#include <cmath>
#include <optional>
#include <string>

#include "graph/geometry/RoundNearest.h"
#include "models/FitVerdict.h"
#include "models/ModelShell.h"
#include "models/numerics/Distributions.h"
#include "project/numeric/FormatText.h"
#include "project/numeric/ValueScale.h"

namespace models {

namespace {

using Severity = graph::ModelDiagnostic::Severity;

// Why a fit is no result to draw; empty when it is one.
std::string GlmFault(const IrlsResult& fit, int familyCode, std::optional<double> nullDeviance) {
  switch (JudgeFit({fit.converged, fit.deviance, fit.devianceUnit, nullDeviance, fit.separated})) {
    case FitVerdict::Sound:
      return {};
    case FitVerdict::Separated:
      if (familyCode == graph::kFamilyPoisson)
        return grapher::Format("The estimates do not exist: the zero counts are separated from the others, so fitted "
                               "counts go to 0 and the coefficients still grew at pass %i!",
                               fit.passes);
      return grapher::Format("The estimates do not exist: the data are separated, so fitted probabilities go to 0 "
                             "or 1 and the coefficients still grew at pass %i!",
                             fit.passes);
    case FitVerdict::NotConverged:
      return grapher::Format(
          "The fit did not converge in %i passes: its estimates were still changing at the last pass, closing in "
          "too slowly or not at all!",
          fit.passes);
    case FitVerdict::NegativeDeviance:
      return "Estimated model deviance is negative!";
    case FitVerdict::NegativeNullDeviance:
      return "Estimated null deviance is negative!";
    case FitVerdict::WorseThanNull:
      // Reads nullDeviance without a check, so JudgeFit may give this verdict only when it was
      // passed a null deviance.
      return grapher::Format("The model's deviance (%g) exceeds the null deviance (%g)!", fit.deviance, *nullDeviance);
  }
  return {};
}

}  // namespace

// The shell is borrowed and must outlive the model. Later changes to the defaults do not reach
// options_, which is a copy.
CGlmModel::CGlmModel(ModelShell& shell) : shell_(&shell), options_(shell.DefaultGlmOptions()) {}

// The base part comes first and the options after it; this order is the file's layout and must
// stay the same for reading and writing.
void CGlmModel::Serialize(graph::Archive& ar) {
  CGlmOrGamModel::Serialize(ar);
  options_.Serialize(ar);
  if (ar.IsLoading()) {
    CheckStoredFit();
    // A family code within 0-4 is what lets SetupFamily find a family below, and a finite
    // threshold keeps NaN out of the comparisons that steer the selection.
    const bool inRange = options_.family >= 0 && options_.family <= 4 && options_.degree >= 0 && options_.degree <= 3 &&
                         options_.binomialTotalMode >= 0 && options_.binomialTotalMode <= 2 &&
                         std::isfinite(options_.entryThreshold);
    if (!inRange) throw grapher::ArchiveError("A stored regression model's options are out of range");
    // The file holds only the family's code, so the pointer to its functions is looked up again
    // after loading.
    SetupFamily();
  }
}

std::string CGlmModel::Formula(int degree, bool interaction) const {
  const std::string second = SecondName();
  return FormatFormula(ResponseName(), FirstName(), Second() ? &second : nullptr, degree, interaction);
}

int CGlmModel::GetParameterCount() const {
  return ParameterCount(Second() != nullptr, options_.degree, options_.interaction);
}

// With the dialog, a cancel returns before the family is touched. Without it, the model's own
// options are replaced by the shell's defaults.
bool CGlmModel::EditSettings(graph::CDiagram*, bool showDialog, const std::string& name) {
  if (showDialog) {
    const std::string caption = name.size() < 2 ? "GLM Settings" : name + " Settings";
    if (!shell_->EditGlmOptions(options_, caption)) return false;
  } else {
    options_ = shell_->DefaultGlmOptions();
  }
  // The family code may have changed, and family_ has to follow it.
  SetupFamily();
  return true;
}

bool CGlmModel::Fit() {
  if (!dataReady) return false;
  graph::ModelDiagnostics notes;
  // A selection that reaches a choice stores its degree and interaction and clears
  // options_.selection, so the next Fit goes directly to that model.
  const bool fitted = options_.selection ? SelectStepwise(notes) : FitDirect(nullptr, nullptr, nullptr, notes);
  // Reported on failure too, since the notes then hold the reason.
  graph::ReportModelDiagnostics(notes, Messages(), ProjectLog());
  return fitted;
}

void CGlmModel::PrepareInput(bool skipErrors, IrlsInput& in) const {
  in.family = Family();
  in.n = CaseCount();
  in.skipErrors = skipErrors;
  in.y.assign(Response().begin(), Response().end());
  const bool binomial = options_.family == graph::kFamilyBinomial;
  // Presence or absence: a response that counts as zero beside the largest magnitude becomes 0 and
  // the rest become 1, so 0, 2 and 5 turn into 0, 1 and 1. UsesBinomialTotals is false in this
  // mode, so each case is one trial.
  if (binomial && options_.binomialTotalMode == graph::kBinarize) {
    const double magnitude = grapher::LargestMagnitude(Response());
    for (double& v : in.y) v = grapher::CountsAsZero(v, magnitude) ? 0 : 1;
  }
  if (Weights())
    in.a.assign(Weights()->begin(), Weights()->end());
  else
    in.a.assign(in.y.size(), 1.0);
  // Without totals every case is one trial.
  if (UsesBinomialTotals() && BinomialTotals())
    in.m.assign(BinomialTotals()->begin(), BinomialTotals()->end());
  else
    in.m.assign(in.y.size(), 1.0);
}

std::string CGlmModel::FitNames() const {
  return ResponseName() + " ~ " + FirstName() + (Second() ? " + " + SecondName() : std::string());
}

// Returns false with result untouched when the design cannot be built. The shared buffers mean
// that a second call must not start on the same thread while one is running.
bool CGlmModel::FitDesign(int degree, bool interaction, bool skipErrors, IrlsResult& result,
                          std::vector<std::string>* names, graph::ModelDiagnostics& notes) const {
  // Kept from fit to fit on each thread, as the fit's own buffers are: fresh case-sized buffers
  // cost a fit more in page faults than the arithmetic of a pass.
  thread_local std::vector<double> design;
  // Values from the previous fit are still in it, so each field has to be set anew before FitIrls;
  // one left out would carry over silently.
  thread_local IrlsInput in;
  std::vector<std::string> terms;
  if (!BuildDesign(First(), Second(), degree, interaction, FirstName(), SecondName(), design, terms)) return false;
  PrepareInput(skipErrors, in);
  in.columns = ParameterCount(Second() != nullptr, degree, interaction);
  // A borrowed pointer, taken only after BuildDesign has filled the vector, which may have moved
  // its storage.
  in.design = design.data();
  in.interceptOnly = degree == 0;
  if (names) *names = terms;
  return FitIrls(in, result, notes);
}

bool CGlmModel::Estimate(int degree, bool interaction, bool skipErrors, IrlsResult& result,
                         std::vector<std::string>* names, graph::ModelDiagnostics& notes) const {
  if (!FitDesign(degree, interaction, skipErrors, result, names, notes)) return false;
  // The flag is true for the model itself and false for the null model, matching the NoteIrls
  // calls FitDirect makes for fits handed to it.
  NoteIrls(FitNames(), ParameterCount(Second() != nullptr, degree, interaction), result, !skipErrors, notes);
  return true;
}

// When made is given, madeNames must be too, as it is read without a check; madeNull may be absent
// on its own. The fit is judged twice, first alone and then against the null model.
bool CGlmModel::FitDirect(const IrlsResult* made, const std::vector<std::string>* madeNames,
                          const IrlsResult* madeNull, graph::ModelDiagnostics& notes) {
  SetupFamily();
  const std::string formula = Formula(options_.degree, options_.interaction);
  const int columns = ParameterCount(Second() != nullptr, options_.degree, options_.interaction);
  if (columns == 0 || !Family()) {
    notes.AddLogLine(Severity::Error, grapher::Format("Fitting GLM: %s - failed to setup design matrix\r\n", formula.c_str()));
    return false;
  }
  if (!CheckBinomialTotals(notes)) return false;
  thread_local IrlsResult fit;  // its case-sized buffers kept, as FitDesign's are
  std::vector<std::string> names;
  if (made) {
    fit = *made;
    names = *madeNames;
    NoteIrls(FitNames(), columns, fit, true, notes);
  }
  if (!made && !Estimate(options_.degree, options_.interaction, false, fit, &names, notes)) {
    const std::string text = grapher::Format("GLM estimation failed: %s\r\n", formula.c_str());
    notes.AddMessageBoxAndLogLine(Severity::Error, text, 0, text);
    return false;
  }
  // Ends the fit with one message for both the box and the log, the formula first and the reason
  // after it.
  const auto refuse = [&](const std::string& why) {
    const std::string text = grapher::Format("GLM estimation failed: %s\r\n", formula.c_str()) + why;
    notes.AddMessageBoxAndLogLine(Severity::Error, text, 0, text);
    residualDf = -1;  // no earlier fit stays drawn as this one's result
    return false;
  };
  // Judged without a null deviance first, so an unusable fit is refused before it overwrites the
  // stored results.
  if (const std::string fault = GlmFault(fit, options_.family, std::nullopt); !fault.empty()) return refuse(fault);
  termNames = names;
  deviance = fit.deviance;
  dispersion = fit.dispersion;
  // The rank rather than the column count, so columns that add nothing to the design use up no
  // degrees of freedom.
  modelDf = static_cast<float>(fit.rank);
  residualDf = static_cast<float>(fit.residualDf);
  // Slots past the design's columns are zeroed, or coefficients of an earlier, larger model would
  // remain.
  for (int i = 0; i < kCoefficientSlots; ++i) {
    coefficients[i] = i < columns ? fit.coefficients[i] : 0;
    variances[i] = i < columns ? fit.variances[i] : 0;
  }
  // With three columns the index is 1 + 2 * 3 = 7, the entry that pairs column 1 (linear) with
  // column 2 (quadratic) in a 3 by 3 matrix. At a lower rank, or for any other design, it is 0.
  covariance23 = !Second() && options_.degree == 2 && fit.rank == 3 ? fit.covariances[1 + 2 * columns] : 0;
  fitted.assign(fit.mu.begin(), fit.mu.end());
  residuals.assign(fit.residuals.begin(), fit.residuals.end());

  IrlsResult null;
  if (madeNull) {
    null = *madeNull;
    NoteIrls(FitNames(), 1, null, false, notes);
  }
  // Degree 0 leaves the intercept alone, and its standard errors are skipped because only the
  // deviance is used. If this fit fails the model still stands, with nullDeviance at -1 and no F
  // or AIC.
  const bool nullFitted = madeNull || Estimate(0, false, true, null, nullptr, notes);
  const std::optional<double> nullJudged = nullFitted ? std::optional(null.deviance) : std::nullopt;
  // The new results are already stored by now, so a refusal here relies on refuse setting
  // residualDf to -1 to keep them from counting as a fit.
  if (const std::string fault = GlmFault(fit, options_.family, nullJudged); !fault.empty()) return refuse(fault);
  nullDeviance = nullFitted ? null.deviance : -1;
  // Reads the deviances, the dispersion and both degrees of freedom from the fields, so it has to
  // come after they are set.
  SetStatistics(nullFitted);
  return true;
}

void CGlmModel::SetStatistics(bool nullFitted) {
  f = 0;
  fProbability = 1;
  aic = -1;
  // Without residual degrees of freedom there is no dispersion, so no F and no AIC.
  if (!nullFitted || dispersion < 0) return;
  // An intercept-only model has nothing to test, and F would divide by modelDf - 1 = 0. Its AIC is
  // the formula below with modelDf as 1.
  if (std::fabs(modelDf - 1) < 0.001) {
    aic = deviance + 2 * dispersion;
    return;
  }
  if (deviance <= 0) return;
  // With a null deviance of 100, a deviance of 40, modelDf 3 and dispersion 2, F is (60 / 2) / 2 =
  // 15 and the AIC is 40 + 2 * 3 * 2 = 52.
  f = static_cast<float>(((nullDeviance - deviance) / (modelDf - 1)) / dispersion);
  fProbability = static_cast<float>(FTestProbability(f, modelDf - 1, residualDf));
  aic = deviance + 2 * modelDf * dispersion;
}

double CGlmModel::PredictAt(double x, double y, graph::ModelDiagnostics& notes) const {
  const bool two = Second() != nullptr;
  double row[kMaxDesignColumns];
  double eta = coefficients[0];
  // When DesignRow gives no row, eta stays at the intercept. Otherwise the row's columns must be
  // in the order of the fitted design, as coefficients are matched by position.
  if (DesignRow(x, y, two, options_.degree, options_.interaction, row)) {
    eta = 0;
    const int columns = ParameterCount(two, options_.degree, options_.interaction);
    for (int j = 0; j < columns; ++j) eta += coefficients[j] * row[j];
  }
  // Without a family the normal one stands in; its link is the identity, so eta comes back
  // unchanged.
  const GlmFamily* family = Family() ? Family() : FindGlmFamily(graph::kFamilyGaussian);
  return family->inverseLink(eta, notes);
}

// A refusal leaves out as it was. Otherwise out is cleared before first is read, so the two must
// be different vectors. A missing second predictor is taken as 0 at each point.
bool CGlmModel::Predict(std::vector<float>& out, const std::vector<float>& first,
                        const std::vector<float>* second) const {
  if (!IsFitted() || CaseCount() <= 1 || modelDf < 1) return false;
  if (second && second->size() < first.size()) return false;
  out.clear();
  // One object for all points, so replaced link arguments are reported together after the loop.
  graph::ModelDiagnostics notes;
  for (std::size_t i = 0; i < first.size(); ++i)
    out.push_back(static_cast<float>(PredictAt(first[i], second ? (*second)[i] : 0.0, notes)));
  graph::ReportModelDiagnostics(notes, Messages(), ProjectLog());
  return true;
}

bool CGlmModel::ShowSummary() {
  if (!IsFitted() || CaseCount() <= 1) return false;
  return shell_->ShowGlmSummary(*this);
}

bool CGlmModel::ShowMultipleSummary(const std::vector<graph::CModel*>& models) {
  if (models.empty()) return false;
  graph::ShowModelMessage(Severity::Warning, "Here we will create CMultGlmSummaryDlg object", 0, Messages());
  return true;
}

bool CGlmModel::EditDefaultOptions() {
  graph::GlmOptions& defaults = shell_->DefaultGlmOptions();
  // The sheet edits a copy, so a cancel leaves the defaults as they were. The model's own options_
  // do not change either way.
  graph::GlmOptions edited = defaults;
  if (!shell_->EditGlmOptions(edited, "GLM Options")) return false;
  defaults = edited;
  return true;
}

bool CGlmModel::StoreAsDefaultOptions() {
  // Copies the options as they now stand: after a selection that means the chosen degree, with
  // selection switched off.
  shell_->DefaultGlmOptions() = options_;
  return true;
}

grapher::UserMessages& CGlmModel::Messages() const { return shell_->Messages(); }
grapher::ProjectLogSink& CGlmModel::ProjectLog() const { return shell_->ProjectLog(); }

std::string CGlmModel::GetDescription() const {
  return grapher::Format("GLM %s for %s", Second() ? "surface" : "curve", ResponseName().c_str());
}

std::unique_ptr<graph::CModel> CGlmModel::Clone() const {
  auto copy = std::make_unique<CGlmModel>(*shell_);
  CopyTo(*copy);
  // CopyTo leaves the options out, and the constructor has filled them with the shell's defaults,
  // which would not match the copied family and results.
  copy->options_ = options_;
  return copy;
}

}  // namespace models
