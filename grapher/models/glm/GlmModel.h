#pragma once
// The generalised linear model: a polynomial of degree 1 to 3 in one or two predictors under
// one of five families, fitted by iteratively reweighted least squares as its options say or by
// stepwise selection among nested polynomials (F tests or AIC).

#include <memory>
#include <string>
#include <vector>

#include "models/glm/GlmOrGamModel.h"
#include "models/glm/Irls.h"
#include "models/ModelShell.h"

namespace models {

class CGlmModel : public CGlmOrGamModel {
 public:
  // Starts with a copy of the shell's default GLM options; the shell also shows its
  // option sheets, summaries and reports.
  explicit CGlmModel(ModelShell& shell);

  const char* ClassName() const override { return "CGlmModel"; }
  void Serialize(graph::Archive& ar) override;

  bool EditSettings(graph::CDiagram* diagram, bool showDialog, const std::string& name) override;
  bool Fit() override;
  bool Predict(std::vector<float>& out, const std::vector<float>& first, const std::vector<float>* second) const override;
  bool ShowSummary() override;
  bool ShowMultipleSummary(const std::vector<graph::CModel*>& models) override;
  bool EditDefaultOptions() override;
  bool StoreAsDefaultOptions() override;
  std::string GetDescription() const override;
  grapher::UserMessages& Messages() const override;
  grapher::ProjectLogSink& ProjectLog() const override;
  std::unique_ptr<graph::CModel> Clone() const override;
  int GetParameterCount() const override;

  const graph::GlmOrGamOptions& CommonOptions() const override { return options_; }
  graph::GlmOrGamOptions& CommonOptions() override { return options_; }
  const graph::GlmOptions& Options() const { return options_; }
  graph::GlmOptions& Options() { return options_; }

  // The inverse link of the linear predictor at one point; replaced link arguments go into notes.
  double PredictAt(double x, double y, graph::ModelDiagnostics& notes) const;
  // "response~..." for a degree and interaction flag of this model's predictors.
  std::string Formula(int degree, bool interaction) const;

 private:
  // The fit as the options specify it, taking the fits of the options' design (with standard
  // errors and term names) and of the null model from a selection that made them already; null
  // ones are made here.
  bool FitDirect(const IrlsResult* made, const std::vector<std::string>* madeNames, const IrlsResult* madeNull,
                 graph::ModelDiagnostics& notes);
  // Chooses degree and interaction among nested candidates, then fits the chosen one directly.
  bool SelectStepwise(graph::ModelDiagnostics& notes);
  // One fit of the given design on the model's data, as the options prepare it, with what it
  // has to tell.
  bool Estimate(int degree, bool interaction, bool skipErrors, IrlsResult& result, std::vector<std::string>* names,
                graph::ModelDiagnostics& notes) const;
  // The same fit, telling only what happened during it (not its convergence or rank).
  bool FitDesign(int degree, bool interaction, bool skipErrors, IrlsResult& result, std::vector<std::string>* names,
                 graph::ModelDiagnostics& notes) const;
  void PrepareInput(bool skipErrors, IrlsInput& in) const;
  // "response ~ first[ + second]" as the fit's log lines name it.
  std::string FitNames() const;
  // The dispersion, F, its probability and AIC from the fit and null deviance.
  void SetStatistics(bool nullFitted);

  ModelShell* shell_;
  graph::GlmOptions options_;
};

}  // namespace models
