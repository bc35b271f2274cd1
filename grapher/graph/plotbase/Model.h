#pragma once
// The base of the response models: one response against one or two predictors over the items
// of a diagram. It keeps the cases' data with the model and stores them in graph files; the
// derived models fit, predict and report through its virtual operations, which the plot
// components, the graph document and the residual plot use without knowing the model's kind.

#include <memory>
#include <string>
#include <vector>

#include "graph/archive/GraphObject.h"
#include "project/lists/Availability.h"
#include "project/ProjectLog.h"
#include "project/UserMessages.h"

namespace graph {

class CDiagram;

class CModel : public GraphObject {
 public:
  CModel() = default;
  ~CModel() override = default;
  CModel(const CModel&) = delete;
  CModel& operator=(const CModel&) = delete;

  const char* ClassName() const override { return "CModel"; }
  void Serialize(Archive& ar) override;

  // Takes the cases (items whose mask byte is non-zero; every item without a mask) from the
  // diagram's variables; secondId -1 for a curve. Refuses, with a message, too few cases, a
  // constant response or predictor, values that are not finite, a negative weight and weights
  // that are all zero.
  virtual bool SetData(const CDiagram& diagram, int responseId, int firstId, int secondId,
                       const grapher::CAvailability& cases, const std::vector<float>* weights,
                       const std::vector<std::uint8_t>* mask);
  virtual bool EditSettings(CDiagram* diagram, bool showDialog, const std::string& name);
  virtual bool Fit();
  virtual bool Predict(std::vector<float>& out, const std::vector<float>& first, const std::vector<float>* second) const;
  virtual bool GetFittedRange(float& minimum, float& maximum, float& mean) const;
  // True when the user accepted the model for the graph.
  virtual bool ShowSummary();
  virtual bool ShowMultipleSummary(const std::vector<CModel*>& models);
  virtual bool EditDefaultOptions();
  virtual bool StoreAsDefaultOptions();
  // The availability out is the model's own (not a copy); null when the model has none.
  virtual bool GetResiduals(std::vector<float>& fitted, std::vector<float>& residuals,
                            const grapher::CAvailability*& cases) const;
  virtual std::string GetDescription() const { return {}; }
  // The message boxes the model shows while it is set up and fitted: its shell's; none for a
  // model without one.
  virtual grapher::UserMessages& Messages() const;
  // The project log its fits report to: its shell's; none for a model without one.
  virtual grapher::ProjectLogSink& ProjectLog() const;
  virtual std::unique_ptr<CModel> Clone() const { return nullptr; }
  virtual bool GetBinomialTotals(std::vector<float>& totals) const;

  // The model's own vectors, not copied; second is null for a curve.
  bool GetFitData(const std::vector<float>*& first, const std::vector<float>*& second,
                  const std::vector<float>*& response) const;
  // Every field of this base into other, optional parts as deep copies.
  void CopyTo(CModel& other) const;

  const std::string& ResponseName() const { return responseName_; }
  const std::string& FirstName() const { return firstName_; }
  const std::string& SecondName() const { return secondName_; }
  int CaseCount() const { return caseCount_; }
  const std::vector<float>& Response() const { return response_; }
  const std::vector<float>& First() const { return first_; }
  const std::vector<float>* Second() const { return second_.get(); }
  const std::vector<float>* Weights() const { return weights_.get(); }
  const grapher::CAvailability* Cases() const { return cases_.get(); }

 private:
  // A stored model whose parts do not fit together is refused as a damaged file.
  void CheckStoredData() const;

  std::string responseName_;
  std::string firstName_;
  std::string secondName_;
  int caseCount_ = 0;
  std::vector<float> response_;
  std::vector<float> first_;
  std::unique_ptr<std::vector<float>> second_;
  std::unique_ptr<std::vector<float>> weights_;
  std::unique_ptr<grapher::CAvailability> cases_;
};

// A float vector as a 4-byte count and 4-byte values.
bool SerializeFloatVector(std::vector<float>& values, Archive& ar);

// Message boxes that show nothing and answer No, for models no one watches.
grapher::UserMessages& SilentModelMessages();

}  // namespace graph
