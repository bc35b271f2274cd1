#pragma once
// What the curves and contours of an XY diagram are drawn with: the map from data to world
// units, the plot rectangle, ids for new objects, the diagram's attribute table and, where the
// diagram keeps them, the map from objects to project items and the legend, and the boxes of the
// labels already placed, which a new label keeps clear of, and the names of the labels that found
// no free place.

#include <string>
#include <vector>

#include "graph/geometry/WorldRect.h"
#include "graph/geometry/Scaling.h"
#include "project/links/IdsMap.h"

namespace graph {
class CDiagrAttributes;
class Legend;
class ObjectIdSource;
}  // namespace graph

namespace graph::plots {

struct XYDrawing {
  Scaling dataToWorld;
  WorldRect plot;
  ObjectIdSource* ids = nullptr;
  const CDiagrAttributes* attributes = nullptr;
  grapher::CIdsMap* idsMap = nullptr;
  Legend* legend = nullptr;  // none: no legend items
  const std::vector<WorldRect>* placedLabels = nullptr;  // none: no labels to keep clear of
  std::vector<std::string>* unplacedLabels = nullptr;     // none: not told
};

}  // namespace graph::plots
