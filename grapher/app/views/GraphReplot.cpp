/*
 * Decides which project-backed graph commands are available and posts the rebuild requests. The
 * Can functions inspect the document's first diagram and, for replotting and residuals, the open
 * project. Both Request functions send that diagram's plot request to the host through
 * PostRebuild.
 */
#include "app/views/GraphReplot.h"

#include <algorithm>
#include <vector>

#include "graph/document/Diagram.h"
#include "graph/document/GraphDoc.h"
#include "graph/plotbase/PlotContents.h"
#include "graph/plotbase/PlotRequest.h"
#include "graph/services/ShellServices.h"

namespace gradplot {
namespace {

constexpr int kUndescribedItemKind = 6;

void PostRebuild(graph::GraphDoc& doc, long param, const graph::PlotRequest& request) {
  doc.Host().PostProjectRequest(doc, graph::kRecreateGraph, param, request);
}

}  // namespace

bool CanDescribeContents(const graph::GraphDoc& doc) {
  const graph::CDiagram* diagram = doc.GetFirstDiagram();
  if (!diagram) return false;
  std::vector<graph::PlotCompInfo> components;
  diagram->GetComponentsInfo(components);
  // A diagram without components passes, since none_of is true for an empty list.
  return std::none_of(components.begin(), components.end(),
                      [](const graph::PlotCompInfo& info) { return info.itemKind == kUndescribedItemKind; });
}

bool CanReplot(const graph::GraphDoc& doc) {
  const graph::CDiagram* diagram = doc.GetFirstDiagram();
  return doc.GetProjectDoc() && diagram && diagram->Contents();
}

bool CanPlotResiduals(const graph::GraphDoc& doc) {
  const graph::CDiagram* diagram = doc.GetFirstDiagram();
  std::vector<const graph::CModel*> models;
  return doc.GetProjectDoc() && diagram && diagram->CollectModels(models) > 0;
}

// The first diagram is dereferenced unchecked, so call this only where CanReplot holds. The same
// goes for RequestAxesRange.
void RequestRecreate(graph::GraphDoc& doc) {
  PostRebuild(doc, 1, doc.GetFirstDiagram()->Request());
}

void RequestAxesRange(graph::GraphDoc& doc, bool fixed, float hFrom, float hTo, float vFrom, float vTo) {
  // Works on a copy, so the diagram's own request stays as it is. When the range is not fixed, the
  // copy keeps its old limits.
  graph::PlotRequest request = doc.GetFirstDiagram()->Request();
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
