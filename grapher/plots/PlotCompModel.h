#pragma once
// An attribute plot over the ordination plane: the values of one attribute variable at the
// positions of the items, drawn as symbols whose size grows with the value, or as the contours
// of a loess, GLM or GAM surface fitted to the attribute against the two axes. The model and its
// surface are kept with the graph, so a loaded plot redraws without refitting.
#include <memory>
#include <string>
#include <vector>

#include "graph/geometry/FlattenInfo.h"
#include "graph/plotbase/Model.h"
#include "plots/PlotComponentOrd.h"
#include "plots/xy/contours/Surface.h"
#include "plots/xy/surfaces/AttributeSymbolSizes.h"

namespace graph::plots {

class CPlotCompModel : public PlotComponentOrd {
 public:
  enum PlotType : int { kSymbolPlot = 1, kLoess, kGlm, kGam };

  explicit CPlotCompModel(const PlotHost& host);
  const char* ClassName() const override { return "CPlotCompModel"; }
  void Serialize(Archive& ar) override;
  bool CreateObjects(PlotContents& contents, CDiagrComposite& root) override;
  const CModel* GetModel() const override { return model_.get(); }

  // Takes the attribute (one value per item set in `items`), names the component after it and,
  // for a model type, fits the model to the selected items' scores and builds its contours over
  // the contents' axes.
  // False for a type outside 1-4, a model that cannot be set up or fitted, or a cancelled
  // approval of the model's settings.
  bool SetupModel(const PlotContents& contents, const std::string& attribute, const std::vector<float>& values,
                  const grapher::CAvailability& items, int type);
  void SetFlattenInfo(const FlattenInfo& smoothing) { smoothing_ = smoothing; }
  const ContourSurface* Surface() const { return surface_.get(); }
  int PlotKind() const { return plotType_; }

  std::string plotName;
  float symbolSizeMin;
  float symbolSizeMax;
  int binomialTotalVariable = -1;

 private:
  bool FitSurface(const PlotContents& contents);
  // The totals of a binomial model over the selected items; false when the user cancels them.
  bool SetupBinomialTotals(const grapher::CAvailability& selected);

  int plotType_ = kSymbolPlot;
  std::unique_ptr<CModel> model_;
  std::unique_ptr<ContourSurface> surface_;
  FlattenInfo smoothing_;
};

// The symbol sizes of an attribute plot: from the smallest size at the smallest value to the
// largest at the largest, the value read as the diameter or, for non-negative values, the area.
std::vector<float> ComputeSymbolSizes(const std::vector<float>& values, float smallest, float largest,
                                      bool valueIsDiameter);

}  // namespace graph::plots
