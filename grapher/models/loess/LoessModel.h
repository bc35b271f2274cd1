#pragma once
// The loess model: a response against one or two predictors by local regression, the
// numerical work done by libloess.so. The model keeps the library's structure, set up from the
// model's data; fitted values, residuals, summaries and predictions come only from a fitted
// structure. A model read from a graph file is set up but not fitted, and fits itself the
// first time one of those is asked for.

#include <memory>
#include <string>
#include <vector>

#include "graph/plotbase/Model.h"
#include "graph/settings/ModelOptions.h"
#include "loess_api.h"
#include "models/ModelShell.h"

namespace models {

class CLoessModel : public graph::CModel {
 public:
  // Starts with a copy of the shell's default loess options; the shell also shows its option
  // sheets and summaries.
  explicit CLoessModel(ModelShell& shell);
  ~CLoessModel() override;

  const char* ClassName() const override { return "CLoessModel"; }
  void Serialize(graph::Archive& ar) override;

  bool SetData(const graph::CDiagram& diagram, int responseId, int firstId, int secondId,
               const grapher::CAvailability& cases, const std::vector<float>* weights,
               const std::vector<std::uint8_t>* mask) override;
  bool EditSettings(graph::CDiagram* diagram, bool showDialog, const std::string& name) override;
  bool Fit() override;
  bool Predict(std::vector<float>& out, const std::vector<float>& first, const std::vector<float>* second) const override;
  bool GetFittedRange(float& minimum, float& maximum, float& mean) const override;
  bool ShowSummary() override;
  bool ShowMultipleSummary(const std::vector<graph::CModel*>& models) override;
  bool EditDefaultOptions() override;
  bool StoreAsDefaultOptions() override;
  // Residuals are observed minus fitted, as for the other models.
  bool GetResiduals(std::vector<float>& fitted, std::vector<float>& residuals,
                    const grapher::CAvailability*& cases) const override;
  std::string GetDescription() const override;
  grapher::UserMessages& Messages() const override;
  grapher::ProjectLogSink& ProjectLog() const override;
  std::unique_ptr<graph::CModel> Clone() const override;

  const graph::LoessOptions& Options() const { return options_; }
  bool IsSetUp() const { return setUp_; }
  // Fitted, after fitting on demand when the model was read from a graph file.
  bool IsFitted() const;
  // The library's structure (valid while set up).
  const loess_struct& Structure() const { return structure_; }
  // The squared correlation of the fitted and observed responses, each weighted by the square
  // root of the case's prior weight; the model is fitted.
  float RSquared() const;

 private:
  bool Setup();
  // The library's fit of the structure; false, with the message, on failure.
  bool FitStructure() const;
  // The options into the structure, leaving out the flags that do not apply to the model's
  // predictors and degree; the structure must be fitted again afterwards.
  void SetLoessParameters();
  // The library's failure message; the model drops back to set up, unfitted.
  void ReportLibraryError() const;
  void Release();

  ModelShell* shell_;
  graph::LoessOptions options_;
  // The fitted state is refreshed from const queries of a model read from a graph file.
  mutable loess_struct structure_{};
  bool setUp_ = false;
  mutable bool fitOnDemand_ = false;
};

// How many cases the options need (more than the returned number) for one or two predictors.
int LoessCaseThreshold(const graph::LoessOptions& options, bool twoPredictors);

}  // namespace models
