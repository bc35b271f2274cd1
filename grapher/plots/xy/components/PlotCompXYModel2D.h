#pragma once
// The fitted response curve of one response of an XY diagram: the model, kept with the graph,
// and its predictions along the curve grid, drawn as the visible runs of the curve.

#include <memory>

#include "graph/plotbase/Model.h"
#include "plots/xy/components/PlotComponentXY.h"
#include "plots/xy/curves/CurvePrediction.h"

namespace graph::plots {

class CPlotCompXYModel2D : public PlotComponentXY {
 public:
  // Model types.
  enum : int { kLoess = 2, kGlm = 3, kGam = 4 };
  static constexpr const char* kHorizontalAllEqual =
      "Cannot fit regression model:\r\nValues on horizontal axis are all the same!";
  static constexpr const char* kTwoDistinctValues = "Predictor has only two distinct values\r\n Cancel diagram creation?";

  explicit CPlotCompXYModel2D(const PlotHost& host);
  const char* ClassName() const override { return "CPlotCompXYModel2D"; }
  // After the XY component's form: totals variable, model type, the model as an object record,
  // then the curve. Loading refuses a model type other than 2 to 4 or a missing model.
  void Serialize(Archive& ar) override;
  bool CreateObjects(PlotContents& contents, CDiagrComposite& root) override;
  const CModel* GetModel() const override { return model_.get(); }
  std::unique_ptr<PlotComponent> Clone() const override;
  Role GetRole() const override { return Role::Curve; }
  int GetModelType() const override { return modelType_; }
  // The curve's points, as banking sees them.
  bool GetXYData(std::vector<float>& x, std::vector<float>& y) const override;

  // Fits the request's model of the response on the horizontal values and predicts its curve.
  // False when the horizontal values are all equal, the model refuses its data or is cancelled
  // by the user, or no curve can be predicted.
  bool Setup(CPlotContentsXY& contents, const std::string& kindText, const std::string& title, int response) override;
  // Takes a fitted model of the response on x and predicts its curve; the ranges follow the
  // predictions. False when the type is not a model type or the model cannot predict.
  bool SetFittedModel(std::unique_ptr<CModel> model, int type, const std::vector<float>& x,
                      const std::vector<float>& y, const CurveSettings& settings);

  const RespCurve& Curve() const { return curve_; }

  int responseVariable = -1;  // the project's identifier of the response
  int totalsVariable = -1;

 private:
  int modelType_ = kGlm;
  std::unique_ptr<CModel> model_;
  RespCurve curve_;
};

}  // namespace graph::plots
