#pragma once
// What the curves and contours of an XY diagram are drawn with: the map from data to world
// units, the plot rectangle, ids for new objects, the diagram's attribute table and, where the
// diagram keeps them, the map from objects to project items and the legend, and the boxes of the
// labels already placed, which a new label keeps clear of.

#include <vector>

#include "graph/geometry/Rect.h"
#include "graph/geometry/scaling.h"
#include "project/links/IdsMap.h"

namespace graph {
class CDiagrAttributes;
class CLegend;
class CObjectIdSource;
}  // namespace graph

namespace graph::plots {

struct XYDrawing {
  CScaling dataToWorld;
  CRect1 plot;
  CObjectIdSource* ids = nullptr;
  const CDiagrAttributes* attributes = nullptr;
  grapher::CIdsMap* idsMap = nullptr;
  CLegend* legend = nullptr;  // none: no legend items
  const std::vector<CRect1>* placedLabels = nullptr;  // none: no labels to keep clear of
};

}  // namespace graph::plots
