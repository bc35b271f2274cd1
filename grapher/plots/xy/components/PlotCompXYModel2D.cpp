#include "PlotCompXYModel2D.h"

#include "attributes/DiagrAttributes.h"
#include "document/GraphDoc.h"
#include "document/ProjectDoc.h"
#include "document/diagram.h"
#include "contents/PlotContentsXY.h"
#include "parts/DiagrComposite.h"

namespace graph {

CPlotCompXYModel2D::CPlotCompXYModel2D() { displayCode = 8; }

void CPlotCompXYModel2D::Serialize(Archive& ar) {
  CPlotComponentXY::Serialize(ar);
  ar.Io(totalsVariable);
  ar.IoBounded(modelType_, kLoess, kGam);
  if (ar.IsStoring()) {
    ar.WriteObject(model_.get());
  } else {
    model_ = ar.ReadOwned<CModel>();
    if (!model_) throw ArchiveError("response curve without its model");
  }
  curve_.Serialize(ar);
}

bool CPlotCompXYModel2D::SetFittedModel(std::unique_ptr<CModel> model, int type, const std::vector<float>& x,
                                        const std::vector<float>& y, const CurveSettings& settings) {
  if (!model || type < kLoess || type > kGam) return false;
  CRespCurve curve;
  CurveRanges fitted;
  if (!PredictResponseCurve(*model, x, y, settings, curve, fitted)) return false;
  model_ = std::move(model);
  modelType_ = type;
  curve_ = std::move(curve);
  ranges.horizontal.Compute(fitted.x);
  ranges.vertical.Compute(fitted.y);
  return true;
}

bool CPlotCompXYModel2D::GetXYData(std::vector<float>& x, std::vector<float>& y) const {
  return curve_.GetPoints(x, y);
}

bool CPlotCompXYModel2D::CreateObjects(CPlotContents& contents, CDiagrComposite& root) {
  const auto* xy = dynamic_cast<const CPlotContentsXY*>(&contents);
  const bool multiple = xy && xy->multipleResponses;
  const grapher::CProjectDoc* project = contents.Project();
  const bool legendWanted = project && project->GetInfo().settings.insertLegend && multiple;
  CGraphDoc* document = Diagram() ? Diagram()->GetDocument() : nullptr;
  const XYDrawing drawing{contents.GetScaling(),       contents.GetEnclosingRectangle(false, false), Diagram(),
                          &contents.DefaultAttributes(), document ? &document->IdsMap() : nullptr,
                          legendWanted ? &contents.legend : nullptr};
  auto composite = std::make_unique<CDiagrComposite>(name, 0x600);
  curve_.CreateObjects(drawing, *composite, &verticalTitle, multiple, itemKind, responseVariable);
  root.Add(std::move(composite));
  return true;
}

// The stored form leaves out the response and the curve's band, which a copy keeps.
std::unique_ptr<CPlotComponent> CPlotCompXYModel2D::Clone() const {
  auto copy = CPlotComponent::Clone();
  if (auto* curve = dynamic_cast<CPlotCompXYModel2D*>(copy.get())) {
    curve->responseVariable = responseVariable;
    curve->curve_ = curve_;
  }
  return copy;
}

}  // namespace graph
