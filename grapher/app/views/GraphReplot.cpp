#include "app/views/GraphReplot.h"

#include <algorithm>
#include <vector>

#include "graph/document/diagram.h"
#include "graph/document/GraphDoc.h"
#include "graph/plot/PlotContents.h"
#include "graph/plot/PlotRequest.h"
#include "graph/services/ShellServices.h"

namespace gradplot {
namespace {

constexpr int kUndescribedItemKind = 6;

void PostRebuild(graph::CGraphDoc& doc, long param, const graph::CPlotRequest& request) {
  doc.Host().PostProjectRequest(doc, graph::kRecreateGraph, param, request);
}

}  // namespace

bool CanDescribeContents(const graph::CGraphDoc& doc) {
  const graph::CDiagram* diagram = doc.GetFirstDiagram();
  if (!diagram) return false;
  std::vector<graph::CPlotCompInfo> components;
  diagram->GetComponentsInfo(components);
  return std::none_of(components.begin(), components.end(),
                      [](const graph::CPlotCompInfo& info) { return info.itemKind == kUndescribedItemKind; });
}

bool CanReplot(const graph::CGraphDoc& doc) {
  const graph::CDiagram* diagram = doc.GetFirstDiagram();
  return doc.GetProjectDoc() && diagram && diagram->Contents();
}

bool CanPlotResiduals(const graph::CGraphDoc& doc) {
  const graph::CDiagram* diagram = doc.GetFirstDiagram();
  std::vector<const graph::CModel*> models;
  return doc.GetProjectDoc() && diagram && diagram->CollectModels(models) > 0;
}

void RequestRecreate(graph::CGraphDoc& doc) {
  PostRebuild(doc, 1, doc.GetFirstDiagram()->Request());
}

void RequestAxesRange(graph::CGraphDoc& doc, bool fixed, float hFrom, float hTo, float vFrom, float vTo) {
  graph::CPlotRequest request = doc.GetFirstDiagram()->Request();
  request.fixedAxesRange = fixed;
  if (fixed) {
    request.horizontalFrom = hFrom;
    request.horizontalTo = hTo;
    request.verticalFrom = vFrom;
    request.verticalTo = vTo;
  }
  PostRebuild(doc, 0, request);
}

}  // namespace gradplot
