#pragma once
// The common base of the generalised linear and additive models: the fit's results, the
// binomial totals and the family of the options' code.

#include <memory>
#include <string>
#include <vector>

#include "graph/plotbase/Model.h"
#include "graph/plotbase/ModelDiagnostics.h"
#include "graph/settings/ModelOptions.h"
#include "models/glm/GlmDesign.h"
#include "models/glm/GlmFamily.h"

namespace models {

class CGlmOrGamModel : public graph::CModel {
 public:
  const char* ClassName() const override { return "CGlmOrGamModel"; }
  void Serialize(graph::Archive& ar) override;
  // The base's cases, then a warning (the model is still fitted) when they are fewer than the
  // parameters the options ask for plus one; the family of the options.
  bool SetData(const graph::CDiagram& diagram, int responseId, int firstId, int secondId,
               const grapher::CAvailability& cases, const std::vector<float>* weights,
               const std::vector<std::uint8_t>* mask) override;

  bool GetFittedRange(float& minimum, float& maximum, float& mean) const override;
  bool GetResiduals(std::vector<float>& fitted, std::vector<float>& residuals,
                    const grapher::CAvailability*& cases) const override;
  bool GetBinomialTotals(std::vector<float>& totals) const override;
  // The number of design columns the options ask for; -1 here.
  virtual int GetParameterCount() const { return -1; }

  // The family of the options' code; false (nothing installed) for an unknown code.
  bool SetupFamily();
  // One total per case (the first case-count values); the family becomes binomial.
  bool SetBinomialTotals(const std::vector<float>& totals);
  // False without cases.
  bool SetFixedBinomialTotal(float total);
  // The base part and every field of this class into other; options are the derived class's.
  void CopyTo(CGlmOrGamModel& other) const;

  // The options' common part, owned by the derived class.
  virtual const graph::GlmOrGamOptions& CommonOptions() const = 0;
  virtual graph::GlmOrGamOptions& CommonOptions() = 0;

  // False, with a message, when a binomial fit would count its trials from totals that do not
  // give one value per case.
  bool CheckBinomialTotals(graph::ModelDiagnostics& notes) const;
  // The cases that take part in a fit: those whose prior weight is not zero.
  int WeightedCaseCount() const;
  // The options' binomial totals are used: the family is binomial and its totals are not
  // presence or absence.
  bool UsesBinomialTotals() const;

  // Fitted when the residual degrees of freedom are 0 or more.
  bool IsFitted() const { return residualDf >= 0; }
  const GlmFamily* Family() const { return family_; }
  const std::vector<float>* BinomialTotals() const { return totals_.get(); }

  bool dataReady = false;
  double deviance = -1;
  double nullDeviance = -1;
  bool dispersionFixed = false;
  double dispersion = -1;
  float residualDf = -1;
  float modelDf = 0;
  std::vector<std::string> termNames;
  std::vector<float> fitted;
  std::vector<float> residuals;
  double aic = -1;
  float f = 0;
  float fProbability = 1;
  double coefficients[kCoefficientSlots] = {};
  // Double in memory, as every estimate is: a coefficient of a predictor in large units has a
  // variance far below single precision's range. Graph files keep it in 4 bytes (Serialize).
  double variances[kCoefficientSlots] = {};
  double covariance23 = 0;  // of the linear and quadratic coefficients of a quadratic curve

 protected:
  // Refuses a stored model whose parts do not fit together.
  void CheckStoredFit() const;

 private:
  std::unique_ptr<std::vector<float>> totals_;
  const GlmFamily* family_ = nullptr;
};

}  // namespace models
