#pragma once
// The boxes a new label of a diagram keeps clear of: those of the labels already drawn, and of
// the item symbols and pies where the label would hide a data point as well.
#include <vector>

#include "graph/geometry/WorldRect.h"

namespace graph {
class CDiagrComposite;
}  // namespace graph

namespace graph::plots {

std::vector<WorldRect> PlacedBoxes(const CDiagrComposite& drawn, bool withSymbols);

}  // namespace graph::plots
