/*
 * Sets up and draws an attribute over the horizontal and vertical values, either as sized symbols
 * or as the contours of a fitted surface. Setup takes the branch from the request's model type:
 * symbols need only the ranges, while the other types build a model, give it the cases and let
 * CreateSurface fit it. CreateObjects follows the stored type, gathering the symbols' data afresh
 * at each drawing but using the surface that Setup or Serialize left in place.
 */
#include "plots/xy/components/PlotCompXYModel3D.h"

#include <string>
#include <vector>

#include "graph/attributes/DiagrAttributes.h"
#include "graph/document/Diagram.h"
#include "graph/document/GraphDoc.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/services/ShellServices.h"
#include "plots/xy/components/ResponseModel.h"
#include "plots/xy/components/XYSymbolDrawing.h"
#include "plots/xy/contents/PlotContentsXY.h"
#include "plots/xy/items/LineLabel.h"
#include "plots/xy/items/PlacedBoxes.h"
#include "plots/xy/surfaces/AttributeSymbolSizes.h"
#include "plots/xy/surfaces/DiagramSurface.h"
#include "project/document/ProjectDoc.h"
#include "project/ProjectLog.h"

namespace graph::plots {

namespace {

// The attribute table of the diagram's response element.
constexpr int kResponseKind = 4;

}  // namespace

// The symbol sizes start from the host's settings; loading replaces them with the stored ones.
CPlotCompXYModel3D::CPlotCompXYModel3D(const PlotHost& host)
    : PlotComponentXY(host),
      smallestSymbol(host.Settings().symbolSizeMin),
      largestSymbol(host.Settings().symbolSizeMax) {
  displayCode = kAttributeModel;
}

void CPlotCompXYModel3D::Serialize(Archive& ar) {
  PlotComponentXY::Serialize(ar);
  ar.Io(totalsVariable);
  ar.IoBounded(modelType_, kSymbols, kGam);
  if (ar.IsStoring()) {
    ar.WriteObject(model_.get());
  } else {
    model_ = ar.ReadOwned<CModel>();
    // Symbols are valid without a model, so its absence is refused only for the fitted types.
    if (!model_ && modelType_ != kSymbols) throw ArchiveError("response surface without its model");
  }
  smoothing.Serialize(ar);
  ar.Io(largestSymbol);
  ar.Io(smallestSymbol);
  std::int32_t hasSurface = surface_ ? 1 : 0;
  ar.Io(hasSurface);
  // The flag decides whether a surface record is read next, so a value other than 0 or 1 is
  // refused before anything depends on it.
  ar.RefuseUnless(hasSurface == 0 || hasSurface == 1);
  if (hasSurface) {
    // When loading, the surface must exist before it can read itself; when storing, the present
    // one is written.
    if (!ar.IsStoring()) surface_ = std::make_unique<ContourSurface>();
    surface_->Serialize(ar);
  } else if (!ar.IsStoring()) {
    // Loading into a component that already has a surface must drop it, or the old contours would
    // stay with the new model.
    surface_.reset();
  }
}

bool CPlotCompXYModel3D::Setup(CPlotContentsXY& contents, const std::string& kindText, const std::string& title,
                               int response) {
  const bool base = PlotComponentXY::Setup(contents, kindText, title, response);
  // The count is tested before the base result, so the message is logged even when the base setup
  // failed. Both 0 (all items excluded) and -1 (no label items) count as no data left.
  if (GetIncludedCount() < 1) {
    grapher::AddToProjectLog(Host().ProjectLog(), kNoDataLeft, grapher::kLogFailure);
    return false;
  }
  if (!base) return false;
  modelType_ = diagram_->Request().modelType;
  if (modelType_ == kSymbols) {
    name += ": symbols";
  } else if (!ModelTitleSuffix(modelType_).empty()) {
    name += ModelTitleSuffix(modelType_);
  } else {
    return false;
  }
  PlotData data;
  GatherData(data, true);
  // The ranges come from the data points for symbols and surfaces alike, before any model is
  // fitted.
  ranges.horizontal.Compute(data.x);
  ranges.vertical.Compute(data.y);
  if (modelType_ == kSymbols) return true;

  model_ = NewResponseModel(Host(), modelType_, *diagram_, name);
  if (!model_) return false;
  // The roles differ from those of the 2D curve: the attribute is the response, and the vertical
  // values are the second predictor.
  const ModelCases cases{{attributeTitle, &data.attribute}, {horizontalTitle, &data.x}, {verticalTitle, &data.y},
                         GetEffectiveAvailability(), itemKind};
  if (!SetModelCases(Host(), *model_, *diagram_, *Project(), cases, totalsVariable)) return false;
  return CreateSurface(contents);
}

bool CPlotCompXYModel3D::CreateSurface(CPlotContentsXY& contents) {
  surface_ = FitDiagramSurface(Host(), *model_, contents, smoothing, true);
  return surface_ != nullptr;
}

bool CPlotCompXYModel3D::CreateObjects(PlotContents& contents, CDiagrComposite& root) {
  auto composite = std::make_unique<CDiagrComposite>(name, 0x500);
  if (modelType_ == kSymbols) {
    // The composite is still local here, so a failed drawing leaves the root without a half-filled
    // part.
    if (!CreateSymbols(contents, *composite)) return false;
  } else {
    if (!surface_) return false;
    GraphDoc* document = Diagram() ? Diagram()->GetDocument() : nullptr;
    // The contour labels keep clear of the data points' symbols and labels drawn before them.
    const std::vector<WorldRect> placed = PlacedBoxes(root, true);
    std::vector<std::string> unplaced;
    // The null pointer after the identifier map is the legend: a surface adds no entries to it.
    const XYDrawing drawing{contents.GetScaling(),
                            contents.GetEnclosingRectangle(false, false),
                            Diagram(),
                            &contents.DefaultAttributes(),
                            document ? &document->IdsMap() : nullptr,
                            nullptr,
                            &placed,
                            &unplaced};
    if (!surface_->CreateComposite(drawing, *composite, itemKind)) return false;
    LogUnplacedLabels(Host().ProjectLog(), unplaced);
  }
  root.Add(std::move(composite));
  return true;
}

bool CPlotCompXYModel3D::CreateSymbols(PlotContents& contents, CDiagrComposite& composite) {
  PlotData data;
  GatherData(data, true);
  // Label mode 3 prints the attribute values.
  if (labelMode != 0) FormatLabels(data);
  const DiagramSettings& global = contents.Settings();
  XYSymbolLayer layer;
  layer.symbolsName = "Data Attribute Symbols";
  layer.labelsName = "Data Attribute Labels";
  layer.attributeKind = kResponseKind;
  // Only the gathered values, those of the included items, go into the sizes, in the same order as
  // data.x and data.y.
  layer.sizes = AttributeSymbolSizes(data.attribute, smallestSymbol, largestSymbol, global.symbolDiameter);
  layer.zero = ZeroSymbolItems(data.attribute, global.zeroSymbols);
  layer.zeroMode = global.zeroSymbols;
  layer.envelopeHelp = 656;
  return DrawXYSymbols(*this, contents, data, layer, composite);
}

}  // namespace graph::plots
