#pragma once
// The generalised additive model: an intercept and one cubic smoothing spline per predictor
// (one or two) under one of five families, fitted with the options' degrees of freedom or by
// AIC selection among smaller ones. Predictions refit the model with the new points at weight
// zero.

#include <memory>
#include <string>
#include <vector>

#include "models/gam/LocalScoring.h"
#include "models/glm/GlmOrGamModel.h"
#include "models/ModelShell.h"

namespace models {

class CGamModel : public CGlmOrGamModel {
 public:
  // Starts with a copy of the shell's default GAM options; the shell also shows its
  // option sheets, summaries and reports.
  explicit CGamModel(ModelShell& shell);

  const char* ClassName() const override { return "CGamModel"; }
  void Serialize(graph::Archive& ar) override;

  bool SetData(const graph::CDiagram& diagram, int responseId, int firstId, int secondId,
               const grapher::CAvailability& cases, const std::vector<float>* weights,
               const std::vector<std::uint8_t>* mask) override;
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
  const graph::GamOptions& Options() const { return options_; }
  graph::GamOptions& Options() { return options_; }

  // The fit with the options' degrees of freedom.
  bool FitDirect(graph::ModelDiagnostics& notes);
  // Chooses the degrees of freedom with the smallest AIC, then fits them directly.
  bool SelectAIC(graph::ModelDiagnostics& notes);
  // "response~s(x,df)[+s(z,df)]" as messages name a model.
  std::string FormatFormula(double df1, double df2) const;

  float nonlinear[2] = {0, 0};  // nonlinearity statistics of the smooth terms

 private:
  // The model's data (and m new points at weight zero) ready for local scoring.
  AdditiveInput PrepareInput(double df1, double df2, const std::vector<float>* newFirst,
                             const std::vector<float>* newSecond) const;

  ModelShell* shell_;
  graph::GamOptions options_;
};

// The degrees of freedom AIC selection tries for an option's value: 1, 2, ... up to it (at
// most 7), then the value itself when it lies more than 0.09 beyond the last of at most 5.
std::vector<double> CandidateDf(double df);

}  // namespace models
