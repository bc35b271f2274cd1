#pragma once
// The component of an XYZ diagram: the attribute (Z) variable over the horizontal and vertical
// ones, either as data symbols sized by the attribute (model type 1) or as the contours of a
// fitted loess, GLM or GAM surface.

#include <memory>

#include "graph/geometry/FlattenInfo.h"
#include "graph/plotbase/Model.h"
#include "plots/xy/components/PlotComponentXY.h"
#include "plots/xy/contours/Surface.h"

namespace graph::plots {

class CPlotCompXYModel3D : public PlotComponentXY {
 public:
  enum : int { kSymbols = 1, kLoess = 2, kGlm = 3, kGam = 4 };
  static constexpr const char* kNoDataLeft = "No data points were left for fitting the response surface!\r\n";

  explicit CPlotCompXYModel3D(const PlotHost& host);
  const char* ClassName() const override { return "CPlotCompXYModel3D"; }
  // After the XY component's form: totals variable, model type, the model as an object record
  // (none for symbols), the contour smoothing, the largest and smallest symbol size, whether a
  // surface follows, and the surface. Loading refuses a fitted type without its model.
  void Serialize(Archive& ar) override;
  bool Setup(CPlotContentsXY& contents, const std::string& kindText, const std::string& title, int response) override;
  bool CreateObjects(PlotContents& contents, CDiagrComposite& root) override;
  const CModel* GetModel() const override { return model_.get(); }
  Role GetRole() const override { return Role::Surface; }
  int GetModelType() const override { return modelType_; }

  const ContourSurface* Surface() const { return surface_.get(); }

  int totalsVariable = -1;
  FlattenInfo smoothing;
  float smallestSymbol;
  float largestSymbol;

 private:
  bool CreateSurface(CPlotContentsXY& contents);
  bool CreateSymbols(PlotContents& contents, CDiagrComposite& composite);

  int modelType_ = kSymbols;
  std::unique_ptr<CModel> model_;
  std::unique_ptr<ContourSurface> surface_;
};

}  // namespace graph::plots
